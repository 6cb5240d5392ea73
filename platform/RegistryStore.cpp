#include "platform/RegistryStore.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

namespace platform {

namespace {
const QString kDword = QStringLiteral("dword");
const QString kString = QStringLiteral("sz");

// Whether a value is of the store's form: an object whose "dword", if it has one, is a number and
// whose "sz" is a text.
bool wellFormed(const QJsonValue &value)
{
    if (!value.isObject())
        return false;
    const QJsonObject typed = value.toObject();
    const auto member = typed.constFind(kDword);
    const auto text = typed.constFind(kString);
    return (member == typed.constEnd() || member->isDouble())
        && (text == typed.constEnd() || text->isString());
}

// Takes the parts that are not of the store's form out of the keys; returns their names (see
// RegistryStore::Damage).
QStringList leaveOutDamage(QJsonObject &keys)
{
    QStringList parts;
    for (auto key = keys.begin(); key != keys.end();) {
        if (!key->isObject()) {
            parts << key.key();
            key = keys.erase(key);
            continue;
        }
        QJsonObject values = key->toObject();
        const qsizetype before = parts.size();
        for (auto value = values.begin(); value != values.end();) {
            if (wellFormed(*value)) {
                ++value;
                continue;
            }
            parts << key.key() + QLatin1Char('\\') + value.key();
            value = values.erase(value);
        }
        if (parts.size() != before)
            *key = values;
        ++key;
    }
    return parts;
}

} // namespace

RegistryStore::RegistryStore(QString filePath, Lock lock)
    : m_filePath(std::move(filePath))
{
    if (lock == Lock::Exclusive) {
        QDir().mkpath(QFileInfo(m_filePath).absolutePath());
        m_lock = std::make_unique<QLockFile>(m_filePath + QStringLiteral(".lock"));
        m_lock->tryLock(LockWait);
    }
    load();
}

void RegistryStore::load()
{
    const RegularFile content = readRegularFile(m_filePath, MaxFileSize);
    if (content.state == RegularFile::Missing)
        return;
    if (content.state == RegularFile::Failed) {
        const QFileInfo file(m_filePath);
        if (file.exists() && !file.isFile())
            keepUnreadable({ Cause::NotRegular }, false);
        else if (file.size() > MaxFileSize)
            keepUnreadable({ Cause::TooLarge }, true);
        else
            keepUnreadable({ Cause::System, content.systemError }, content.regular);
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content.bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        keepUnreadable({ Cause::NotJson, 0, error.offset }, true);
        return;
    }
    if (!document.isObject()) {
        keepUnreadable({ Cause::NotObject }, true);
        return;
    }
    m_keys = document.object();
    QStringList damaged = leaveOutDamage(m_keys);
    if (damaged.isEmpty())
        return;
    m_damage = Damage { std::move(damaged), keepCopy() };
    m_dirty = true;
}

void RegistryStore::keepUnreadable(ReadFailure failure, bool regularFile)
{
    m_readFailure = failure;
    if (!regularFile)
        return; // a FIFO or device has no content to keep
    m_readFailure->copy = keepCopy();
}

RegistryStore::Copy RegistryStore::keepCopy()
{
    const KeptCopy kept = keepNumberedCopy(m_filePath, QStringLiteral(".unreadable"));
    m_copyPath = kept.path;
    return kept.made ? Copy::Made : kept.systemError == 0 ? Copy::EarlierKept : Copy::NotMade;
}

RegistryStore::~RegistryStore()
{
    try {
        flush();
    } catch (const Exception &) {
        // a destructor cannot report; closeKey() and flush() do
    }
}

QString RegistryStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Pelvantor 8/registry.json");
}

QString RegistryStore::normalised(const QString &key)
{
    QString k = key;
    k.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (k.startsWith(QLatin1Char('\\')))
        k.remove(0, 1);
    while (k.endsWith(QLatin1Char('\\')))
        k.chop(1);
    return k.toLower();
}

bool RegistryStore::keyExists(const QString &key) const
{
    return m_keys.contains(normalised(key));
}

bool RegistryStore::openKey(const QString &key, bool canCreate)
{
    const QString k = normalised(key);
    if (!m_keys.contains(k)) {
        if (!canCreate)
            return false;
        // a registry key implies its parents
        const QStringList parts = k.split(QLatin1Char('\\'));
        QString path;
        for (const QString &part : parts) {
            path = path.isEmpty() ? part : path + QLatin1Char('\\') + part;
            if (!m_keys.contains(path))
                m_keys.insert(path, QJsonObject());
        }
        m_dirty = true;
    }
    m_current = k;
    m_open = true;
    return true;
}

void RegistryStore::closeKey()
{
    m_open = false;
    m_current.clear();
    flush();
}

bool RegistryStore::deleteKey(const QString &key)
{
    const QString k = normalised(key);
    if (!m_keys.contains(k))
        return false;
    const QString prefix = k + QLatin1Char('\\');
    for (const QString &name : m_keys.keys())
        if (name == k || name.startsWith(prefix))
            m_keys.remove(name);
    m_dirty = true;
    return true;
}

QJsonObject RegistryStore::currentValues() const
{
    return m_open ? m_keys.value(m_current).toObject() : QJsonObject();
}

void RegistryStore::setCurrentValues(const QJsonObject &values)
{
    if (!m_open)
        throw RegistryError(QStringLiteral("Není otevřen žádný klíč registru"));
    m_keys.insert(m_current, values);
    m_dirty = true;
}

bool RegistryStore::valueExists(const QString &name) const
{
    return currentValues().contains(name);
}

bool RegistryStore::deleteValue(const QString &name)
{
    QJsonObject values = currentValues();
    if (!values.contains(name))
        return false;
    values.remove(name);
    setCurrentValues(values);
    return true;
}

QJsonValue RegistryStore::typedValue(const QString &name, const QString &type) const
{
    const QJsonObject entry = currentValues().value(name).toObject();
    if (!entry.contains(type))
        throw RegistryError(QStringLiteral("Hodnota „%1“ má jiný datový typ").arg(name));
    return entry.value(type);
}

quint32 RegistryStore::readInteger(const QString &name) const
{
    const QJsonValue value = typedValue(name, kDword);
    if (!value.isDouble())
        throw RegistryError(QStringLiteral("Hodnota „%1“ má jiný datový typ").arg(name));
    // A DWORD is a whole number from 0 to 2^32 - 1; JSON allows any number.
    const double number = value.toDouble();
    if (!(number >= 0.0 && number <= 4294967295.0) || std::floor(number) != number)
        throw RegistryError(QStringLiteral("Hodnota „%1“ je mimo dovolený rozsah").arg(name));
    return static_cast<quint32>(number);
}

bool RegistryStore::readBool(const QString &name) const
{
    return readInteger(name) != 0;
}

QString RegistryStore::readString(const QString &name) const
{
    const QJsonValue value = typedValue(name, kString);
    if (!value.isString())
        throw RegistryError(QStringLiteral("Hodnota „%1“ má jiný datový typ").arg(name));
    return value.toString();
}

void RegistryStore::writeInteger(const QString &name, quint32 value)
{
    QJsonObject values = currentValues();
    values.insert(name, QJsonObject { { kDword, static_cast<double>(value) } });
    setCurrentValues(values);
}

void RegistryStore::writeBool(const QString &name, bool value)
{
    writeInteger(name, value ? 1 : 0);
}

void RegistryStore::writeString(const QString &name, const QString &value)
{
    QJsonObject values = currentValues();
    values.insert(name, QJsonObject { { kString, value } });
    setCurrentValues(values);
}

void RegistryStore::flush()
{
    if (!m_dirty)
        return;
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    int systemError = 0;
    const QString reason = writeAtomically(m_filePath, QJsonDocument(m_keys).toJson(), &systemError);
    if (!reason.isEmpty())
        throw RegistryWriteError(m_filePath, reason, systemError);
    m_dirty = false;
}

RegistryWriteError::RegistryWriteError(const QString &filePath, const QString &reason, int systemError)
    : RegistryError(QStringLiteral("Soubor registru %1 nelze zapsat (%2)").arg(filePath, reason))
    , m_filePath(filePath)
    , m_systemError(systemError)
{ }

} // namespace platform

#include "platform/RegistryStore.h"

#include "platform/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {
const QString kDword = QStringLiteral("dword");
const QString kString = QStringLiteral("sz");
} // namespace

RegistryStore::RegistryStore(QString filePath)
    : m_filePath(std::move(filePath))
{
    QFile file(m_filePath);
    if (file.open(QIODevice::ReadOnly))
        m_keys = QJsonDocument::fromJson(file.readAll()).object();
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
        throw RegistryError(QStringLiteral("No registry key is open"));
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
        throw RegistryError(QStringLiteral("Invalid data type for '%1'").arg(name));
    return entry.value(type);
}

quint32 RegistryStore::readInteger(const QString &name) const
{
    return static_cast<quint32>(typedValue(name, kDword).toDouble());
}

bool RegistryStore::readBool(const QString &name) const
{
    return readInteger(name) != 0;
}

QString RegistryStore::readString(const QString &name) const
{
    return typedValue(name, kString).toString();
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
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(m_keys).toJson()) < 0 || !file.commit())
        throw RegistryError(QStringLiteral("Failed to write the registry file %1").arg(m_filePath));
    m_dirty = false;
}

} // namespace platform

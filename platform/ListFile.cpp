#include "platform/ListFile.h"

#include "platform/SafeFile.h"
#include "platform/ShallowXmlReader.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace platform {

QString ListRow::text(QStringView name) const
{
    for (const auto &[field, text] : m_fields) {
        if (field == name)
            return text;
    }
    return {};
}

namespace ListFile {

namespace {

// The row number of an element name "P<digits>" as its digits without leading zeros ("0" for
// zero), so numbers of any length compare by length first; empty for any other name.
QString rowNumber(QStringView name)
{
    if (name.size() < 2 || name[0] != QLatin1Char('P'))
        return {};
    qsizetype first = 1;
    for (qsizetype i = 1; i < name.size(); ++i) {
        if (name[i] < QLatin1Char('0') || name[i] > QLatin1Char('9'))
            return {};
        if (first == i && name[i] == QLatin1Char('0') && i + 1 < name.size())
            ++first;
    }
    return name.mid(first).toString();
}

bool numberBefore(const QString &a, const QString &b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// One shared copy of each element name: a list has a handful of names and many rows.
QString sharedName(QList<QString> &names, QStringView name)
{
    for (const QString &known : names) {
        if (known == name)
            return known;
    }
    names.append(name.toString());
    return names.last();
}

// Whether the encoding holds every character of every element name: a name cannot be written
// with references.
bool namesFit(const QList<ListRow> &rows, const QString &encoding)
{
    // UTF-16 holds every character.
    if (encoding == QLatin1String("unicode"))
        return true;
    QSet<QString> checked;
    for (const ListRow &row : rows) {
        for (const auto &field : row.fields()) {
            if (checked.contains(field.first))
                continue;
            checked.insert(field.first);
            QStringEncoder encoder(encoding.toLatin1().constData());
            // The conversion runs when its result is taken.
            const QByteArray bytes = encoder.encode(field.first);
            if (encoder.hasError())
                return false;
        }
    }
    return true;
}

void appendEscaped(QString &out, const QString &text)
{
    qsizetype done = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QLatin1String reference;
        switch (text[i].unicode()) {
        case '&':
            reference = QLatin1String("&amp;");
            break;
        case '<':
            reference = QLatin1String("&lt;");
            break;
        case '>':
            reference = QLatin1String("&gt;");
            break;
        case '\r': // a raw one would read back as a line feed
            reference = QLatin1String("&#13;");
            break;
        default:
            continue;
        }
        out += QStringView(text).mid(done, i - done);
        out += reference;
        done = i + 1;
    }
    out += QStringView(text).mid(done);
}

} // namespace

Status parse(const QByteArray &bytes, QList<ListRow> &rows)
{
    using Token = QXmlStreamReader::TokenType;
    rows.clear();
    QString text, encoding;
    if (!XmlDocument::decode(bytes, text, encoding))
        return Status::Unreadable;
    ShallowXmlReader reader(text);
    // Names are taken as written: a prefix without its declaration is no error here.
    reader.xml().setNamespaceProcessing(false);
    QList<ListRow> found;
    QList<QString> numbers, names;
    // The row being read (no number: another element of the root) and its field.
    QString number, name, value;
    ListRow row;
    for (Token token = reader.readNext(); token != Token::EndDocument; token = reader.readNext()) {
        switch (token) {
        case Token::StartDocument:
            // decode() takes the declaration away: one the reader still meets was not at the
            // start (a second byte order mark before it) and may name another encoding.
            if (!reader.xml().documentVersion().isEmpty())
                return Status::Unreadable;
            break;
        case Token::StartElement:
            if (reader.level() == 2)
                number = rowNumber(reader.xml().qualifiedName());
            else if (reader.level() == 3 && !number.isEmpty())
                name = sharedName(names, reader.xml().qualifiedName());
            break;
        case Token::Characters:
            if (reader.level() == 3 && !number.isEmpty())
                value += reader.xml().text();
            break;
        case Token::EndElement:
            if (number.isEmpty())
                break;
            if (reader.level() == 3) {
                row.append(name, std::exchange(value, {}));
            } else if (reader.level() == 2) {
                found.append(std::exchange(row, {}));
                numbers.append(std::exchange(number, {}));
            }
            break;
        default: // not well-formed, or damaged (ShallowXmlReader)
            return Status::Unreadable;
        }
    }

    std::vector<qsizetype> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&](qsizetype a, qsizetype b) { return numberBefore(numbers[a], numbers[b]); });
    rows.reserve(found.size());
    for (const qsizetype i : order)
        rows.append(std::move(found[i]));
    return Status::Loaded;
}

Status read(const QString &path, QList<ListRow> &rows)
{
    rows.clear();
    // Lists stay far below this; anything larger is no list of ours.
    constexpr qint64 largest = qint64(1) << 30;
    const RegularFile file = readRegularFile(path, largest);
    if (file.state == RegularFile::Missing)
        return Status::Missing;
    if (file.state == RegularFile::Failed)
        return Status::Unreadable;
    return parse(file.bytes, rows);
}

QByteArray toBytes(const QList<ListRow> &rows, const QString &encoding)
{
    QString known = XmlDocument::knownEncoding(encoding);
    if (known.isEmpty() || !namesFit(rows, known))
        known = QStringLiteral("UTF-8");
    // One row a line: white space between elements would cost the reader a token each.
    QString out = XmlDocument::declaration(known) + QStringLiteral("<Polozky>\n");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString row = QLatin1Char('P') + QString::number(i);
        out += QLatin1Char('<') + row + QLatin1Char('>');
        for (const auto &[name, text] : rows[i].fields()) {
            out += QLatin1Char('<') + name + QLatin1Char('>');
            appendEscaped(out, XmlDocument::xmlText(text));
            out += QLatin1String("</") + name + QLatin1Char('>');
        }
        out += QLatin1String("</") + row + QLatin1String(">\n");
    }
    out += QLatin1String("</Polozky>\n");
    return XmlDocument::encode(out, known);
}

SaveResult save(const QString &path, const QList<ListRow> &rows, const QString &encoding)
{
    SaveResult result;
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        result.error = QStringLiteral("Unable to create directory %1").arg(info.absolutePath());
        return result;
    }
    QList<ListRow> old;
    if (info.isFile() && read(path, old) == Status::Unreadable) {
        // A copy made by an earlier failure is kept as it is.
        const QFileInfo copy(path + QStringLiteral(".unreadable"));
        if (!copy.isFile()) {
            if (copy.exists() || copy.isSymLink() || !QFile::copy(path, copy.filePath())) {
                result.error = QStringLiteral("Unable to keep a copy of the unreadable file as %1")
                                   .arg(copy.filePath());
                return result;
            }
            result.keptCopy = copy.filePath();
        }
    }
    result.error = writeAtomically(path, toBytes(rows, encoding));
    return result;
}

} // namespace ListFile

} // namespace platform

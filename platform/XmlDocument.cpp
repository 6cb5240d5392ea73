#include "platform/XmlDocument.h"

#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {

namespace {

// The XML declaration at the start of bytes: its length in bytes (0 without one) and the
// encoding it names (empty when it names none).
qsizetype readDeclaration(QByteArrayView bytes, QString &encoding)
{
    encoding.clear();
    qsizetype start = 0;
    while (start < bytes.size() && QByteArrayView(" \t\r\n").contains(bytes[start]))
        ++start;
    const QByteArrayView rest = bytes.sliced(start);
    if (!rest.startsWith("<?xml") || rest.size() < 6 || !QByteArrayView(" \t\r\n").contains(rest[5]))
        return 0;
    const qsizetype end = rest.indexOf("?>");
    if (end < 0)
        return 0;
    static const QRegularExpression re(QStringLiteral("\\sencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    encoding = re.match(QString::fromLatin1(rest.first(end))).captured(1);
    return start + end + 2;
}

// The index of the first character XML 1.0 cannot hold at or after `from`; text.size() when
// there is none.
qsizetype firstNonXml(QStringView text, qsizetype from)
{
    const qsizetype n = text.size();
    for (qsizetype i = from; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        else if (!XmlDocument::isXmlChar(c))
            return i;
    }
    return n;
}

// Whether a processing instruction below node has a target the parser refuses in the form the
// document writes it ("<?target ?>"): it lets some pass in another form ("<?a–?>").
bool hasUnwritableInstruction(const QDomNode &node)
{
    QList<QDomNode> open { node };
    while (!open.isEmpty()) {
        for (QDomNode n = open.takeLast().firstChild(); !n.isNull(); n = n.nextSibling()) {
            if (n.isProcessingInstruction()) {
                QXmlStreamReader reader(
                    QStringLiteral("<?%1 ?><r/>").arg(n.toProcessingInstruction().target()));
                while (!reader.atEnd())
                    reader.readNext();
                if (reader.hasError())
                    return true;
            }
            if (n.hasChildNodes())
                open.append(n);
        }
    }
    return false;
}

// Whether elements nest deeper than `deepest` levels.
bool nestsDeeper(const QString &text, int deepest)
{
    QXmlStreamReader reader(text);
    int open = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++open > deepest)
            return true;
        if (token == QXmlStreamReader::EndElement)
            --open;
    }
    return false;
}

// The declaration's names of the UTF-16 documents: "unicode" the program's own little-endian one
// after a byte order mark, "UTF-16" either byte order.
const QLatin1String unicodeName("unicode");
const QLatin1String utf16Name("UTF-16");
constexpr QByteArrayView utf16Mark("\xFF\xFE", 2);
constexpr QByteArrayView utf16BigEndianMark("\xFE\xFF", 2);
// A byte order mark again, or after the declaration: no document starts with that character,
// but the parser would pass over it.
constexpr QChar secondMark(0xFEFF);
// The first bytes of a UTF-32 document: its byte order marks, and a "<" in either byte order.
constexpr QByteArrayView utf32Starts[]
    = { { "\0\0\xFE\xFF", 4 }, { "\xFF\xFE\0\0", 4 }, { "\0\0\0<", 4 }, { "<\0\0\0", 4 } };

// The name an encoding's other names (of the encodings the program writes besides UTF-8, as
// parsers that go by the registered names and their usual aliases read them) stand for; empty
// for any other name. Letter case aside, and any run of characters other than letters, digits
// and dots read as one underscore ("ISO-8859-2", "iso_8859-2", "Latin2").
QString aliasOf(const QString &name)
{
    static const QHash<QString, QString> aliases = [] {
        QHash<QString, QString> table;
        for (const char *alias : { "windows_1250", "cp1250" })
            table.insert(QLatin1String(alias), QStringLiteral("windows-1250"));
        for (const char *alias :
            { "iso_8859_2", "iso8859_2", "iso_8859_2_1987", "iso_ir_101", "latin2", "l2", "csisolatin2" })
            table.insert(QLatin1String(alias), QStringLiteral("ISO-8859-2"));
        return table;
    }();
    QString normal;
    bool apart = false;
    for (const QChar c : name.toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('.')) {
            if (apart && !normal.isEmpty())
                normal += QLatin1Char('_');
            normal += c;
            apart = false;
        } else {
            apart = true;
        }
    }
    const QString alias = aliases.value(normal);
    return alias.isEmpty() ? aliases.value(normal.replace(QLatin1Char('.'), QLatin1Char('_'))) : alias;
}

} // namespace

bool XmlDocument::load(const QString &path)
{
    m_dom = QDomDocument();
    // A FIFO or a device would block the reading or never end.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return loadText(file.readAll());
}

bool XmlDocument::loadText(const QByteArray &bytes)
{
    m_dom = QDomDocument();
    QString text;
    // decode() takes the declaration away. The parser takes an instruction named "xml..." at the
    // very start for one (a declaration after a second byte order mark, "<?xml$...?>") and
    // refuses it anywhere after a real one: such names are reserved, the file is refused.
    // The document walks its nodes recursively (reading a text, writing, freeing), so a file
    // nested deeper than any of the program's is refused before it is built.
    if (!decode(bytes, text, m_encoding) || nestsDeeper(text, deepest) || !m_dom.setContent(text)
        || m_dom.firstChild().toProcessingInstruction().target().startsWith(
            QLatin1String("xml"), Qt::CaseInsensitive)
        || hasUnwritableInstruction(m_dom)) {
        m_dom = QDomDocument();
        return false;
    }
    return true;
}

bool XmlDocument::create(const QString &rootName, const QString &encoding)
{
    m_dom = QDomDocument();
    m_encoding = knownEncoding(encoding);
    const bool known = !m_encoding.isEmpty();
    if (!known)
        m_encoding = QStringLiteral("UTF-8");
    m_dom.appendChild(m_dom.createElement(rootName));
    return known;
}

bool XmlDocument::isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString XmlDocument::xmlText(QStringView text)
{
    qsizetype bad = firstNonXml(text, 0);
    if (bad == text.size())
        return text.toString();
    QString out;
    qsizetype kept = 0;
    while (bad < text.size()) {
        out += text.mid(kept, bad - kept);
        kept = bad + 1;
        bad = firstNonXml(text, kept);
    }
    out += text.mid(kept);
    return out;
}

QString XmlDocument::knownEncoding(const QString &name)
{
    if (name.compare(unicodeName, Qt::CaseInsensitive) == 0)
        return unicodeName;
    if (name.compare(utf16Name, Qt::CaseInsensitive) == 0)
        return utf16Name;
    static const QRegularExpression xmlName(QStringLiteral("^[A-Za-z][A-Za-z0-9._-]{0,63}$"));
    if (!xmlName.match(name).hasMatch())
        return {};
    if (const QString alias = aliasOf(name); !alias.isEmpty())
        return alias;
    QStringEncoder encoder(name.toLatin1().constData());
    if (!encoder.isValid())
        return {};
    const QString own = QString::fromLatin1(encoder.name());
    if (own.compare(name, Qt::CaseInsensitive) != 0)
        return {};
    QString ascii = QStringLiteral("\t\n\r");
    for (char16_t c = 0x20; c < 0x7F; ++c)
        ascii += QChar(c);
    const QByteArray bytes = encoder.encode(ascii);
    return !encoder.hasError() && bytes == ascii.toLatin1() ? own : QString();
}

bool XmlDocument::decode(const QByteArray &bytes, QString &text, QString &encoding)
{
    XmlDecoder decoder;
    QString rest;
    const bool decoded = decoder.decode(bytes, text) && decoder.finish(rest);
    encoding = decoder.encoding();
    text += rest;
    return decoded;
}

bool XmlDecoder::decode(QByteArrayView bytes, QString &text)
{
    text.clear();
    switch (m_state) {
    case State::Failed:
        return false;
    case State::Body:
        return take(m_decoder.decode(bytes), text);
    case State::Head:
        break;
    }
    // A whole document is not copied.
    if (m_head.isEmpty() && bytes.size() >= HeadSize)
        return begin(bytes, text);
    m_head += bytes;
    if (m_head.size() < HeadSize)
        return true;
    return begin(std::exchange(m_head, {}), text);
}

bool XmlDecoder::finish(QString &text)
{
    text.clear();
    if (m_state == State::Head && !begin(std::exchange(m_head, {}), text))
        return false;
    if (m_state == State::Failed)
        return false;
    // A pair's first half with no second one.
    if (!m_held.isEmpty()) {
        m_state = State::Failed;
        return false;
    }
    return true;
}

bool XmlDecoder::begin(QByteArrayView head, QString &text)
{
    m_state = State::Failed;
    const bool littleMark = head.startsWith(utf16Mark);
    const bool bigMark = head.startsWith(utf16BigEndianMark);
    // UTF-32, which XML parsers do not read either: refused by its name.
    if (std::any_of(std::begin(utf32Starts), std::end(utf32Starts),
            [head](QByteArrayView start) { return head.startsWith(start); })) {
        m_declared = QStringLiteral("UTF-32");
        m_unknownEncoding = true;
        return false;
    }
    // The encoding's family is told by the first bytes, as XML parsers tell it: a byte order mark,
    // else a zero byte among the first two, which only UTF-16 writes there (an ASCII character
    // such as the "<" every document starts with: "<?" is 3C 00 3F 00 in little-endian and
    // 00 3C 00 3F in big-endian UTF-16).
    const bool unmarked = !littleMark && !bigMark && head.size() >= 2;
    const bool bigEndian = bigMark || (unmarked && head[0] == 0);
    const bool littleEndian = littleMark || (unmarked && head[0] != 0 && head[1] == 0);
    if (littleEndian || bigEndian) {
        m_decoder = QStringDecoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
            QStringConverter::Flag::ConvertInitialBom);
        QString decoded = m_decoder.decode(head.sliced(littleMark || bigMark ? utf16Mark.size() : 0));
        // The declaration is ASCII: its characters and bytes count alike in its Latin-1 copy.
        const qsizetype end = decoded.indexOf(QLatin1String("?>"));
        const QByteArray declaration = end < 0 ? QByteArray() : decoded.first(end + 2).toLatin1();
        const qsizetype length = readDeclaration(declaration, m_declared);
        // Without a name the first bytes tell the encoding; "UTF-16" names either byte order, and
        // the order's own name only that one.
        const QString &name = m_declared;
        const bool utf16 = name.isEmpty() || name.compare(utf16Name, Qt::CaseInsensitive) == 0
            || name.compare(
                   littleEndian ? QLatin1String("UTF-16LE") : QLatin1String("UTF-16BE"), Qt::CaseInsensitive)
                == 0;
        // The program's own little-endian document, which it writes after a byte order mark.
        if (littleMark && (name.isEmpty() || name.compare(unicodeName, Qt::CaseInsensitive) == 0))
            m_encoding = unicodeName;
        else if (utf16)
            m_encoding = utf16Name;
        else {
            // A UTF-16 of the other byte order is known, and contradicts the first bytes.
            m_unknownEncoding = XmlDocument::knownEncoding(name).isEmpty()
                && !name.startsWith(utf16Name, Qt::CaseInsensitive);
            return false;
        }
        decoded.remove(0, length);
        if (decoded.startsWith(secondMark))
            return false;
        m_state = State::Body;
        return take(std::move(decoded), text);
    }
    const bool utf8Mark = head.startsWith("\xEF\xBB\xBF");
    if (utf8Mark)
        head = head.sliced(3);
    // The declaration names a byte encoding the decoded text no longer has: it is left out.
    head = head.sliced(readDeclaration(head, m_declared));
    m_encoding = XmlDocument::knownEncoding(m_declared.isEmpty() ? QStringLiteral("UTF-8") : m_declared);
    m_unknownEncoding = m_encoding.isEmpty();
    // A declaration read as ASCII bytes is not in UTF-16.
    if (m_encoding.isEmpty() || m_encoding == unicodeName || m_encoding == utf16Name
        || (utf8Mark && m_encoding != QLatin1String("UTF-8")))
        return false;
    m_decoder = QStringDecoder(m_encoding.toLatin1().constData(), QStringConverter::Flag::ConvertInitialBom);
    QString decoded = m_decoder.decode(head);
    if (decoded.startsWith(secondMark))
        return false;
    m_state = State::Body;
    return take(std::move(decoded), text);
}

bool XmlDecoder::take(QString decoded, QString &text)
{
    text = std::exchange(m_held, {}) + decoded;
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        m_held = text.back();
        text.chop(1);
    }
    // The parser lets some of what XML cannot hold pass (a NUL in a name): such a file is refused.
    if (m_decoder.hasError() || firstNonXml(text, 0) != text.size()) {
        m_state = State::Failed;
        text.clear();
        return false;
    }
    return true;
}

QByteArray XmlDocument::encode(const QString &text, const QString &encoding)
{
    if (encoding == unicodeName || encoding == utf16Name) {
        QStringEncoder utf16(QStringConverter::Utf16LE);
        return utf16Mark.toByteArray() + QByteArray(utf16.encode(text));
    }
    QStringEncoder encoder(encoding.toLatin1().constData());
    if (!encoder.isValid())
        return text.toUtf8();
    const QByteArray whole = encoder.encode(text);
    if (!encoder.hasError() && whole.count('?') == text.count(QLatin1Char('?')))
        return whole;
    // ASCII as it is (a known encoding writes it so), every other character once through the
    // encoder, and a reference where the encoding lacks it.
    QByteArray out;
    out.reserve(text.size());
    QHash<char32_t, QByteArray> encoded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            out += char(c.unicode());
            continue;
        }
        const qsizetype length
            = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView one = QStringView(text).mid(i, length);
        const char32_t code = length == 2 ? QChar::surrogateToUcs4(c, text[i + 1]) : c.unicode();
        i += length - 1;
        auto known = encoded.constFind(code);
        if (known == encoded.cend()) {
            // A converter keeps its error once it has one: a new one for each character.
            QStringEncoder single(encoding.toLatin1().constData());
            QByteArray bytes = single.encode(one);
            if (single.hasError() || bytes == "?")
                bytes = "&#" + QByteArray::number(quint32(code)) + ';';
            known = encoded.insert(code, bytes);
        }
        out += *known;
    }
    return out;
}

QString XmlDocument::declaration(const QString &encoding)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(encoding);
}

QByteArray XmlDocument::toBytes() const
{
    return encode(declaration(m_encoding) + xmlText(m_dom.toString(2)), m_encoding);
}

bool XmlDocument::save(const QString &path) const
{
    return writeAtomically(path, toBytes()).isEmpty();
}

bool XmlDocument::isValidName(const QString &name)
{
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_\\x{C0}-\\x{FFFF}][A-Za-z0-9_.\\-\\x{B7}\\x{C0}-\\x{FFFF}]*$"));
    return re.match(name).hasMatch();
}

QDomElement XmlDocument::child(const QDomElement &parent, const QString &name)
{
    if (parent.isNull() || !isValidName(name))
        return {};
    return parent.firstChildElement(name);
}

QString XmlDocument::childText(const QDomElement &parent, const QString &name)
{
    return child(parent, name).text();
}

QString XmlDocument::text(const QStringList &path) const
{
    QDomElement e = root();
    for (const QString &name : path) {
        e = child(e, name);
        if (e.isNull())
            return {};
    }
    return e.text();
}

QDomElement XmlDocument::appendText(QDomElement parent, const QString &name, const QString &text)
{
    QDomElement e = m_dom.createElement(name);
    e.appendChild(m_dom.createTextNode(text));
    parent.appendChild(e);
    return e;
}

} // namespace platform

#pragma once

#include <QByteArrayView>
#include <QDomDocument>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

namespace platform {

// An XML document as the program's language file and data files use it: loaded and saved in the
// encoding its declaration names (windows-1250, ISO-8859-2, UTF-8, "UTF-16" or "unicode", both
// written little-endian after a byte order mark), where an element that is missing reads as an
// empty text. Characters the file's encoding lacks are written as "&#N;".
//
// Whatever it writes, it reads back: text that XML 1.0 cannot hold is dropped (see xmlText),
// carriage returns are written as references, and the declaration names an encoding the loader
// knows.
class XmlDocument
{
public:
    XmlDocument() = default;

    // No file of the program nests its elements deeper than four levels; the limit leaves room
    // and keeps the document's recursive walks far from the end of the stack.
    static constexpr int deepest = 32;

    // Loads the file; false (and an empty document) when it is missing, not a regular file, in
    // an encoding that is not known exactly (knownEncoding), not well-formed or nested deeper
    // than `deepest` levels.
    bool load(const QString &path);
    bool loadText(const QByteArray &bytes);
    // Writes atomically (writeAtomically); false when the file cannot be written (the old file
    // stays).
    bool save(const QString &path) const;
    QByteArray toBytes() const;

    // A new document with an empty root element, declared in `encoding` when that names a known
    // encoding exactly, else in UTF-8; false in that case.
    bool create(const QString &rootName, const QString &encoding = QStringLiteral("windows-1250"));

    bool isLoaded() const { return !m_dom.documentElement().isNull(); }
    QString encoding() const { return m_encoding; }
    QDomElement root() const { return m_dom.documentElement(); }
    QDomDocument &dom() { return m_dom; }

    // Text of the element at root/path[0]/path[1]...; "" when any step is missing or not a
    // valid element name.
    QString text(const QStringList &path) const;
    static QString childText(const QDomElement &parent, const QString &name);
    static QDomElement child(const QDomElement &parent, const QString &name);
    // Appends <name>text</name> to parent.
    QDomElement appendText(QDomElement parent, const QString &name, const QString &text);

    static bool isValidName(const QString &name);

    // Whether XML 1.0 can hold the character: tab, line feed, carriage return, U+0020..U+D7FF,
    // U+E000..U+FFFD and U+10000..U+10FFFF.
    static bool isXmlChar(char32_t c);
    // The text without what XML 1.0 cannot hold, which no file can store: the C0 control
    // characters other than tab, line feed and carriage return, U+FFFE, U+FFFF and unpaired
    // surrogates. Everything else is kept, surrogate pairs whole.
    static QString xmlText(QStringView text);
    // The encoding's own name when `name` is that name exactly (letter case aside) and the
    // encoding writes ASCII as ASCII, so the loader can read a declaration written in it, or
    // when `name` is one of the other names of windows-1250 and ISO-8859-2 that XML parsers read
    // ("cp1250", "latin2", "iso_8859-2", ...); empty otherwise ("utf8" and misspellings are not
    // accepted). "UTF-16" and "unicode" (letter case aside) name the UTF-16 documents.
    static QString knownEncoding(const QString &name);
    // The document text of a file's bytes, decoded as its declaration says (UTF-8 when it has
    // none), without the declaration; false for an encoding that is not known (knownEncoding) or
    // bytes that are not valid in it. As XML parsers do, the first bytes tell UTF-16 from the
    // encodings that write ASCII as ASCII: a byte order mark of either byte order, or without one
    // a zero byte among the first two ("<?" is 3C 00 3F 00 in little-endian, 00 3C 00 3F in
    // big-endian UTF-16). Its declaration then names "UTF-16" or the byte order's own name
    // ("UTF-16LE", "UTF-16BE"), or no encoding; the little-endian document after a byte order
    // mark also "unicode", which it is called when it names none (without a mark: "UTF-16").
    // UTF-32 is not read. (XmlDecoder decodes a file a piece at a time.)
    static bool decode(const QByteArray &bytes, QString &text, QString &encoding);
    // Encodes text in a known encoding, writing characters it lacks as "&#N;"; "unicode" and
    // "UTF-16" give the byte order mark and UTF-16LE.
    static QByteArray encode(const QString &text, const QString &encoding);
    // <?xml version="1.0" encoding="..."?> and a line break.
    static QString declaration(const QString &encoding);

private:
    QDomDocument m_dom;
    QString m_encoding = QStringLiteral("UTF-8");
};

// Decodes a document's bytes a piece at a time as XmlDocument::decode() decodes them whole. The
// encoding is read from the first HeadSize bytes (a declaration that does not end there is no
// declaration), which are held back until they have come; after them each piece is decoded as it
// comes, a character cut between two pieces held back until its rest has come. No piece of text
// ends with the first half of a surrogate pair.
class XmlDecoder
{
public:
    static constexpr qsizetype HeadSize = 65536;

    // The text of the next bytes (empty while they are held back); false when they are not valid
    // in the document's encoding or it names one that is not known exactly, and from then on.
    bool decode(QByteArrayView bytes, QString &text);
    // The end of the bytes: the text held back; false as decode() gives it.
    bool finish(QString &text);
    // The encoding as XmlDocument::decode() names it, once the head was read.
    const QString &encoding() const { return m_encoding; }
    // Whether the head was refused for naming an encoding that is not known, and that name.
    bool unknownEncoding() const { return m_unknownEncoding; }
    const QString &declaredEncoding() const { return m_declared; }

private:
    bool begin(QByteArrayView head, QString &text);
    bool take(QString decoded, QString &text);

    enum class State { Head, Body, Failed } m_state = State::Head;
    QByteArray m_head;
    QStringDecoder m_decoder;
    QString m_encoding;
    QString m_declared;
    bool m_unknownEncoding = false;
    QString m_held; // the first half of a surrogate pair at the end of the last text
};

} // namespace platform

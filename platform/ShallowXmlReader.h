#pragma once

#include <QString>
#include <QXmlStreamReader>

#include <functional>

namespace platform {

// Reads the program's three-level XML files (the list files and the language file): a root,
// its children, and theirs, which hold text only. The document's text is handed to the parser a
// piece at a time and read token by token, without recursion, and a damaged file is refused as
// soon as the damage is met:
// - an element nested deeper than the third level;
// - more than LongestText characters of text between two tags (all of a field's text, as a
//   field holds no element), far beyond any value the program stores;
// - a piece the parser holds back longer than the longest text could be written (a text, a
//   comment, a tag: the parser reports a token only when it has read it whole).
// However deep or long the damage goes on, the parser reads no more than about a megabyte of
// it; a document given piece by piece is refused before the rest of it is taken.
class ShallowXmlReader
{
public:
    static constexpr int Deepest = 3;
    static constexpr qsizetype LongestText = 65536;

    // Gives the next piece of the document's text (XmlDocument::decode, XmlDecoder), which does
    // not end with the first half of a surrogate pair; false when there is no more.
    using Source = std::function<bool(QString &piece)>;

    // The document's text, decoded (XmlDocument::decode); a declaration is not needed.
    explicit ShallowXmlReader(const QString &document);
    // The document's text as the source gives it; the source is asked for a piece only when the
    // parser needs more.
    explicit ShallowXmlReader(Source source);

    // The next token of interest: StartDocument, StartElement, EndElement, Characters (entity
    // references included) or EndDocument; Invalid when the document is not well-formed or is
    // damaged, and from then on (xml().errorString() says why). Comments, processing
    // instructions and the document type are passed over.
    QXmlStreamReader::TokenType readNext();
    // The level of the element the token belongs to: 1 for the root, 0 outside it.
    int level() const { return m_level; }
    // Whether a comment, a processing instruction or a document type was passed over so far.
    bool passedOver() const { return m_passedOver; }
    // The parser: its settings before the first token, then the token's name, text and
    // declaration and the error.
    QXmlStreamReader &xml() { return m_xml; }
    const QXmlStreamReader &xml() const { return m_xml; }

private:
    bool feed();
    bool restMayFollowTheRoot();

    QXmlStreamReader m_xml;
    Source m_source;
    qsizetype m_held = 0; // fed since the parser last reported a token
    int m_open = 0; // elements open
    int m_level = 0;
    qsizetype m_textLength = 0; // since the last tag
    bool m_passedOver = false;
};

} // namespace platform

#include "platform/ShallowXmlReader.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// How much of the file the parser is given at a time.
constexpr qsizetype Piece = 65536;
// A reference takes at most ten characters ("&#1114111;") for two of text, so a text within
// the limit is never held back longer than this.
constexpr qsizetype LongestHeld = 16 * ShallowXmlReader::LongestText;

} // namespace

ShallowXmlReader::ShallowXmlReader(const QString &document)
    // The pieces share the document's text, never detached.
    : m_source([document, fed = qsizetype(0)](QString &piece) mutable {
        if (fed >= document.size())
            return false;
        qsizetype n = std::min(Piece, document.size() - fed);
        // The parser encodes each piece on its own: a surrogate pair must not be cut.
        if (fed + n < document.size() && document.at(fed + n - 1).isHighSurrogate())
            ++n;
        piece = document.mid(fed, n);
        fed += n;
        return true;
    })
{ }

ShallowXmlReader::ShallowXmlReader(Source source)
    : m_source(std::move(source))
{ }

bool ShallowXmlReader::feed()
{
    QString piece;
    if (!m_source(piece))
        return false;
    m_held += piece.size();
    m_xml.addData(piece);
    return true;
}

// The parser ends the document with its root when the text given so far ends there, so the rest
// is read here: it may hold what may follow a root (white space, comments, instructions) alone,
// and no more of it than the longest piece the parser may hold back.
bool ShallowXmlReader::restMayFollowTheRoot()
{
    QString afterARoot = QStringLiteral("<r/>");
    QString piece;
    while (m_source(piece)) {
        afterARoot += piece;
        if (afterARoot.size() > LongestHeld)
            return false;
    }
    QXmlStreamReader rest(afterARoot);
    while (!rest.atEnd())
        rest.readNext();
    return !rest.hasError();
}

QXmlStreamReader::TokenType ShallowXmlReader::readNext()
{
    using T = QXmlStreamReader;
    if (m_xml.tokenType() == T::EndDocument
        || (m_xml.hasError() && m_xml.error() != T::PrematureEndOfDocumentError))
        return m_xml.tokenType();
    for (;;) {
        const T::TokenType token = m_xml.readNext();
        if (token == T::Invalid) {
            if (m_xml.error() != T::PrematureEndOfDocumentError || !feed())
                return T::Invalid;
            if (m_held > LongestHeld) {
                m_xml.raiseError(QStringLiteral("A piece longer than %1 characters").arg(LongestHeld));
                return T::Invalid;
            }
            continue;
        }
        m_held = 0;
        switch (token) {
        case T::StartElement:
            m_level = ++m_open;
            m_textLength = 0;
            if (m_open > Deepest) {
                m_xml.raiseError(QStringLiteral("Elements nested deeper than %1 levels").arg(Deepest));
                return T::Invalid;
            }
            return token;
        case T::EndElement:
            m_level = m_open--;
            m_textLength = 0;
            return token;
        case T::Characters:
        case T::EntityReference:
            m_level = m_open;
            m_textLength += m_xml.text().size();
            if (m_textLength > LongestText) {
                m_xml.raiseError(QStringLiteral("A text longer than %1 characters").arg(LongestText));
                return T::Invalid;
            }
            return T::Characters;
        case T::EndDocument:
            if (!restMayFollowTheRoot()) {
                m_xml.raiseError(QStringLiteral("Extra content at end of document"));
                return T::Invalid;
            }
            m_level = 0;
            return token;
        case T::StartDocument:
            m_level = 0;
            return token;
        default: // comments, processing instructions, the document type
            m_passedOver = true;
            continue;
        }
    }
}

} // namespace platform

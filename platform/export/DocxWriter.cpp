#include "platform/export/DocxWriter.h"

#include "platform/Exception.h"
#include "platform/export/TxtWriter.h"
#include "platform/export/ZipPackage.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

#include <cerrno>

namespace platform::exports {

namespace {

const QString wordNs = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// Characters XML 1.0 does not allow in a text.
QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t'))
            out += c;
    return out;
}

void writeFont(QXmlStreamWriter &xml, const QString &font)
{
    xml.writeStartElement(QStringLiteral("w:rPr"));
    xml.writeEmptyElement(QStringLiteral("w:rFonts"));
    xml.writeAttribute(QStringLiteral("w:ascii"), font);
    xml.writeAttribute(QStringLiteral("w:hAnsi"), font);
    xml.writeAttribute(QStringLiteral("w:cs"), font);
    xml.writeEndElement();
}

void writeParagraph(QXmlStreamWriter &xml, const QString &text, const QString &font)
{
    xml.writeStartElement(QStringLiteral("w:p"));
    xml.writeStartElement(QStringLiteral("w:pPr"));
    writeFont(xml, font);
    xml.writeEndElement();
    if (!text.isEmpty()) {
        xml.writeStartElement(QStringLiteral("w:r"));
        writeFont(xml, font);
        xml.writeStartElement(QStringLiteral("w:t"));
        xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        xml.writeCharacters(xmlText(text));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// A4 with margins of 2.5 cm, as a new document has them.
void writeSection(QXmlStreamWriter &xml, bool landscape)
{
    xml.writeStartElement(QStringLiteral("w:sectPr"));
    xml.writeEmptyElement(QStringLiteral("w:pgSz"));
    xml.writeAttribute(QStringLiteral("w:w"), landscape ? QStringLiteral("16838") : QStringLiteral("11906"));
    xml.writeAttribute(QStringLiteral("w:h"), landscape ? QStringLiteral("11906") : QStringLiteral("16838"));
    if (landscape)
        xml.writeAttribute(QStringLiteral("w:orient"), QStringLiteral("landscape"));
    xml.writeEmptyElement(QStringLiteral("w:pgMar"));
    for (const char *side : { "w:top", "w:right", "w:bottom", "w:left" })
        xml.writeAttribute(QString::fromLatin1(side), QStringLiteral("1417"));
    xml.writeAttribute(QStringLiteral("w:header"), QStringLiteral("708"));
    xml.writeAttribute(QStringLiteral("w:footer"), QStringLiteral("708"));
    xml.writeAttribute(QStringLiteral("w:gutter"), QStringLiteral("0"));
    xml.writeEndElement();
}

const char contentTypes[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/><Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/></Types>)";

const char packageRelationships[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";

const char documentRelationships[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";

// The document defaults: 11 point text in Czech, single-spaced paragraphs without spacing.
const char styles[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val="22"/><w:szCs w:val="22"/><w:lang w:val="cs-CZ"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults></w:styles>)";

// A step on the staged document that failed, with the system's number of the call that failed
// (errorNumber, errno right after it): Qt words a write the system cut short (a full disk) with
// no text of the system's.
[[noreturn]] void stagingFailed(const QIODevice &file, int errorNumber)
{
    const int number = platform::systemErrorOf(file.errorString(), errorNumber);
    throw SaveError(file.errorString(), number == 0 ? errorNumber : number);
}

} // namespace

void DocxWriter::writeParagraphs(const Document &document, const LineSink &sink)
{
    const DocxLayout &layout = document.docx;
    sink(document.title + layout.titleSuffix);
    for (const Field &field : document.fields)
        sink(field.label + QStringLiteral(": ") + field.valueWithUnit());
    if (!document.fields.isEmpty())
        sink(QString());
    if (!document.tableTitle.isEmpty())
        sink(document.tableTitle + layout.tableTitleSuffix);
    const Table &table = document.table;
    sink(TxtWriter::tableLine(layout.rowPattern, table.columns));
    for (qsizetype row = 0; row < table.rowCount(); ++row)
        sink(TxtWriter::tableLine(layout.rowPattern, table.rowTexts(row)));
    // Every line ends with a paragraph break, so the document ends with an empty paragraph.
    sink(QString());
}

QStringList DocxWriter::paragraphs(const Document &document)
{
    QStringList out;
    writeParagraphs(document, [&out](const QString &text) { out << text; });
    return out;
}

QByteArray DocxWriter::documentXml(const Document &document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeDocumentXml(document, buffer);
    return bytes;
}

void DocxWriter::writeDocumentXml(const Document &document, QIODevice &out)
{
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(wordNs, QStringLiteral("w"));
    xml.writeStartElement(wordNs, QStringLiteral("document"));
    xml.writeStartElement(QStringLiteral("w:body"));
    writeParagraphs(
        document, [&](const QString &text) { writeParagraph(xml, text, document.docx.fontName); });
    writeSection(xml, document.docx.landscape);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        stagingFailed(out, errno);
}

QByteArray DocxWriter::render(const Document &document) const
{
    ZipPackage package;
    package.add(QStringLiteral("[Content_Types].xml"), QByteArray(contentTypes));
    package.add(QStringLiteral("_rels/.rels"), QByteArray(packageRelationships));
    package.add(QStringLiteral("word/_rels/document.xml.rels"), QByteArray(documentRelationships));
    QTemporaryFile staged;
    if (!staged.open())
        stagingFailed(staged, errno);
    writeDocumentXml(document, staged);
    if (!staged.flush() || !staged.seek(0))
        stagingFailed(staged, errno);
    package.add(QStringLiteral("word/document.xml"), staged);
    package.add(QStringLiteral("word/styles.xml"), QByteArray(styles));
    return package.build();
}

} // namespace platform::exports

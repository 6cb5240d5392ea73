#include "platform/XmlDocument.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {

QString declaredEncoding(const QByteArray &bytes)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    const auto m = re.match(QString::fromLatin1(bytes.left(200)));
    return m.hasMatch() ? m.captured(1) : QStringLiteral("UTF-8");
}

} // namespace

bool XmlDocument::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_dom = QDomDocument();
        return false;
    }
    return loadText(file.readAll());
}

bool XmlDocument::loadText(const QByteArray &bytes)
{
    m_dom = QDomDocument();
    m_encoding = declaredEncoding(bytes);
    QStringDecoder decoder(m_encoding.toLatin1().constData());
    if (!decoder.isValid())
        return false;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    // The declaration names a byte encoding the decoded text no longer has.
    static const QRegularExpression decl(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    text.remove(decl);
    if (!m_dom.setContent(text)) {
        m_dom = QDomDocument();
        return false;
    }
    return true;
}

void XmlDocument::create(const QString &rootName, const QString &encoding)
{
    m_dom = QDomDocument();
    m_encoding = encoding;
    m_dom.appendChild(m_dom.createElement(rootName));
}

QByteArray XmlDocument::encode(const QString &text, const QString &encoding)
{
    QStringEncoder encoder(encoding.toLatin1().constData());
    if (!encoder.isValid())
        return text.toUtf8();
    const QByteArray whole = encoder.encode(text);
    if (!encoder.hasError() && whole.count('?') == text.count(QLatin1Char('?')))
        return whole;
    QByteArray out;
    out.reserve(text.size());
    const QList<uint> codes = text.toUcs4();
    for (const uint code : codes) {
        const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        QStringEncoder one(encoding.toLatin1().constData());
        const QByteArray bytes = one.encode(ch);
        if (one.hasError() || (bytes == "?" && code != '?'))
            out += "&#" + QByteArray::number(code) + ';';
        else
            out += bytes;
    }
    return out;
}

QByteArray XmlDocument::toBytes() const
{
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(m_encoding);
    return encode(declaration + m_dom.toString(2), m_encoding);
}

bool XmlDocument::save(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(toBytes());
    return file.commit();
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

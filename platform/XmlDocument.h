#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>

namespace platform {

// An XML document as the program's lists and language file use it: loaded and saved in the
// encoding its declaration names (windows-1250 or UTF-8), where an element that is missing
// reads as an empty text. Characters the file's encoding lacks are written as "&#N;".
class XmlDocument
{
public:
    XmlDocument() = default;

    // Loads the file; false (and an empty document) when it is missing or not well-formed.
    bool load(const QString &path);
    bool loadText(const QByteArray &bytes);
    // Writes atomically; false when the file cannot be written (the old file stays).
    bool save(const QString &path) const;
    QByteArray toBytes() const;

    // A new document with the declaration `encoding` and an empty root element.
    void create(const QString &rootName, const QString &encoding = QStringLiteral("windows-1250"));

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
    // Encodes text in `encoding`, writing characters it lacks as "&#N;".
    static QByteArray encode(const QString &text, const QString &encoding);

private:
    QDomDocument m_dom;
    QString m_encoding = QStringLiteral("UTF-8");
};

} // namespace platform

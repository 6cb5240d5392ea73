#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace platform::exports {

// A save dialog that remembers its file name, file type and default extension from one showing
// to the next. It opens in the program's save folder (platform/SaveFolder.h): the folder saved
// to last in this session, else the user's documents. The filter is written as pairs
// "Name|*.ext|Name|*.ext" ("*.html;*.htm": a type of two extensions, the first given to a name);
// the file type is its 1-based index. A file always gets the type its extension names: a typed
// extension of one of the types (in any case, "SESTAVA.PDF") picks that type, and a name without
// an extension, or with one that no type has ("příruba 12.5"), gets the extension of the type
// chosen in the dialog. A type chosen after the name replaces a type's extension that ends it,
// and no other end. When the file to write exists, the dialog asks whether to replace it, naming
// it, through the modal seam (platform::messageBox); No leaves the dialog open. The dialog runs
// through the modal seam (platform::execDialog): a test answers it by filling the QFileDialog it
// receives.
class SaveDialog
{
public:
    SaveDialog(const QString &objectName, const QString &filter, const QString &title = QString());

    QString filter() const { return m_filter; }
    QString title() const { return m_title; }
    // The file types as QFileDialog shows them: "Text (*.txt)".
    QStringList nameFilters() const;
    // The extension of a file type, with its leading dot (".txt"); "" for an unknown index.
    QString extensionOf(int filterIndex) const;

    // The file a confirmed name stands for: its type and the name to write.
    struct Choice
    {
        QString fileName;
        int filterIndex = 0;
    };
    // What `typed` becomes when the dialog is confirmed with type `chosenIndex` selected.
    Choice choose(const QString &typed, int chosenIndex) const;
    // What the name and the type shown in `dialog` stand for; no file name when none is typed.
    Choice chosen(const QFileDialog &dialog) const;

    int filterIndex() const { return m_filterIndex; }
    void setFilterIndex(int index) { m_filterIndex = index; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    // The extension given to a name typed without one, with its leading dot: that of the file
    // type saved last ("" before the first confirmed showing).
    QString defaultExt() const { return m_defaultExt; }

    // Shows the dialog; true when the user confirmed a file, whose name, folder and type are
    // then remembered.
    bool execute(QWidget *parent = nullptr);

private:
    void prepare(QFileDialog &dialog) const;

    QString m_objectName;
    QString m_filter;
    QString m_title;
    int m_filterIndex = 1;
    QString m_fileName;
    QString m_defaultExt;
};

} // namespace platform::exports

#include "platform/SaveFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

QString &lastFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString saveFolder()
{
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void rememberSaveFolder(const QString &filePath)
{
    lastFolder() = QFileInfo(filePath).absolutePath();
}

void openInSaveFolder(QFileDialog &dialog, const QString &fileName)
{
    dialog.setDirectory(saveFolder());
    const QString name = QFileInfo(fileName).fileName();
    if (!name.isEmpty())
        dialog.selectFile(name);
}

} // namespace platform

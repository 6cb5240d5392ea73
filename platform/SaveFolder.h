#pragma once

#include <QString>

class QFileDialog;

// Where the program's save dialogs open. The program makes its data folder the current folder,
// so a dialog left to itself would open there; these functions give it the user's folders.
namespace platform {

// The folder of the file saved last in this session while that folder exists; otherwise the
// user's documents folder, or the home folder when there is no documents folder.
QString saveFolder();

// Remembers the folder of a file the user chose to save to.
void rememberSaveFolder(const QString &filePath);

// Opens `dialog` in saveFolder() with `fileName` offered there: only the name is taken, the
// folder is always the one above.
void openInSaveFolder(QFileDialog &dialog, const QString &fileName = QString());

} // namespace platform

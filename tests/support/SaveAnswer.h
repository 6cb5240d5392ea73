#pragma once

#include <QByteArray>
#include <QString>

// Answers the program's save dialogs as a person does, and tells the format of a saved file by
// its own bytes.
namespace testsupport {

// Announces the answer to the next dialog: a save dialog in which the user picks file type
// `type` (1-based, as listed in its type box; 0 leaves the type offered), goes to `folder`,
// types `name` key by key into the name field and presses the dialog's save button.
void answerSaveDialog(const QString &folder, const QString &name, int type = 0);

// The format of a file by its first bytes and, for a zip container, by the parts it holds:
// "rtf", "pdf", "html", "xml", "xlsx", "docx"; "" for none of them (plain text).
QString formatOfBytes(const QByteArray &bytes);

} // namespace testsupport

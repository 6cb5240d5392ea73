#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Answers the program's save dialogs as a person does, and tells the format of a saved file by
// its own bytes.
namespace testsupport {

// Announces the answer to the next dialog: a save dialog in which the user picks file type
// `type` (1-based, as listed in its type box; 0 leaves the type offered), goes to `folder`,
// types `name` key by key over the text of the focused name field and presses Enter; with
// `typeLast` the type is picked after the name is typed. When the dialog is still open after
// that (No to its question whether to replace a file), the user presses its Cancel button.
void answerSaveDialog(const QString &folder, const QString &name, int type = 0, bool typeLast = false);

// Announces the answer to the next dialog: a report's preview, whose save command the user runs,
// the save dialog answered as answerSaveDialog(folder, name, type) announces, before closing the
// preview.
void answerPreviewSave(const QString &folder, const QString &name, int type = 0);

// Runs `save` three times: a command whose save dialog is answered with a name that is to write
// the file `path`, which does not exist yet. Between the runs the test gives the file bytes and
// a modification time of its own; the second run answers the question whether to replace it
// with No, the third with Yes. `confirmed`: the command shows one box (answered with OK) after
// each file it writes. Returns "" when the runs did what the person meant, else what they did
// not: the first wrote `path`, beside what its folder held, and asked nothing; the others asked
// once, naming the file, with No as the default answer; No left the file's bytes and time as
// they were, Yes wrote it afresh; no other file appeared.
QString replacesOnlyWhenAsked(const QString &path, bool confirmed, const std::function<void()> &save);

// The format of a file by its first bytes and, for a zip container, by the parts it holds:
// "rtf", "pdf", "html", "xml", "xlsx", "docx"; "" for none of them (plain text).
QString formatOfBytes(const QByteArray &bytes);

} // namespace testsupport

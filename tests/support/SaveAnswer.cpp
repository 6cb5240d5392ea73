#include "tests/support/SaveAnswer.h"

#include "platform/report/ReportPreview.h"
#include "tests/support/TestSupport.h"

#include <QAction>

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testsupport {

void answerSaveDialog(const QString &folder, const QString &name, int type, bool typeLast)
{
    modals().expectDialog([=](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        auto *field = files ? files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        auto *types = files ? files->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")) : nullptr;
        auto *buttons = files ? files->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")) : nullptr;
        QPushButton *cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
        if (!field || !types || !cancel)
            return static_cast<int>(QDialog::Rejected);
        const auto pickType = [types, type] {
            if (type <= 0)
                return;
            // as a click on the type in the box: the box's own signals
            types->setCurrentIndex(type - 1);
            Q_EMIT types->activated(type - 1);
            Q_EMIT types->textActivated(types->currentText());
        };
        if (!typeLast)
            pickType();
        files->setDirectory(folder);
        // the field has the focus, as when a person types into it: the dialog then leaves its
        // text alone
        if (showFocused(*files, field)) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            typeKeys(field, name);
            if (typeLast) {
                pickType();
                field->setFocus(Qt::MouseFocusReason);
            }
            QTest::keyClick(field, Qt::Key_Return);
        }
        if (files->isVisible())
            cancel->click();
        return files->result();
    });
}

void answerPreviewSave(const QString &folder, const QString &name, int type)
{
    modals().expectDialog([=](QDialog &dialog) {
        auto *preview = qobject_cast<report::PreviewDialog *>(&dialog);
        if (!preview || !preview->saveAction())
            return static_cast<int>(QDialog::Rejected);
        answerSaveDialog(folder, name, type);
        preview->saveAction()->trigger();
        return static_cast<int>(QDialog::Rejected);
    });
}

QString replacesOnlyWhenAsked(const QString &path, bool confirmed, const std::function<void()> &save)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    const QString name = QFileInfo(path).fileName();
    QStringList files = folder.entryList(QDir::Files);
    if (files.contains(name))
        return name + QStringLiteral(" is there before the first save");
    files << name;
    files.sort();
    const QByteArray own("bytes of the test");
    const QDateTime ownTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    const int question = platform::mb::YesNo | platform::mb::IconWarning | platform::mb::DefaultButton2;
    for (const int answer : { 0, int(platform::mb::IdNo), int(platform::mb::IdYes) }) {
        const QString run = answer == 0    ? QStringLiteral("first save")
            : answer == platform::mb::IdNo ? QStringLiteral("No to replacing")
                                           : QStringLiteral("Yes to replacing");
        modals().takeBoxes();
        if (answer != 0)
            modals().expectBox(answer);
        if (confirmed && answer != platform::mb::IdNo)
            modals().expectBox();
        save();
        const QList<platform::MessageBoxRequest> boxes = modals().takeBoxes();
        QStringList texts;
        for (const platform::MessageBoxRequest &box : boxes)
            texts << box.text;
        const qsizetype shown = (answer != 0 ? 1 : 0) + (confirmed && answer != platform::mb::IdNo ? 1 : 0);
        if (boxes.size() != shown)
            return run + QStringLiteral(": boxes ") + texts.join(QStringLiteral(" | "));
        if (answer != 0 && (!boxes[0].text.contains(name) || boxes[0].style != question))
            return run + QStringLiteral(": the question does not name ") + name + QStringLiteral(": ")
                + boxes[0].text;
        QStringList now = folder.entryList(QDir::Files);
        now.sort();
        if (now != files)
            return run + QStringLiteral(": the folder holds ") + now.join(QStringLiteral(", "));
        const QByteArray bytes = readFile(path);
        const QDateTime time = QFileInfo(path).lastModified();
        if (answer == platform::mb::IdNo && (bytes != own || time != ownTime))
            return run + QStringLiteral(": the file was written");
        if (answer != platform::mb::IdNo && (bytes.isEmpty() || bytes == own || time == ownTime))
            return run + QStringLiteral(": the file was not written");
        if (answer == 0) {
            writeFile(path, own);
            QFile file(path);
            if (!file.open(QIODevice::ReadWrite)
                || !file.setFileTime(ownTime, QFileDevice::FileModificationTime))
                return QStringLiteral("the time of the file cannot be set");
        }
    }
    return {};
}

QString formatOfBytes(const QByteArray &bytes)
{
    if (bytes.startsWith("{\\rtf"))
        return QStringLiteral("rtf");
    if (bytes.startsWith("%PDF-"))
        return QStringLiteral("pdf");
    if (bytes.startsWith("PK\x03\x04")) {
        if (bytes.contains("xl/workbook.xml"))
            return QStringLiteral("xlsx");
        if (bytes.contains("word/document.xml"))
            return QStringLiteral("docx");
        return {};
    }
    const QByteArray head = bytes.left(64).toLower();
    if (head.startsWith("<!doctype html") || head.startsWith("<html"))
        return QStringLiteral("html");
    if (head.startsWith("<?xml"))
        return QStringLiteral("xml");
    return {};
}

} // namespace testsupport

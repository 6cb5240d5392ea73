#include "tests/support/SaveAnswer.h"

#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testsupport {

void answerSaveDialog(const QString &folder, const QString &name, int type)
{
    modals().expectDialog([=](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        if (!files)
            return static_cast<int>(QDialog::Rejected);
        if (type > 0) {
            // as a click on the type in the box: the box's own signals
            auto *types = files->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            types->setCurrentIndex(type - 1);
            Q_EMIT types->activated(type - 1);
            Q_EMIT types->textActivated(types->currentText());
        }
        files->setDirectory(folder);
        auto *field = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        field->clear();
        typeKeys(field, name);
        auto *buttons = files->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
        if (!save)
            return static_cast<int>(QDialog::Rejected);
        save->click();
        return files->result();
    });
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

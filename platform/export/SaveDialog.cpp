#include "platform/export/SaveDialog.h"

#include "platform/Modal.h"
#include "platform/SaveFolder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace platform::exports {

namespace {

// The extensions of each file type of a filter "Name|*.txt|Name|*.htm;*.html": {"txt"},
// {"htm", "html"}; a pattern that names no single extension adds none.
QList<QStringList> extensionsOf(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<QStringList> types;
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        QStringList extensions;
        for (const QString &pattern : parts[i].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            const QString extension = trimmed.mid(2);
            if (trimmed.startsWith(QStringLiteral("*.")) && !extension.isEmpty()
                && !extension.contains(QLatin1Char('*')) && !extension.contains(QLatin1Char('?')))
                extensions << extension;
        }
        types << extensions;
    }
    return types;
}

// The 1-based index of the type of `filter` that has `extension` (in any case); 0 for none.
int typeWithExtension(const QString &filter, const QString &extension)
{
    const QList<QStringList> types = extensionsOf(filter);
    if (!extension.isEmpty())
        for (qsizetype i = 0; i < types.size(); ++i)
            if (types[i].contains(extension, Qt::CaseInsensitive))
                return static_cast<int>(i) + 1;
    return 0;
}

// Qt's file dialog widget, which a test can fill, asking whether to replace a file about the
// file that will be written: the typed name as SaveDialog::chosen() completes it, which the
// dialog's own question would not see.
class FileDialog : public QFileDialog
{
public:
    FileDialog(QWidget *parent, const SaveDialog &owner)
        : QFileDialog(parent)
        , m_owner(owner)
    {
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        // A type chosen in the box puts its extension in place of a type's extension that ends
        // the name, as the dialog does, but no longer in place of the end of a name that has
        // none ("příruba 12.5" stays, and gets the extension when it is saved).
        auto *types = findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (types && field) {
            disconnect(types, SIGNAL(activated(int)), this, nullptr);
            connect(types, &QComboBox::activated, this, [this, field](int index) {
                const QString typed = field->text();
                selectNameFilter(nameFilters().value(index));
                if (typeWithExtension(m_owner.filter(), QFileInfo(typed).suffix()) == 0)
                    field->setText(typed);
            });
        }
    }

    void accept() override
    {
        // a folder typed is opened, though its name with an extension may be a file's
        const QFileInfo file(m_owner.chosen(*this).fileName);
        if (!QFileInfo(selectedFiles().value(0)).isDir() && file.exists() && !file.isDir()) {
            const QString question
                = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                      .arg(file.fileName());
            if (messageBox(question, windowTitle(), mb::YesNo | mb::IconWarning | mb::DefaultButton2)
                != mb::IdYes)
                return;
        }
        QFileDialog::accept();
    }

private:
    const SaveDialog &m_owner;
};

} // namespace

SaveDialog::SaveDialog(const QString &objectName, const QString &filter, const QString &title)
    : m_objectName(objectName)
    , m_filter(filter)
    , m_title(title)
{ }

QStringList SaveDialog::nameFilters() const
{
    const QStringList parts = m_filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (")
                + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return filters;
}

QString SaveDialog::extensionOf(int filterIndex) const
{
    const QString extension = extensionsOf(m_filter).value(filterIndex - 1).value(0);
    return extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
}

SaveDialog::Choice SaveDialog::choose(const QString &typed, int chosenIndex) const
{
    if (const int named = typeWithExtension(m_filter, QFileInfo(typed).suffix()))
        return { typed, named };
    const QString added = extensionOf(chosenIndex);
    if (added.isEmpty())
        return { typed, chosenIndex };
    // "sestava." has no extension yet: its dot is the one the extension needs
    return { typed.endsWith(QLatin1Char('.')) ? typed + added.mid(1) : typed + added, chosenIndex };
}

SaveDialog::Choice SaveDialog::chosen(const QFileDialog &dialog) const
{
    // the name as typed: the dialog has no default suffix, which it would add to no name with a
    // dot, and choose() gives the extension
    const QString typed = dialog.selectedFiles().value(0);
    if (typed.isEmpty())
        return {};
    const int selected = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    return choose(typed, selected >= 1 ? selected : m_filterIndex);
}

void SaveDialog::prepare(QFileDialog &dialog) const
{
    dialog.setObjectName(m_objectName);
    dialog.setWindowTitle(m_title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    const QStringList filters = nameFilters();
    dialog.setNameFilters(filters);
    const int index = m_filterIndex >= 1 && m_filterIndex <= filters.size() ? m_filterIndex : 1;
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters[index - 1]);
    openInSaveFolder(dialog, m_fileName);
}

bool SaveDialog::execute(QWidget *parent)
{
    FileDialog dialog(parent, *this);
    prepare(dialog);
    if (execDialog(dialog) != QDialog::Accepted)
        return false;
    const Choice choice = chosen(dialog);
    if (choice.fileName.isEmpty())
        return false;
    m_filterIndex = choice.filterIndex;
    m_fileName = choice.fileName;
    m_defaultExt = extensionOf(m_filterIndex);
    rememberSaveFolder(m_fileName);
    return true;
}

} // namespace platform::exports

#include "platform/export/SaveDialog.h"

#include "platform/Modal.h"
#include "platform/SaveFolder.h"

#include <QFileDialog>
#include <QFileInfo>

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

// The 1-based index of the type selected in `dialog`; 0 when none is.
int selectedType(const QFileDialog &dialog)
{
    return static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
}

// A file dialog that turns the typed name into the one that will be written before it asks
// whether to replace an existing file, so that the question is asked about that file.
class FileDialog : public QFileDialog
{
public:
    FileDialog(QWidget *parent, const SaveDialog &owner)
        : QFileDialog(parent)
        , m_owner(owner)
    { }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !files.first().isEmpty() && !QFileInfo(files.first()).isDir()) {
            const QString name = m_owner.choose(files.first(), selectedType(*this)).fileName;
            if (name != files.first())
                selectFile(name);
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
    const QString extension = QFileInfo(typed).suffix();
    const QList<QStringList> types = extensionsOf(m_filter);
    if (!extension.isEmpty())
        for (qsizetype i = 0; i < types.size(); ++i)
            if (types[i].contains(extension, Qt::CaseInsensitive))
                return { typed, static_cast<int>(i) + 1 };
    const QString added = extensionOf(chosenIndex);
    if (added.isEmpty())
        return { typed, chosenIndex };
    // "sestava." has no extension yet: its dot is the one the extension needs
    return { typed.endsWith(QLatin1Char('.')) ? typed + added.mid(1) : typed + added, chosenIndex };
}

void SaveDialog::prepare(QFileDialog &dialog) const
{
    dialog.setObjectName(m_objectName);
    dialog.setWindowTitle(m_title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Our own dialog widget, so that a test can fill it; it asks before overwriting a file.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setSizeGripEnabled(true);
    const QStringList filters = nameFilters();
    dialog.setNameFilters(filters);
    const int index = m_filterIndex >= 1 && m_filterIndex <= filters.size() ? m_filterIndex : 1;
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters[index - 1]);
    dialog.setDefaultSuffix(extensionOf(index).mid(1));
    openInSaveFolder(dialog, m_fileName);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [this, &dialog](const QString &chosen) {
        dialog.setDefaultSuffix(extensionOf(static_cast<int>(nameFilters().indexOf(chosen)) + 1).mid(1));
    });
}

bool SaveDialog::execute(QWidget *parent)
{
    FileDialog dialog(parent, *this);
    prepare(dialog);
    if (execDialog(dialog) != QDialog::Accepted)
        return false;
    const int selected = selectedType(dialog);
    const int chosen = selected >= 1 ? selected : m_filterIndex;
    // A name typed without an extension stands for the type selected now.
    dialog.setDefaultSuffix(extensionOf(chosen).mid(1));
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return false;
    const Choice choice = choose(files.first(), chosen);
    m_filterIndex = choice.filterIndex;
    m_fileName = choice.fileName;
    m_defaultExt = extensionOf(m_filterIndex);
    rememberSaveFolder(m_fileName);
    return true;
}

} // namespace platform::exports

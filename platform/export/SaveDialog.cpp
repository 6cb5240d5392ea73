#include "platform/export/SaveDialog.h"

#include "platform/Modal.h"
#include "platform/SaveFolder.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform::exports {

namespace {

// "*.txt" -> "txt"; "" for a pattern that names no single extension.
QString suffixOf(const QString &pattern)
{
    const QString first = pattern.section(QLatin1Char(';'), 0, 0).trimmed();
    if (!first.startsWith(QStringLiteral("*.")))
        return {};
    const QString suffix = first.mid(2);
    return suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')) ? QString() : suffix;
}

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
    const QStringList parts = m_filter.split(QLatin1Char('|'));
    const qsizetype at = 2 * (static_cast<qsizetype>(filterIndex) - 1) + 1;
    if (filterIndex < 1 || at >= parts.size())
        return {};
    const QString suffix = suffixOf(parts[at]);
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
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
    QFileDialog dialog(parent);
    prepare(dialog);
    if (execDialog(dialog) != QDialog::Accepted)
        return false;
    const int chosen = static_cast<int>(nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    if (chosen >= 1)
        m_filterIndex = chosen;
    // The type chosen last decides the extension of a name typed without one.
    m_defaultExt = extensionOf(m_filterIndex);
    dialog.setDefaultSuffix(m_defaultExt.mid(1));
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty() || QFileInfo(files.first()).isDir())
        return false;
    m_fileName = files.first();
    rememberSaveFolder(m_fileName);
    return true;
}

} // namespace platform::exports

#include "platform/report/ReportPreview.h"

#include "platform/Modal.h"
#include "platform/SaveFolder.h"
#include "platform/ScreenFit.h"
#include "platform/report/PageLayout.h"
#include "platform/report/Report.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>

namespace report {

void setUpPrinter(QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

PreviewDialog::PreviewDialog(const Report &report, QPrinter *printer, QWidget *parent)
    : QPrintPreviewDialog(printer, parent)
    , m_report(report)
{
    setObjectName(QStringLiteral("PreviewDialog"));
    platform::fitToScreen(*this, QSize(900, 1000));
    connect(this, &QPrintPreviewDialog::paintRequested, this,
        [this](QPrinter *target) { paintPages(layoutPages(m_report), *target); });
    const Host *host = report.host();
    if (!host)
        return;
    setWindowTitle(host->previewTitle());
    if (host->saveFilters().isEmpty())
        return;
    m_saveAction
        = new QAction(style()->standardIcon(QStyle::SP_DialogSaveButton), host->saveCommandText(), this);
    m_saveAction->setObjectName(QStringLiteral("saveAction"));
    m_saveAction->setToolTip(host->saveCommandText());
    connect(m_saveAction, &QAction::triggered, this, &PreviewDialog::saveAs);
    if (QToolBar *bar = findChild<QToolBar *>()) {
        bar->addSeparator();
        bar->addAction(m_saveAction);
    } else {
        addAction(m_saveAction);
    }
}

void PreviewDialog::saveAs()
{
    const Host *host = m_report.host();
    const QList<SaveFilter *> filters = host ? host->saveFilters() : QList<SaveFilter *>();
    if (filters.isEmpty())
        return;
    QStringList names;
    for (const SaveFilter *filter : filters)
        names << filter->nameFilter();

    QFileDialog dialog(this, host->saveCommandText());
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(names);
    dialog.setDefaultSuffix(filters.first()->suffix());
    platform::openInSaveFolder(dialog);
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &name) {
        const int index = names.indexOf(name);
        if (index >= 0)
            dialog.setDefaultSuffix(filters[index]->suffix());
    });
    if (platform::execDialog(dialog) != QDialog::Accepted)
        return;
    QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return;
    const SaveFilter *filter = filters.value(names.indexOf(dialog.selectedNameFilter()), filters.first());
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + filter->suffix();
    platform::rememberSaveFolder(path);
    int systemError = 0;
    if (!m_report.save(filter->format(), path, nullptr, &systemError))
        host->saveFailed(path, systemError);
}

} // namespace report

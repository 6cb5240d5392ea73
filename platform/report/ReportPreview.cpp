/*
 * Shows a report in Qt's print preview and lets the user save it from there. Pages are laid out
 * anew for each paint request, so a repaint follows the report's current state. The save action
 * leads to saveAs(), which asks the host for its filters again. The window keeps only a reference
 * to the report, so the report must outlive it.
 */
#include "platform/report/ReportPreview.h"

#include "platform/ScreenFit.h"
#include "platform/export/SaveDialog.h"
#include "platform/report/PageLayout.h"
#include "platform/report/Report.h"

#include <QAction>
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
    // Without a filter m_saveAction stays nullptr and the toolbar is left as Qt built it.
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
    QStringList types;
    // Each filter adds a name and its patterns: suffixes "a" and "b" give "*.a;*.b". All parts are
    // then joined with "|".
    for (const SaveFilter *filter : filters)
        types << filter->displayName()
              << QStringLiteral("*.") + filter->suffixes().join(QStringLiteral(";*."));
    platform::exports::SaveDialog dialog(
        QStringLiteral("SaveDialog"), types.join(QLatin1Char('|')), host->saveCommandText());
    if (!dialog.execute(this))
        return;
    // The dialog's index counts from 1. An index outside the list falls back to the first filter,
    // which exists because an empty list has already returned.
    const SaveFilter *filter = filters.value(dialog.filterIndex() - 1, filters.first());
    int systemError = 0;
    if (!m_report.save(filter->format(), dialog.fileName(), nullptr, &systemError))
        host->saveFailed(dialog.fileName(), systemError);
}

} // namespace report

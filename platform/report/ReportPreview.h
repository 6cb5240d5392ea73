#pragma once

#include <QPrintPreviewDialog>

class QAction;
class QPrinter;

namespace report {

class Report;

// Prepares a printer for a report: A4 portrait, painting from the paper's corner.
void setUpPrinter(QPrinter &printer);

// The preview window of a report: its pages as the printer gets them, the window's own print
// command, and a save command offering the formats of the report's host.
class PreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    // `printer` must outlive the window.
    PreviewDialog(const Report &report, QPrinter *printer, QWidget *parent = nullptr);

    // The report the window shows.
    const Report &report() const { return m_report; }
    // nullptr when the host offers no format.
    QAction *saveAction() const { return m_saveAction; }

    // Asks for a file and a format (through the modal seam) and saves the report in the format
    // the file's extension names (platform::exports::SaveDialog); a failed save goes to the
    // host's error box.
    void saveAs();

private:
    const Report &m_report;
    QAction *m_saveAction = nullptr;
};

} // namespace report

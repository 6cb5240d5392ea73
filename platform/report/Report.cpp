/*
 * Builds a banded report as a QObject tree, report over bands over parts, and sends it to a
 * preview, a printer or a file. Ownership and lookup both rest on that tree: bands and parts
 * register with their parent when constructed, and lists come from searching direct children, so
 * no separate container has to be kept in step. Callers add bands and parts first, then fill the
 * parts, then ask for output. Preview and printing share the same printer setup, while saving
 * hands the report to one writer per format.
 */
#include "platform/report/Report.h"

#include "platform/Modal.h"
#include "platform/SafeFile.h"
#include "platform/report/HtmlWriter.h"
#include "platform/report/PageLayout.h"
#include "platform/report/PdfWriter.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/RtfWriter.h"
#include "platform/report/XlsxWriter.h"

#include <QPrintDialog>
#include <QPrinter>

#include <cerrno>

namespace report {

Band::Band(BandType type, const QString &name, int height, QObject *report)
    : QObject(report)
    , m_type(type)
    , m_height(height)
{
    setObjectName(name);
}

QList<Item *> Band::items() const
{
    return findChildren<Item *>(QString(), Qt::FindDirectChildrenOnly);
}

// The parts themselves stay on the band, so pointers kept from the add methods remain valid for
// the next filling.
void Band::clear()
{
    for (Item *item : items())
        item->clear();
}

// The band owns the new part through its QObject parent; the caller gets the pointer to fill it,
// not to own it.
Label *Band::addLabel(
    const QString &name, const QRect &geometry, const FontSpec &font, Qt::Alignment alignment)
{
    return new Label(name, geometry, font, alignment, this);
}

Memo *Band::addMemo(const QString &name, const QRect &geometry, const FontSpec &font)
{
    return new Memo(name, geometry, font, this);
}

Picture *Band::addPicture(const QString &name, const QRect &geometry, bool centered)
{
    return new Picture(name, geometry, centered, this);
}

Line *Band::addLine(const QString &name, const QRect &geometry, const QColor &color)
{
    return new Line(name, geometry, color, this);
}

SaveFilter::SaveFilter(Format format, const QString &name, QObject *parent)
    : QObject(parent)
    , m_format(format)
{
    setObjectName(name);
}

QStringList SaveFilter::suffixes() const
{
    switch (m_format) {
    case Format::Rtf:
        return { QStringLiteral("rtf") };
    case Format::Html:
        return { QStringLiteral("html"), QStringLiteral("htm") };
    case Format::Pdf:
        return { QStringLiteral("pdf") };
    case Format::Xlsx:
        return { QStringLiteral("xlsx") };
    }
    // Reached only by a value outside the enumerators, which then has no suffix.
    return {};
}

Report::Report(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
}

Band *Report::addBand(BandType type, const QString &name, int height)
{
    return new Band(type, name, height, this);
}

QList<Band *> Report::bands() const
{
    return findChildren<Band *>(QString(), Qt::FindDirectChildrenOnly);
}

Band *Report::band(const QString &name) const
{
    return findChild<Band *>(name, Qt::FindDirectChildrenOnly);
}

// Names are not checked for uniqueness: if two bands hold a part of the same name, the band added
// first wins. The typed accessors cast this result, so a name that belongs to another kind of part
// gives them null.
Item *Report::item(const QString &name) const
{
    for (const Band *band : bands())
        if (Item *found = band->findChild<Item *>(name, Qt::FindDirectChildrenOnly))
            return found;
    return nullptr;
}

QString Report::title() const
{
    return m_titleLabel ? m_titleLabel->caption() : QString();
}

QList<PartState> Report::parts(bool filledOnly) const
{
    QList<PartState> result;
    for (const Band *band : bands()) {
        for (const Item *item : band->items()) {
            PartState state;
            state.name = item->objectName();
            state.band = band->objectName();
            state.kind = item->kind();
            // No branch below sets this for a line, which is why a filled-only list has none.
            bool filled = false;
            if (const auto *label = qobject_cast<const Label *>(item)) {
                state.text = label->caption();
                state.style = label->fontStyle();
                filled = !state.text.isEmpty();
            } else if (const auto *memo = qobject_cast<const Memo *>(item)) {
                state.lines = memo->lines();
                // One blank line already counts as filled, because the test is on the number of
                // lines and not on their text.
                filled = !state.lines.isEmpty();
            } else if (const auto *picture = qobject_cast<const Picture *>(item)) {
                state.pictureSize = picture->naturalSize();
                filled = !picture->isEmpty();
            }
            if (filled || !filledOnly)
                result.append(state);
        }
    }
    return result;
}

// Lays out the whole report on each call; nothing is cached, so the count follows the current
// content.
int Report::pageCount() const
{
    return layoutPages(*this).size();
}

void Report::preview(QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    printer.setDocName(title());
    // The dialog is given a pointer to the printer, so the printer is declared first and destroyed
    // last.
    PreviewDialog dialog(*this, &printer, parent);
    platform::execDialog(dialog);
}

bool Report::print(QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    printer.setDocName(title());
    // Laid out before the dialog opens, because the page count sets the dialog's upper limit.
    QList<Page> pages = layoutPages(*this);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setMinMax(1, int(pages.size()));
    if (platform::execDialog(dialog) != QDialog::Accepted)
        return false;
    // With 5 pages and a request for 2 to 9, from is 2, to is cut to 5, and mid(1, 4) keeps pages
    // 2 to 5. A missing end means the last page, and an end before the start prints the start page
    // alone.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        const int from = qBound(1, printer.fromPage(), int(pages.size()));
        const int to
            = qBound(from, printer.toPage() > 0 ? printer.toPage() : int(pages.size()), int(pages.size()));
        pages = pages.mid(from - 1, to - from + 1);
    }
    return paintPages(pages, printer);
}

bool Report::save(Format format, const QString &path, QString *error, int *systemError) const
{
    // Fills whichever outputs the caller passed and returns false, so a failure can be reported
    // and returned in one statement.
    const auto failed = [error, systemError](const QString &why, int number) {
        if (error)
            *error = why;
        if (systemError)
            *systemError = number;
        return false;
    };
    platform::AtomicFile file(path);
    if (!file.open())
        return failed(file.errorString(), file.systemError());
    QString reason;
    bool written = false;
    int number = 0;
    switch (format) {
    case Format::Rtf:
        written = RtfWriter().write(*this, file.device(), &reason);
        break;
    case Format::Html:
        written = HtmlWriter().write(*this, file.device(), &reason);
        break;
    case Format::Pdf:
        written = PdfWriter().write(*this, file.device(), &reason);
        break;
    case Format::Xlsx:
        written = XlsxWriter().write(*this, file.device(), &reason, &number);
        break;
    }
    // A writer's own failure keeps its reason; the file is dropped uncommitted. The three that
    // write into the file itself fail as its write did.
    if (!written && format != Format::Xlsx) {
        file.failed(errno);
        return failed(file.errorString(), file.systemError());
    }
    if (!written)
        return failed(reason, number);
    // Since failed() returns false, a commit that fails yields false with both outputs filled.
    return file.commit() || failed(file.errorString(), file.systemError());
}

} // namespace report

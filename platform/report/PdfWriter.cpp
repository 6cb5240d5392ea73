#include "platform/report/PdfWriter.h"

#include "platform/report/PageLayout.h"
#include "platform/report/Report.h"

#include <QPdfWriter>

namespace report {

bool PdfWriter::write(const Report &report, QIODevice &out, QString *error) const
{
    QPdfWriter writer(&out);
    writer.setTitle(report.title());
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    if (!paintPages(layoutPages(report), writer)) {
        if (error)
            *error = out.errorString().isEmpty() ? QStringLiteral("the PDF pages could not be painted")
                                                 : out.errorString();
        return false;
    }
    return true;
}

} // namespace report

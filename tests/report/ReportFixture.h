#pragma once

#include "platform/report/Report.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>

namespace reporttest {

// A report shaped like the program's: a header with the product name and a title, a content
// band with two rows (their values designed to hold numbers), a picture and a growing memo in a
// fixed-pitch font, a footer with an info line.
struct Sample
{
    std::unique_ptr<report::Report> report;
    report::Band *header = nullptr;
    report::Band *content = nullptr;
    report::Band *footer = nullptr;
    report::Label *product = nullptr;
    report::Label *title = nullptr;
    report::Label *text1 = nullptr;
    report::Label *value1 = nullptr;
    report::Label *unit1 = nullptr;
    report::Label *text2 = nullptr;
    report::Label *value2 = nullptr;
    report::Label *symbol = nullptr;
    report::Picture *picture = nullptr;
    report::Memo *memo = nullptr;
    report::Label *below = nullptr; // under the memo, moves down as it grows
    report::Label *info = nullptr;
};

Sample sample();
// Sample filled with a typical result: texts with Czech letters, a bold value, a picture.
Sample filledSample();
QImage testImage(const QSize &size, const QColor &color);

// Entries of a zip file by name (empty when it cannot be read).
QMap<QString, QByteArray> unzip(const QString &path);
// Number of pages of a PDF file.
int pdfPageCount(const QByteArray &pdf);

} // namespace reporttest

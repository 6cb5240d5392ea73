#pragma once

#include "platform/NumberText.h"

#include <xlsxwriter.h>

#include <QString>

#include <locale.h>

namespace platform {

// The functions of the xlsx library that the program uses, bound when an xlsx file is first
// written: the library, with the zip and crypto libraries it needs, is loaded then and not at
// every start of the program.
struct XlsxLibrary
{
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_close) workbook_close;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_blank) worksheet_write_blank;
    decltype(&::worksheet_set_column_pixels) worksheet_set_column_pixels;
    decltype(&::worksheet_set_row_pixels) worksheet_set_row_pixels;
    decltype(&::worksheet_set_paper) worksheet_set_paper;
    decltype(&::worksheet_set_portrait) worksheet_set_portrait;
    decltype(&::worksheet_set_margins) worksheet_set_margins;
    decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages;
    decltype(&::worksheet_gridlines) worksheet_gridlines;
    decltype(&::worksheet_insert_image_buffer_opt) worksheet_insert_image_buffer_opt;
    decltype(&::format_set_font_name) format_set_font_name;
    decltype(&::format_set_font_size) format_set_font_size;
    decltype(&::format_set_font_color) format_set_font_color;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_italic) format_set_italic;
    decltype(&::format_set_underline) format_set_underline;
    decltype(&::format_set_font_strikeout) format_set_font_strikeout;
    decltype(&::format_set_align) format_set_align;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::lxw_strerror) lxw_strerror;
};

// The bound library; nullptr when it cannot be loaded or lacks a function (error then says why).
const XlsxLibrary *xlsxLibrary(QString *error = nullptr);

// While it lives, the calling thread formats numbers in the C locale (a decimal point), whatever
// the process's LC_NUMERIC; other threads are not touched.
class CNumericLocale
{
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

    bool isValid() const { return m_c != locale_t(nullptr); }

private:
    locale_t m_c;
    locale_t m_previous = locale_t(nullptr);
};

// One xlsx file being written: the library bound, the workbook created, and the C numeric locale
// held until the workbook is closed. The library writes every number (cell values, font sizes,
// column widths, margins) with the C library's printf, which in a Czech locale would put a
// comma where the file format wants a point, and no spreadsheet could open the file; every
// workbook of the program is made here, so none escapes the guard.
class XlsxWorkbook
{
public:
    // The workbook for path; its temporary files go to tmpFolder when one is given.
    explicit XlsxWorkbook(const QString &path, const QString &tmpFolder = QString());
    // Closes a workbook that was not closed (after a failure); what it writes then is not used.
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook &) = delete;
    XlsxWorkbook &operator=(const XlsxWorkbook &) = delete;

    // false when the library or the workbook could not be had; error() says why.
    bool isValid() const { return m_book != nullptr; }
    QString error() const { return m_error; }
    // The same for the program to word: the system's error number of the library's failed file
    // step, ENOMEM when it ran out of memory, ELIBACC when it cannot be loaded; 0 for another
    // failure (a value the file format does not take).
    int systemError() const { return m_systemError; }
    const XlsxLibrary &library() const { return *m_x; }
    lxw_workbook *book() const { return m_book; }
    // Writes the file; false with error() when the library could not.
    bool close();

private:
    CNumericLocale m_numbers;
    const XlsxLibrary *m_x = nullptr;
    lxw_workbook *m_book = nullptr;
    QString m_error;
    int m_systemError = 0;
};

// The cell number format that shows a number as it was displayed: "0", "0.00", "#,##0.0",
// "0.0E+00".
QString xlsxNumberFormat(const DisplayedNumber &number);

// A title as a worksheet's name: at most 31 characters, none of []:*?/\ or control characters,
// no apostrophe at either end; `fallback` when nothing is left.
QString xlsxSheetName(const QString &title, const QString &fallback);

} // namespace platform

#pragma once

#include <xlsxwriter.h>

#include <QString>

namespace platform {

// The functions of the xlsx library that the program uses, bound when an xlsx file is first
// written: the library, with the zip and crypto libraries it needs, is loaded then and not at
// every start of the program.
struct XlsxLibrary
{
    decltype(&::workbook_new) workbook_new;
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

} // namespace platform

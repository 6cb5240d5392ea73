/*
 * Loads the xlsxwriter library at run time, once, and writes workbooks through the function
 * pointers found in it. An XlsxWorkbook first switches its thread to the C numeric locale, then
 * gets the shared function table, then creates the workbook; a failed step leaves m_book null and
 * the reason in m_error and m_systemError. Callers fill the book through library() and book(),
 * then call close(), which does the writing and reports its result. Two helpers turn a displayed
 * number's form and a title into a cell format and a sheet name.
 */
#include "platform/XlsxLibrary.h"

#include <QFile>
#include <QLibrary>

#include <cerrno>
#include <utility>

namespace platform {

namespace {

struct Binding
{
    XlsxLibrary functions {};
    QString error;
    bool bound = false;
};

// Every function is looked up even after one is missing; the first failure's reason is kept.
template<typename F> void bind(QLibrary &library, F &function, const char *name, Binding &b)
{
    function = reinterpret_cast<F>(library.resolve(name));
    if (function)
        return;
    // Only the first miss finds bound still true, so later ones leave its message in place.
    if (b.bound)
        b.error = library.errorString();
    b.bound = false;
}

Binding load()
{
    Binding b;
    QLibrary library(QStringLiteral("xlsxwriter"), QStringLiteral(LXW_SOVERSION));
    if (!library.load()) {
        b.error = library.errorString();
        return b;
    }
    XlsxLibrary &f = b.functions;
    // Set before the first bind(), which can only clear it: one missing function leaves the whole
    // table unbound.
    b.bound = true;
    bind(library, f.workbook_new_opt, "workbook_new_opt", b);
    bind(library, f.workbook_add_worksheet, "workbook_add_worksheet", b);
    bind(library, f.workbook_add_format, "workbook_add_format", b);
    bind(library, f.workbook_close, "workbook_close", b);
    bind(library, f.worksheet_write_string, "worksheet_write_string", b);
    bind(library, f.worksheet_write_number, "worksheet_write_number", b);
    bind(library, f.worksheet_write_blank, "worksheet_write_blank", b);
    bind(library, f.worksheet_set_column_pixels, "worksheet_set_column_pixels", b);
    bind(library, f.worksheet_set_row_pixels, "worksheet_set_row_pixels", b);
    bind(library, f.worksheet_set_paper, "worksheet_set_paper", b);
    bind(library, f.worksheet_set_portrait, "worksheet_set_portrait", b);
    bind(library, f.worksheet_set_margins, "worksheet_set_margins", b);
    bind(library, f.worksheet_fit_to_pages, "worksheet_fit_to_pages", b);
    bind(library, f.worksheet_gridlines, "worksheet_gridlines", b);
    bind(library, f.worksheet_insert_image_buffer_opt, "worksheet_insert_image_buffer_opt", b);
    bind(library, f.format_set_font_name, "format_set_font_name", b);
    bind(library, f.format_set_font_size, "format_set_font_size", b);
    bind(library, f.format_set_font_color, "format_set_font_color", b);
    bind(library, f.format_set_bold, "format_set_bold", b);
    bind(library, f.format_set_italic, "format_set_italic", b);
    bind(library, f.format_set_underline, "format_set_underline", b);
    bind(library, f.format_set_font_strikeout, "format_set_font_strikeout", b);
    bind(library, f.format_set_align, "format_set_align", b);
    bind(library, f.format_set_num_format, "format_set_num_format", b);
    bind(library, f.lxw_strerror, "lxw_strerror", b);
    // The library stays loaded for the program's life: its functions are kept.
    return b;
}

} // namespace

const XlsxLibrary *xlsxLibrary(QString *error)
{
    // Initialized on the first call only, so a failed load is kept too and is not tried again
    // while the program runs.
    static const Binding binding = load();
    if (!binding.bound) {
        if (error)
            *error = binding.error;
        return nullptr;
    }
    return &binding.functions;
}

CNumericLocale::CNumericLocale()
{
    // The thread's current locale with its numeric part replaced; newlocale() takes the copy.
    const locale_t current = ::duplocale(::uselocale(locale_t(nullptr)));
    // On success newlocale() takes over current; on failure current is still ours and has to be
    // freed here.
    m_c = current ? ::newlocale(LC_NUMERIC_MASK, "C", current) : locale_t(nullptr);
    if (!m_c) {
        if (current)
            ::freelocale(current);
        return;
    }
    m_previous = ::uselocale(m_c);
}

CNumericLocale::~CNumericLocale()
{
    // With no m_c the thread's locale was never switched. Otherwise the previous one goes back
    // first, as a locale still in use must not be freed, and this has to happen on the
    // constructing thread.
    if (!m_c)
        return;
    ::uselocale(m_previous);
    ::freelocale(m_c);
}

XlsxWorkbook::XlsxWorkbook(const QString &path, const QString &tmpFolder)
{
    if (!m_numbers.isValid()) {
        m_error = QStringLiteral("Cannot switch to the C number format");
        m_systemError = ENOMEM;
        return;
    }
    m_x = xlsxLibrary(&m_error);
    if (!m_x) {
        m_systemError = ELIBACC;
        return;
    }
    const QByteArray file = QFile::encodeName(path);
    QByteArray folder = QFile::encodeName(tmpFolder);
    lxw_workbook_options options {};
    // options only points into folder's bytes, so folder has to outlive the call below.
    options.tmpdir = folder.isEmpty() ? nullptr : folder.data();
    m_book = m_x->workbook_new_opt(file.constData(), &options);
    if (!m_book) {
        // It writes nothing yet: only its memory can fail it.
        m_error = QStringLiteral("Cannot create the workbook %1").arg(path);
        m_systemError = ENOMEM;
    }
}

XlsxWorkbook::~XlsxWorkbook()
{
    // Members are destroyed after this body, so m_numbers still holds the C locale while the
    // library writes.
    if (m_book)
        m_x->workbook_close(m_book);
}

bool XlsxWorkbook::close()
{
    if (!m_book)
        return false;
    // m_book is cleared whatever the result, so neither a second close(), which returns false, nor
    // the destructor passes the same workbook on again.
    const lxw_error result = m_x->workbook_close(std::exchange(m_book, nullptr));
    // Copied at once, before the calls below can change errno.
    const int error = errno;
    if (result == LXW_NO_ERROR)
        return true;
    m_error = QString::fromUtf8(m_x->lxw_strerror(result));
    switch (result) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        m_systemError = ENOMEM;
        break;
    // The library's own file steps (its output file, its temporary files, the zip container)
    // fail with the system's number and return at once.
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        m_systemError = error;
        break;
    // m_systemError stays 0, and only the library's message tells the failure.
    default:
        break;
    }
    return false;
}

QString xlsxNumberFormat(const DisplayedNumber &number)
{
    QString format = number.grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    // Two decimals with grouping give "#,##0" + "." + "00"; zero decimals add no point.
    if (number.decimals > 0)
        format += QLatin1Char('.') + QString(number.decimals, QLatin1Char('0'));
    if (number.scientific)
        format += QStringLiteral("E+00");
    return format;
}

QString xlsxSheetName(const QString &title, const QString &fallback)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    QString name;
    // Dropped characters leave no gap: "Q1/Q2" becomes "Q1Q2".
    for (const QChar c : title)
        if (!forbidden.contains(c) && c.category() != QChar::Other_Control)
            name += c;
    const auto trim = [&name] {
        name = name.trimmed();
        // Removing an apostrophe can bare a space and then another apostrophe, so both are
        // stripped in turn: "' 'Sales" ends as "Sales".
        while (name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\''))) {
            name.remove(name.startsWith(QLatin1Char('\'')) ? 0 : name.size() - 1, 1);
            name = name.trimmed();
        }
    };
    trim();
    if (name.size() > 31) {
        // The limit counts UTF-16 units. A pair starting at index 30 would be split by a cut at
        // 31, so 30 letters and an emoji (32 units) keep just the letters.
        name.truncate(name[30].isHighSurrogate() ? 30 : 31);
        // The cut may have left a space or an apostrophe at the new end.
        trim();
    }
    // The fallback is returned as given, neither filtered nor shortened.
    return name.isEmpty() ? fallback : name;
}

} // namespace platform

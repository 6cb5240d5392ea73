#pragma once

// Row storage of the NC-code tables and the routine that hands a table to the caller. Internal to the
// library: nothing here is exported.

#include <QStringList>

#include <span>
#include <string_view>

namespace nccodes {

// Availability of a code on the family's three control models, in the order of the family's name.
struct Marks
{
    std::u16string_view first;
    std::u16string_view second;
    std::u16string_view third;
};

// The mark triples the tables use, one letter per model: x = "x" (has the code), o = "-" (has not),
// n = a no-break space before "-" (as the Sinumerik D address table stores it), e = an empty mark.
inline constexpr Marks xxx { u"x", u"x", u"x" };
inline constexpr Marks oox { u"-", u"-", u"x" };
inline constexpr Marks oxx { u"-", u"x", u"x" };
inline constexpr Marks xox { u"x", u"-", u"x" };
inline constexpr Marks oxo { u"-", u"x", u"-" };
inline constexpr Marks xoo { u"x", u"-", u"-" };
inline constexpr Marks ooo { u"-", u"-", u"-" };
inline constexpr Marks onx { u"-", u"\u00A0-", u"x" };
inline constexpr Marks nox { u"\u00A0-", u"-", u"x" };
inline constexpr Marks nnx { u"\u00A0-", u"\u00A0-", u"x" };
inline constexpr Marks exx { u"", u"x", u"x" };
inline constexpr Marks xex { u"x", u"", u"x" };
inline constexpr Marks xee { u"x", u"", u"" };

// One table row. Its key is the table's key prefix followed by keyTail, which is the code itself unless
// a sign in the code is spelled as a word or the row shares the description of another code.
struct Row
{
    constexpr Row(std::u16string_view code, Marks marks)
        : keyTail(code)
        , code(code)
        , marks(marks)
    { }
    constexpr Row(std::u16string_view keyTail, std::u16string_view code, Marks marks)
        : keyTail(keyTail)
        , code(code)
        , marks(marks)
    { }

    std::u16string_view keyTail;
    std::u16string_view code;
    Marks marks;
};

// Empties the list once, then appends "key;code;mark;mark;mark" for each row in row order. Nothing is
// escaped: a code or mark that holds ";" is written as it stands.
void fillTable(QStringList &list, std::u16string_view keyPrefix, std::span<const Row> rows);

} // namespace nccodes

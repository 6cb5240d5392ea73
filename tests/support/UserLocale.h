#pragma once

#include <QByteArray>
#include <QLocale>

#include <string>

namespace testsupport {

// While it lives, the process runs in a user's locale as the desktop would start it: the C
// library's (LC_ALL, as "cs_CZ.UTF-8"; decimal separator of printf and strtod) and Qt's default
// locale. Fails the test when the C locale is not installed (scripts/install-deps makes
// cs_CZ.UTF-8 and en_US.UTF-8).
class UserLocale
{
public:
    explicit UserLocale(const QByteArray &name);
    ~UserLocale();
    UserLocale(const UserLocale &) = delete;
    UserLocale &operator=(const UserLocale &) = delete;

private:
    std::string m_previous;
    QLocale m_previousLocale;
};

// A data function's rows for a test that a Czech and an English user run: the column `column`
// holds the user's locale ("cs_CZ.UTF-8", "en_US.UTF-8"), the rows are named "czech" and
// "english".
void addUserLocaleRows(const char *column);

} // namespace testsupport

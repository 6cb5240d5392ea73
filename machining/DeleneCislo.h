#pragma once

#include <QChar>
#include <QString>

#include <utility>

// A decimal number stored in an XML list as two elements, the digits before and after the
// decimal separator, so that a file moves between locales with different separators.
namespace DeleneCislo {

// The text before the first separator and the text after it. A text without a separator is a
// whole number: ("25", "0"), so it reads back as 25 and not as 0.25.
std::pair<QString, QString> Rozdelit(const QString &Text, QChar Oddelovac);

// The two parts joined by the reader's separator.
QString Spojit(const QString &Cela, const QString &Desetinna, QChar Oddelovac);

} // namespace DeleneCislo

#pragma once

#include <QChar>
#include <QString>

#include <utility>

// A decimal number stored in an XML list as two elements, the text before and the text after
// the decimal separator, so that a file moves between locales with different separators. The
// two functions are inverse for any text, number or not: Spojit(Rozdelit(t)) == t.
namespace DeleneCislo {

// The text before the first separator and the text after it. A text without a separator, or
// with nothing after its first one, is kept whole in the first part and the second is empty.
std::pair<QString, QString> Rozdelit(const QString &Text, QChar Oddelovac);

// The two parts joined by the reader's separator; an empty second part gives the first alone.
QString Spojit(const QString &Cela, const QString &Desetinna, QChar Oddelovac);

} // namespace DeleneCislo

#include "tests/support/RandomText.h"

#include <array>

namespace testsupport {

QString randomText(QRandomGenerator &random, int maxLength, QString &kept)
{
    static const QString markup = QStringLiteral("&<>\"';,.]]> \t\n\r");
    static const QString letters = QStringLiteral("ěščřžýáíéúůťďňĚŠČŘŽÝÁÍÉÚŮ€„“");
    QString text;
    kept.clear();
    const int length = random.bounded(maxLength + 1);
    while (text.size() < length) {
        const auto pick = [&random](const QString &from) { return from[random.bounded(int(from.size()))]; };
        QString both, dropped;
        switch (random.bounded(10)) {
        case 0:
        case 1:
            both = QChar(char16_t(0x20 + random.bounded(0x5F)));
            break;
        case 2:
            both = pick(markup);
            break;
        case 3:
            both = pick(letters);
            break;
        case 4: // C1 controls and what windows-1250 lacks (written as references)
            both = QChar(char16_t(
                std::array { 0x80, 0x81, 0x9F, 0xA4, 0x3B1, 0x4E2D, 0xFDD0, 0xFFFD }[random.bounded(8)]));
            break;
        case 5: { // a character beyond the basic plane, as a surrogate pair
            const char32_t code = 0x10000 + random.bounded(0x100000);
            both = QString::fromUcs4(&code, 1);
            break;
        }
        case 6: // C0 controls other than tab, line feed and carriage return
            dropped = QChar(char16_t(std::array { 0x0, 0x1, 0x8, 0xB, 0xC, 0xE, 0x1F }[random.bounded(7)]));
            break;
        case 7:
            dropped = QChar(char16_t(random.bounded(2) ? 0xFFFE : 0xFFFF));
            break;
        case 8: // an unpaired surrogate, high or low
            dropped = QChar(char16_t(
                random.bounded(2) ? 0xD800 + random.bounded(0x400) : 0xDC00 + random.bounded(0x400)));
            break;
        default:
            both = QString(random.bounded(1, 4), QLatin1Char(' '));
        }
        text += both + dropped;
        kept += both;
        if (!dropped.isEmpty() && dropped[0].isHighSurrogate()) {
            // Keep it unpaired: a low surrogate drawn next would make a pair with it.
            text += QLatin1Char('x');
            kept += QLatin1Char('x');
        }
    }
    return text;
}

} // namespace testsupport

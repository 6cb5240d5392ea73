#include "tables/greek_alphabet/ReckaABC.h"

#include "libs/outside/siunits/siunits.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "tables/ZaznamyTabulky.h"

namespace ReckaABC {

TReckaAbeceda ReckaAbeceda;

namespace {

// The Symbol font's Latin letters of alpha … omega, capitals then small letters.
const QString Znaky = QStringLiteral("ABGDEZHQIKLMNXOPRSTUFCYWabgdezhqiklmnxoprstufcyw");
constexpr int Pocet = 24;

} // namespace

void TReckaAbeceda::NaplnSeznam(platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(Seznam, NazvyReckeAbecedy, [](const tabulky::TPoleZaznamu &Pole) {
        const QStringList pole = Pole.Prvni(6);
        return tabulky::TRadekSeznamu { Pole.Polozka(0),
            { pole[1], pole[2], pole[3] + QLatin1Char(';'), pole[4], pole[5] } };
    });
    // Row i shows picture n + i, n the number of rows: the small letters follow the capitals.
    for (int i = 0; i < Seznam->itemCount(); ++i)
        Seznam->item(i)->setImageIndex(Seznam->itemCount() + i);
}

QString TReckaAbeceda::Znak(unsigned char IndexZnaku, bool VelkyZnak)
{
    if (IndexZnaku >= Pocet)
        return {};
    return Znaky.at(VelkyZnak ? IndexZnaku : IndexZnaku + Pocet);
}

QString TReckaAbeceda::PismenoSymbolu(const QString &Znak)
{
    const qsizetype i = Znak.size() == 1 ? Znaky.indexOf(Znak.front()) : -1;
    if (i < 0)
        return Znak;
    const qsizetype poradi = i % Pocet;
    // Capitals from U+0391, small letters from U+03B1; the code between rho and sigma is the
    // small final sigma's place (unused among the capitals), so sigma … omega lie one further.
    const char16_t zacatek = i < Pocet ? 0x0391 : 0x03B1;
    return QString(QChar(char16_t(zacatek + poradi + (poradi >= 17 ? 1 : 0))));
}

} // namespace ReckaABC

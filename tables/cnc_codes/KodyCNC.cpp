#include "tables/cnc_codes/KodyCNC.h"

#include "libs/nccodes/nccodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "tables/ZaznamyTabulky.h"

#include <QRegularExpression>

#include <array>

namespace KodyCNC {

TCncKody CncKody;

namespace {

using TExport = void (*)(QStringList &);

// The library's table of each group (row) and family (column).
constexpr std::array<std::array<TExport, 3>, 4> Tabulky { {
    { SinCAdresy, SinDAdresy, HeidenIsoAdresy },
    { SinCPrikazoveFunkce, SinDPrikazoveFunkce, HeidenIsoPrikazoveFunkce },
    { SinCSpecialniFunkce, SinDSpecialniFunkce, HeidenIsoSpecialniFunkce },
    { SinCStrojniFunkce, SinDStrojniFunkce, HeidenIsoStrojniFunkce },
} };

constexpr qsizetype PocetPoli = 5;

} // namespace

TKodCNC RozdelitZaznam(const QString &Zaznam)
{
    const QStringList pole = Zaznam.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (pole.size() < PocetPoli)
        throw tabulky::EChybiPole(Zaznam, pole.size());
    const qsizetype znacky = pole.size() - 3;
    TKodCNC kod;
    kod.Klic = pole.first();
    kod.Kod = pole.mid(1, znacky - 1).join(QLatin1Char(';'));
    for (int i = 0; i < 3; ++i)
        kod.Znacky[i] = pole[znacky + i];
    return kod;
}

QString BezNulNaZacatku(const QString &Kod)
{
    static const QRegularExpression nuly(QStringLiteral("([A-Za-z])0+(?=\\d)"));
    return QString(Kod).replace(nuly, QStringLiteral("\\1"));
}

void TCncKody::NaplnRidiciSystemy(platform::ComboBox *Seznam) const
{
    Seznam->setItems(tabulky::Zaznamy(RidiciSystemy));
}

void TCncKody::NaplnSeznam(platform::ListView *Seznam, int RidiciSystem, int CncSkupina) const
{
    const bool platne = RidiciSystem >= 0 && RidiciSystem < 3 && CncSkupina >= 0 && CncSkupina < 4;
    tabulky::TVolani volani = [](QStringList &) {};
    if (platne)
        volani = Tabulky[std::size_t(CncSkupina)][std::size_t(RidiciSystem)];
    Seznam->clearItems();
    const auto obnova = tabulky::Pozastavit(Seznam);
    for (const QString &zaznam : tabulky::Zaznamy(volani)) {
        const TKodCNC kod = RozdelitZaznam(zaznam);
        Seznam->addItem(kod.Kod, { kod.Znacky[0], kod.Znacky[1], kod.Znacky[2], tabulky::Polozka(kod.Klic) });
    }
}

} // namespace KodyCNC

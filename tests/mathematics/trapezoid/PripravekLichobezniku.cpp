#include "tests/mathematics/trapezoid/PripravekLichobezniku.h"

#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/PripravekObrazce.h"

namespace lichobeznik_test {

const char *Nazev(V Velicina)
{
    static const char *const nazvy[] = { "a", "b", "c", "d", "m", "h", "p", "q", "alpha", "beta", "O", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

THodnoty Hodnoty(const QList<V> &Veliciny)
{
    static const QMap<V, double> hodnoty = { { a, 10 }, { b, 5.657 }, { c, 4 }, { d, 4.472 }, { m, 7 },
        { h, 4 }, { p, 7.211 }, { q, 8.944 }, { alfa, 63.435 }, { beta, 45 }, { O, 24.129 }, { S, 28 } };
    THodnoty vysledek;
    for (V v : Veliciny)
        vysledek.append({ v, hodnoty[v] });
    return vysledek;
}

TPripravek::TPripravek() = default;
TPripravek::~TPripravek() = default;

bool TPripravek::Otevrit()
{
    List = obrazec_test::Otevrit<TListLichobeznik>(Okno, "aLichobeznik", "tsLichobeznik");
    return List != nullptr;
}

void TPripravek::Zavrit()
{
    obrazec_test::Zavrit(Okno);
}

platform::NumericEdit *TPripravek::Pole(V Velicina) const
{
    return qobject_cast<platform::NumericEdit *>(List->Pole(Velicina));
}

void TPripravek::Vyplnit(const THodnoty &Hodnoty) const
{
    pripravek::Vyplnit([this](V v) { return List->Pole(v); }, Vsechny, Hodnoty);
}

void TPripravek::Oznacit(V Velicina, quint16 Varianta) const
{
    using P = Matematika::TLichobeznik;
    static const QMap<V, void (P::*)(quint16)> metody
        = { { a, &P::ObarveniStranaA }, { b, &P::ObarveniStranaB }, { c, &P::ObarveniStranaC },
              { d, &P::ObarveniStranaD }, { m, &P::ObarveniPricka }, { h, &P::ObarveniVyska },
              { p, &P::ObarveniUhloprickaP }, { q, &P::ObarveniUhloprickaQ }, { alfa, &P::ObarveniUhelA },
              { beta, &P::ObarveniUhelB }, { O, &P::ObarveniObvod }, { S, &P::ObarveniObsah } };
    (Matematika::StrankaLichobeznik.*metody[Velicina])(Varianta);
}

QList<V> TPripravek::Vstupy() const
{
    return obrazec_test::Vstupy([this](V v) { return Pole(v); }, Vsechny);
}

void TPripravek::Oznaceno(std::optional<V> Vysledek, const QList<V> &Vstupy) const
{
    for (V v : Vsechny) {
        convar::TColor barva = platform::colors::clWindow;
        platform::FontStyle styl;
        if (Vysledek == v) {
            barva = obrazec_test::Spocitana;
            styl = platform::FontStyleFlag::Bold;
        } else if (Vysledek && Vstupy.contains(v)) {
            barva = pripravek::Vstup;
        } else if (Vysledek) {
            barva = obrazec_test::Nepocitana;
            styl = platform::FontStyleFlag::StrikeOut;
        }
        QVERIFY2(platform::fieldBackground(Pole(v)) == platform::toQColor(barva), Nazev(v));
        QVERIFY2(platform::fontStyle(Pole(v)) == styl, Nazev(v));
    }
}

} // namespace lichobeznik_test

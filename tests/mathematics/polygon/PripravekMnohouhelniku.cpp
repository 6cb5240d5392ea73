#include "tests/mathematics/polygon/PripravekMnohouhelniku.h"

#include "frame/DataModul.h"
#include "frame/NahledF.h"
#include "frame/ObrazekF.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "shell/HlavniF.h"

namespace mnohouhelnik_test {

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;
constexpr convar::TColor Nepocitana = 0x008080FF;

} // namespace

const char *Nazev(V Velicina)
{
    static const char *const nazvy[] = { "a", "n", "R", "r", "alpha", "omega", "O", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

THodnoty Hodnoty(const QList<V> &Veliciny)
{
    static const QMap<V, double> hodnoty = { { a, 10 }, { n, 6 }, { R, 10 }, { r, 8.66 }, { alfa, 60 },
        { omega, 120 }, { O, 60 }, { S, 259.808 } };
    THodnoty vysledek;
    for (V v : Veliciny)
        vysledek.append({ v, hodnoty[v] });
    return vysledek;
}

TPripravek::TPripravek() = default;
TPripravek::~TPripravek() = default;

bool TPripravek::Otevrit()
{
    if (!FormObrazek)
        FormObrazek = new TFormObrazek();
    if (!FormNahled)
        FormNahled = new TFormNahled();
    Okno = pripravek::Okno(false);
    if (!Okno)
        return false;
    List = pripravek::Otevrit<TListPravidelnyMnohouhelnik>(
        *Okno, "aPravidelnyMnohouhelnik", "tsPravidelnyMnohouhelnik");
    return List != nullptr;
}

void TPripravek::Zavrit()
{
    FormObrazek->hide();
    if (dm && dm->jvbhNapoveda)
        dm->jvbhNapoveda->cancelHint();
    pripravek::Zavrit(Okno);
    testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
}

void TPripravek::Vyplnit(const THodnoty &Hodnoty) const
{
    pripravek::Vyplnit([this](V v) { return Pole(v); }, Vsechny, Hodnoty);
}

void TPripravek::Oznacit(V Velicina, quint16 Varianta) const
{
    using P = Matematika::TPravidelnyMnohouhelnik;
    static const QMap<V, void (P::*)(quint16)> metody
        = { { a, &P::ObarveniStranaA }, { n, &P::ObarveniPocetStran }, { R, &P::ObarveniPolomerO },
              { r, &P::ObarveniPolomerV }, { alfa, &P::ObarveniUhelA }, { omega, &P::ObarveniUhelW },
              { O, &P::ObarveniObvod }, { S, &P::ObarveniObsah } };
    (Matematika::StrankaPravidelnyMnohouhelnik.*metody[Velicina])(Varianta);
}

QList<V> TPripravek::Vstupy() const
{
    QList<V> vstupy;
    for (V v : Vsechny) {
        if (platform::fieldBackground(Pole(v)) == platform::toQColor(pripravek::Vstup))
            vstupy.append(v);
    }
    return vstupy;
}

void TPripravek::Oznaceno(const QMap<V, TRole> &Role) const
{
    for (auto it = Role.begin(); it != Role.end(); ++it) {
        convar::TColor barva = platform::colors::clWindow;
        platform::FontStyle styl;
        switch (it.value()) {
        case TRole::Vstup:
            barva = pripravek::Vstup;
            break;
        case TRole::Nepouzite:
            barva = Nepocitana;
            styl = platform::FontStyleFlag::StrikeOut;
            break;
        case TRole::Vysledek:
            barva = Spocitana;
            styl = platform::FontStyleFlag::Bold;
            break;
        case TRole::Zadna:
            break;
        }
        const QByteArray nazev = Nazev(it.key());
        QVERIFY2(platform::fieldBackground(Pole(it.key())) == platform::toQColor(barva), nazev);
        QVERIFY2(platform::fontStyle(Pole(it.key())) == styl, nazev);
    }
}

void TPripravek::Neoznaceno() const
{
    QMap<V, TRole> role;
    for (V v : Vsechny)
        role[v] = TRole::Zadna;
    Oznaceno(role);
}

} // namespace mnohouhelnik_test

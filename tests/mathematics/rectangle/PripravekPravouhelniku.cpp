#include "tests/mathematics/rectangle/PripravekPravouhelniku.h"

#include "frame/NahledF.h"
#include "frame/ObrazekF.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/PripravekObrazce.h"

namespace pravouhelnik_test {

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;
constexpr convar::TColor Nepocitana = 0x008080FF;

} // namespace

const char *Nazev(V Velicina)
{
    static const char *const nazvy[] = { "a", "b", "u", "R", "r", "O", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

THodnoty Hodnoty(const QList<V> &Veliciny)
{
    static const QMap<V, double> hodnoty
        = { { a, 3 }, { b, 4 }, { u, 5 }, { R, 2.5 }, { r, 1.5 }, { O, 14 }, { S, 12 } };
    return obrazec_test::Hodnoty(hodnoty, Veliciny);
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
    List = pripravek::Otevrit<TListPravouhelnik>(*Okno, "aPravouhelnik", "tsPravouhelnik");
    return List != nullptr;
}

void TPripravek::Zavrit()
{
    FormObrazek->hide();
    pripravek::Zavrit(Okno);
    testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
}

platform::NumericEdit *TPripravek::Pole(V Velicina) const
{
    return qobject_cast<platform::NumericEdit *>(List->Pole(Velicina));
}

void TPripravek::Typ(int Typ) const
{
    List->rgpPravouhelnik->setItemIndex(Typ);
}

void TPripravek::Vyplnit(const THodnoty &Hodnoty) const
{
    pripravek::Vyplnit([this](V v) { return List->Pole(v); }, Vsechny, Hodnoty);
}

void TPripravek::Oznacit(V Velicina, quint16 Varianta) const
{
    using P = Matematika::TPravouhelnik;
    static const QMap<V, void (P::*)(quint16)> metody = { { a, &P::ObarveniStranaA },
        { b, &P::ObarveniStranaB }, { u, &P::ObarveniUhlopricka }, { R, &P::ObarveniPolomerO },
        { r, &P::ObarveniPolomerV }, { O, &P::ObarveniObvod }, { S, &P::ObarveniObsah } };
    (Matematika::StrankaPravouhelnik.*metody[Velicina])(Varianta);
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

} // namespace pravouhelnik_test

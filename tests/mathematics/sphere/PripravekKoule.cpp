#include "tests/mathematics/sphere/PripravekKoule.h"

#include "frame/NahledF.h"
#include "frame/ObrazekF.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "shell/HlavniF.h"

namespace koule_test {

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;
constexpr convar::TColor Nepocitana = 0x008080FF;

} // namespace

const char *Nazev(Vel Velicina)
{
    static const char *const nazvy[] = { "D", "R", "a", "b", "h", "M", "V", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

THodnoty Hodnoty(int Typ, const QList<Vel> &Veliciny)
{
    static const QMap<Vel, double> tvary[] = {
        { { D, 10 }, { R, 5 }, { V, 523.599 }, { S, 314.159 } },
        { { D, 10 }, { R, 5 }, { a, 4 }, { h, 2 }, { V, 104.72 }, { S, 125.664 } },
        { { D, 10 }, { R, 5 }, { a, 4 }, { h, 2 }, { M, 62.832 }, { V, 54.454 }, { S, 113.097 } },
        { { D, 10 }, { R, 5 }, { a, 4 }, { b, 3 }, { h, 7 }, { M, 219.911 }, { V, 454.484 }, { S, 298.451 } },
    };
    THodnoty vysledek;
    for (Vel v : Veliciny)
        vysledek.append({ v, tvary[Typ].value(v) });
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
    List = pripravek::Otevrit<TListKoule>(*Okno, "aKoule", "tsKoule");
    return List != nullptr;
}

void TPripravek::Zavrit()
{
    FormObrazek->hide();
    pripravek::Zavrit(Okno);
    testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
}

platform::NumericEdit *TPripravek::Pole(Vel Velicina) const
{
    return qobject_cast<platform::NumericEdit *>(List->Pole(Velicina));
}

void TPripravek::Typ(int Typ) const
{
    List->rgpKoule->setItemIndex(Typ);
}

void TPripravek::Vyplnit(const THodnoty &Hodnoty) const
{
    pripravek::Vyplnit([this](Vel v) { return List->Pole(v); }, Vsechny, Hodnoty);
}

void TPripravek::Oznacit(Vel Velicina, quint16 Varianta) const
{
    using P = Matematika::TKoule;
    static const QMap<Vel, void (P::*)(quint16)> metody
        = { { D, &P::ObarveniPrumer }, { R, &P::ObarveniPolomer }, { a, &P::ObarveniPolomerA },
              { b, &P::ObarveniPolomerB }, { h, &P::ObarveniVyska }, { M, &P::ObarveniObsahPlaste },
              { V, &P::ObarveniObjem }, { S, &P::ObarveniObsahPovrchu } };
    (Matematika::StrankaKoule.*metody[Velicina])(Varianta);
}

QList<Vel> TPripravek::Vstupy() const
{
    QList<Vel> vstupy;
    for (Vel v : Vsechny) {
        if (platform::fieldBackground(Pole(v)) == platform::toQColor(pripravek::Vstup))
            vstupy.append(v);
    }
    return vstupy;
}

void TPripravek::Oznaceno(const QMap<Vel, TRole> &Role) const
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

} // namespace koule_test

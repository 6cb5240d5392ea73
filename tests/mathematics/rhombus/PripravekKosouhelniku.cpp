#include "tests/mathematics/rhombus/PripravekKosouhelniku.h"

#include "frame/NahledF.h"
#include "frame/ObrazekF.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"

namespace kosouhelnik_test {

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;
constexpr convar::TColor Nepocitana = 0x008080FF;

} // namespace

const char *Nazev(V Velicina)
{
    static const char *const nazvy[] = { "a", "b", "h", "p", "q", "r", "alpha", "beta", "O", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

const char *NazevTypu(int Typ)
{
    return Typ == Kosoctverec ? "rhombus" : Typ == Kosodelnik ? "rhomboid" : "no shape";
}

THodnoty Hodnoty(int Typ, const QList<V> &Veliciny)
{
    static const QMap<V, double> kosoctverec = { { a, 10 }, { b, 10 }, { h, 7.66 }, { p, 18.126 },
        { q, 8.452 }, { r, 3.83 }, { al, 50 }, { be, 130 }, { O, 40 }, { S, 76.604 } };
    static const QMap<V, double> kosodelnik = { { a, 5 }, { b, 3 }, { h, 2.298 }, { p, 7.3 }, { q, 3.836 },
        { r, 1 }, { al, 50 }, { be, 130 }, { O, 16 }, { S, 11.49 } };
    THodnoty vysledek;
    for (V v : Veliciny)
        vysledek.append({ v, (Typ == Kosodelnik ? kosodelnik : kosoctverec)[v] });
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
    List = pripravek::Otevrit<TListKosouhelnik>(*Okno, "aKosouhelnik", "tsKosouhelnik");
    return List != nullptr;
}

bool TPripravek::Obnovit()
{
    convar::NastavitVychoziHodnoty();
    convar::VsechnaDesetinnaMista = false;
    convar::HodnotyVstupu = pripravek::Vstup;
    testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    FormObrazek->hide();
    Typ(Kosoctverec);
    Vyplnit({});
    Okno->SpustitAkci(QStringLiteral("aKosouhelnik"), Okno.get());
    return Okno->List(QStringLiteral("tsKosouhelnik")) == List && List->isVisible();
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
    List->rgpKosouhelnik->setItemIndex(Typ);
}

void TPripravek::Vyplnit(const THodnoty &Hodnoty) const
{
    pripravek::Vyplnit([this](V v) { return List->Pole(v); }, Vsechny, Hodnoty);
}

void TPripravek::Oznacit(V Velicina, quint16 Varianta) const
{
    using P = Matematika::TKosouhelnik;
    static const QMap<V, void (P::*)(quint16)> metody = { { a, &P::ObarveniStranaA },
        { b, &P::ObarveniStranaB }, { h, &P::ObarveniVyska }, { p, &P::ObarveniUhloprickaP },
        { q, &P::ObarveniUhloprickaQ }, { r, &P::ObarveniPolomerV }, { al, &P::ObarveniUhelA },
        { be, &P::ObarveniUhelB }, { O, &P::ObarveniObvod }, { S, &P::ObarveniObsah } };
    (Matematika::StrankaKosouhelnik.*metody[Velicina])(Varianta);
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
        QVERIFY2(platform::fieldBackground(Pole(it.key())) == platform::toQColor(barva), Nazev(it.key()));
        QVERIFY2(platform::fontStyle(Pole(it.key())) == styl, Nazev(it.key()));
    }
}

QList<V> TPripravek::Podtrzene() const
{
    QList<V> podtrzene;
    for (V v : Vsechny) {
        if (Tlacitko(v)->isUnderlined())
            podtrzene.append(v);
    }
    return podtrzene;
}

} // namespace kosouhelnik_test

#include "tests/mathematics/cylinder/PripravekValce.h"

#include "frame/NahledF.h"
#include "frame/ObrazekF.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "shell/HlavniF.h"

namespace valec_test {

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;
constexpr convar::TColor Nepocitana = 0x008080FF;

QList<TV> SBarvou(const TPripravek &F, convar::TColor Barva)
{
    QList<TV> pole;
    for (TV v : Vsechny) {
        if (platform::fieldBackground(F.Pole(v)) == platform::toQColor(Barva))
            pole.append(v);
    }
    return pole;
}

} // namespace

const char *Nazev(TV Velicina)
{
    static const char *const nazvy[] = { "D", "d", "R", "r", "h", "t", "Sp", "V", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

THodnoty Hodnoty(const QList<TV> &Veliciny)
{
    static const QMap<TV, double> hodnoty = { { D, 10 }, { d, 4 }, { R, 5 }, { r, 2 }, { h, 8 }, { t, 3 },
        { Sp, 351.858 }, { V, 527.788 }, { S, 483.805 } };
    THodnoty vysledek;
    for (TV v : Veliciny)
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
    List = pripravek::Otevrit<TListValec>(*Okno, "aValec", "tsValec");
    return List != nullptr;
}

void TPripravek::Zavrit()
{
    FormObrazek->hide();
    pripravek::Zavrit(Okno);
    testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
}

platform::NumericEdit *TPripravek::Pole(TV Velicina) const
{
    return qobject_cast<platform::NumericEdit *>(List->Pole(Velicina));
}

void TPripravek::Typ(int Typ) const
{
    List->rgpValec->setItemIndex(Typ);
}

void TPripravek::Vyplnit(const THodnoty &Hodnoty) const
{
    pripravek::Vyplnit([this](TV v) { return List->Pole(v); }, Vsechny, Hodnoty);
}

void TPripravek::Napsat(TV Velicina, const QString &Text) const
{
    platform::NumericEdit *pole = Pole(Velicina);
    QVERIFY(testsupport::showFocused(*Okno, pole));
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, Text);
}

void TPripravek::Oznacit(TV Velicina, quint16 Varianta) const
{
    using P = Matematika::TValec;
    static const QMap<TV, void (P::*)(quint16)> metody = { { D, &P::ObarveniPrumer },
        { d, &P::ObarveniPrumerVnitrni }, { R, &P::ObarveniPolomer }, { r, &P::ObarveniPolomerVnitrni },
        { h, &P::ObarveniVyska }, { t, &P::ObarveniTloustka }, { Sp, &P::ObarveniObsahPlaste },
        { V, &P::ObarveniObjem }, { S, &P::ObarveniObsahPovrchu } };
    (Matematika::StrankaValec.*metody[Velicina])(Varianta);
}

QList<TV> TPripravek::Vstupy() const
{
    return SBarvou(*this, pripravek::Vstup);
}

QList<TV> TPripravek::Nepouzite() const
{
    return SBarvou(*this, Nepocitana);
}

void TPripravek::Oznaceno(const QMap<TV, TRole> &Role) const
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

} // namespace valec_test

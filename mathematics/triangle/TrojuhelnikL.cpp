// The triangle sheet: its layout, built from the row tables below, and its bindings.
#include "mathematics/triangle/TrojuhelnikL.h"

#include "frame/Obrazky.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "mathematics/Matematika.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds the sheet's controls and connects them to handlers; the arithmetic and the judging of
// results happen elsewhere. The constructor adds the type selector, then two grids of rows from
// RadkyVlevo and RadkyVpravo, then adjusts the fields and buttons those rows created, and finally
// adds the picture and the hint labels. Propojit comes last and ties buttons, fields, selector and
// command to their handlers. A quantity (V) is the key throughout: it stands in each row and each
// handler entry, and Tlacitko, Pole and JednotkaPrvek find a control by it, so rows must exist
// before they are asked for.
PELVANT_LIST(TListTrojuhelnik, TOblast::Matematika, 2, "tsTrojuhelnik");

namespace {

// The help topic of the triangle.
constexpr int Kontext = 1404;

using V = TVelicinaTroj;
using J = TJednotkaPole;
using L = TListTrojuhelnik;

// The unit captions, padded as the unit buttons show them.
constexpr const char *Mm = "mm  ";
// The three captions are padded to four characters each. Count characters here, not bytes: ² and °
// take two bytes each in UTF-8.
constexpr const char *Mm2 = "mm² ";
constexpr const char *Stupen = "°   ";

// The rows of the left column, top to bottom.
const QList<L::TRadek> &RadkyVlevo()
{
    // Built on the first call and kept, so the constructor can walk the same list twice. The order
    // sets only the place on the sheet, which is why Obvod and Obsah may stand before the heights
    // although the enum has them last.
    static const QList<L::TRadek> tabulka = {
        { V::StranaA, { "bbTrojuhStrA", "Strana (a)", "jvceTrojuhStrA", "sbTrojuhStrA", Mm, J::Milimetr } },
        { V::StranaB, { "bbTrojuhStrB", "Strana (b)", "jvceTrojuhStrB", "sbTrojuhStrB", Mm, J::Milimetr } },
        { V::StranaC, { "bbTrojuhStrC", "Strana (c)", "jvceTrojuhStrC", "sbTrojuhStrC", Mm, J::Milimetr } },
        { V::PolomerO,
            { "bbTrojuhPolomRv", "Poloměr (R)", "jvceTrojuhPolomRv", "sbTrojuhPolomRv", Mm, J::Milimetr } },
        { V::PolomerV,
            { "bbTrojuhPolomRm", "Poloměr (r)", "jvceTrojuhPolomRm", "sbTrojuhPolomRm", Mm, J::Milimetr } },
        { V::MeziStredy,
            { "bbTrojuhMeziStredy", "Mezi středy (d)", "jvceTrojuhMeziStredy", "sbTrojuhMeziStredy", Mm,
                J::Milimetr } },
        { V::Obvod, { "bbTrojuhObvod", "Obvod", "jvceTrojuhObvod", "sbTrojuhObvod", Mm, J::Milimetr } },
        { V::Obsah,
            { "bbTrojuhObsah", "Obsah", "jvceTrojuhObsah", "sbTrojuhObsah", Mm2, J::MilimetrCtverecny } },
        { V::VyskaA,
            { "bbTrojuhVyskaA", "Výška (ha)", "jvceTrojuhVyskaA", "sbTrojuhVyskaA", Mm, J::Milimetr } },
        { V::VyskaB,
            { "bbTrojuhVyskaB", "Výška (hb)", "jvceTrojuhVyskaB", "sbTrojuhVyskaB", Mm, J::Milimetr } },
        { V::VyskaC,
            { "bbTrojuhVyskaC", "Výška (hc)", "jvceTrojuhVyskaC", "sbTrojuhVyskaC", Mm, J::Milimetr } },
    };
    return tabulka;
}

// The rows of the right column, top to bottom.
const QList<L::TRadek> &RadkyVpravo()
{
    // These 11 rows and the 11 on the left cover the 22 quantities once each. The change handler
    // asks for the button and field of each quantity, so a row dropped here would leave it without
    // its controls.
    static const QList<L::TRadek> tabulka = {
        { V::TezniceA,
            { "bbTrojuhTeznA", "Těžnice (ta)", "jvceTrojuhTeznA", "sbTrojuhTeznA", Mm, J::Milimetr } },
        { V::TezniceB,
            { "bbTrojuhTeznB", "Těžnice (tb)", "jvceTrojuhTeznB", "sbTrojuhTeznB", Mm, J::Milimetr } },
        { V::TezniceC,
            { "bbTrojuhTeznC", "Těžnice (tc)", "jvceTrojuhTeznC", "sbTrojuhTeznC", Mm, J::Milimetr } },
        { V::PrumetnaA,
            { "bbTrojuhPrumetA", "Průmětna (ca)", "jvceTrojuhPrumetA", "sbTrojuhPrumetA", Mm, J::Milimetr } },
        { V::PrumetnaB,
            { "bbTrojuhPrumetB", "Průmětna (cb)", "jvceTrojuhPrumetB", "sbTrojuhPrumetB", Mm, J::Milimetr } },
        { V::UhelA, { "bbTrojuhUhelA", "Úhel (α)", "jvceTrojuhUhelA", "sbTrojuhUhelA", Stupen, J::Stupen } },
        { V::UhelB, { "bbTrojuhUhelB", "Úhel (β)", "jvceTrojuhUhelB", "sbTrojuhUhelB", Stupen, J::Stupen } },
        { V::UhelC, { "bbTrojuhUhelC", "Úhel (γ)", "jvceTrojuhUhelC", "sbTrojuhUhelC", Stupen, J::Stupen } },
        { V::UhelA1,
            { "bbTrojuhUhelA1", "Úhel (α¹)", "jvceTrojuhUhelA1", "sbTrojuhUhelA1", Stupen, J::Stupen } },
        { V::UhelB1,
            { "bbTrojuhUhelB1", "Úhel (β¹)", "jvceTrojuhUhelB1", "sbTrojuhUhelB1", Stupen, J::Stupen } },
        { V::UhelC1,
            { "bbTrojuhUhelC1", "Úhel (γ¹)", "jvceTrojuhUhelC1", "sbTrojuhUhelC1", Stupen, J::Stupen } },
    };
    return tabulka;
}

// The named handlers of the result buttons, by quantity.
const QList<L::TObsluhy<L>> Obsluhy = {
    { 0, V::StranaA, &L::bbTrojuhStrAClick, &L::bbTrojuhStrAMouseMove },
    { 0, V::StranaB, &L::bbTrojuhStrBClick, &L::bbTrojuhStrBMouseMove },
    { 0, V::StranaC, &L::bbTrojuhStrCClick, &L::bbTrojuhStrCMouseMove },
    { 0, V::PolomerO, &L::bbTrojuhPolomRvClick, &L::bbTrojuhPolomRvMouseMove },
    { 0, V::PolomerV, &L::bbTrojuhPolomRmClick, &L::bbTrojuhPolomRmMouseMove },
    { 0, V::MeziStredy, &L::bbTrojuhMeziStredyClick, &L::bbTrojuhMeziStredyMouseMove },
    { 0, V::VyskaA, &L::bbTrojuhVyskaAClick, &L::bbTrojuhVyskaAMouseMove },
    { 0, V::VyskaB, &L::bbTrojuhVyskaBClick, &L::bbTrojuhVyskaBMouseMove },
    { 0, V::VyskaC, &L::bbTrojuhVyskaCClick, &L::bbTrojuhVyskaCMouseMove },
    { 0, V::TezniceA, &L::bbTrojuhTeznAClick, &L::bbTrojuhTeznAMouseMove },
    { 0, V::TezniceB, &L::bbTrojuhTeznBClick, &L::bbTrojuhTeznBMouseMove },
    { 0, V::TezniceC, &L::bbTrojuhTeznCClick, &L::bbTrojuhTeznCMouseMove },
    { 0, V::PrumetnaA, &L::bbTrojuhPrumetAClick, &L::bbTrojuhPrumetAMouseMove },
    { 0, V::PrumetnaB, &L::bbTrojuhPrumetBClick, &L::bbTrojuhPrumetBMouseMove },
    { 0, V::UhelA, &L::bbTrojuhUhelAClick, &L::bbTrojuhUhelAMouseMove },
    { 0, V::UhelB, &L::bbTrojuhUhelBClick, &L::bbTrojuhUhelBMouseMove },
    { 0, V::UhelC, &L::bbTrojuhUhelCClick, &L::bbTrojuhUhelCMouseMove },
    { 0, V::UhelA1, &L::bbTrojuhUhelA1Click, &L::bbTrojuhUhelA1MouseMove },
    { 0, V::UhelB1, &L::bbTrojuhUhelB1Click, &L::bbTrojuhUhelB1MouseMove },
    { 0, V::UhelC1, &L::bbTrojuhUhelC1Click, &L::bbTrojuhUhelC1MouseMove },
    { 0, V::Obvod, &L::bbTrojuhObvodClick, &L::bbTrojuhObvodMouseMove },
    { 0, V::Obsah, &L::bbTrojuhObsahClick, &L::bbTrojuhObsahMouseMove },
};

} // namespace

TListTrojuhelnik::TListTrojuhelnik()
    : TListVelicin("tsTrojuhelnik", "Trojúhelník", nullptr)
{
    const TPodlist p = PridatObsah();
    // The order of the items is a contract: the index is cast to TTrojTyp and also picks the
    // picture and the fixed angles. Index 2, for example, is the equilateral type, with 60° inside
    // and 120° outside.
    rgpTrojuhelnik = NovaVolba(this, "rgpTrojuhelnik", "Typ trojúhelníku",
        { QStringLiteral("Pravoúhlý"), QStringLiteral("Rovnoramenný"), QStringLiteral("Rovnostranný"),
            QStringLiteral("Kosoúhlý (obecný)") },
        Kontext);
    p.Nahore->addWidget(rgpTrojuhelnik);

    PridatRadky(0, p, 0, RadkyVlevo(), Kontext);
    // A copy that differs from p in its grid alone: PridatRadky fills whichever Mrizka it is
    // handed, while p keeps the left grid for the width setting further down.
    TPodlist vpravo = p;
    vpravo.Mrizka = new QGridLayout;
    vpravo.Mrizka->setHorizontalSpacing(8);
    vpravo.Mrizka->setVerticalSpacing(6);
    vpravo.Mrizka->setColumnMinimumWidth(2, 50);
    // The parent layout takes ownership of the grid here. The alignment can be set only
    // afterwards, since Qt looks for the grid among the layout's own items.
    p.Vedle->addLayout(vpravo.Mrizka);
    p.Vedle->setAlignment(vpravo.Mrizka, Qt::AlignTop);
    PridatRadky(0, vpravo, 0, RadkyVpravo(), Kontext);
    // The range admits 180 itself, which no triangle has; the checks made on a press refuse it.
    // The lower end 0 stands for an unknown angle.
    for (V v : { V::UhelA, V::UhelB, V::UhelC, V::UhelA1, V::UhelB1, V::UhelC1 })
        Pole(v)->setRange(0, 180);
    // Two columns of rows and the picture share the sheet's width: narrower rows than usual.
    for (const QList<L::TRadek> *radky : { &RadkyVlevo(), &RadkyVpravo() }) {
        for (const L::TRadek &r : *radky) {
            // The model counts a value as known when it is above 0, so an empty field and 0 mean
            // the same. The loop covers d too, hence its exception has to follow the loop.
            Pole(r.Velicina)->setZeroEmpty(true);
            Pole(r.Velicina)->setMinimumWidth(90);
            Tlacitko(r.Velicina)->setMinimumWidth(112);
            // The unit buttons' hint, translated by the language file (K1001-H).
            platform::setTag(JednotkaPrvek(r.Velicina), 1001);
            Vlastnosti::setHint(JednotkaPrvek(r.Velicina),
                QStringLiteral("Umožní zjistit požadovanou hodnotu převedením z jiné jednotky"));
        }
    }
    for (QGridLayout *mrizka : { p.Mrizka, vpravo.Mrizka })
        mrizka->setColumnMinimumWidth(2, 36);
    // d is 0 where the two circles share their centre: a result it shows, emptied otherwise.
    Pole(V::MeziStredy)->setZeroEmpty(false);

    // Created without a figure: rgpTrojuhelnikClick loads the one of the selected type into it.
    imgTrojuhelniky
        = PridatObrazek(p, QStringLiteral("imgTrojuhelniky"), Kontext, [this] { imgTrojuhelnikyDblClick(); });
    imgTrojuhelniky->setMinimumSize(220, 200);
    // The two label pointers are unset until this call fills them, so the object name can be given
    // only after it.
    VytvoritNapovedu(QStringLiteral("Trojuh"), lblTrojuhVyplnit, lblHlaseniTrojuhelnik,
        TNapovedaVstupu::TStyl::ZpravovyPopisek);
    lblHlaseniTrojuhelnik->setObjectName(QStringLiteral("lblHlaseniTrojuhelnik"));
    // Connected last because the change handler reads the selector and all 22 rows, and must not
    // run while they are still being set up.
    Propojit();
}

int TListTrojuhelnik::Typ() const
{
    // The index is passed on unchecked; rgpTrojuhelnikClick stops before its tables when it lies
    // outside 0 to 3.
    return rgpTrojuhelnik->itemIndex();
}

void TListTrojuhelnik::Propojit()
{
    // Each entry must pair a quantity with its own two handlers, because a handler names its
    // quantity itself: a swapped pair would compute another button's result.
    PropojitTlacitka(Obsluhy);
    // Values written by the code reach this handler as well, and it removes marks. Retez therefore
    // writes a result first and marks it afterwards.
    PropojitPole(&L::TrojuhelnikChange);
    PropojitVolbu(rgpTrojuhelnik, &platform::RadioGroup::itemIndexChanged, &L::rgpTrojuhelnikClick);
    // The name and code must match those aTrojuhelnikExecute passes to ZapnoutPrikaz.
    RegistrovatPrikaz("aTrojuhelnik", "C03", &L::aTrojuhelnikExecute, &L::SkrytCoVyplnitTrojuh);
    PriOpusteni([this] { tsTrojuhelnikHide(); });
    // Clear-all empties the fixed angles and d as well: the type puts them back.
    PoVymazani([this] { rgpTrojuhelnikClick(); });
}

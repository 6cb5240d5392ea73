// The cutting-force sheet: its layout, built from the row table below, and its bindings.
#include "machining/cutting_force/ReznaSilaL.h"

#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "machining/Obrabeni.h"
#include "machining/OdporyNaStrance.h"
#include "machining/cutting_force/ReznaSila.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

// The name given here, in the constructor and in TReznaSila::List must stay the same.
PELVANT_LIST(TListReznaSila, TOblast::Obrabeni, 13, "tsReznaSila");

namespace {

// One help context serves the rows, the forces button and the resistance list alike.
constexpr int Kontext = 1226;

using V = TVelicinaRS;
using J = TJednotkaPole;
using L = TListReznaSila;
using TRadek = TListReznaSila::TRadek;

// The two inputs, each with its result button.
const QList<TRadek> Vstupy = {
    { V::Prurez,
        { "bbRezSilaPrurez", "Průřez třísky", "jvceRezSilaPrurez", "sbRezSilaPrurez", "mm²",
            J::MilimetrCtverecny } },
    { V::Odpor,
        { "bbRezSilaOdpor", "Měrný odpor", "jvceRezSilaOdpor", "sbRezSilaOdpor", "N/mm²", J::MegaPascal } },
};

// The forces under their common button: Fz, which is also an input, and the approximate
// components and total, which are results only.
const QList<TRadek> Sily = {
    { V::SilaZ, { "lblRezSilaSilaZ", "Z", "jvceRezSilaSilaZ", "sbRezSilaSilaZ", "N", J::Newton } },
    { V::SilaY, { "lblRezSilaSilaY", "Y ≈", "jvceRezSilaSilaY", "lblRezSilaSilaYJ", "N" } },
    { V::SilaX, { "lblRezSilaSilaX", "X ≈", "jvceRezSilaSilaX", "lblRezSilaSilaXJ", "N" } },
    { V::SilaXYZ,
        { "lblRezSilaSilaXYZ", "Celková řezná síla F ≈", "jvceRezSilaSilaXYZ", "lblRezSilaSilaXYZJ", "N" } },
};

} // namespace

// The order of the steps matters: the rows must exist before Tlacitko, Pole and Popisek can look
// them up, and the resistance list needs the field of kc. Propojit comes last because it uses the
// pointers set here.
TListReznaSila::TListReznaSila()
    : TListVelicin("tsReznaSila", "Řezná síla", "pcReznaSila")
{
    // One page of rows: the page control shows no tabs and the page keeps no caption of its own.
    const TPodlist p = PridatPodlist("tsRezSilaVypocet", "Řezná síla");
    platform::setTag(p.List, 0);
    Stranky()->setTabsVisible(false);

    // The returned row is where the common button goes; the forces then start one row below it.
    const int radekSil = PridatRadky(0, p, 0, Vstupy, Kontext);
    // This button belongs to four rows and not to one, so it isn't in the row tables. Its name,
    // result binding, help context, place in the grid and signals are therefore all set by hand.
    bbRezSilaSila = new platform::ResultButton(QStringLiteral("Řezné síly"), p.List);
    bbRezSilaSila->setObjectName(QStringLiteral("bbRezSilaSila"));
    platform::setTag(bbRezSilaSila, -1);
    bbRezSilaSila->setMinimumWidth(130);
    hlavni::SvazatVysledek(bbRezSilaSila);
    napoveda::NastavitKontext(bbRezSilaSila, Kontext);
    p.Mrizka->addWidget(bbRezSilaSila, radekSil, 0);
    PridatRadky(0, p, radekSil + 1, Sily, Kontext);

    // These members are shortcuts to widgets that PridatRadky created from the tables. A quantity
    // added to a table needs its own line here if handlers or the report are to reach it by name.
    bbRezSilaPrurez = Tlacitko(0, V::Prurez);
    bbRezSilaOdpor = Tlacitko(0, V::Odpor);
    jvceRezSilaPrurez = Pole(V::Prurez);
    jvceRezSilaOdpor = Pole(V::Odpor);
    jvceRezSilaSilaZ = Pole(V::SilaZ);
    jvceRezSilaSilaY = Pole(V::SilaY);
    jvceRezSilaSilaX = Pole(V::SilaX);
    jvceRezSilaSilaXYZ = Pole(V::SilaXYZ);
    lblRezSilaSilaZ = Popisek(0, V::SilaZ);
    lblRezSilaSilaY = Popisek(0, V::SilaY);
    lblRezSilaSilaX = Popisek(0, V::SilaX);
    lblRezSilaSilaXYZ = Popisek(0, V::SilaXYZ);
    // The force labels and their units keep their captions in every language.
    for (V v : { V::SilaZ, V::SilaY, V::SilaX, V::SilaXYZ }) {
        platform::setTag(Popisek(0, v), 0);
        // Fz is left out because its table row names a unit, J::Newton, while the other three
        // carry only the fixed text "N".
        if (v != V::SilaZ)
            platform::setTag(JednotkaPrvek(0, v), 0);
    }
    // These three are derived from Fz, so a typed value would contradict the field they come from.
    for (platform::NumericEdit *vysledek : { jvceRezSilaSilaY, jvceRezSilaSilaX, jvceRezSilaSilaXYZ })
        vysledek->setReadOnly(true);

    // The list is tied to the field of kc, so jvceRezSilaOdpor must be assigned before this point.
    // The four names are those of the list and of its add, edit and delete actions.
    lvReznaSila
        = new TOdporyNaStrance({ QStringLiteral("lvReznaSila"), QStringLiteral("aRezSilaPridat"),
                                   QStringLiteral("aRezSilaUpravit"), QStringLiteral("aRezSilaSmazat") },
            jvceRezSilaOdpor, Kontext, p.List);
    p.Vedle->addWidget(lvReznaSila->Panel(), 1);

    VytvoritNapovedu(QStringLiteral("RezSila"), lblRezSilaVyplnit, lblRezSilaCoVyplnit);
    imgReznaSila = PridatIkonu(
        QStringLiteral("imgReznaSila"), QStringLiteral(":/machining/cutting_force/art/rezna_sila.svg"));
    Propojit();
}

platform::NumericEdit *TListReznaSila::Pole(TVelicinaRS Velicina) const
{
    // The sheet has a single sub-page, hence the fixed index 0 here and in the other lookups.
    return Radek(0, Velicina).Cislo();
}

QString TListReznaSila::Jednotka(TVelicinaRS Velicina) const
{
    return Radek(0, Velicina).Jednotka();
}

void TListReznaSila::Propojit()
{
    // Only the buttons that stand in a row can be wired through this table; the forces button
    // follows with plain connects.
    PropojitTlacitka<L>({ { 0, V::Prurez, &L::bbRezSilaPrurezClick, &L::bbRezSilaPrurezMouseMove },
        { 0, V::Odpor, &L::bbRezSilaOdporClick, &L::bbRezSilaOdporMouseMove } });
    connect(bbRezSilaSila, &QAbstractButton::clicked, this, &L::bbRezSilaSilaClick);
    connect(bbRezSilaSila, &platform::ResultButton::mouseMoved, this, &L::bbRezSilaSilaMouseMove);
    // A change in a field leads to ReznaSilaChange, which withdraws the previous result and its
    // marks.
    PropojitPole(&L::ReznaSilaChange);
    // The approximate forces are those of the Fz the field holds, typed or computed.
    Odvodit(jvceRezSilaSilaZ, jvceRezSilaSilaY, &RezSila::TReznaSila::Radialni);
    // The same static formulas serve the model and the fields, so both give equal forces. Typing
    // 4000 into Fz shows Fy = 2000, Fx = 1000 and F ≈ 4583 without a click on the button.
    Odvodit(jvceRezSilaSilaZ, jvceRezSilaSilaX, &RezSila::TReznaSila::Posuvova);
    Odvodit(jvceRezSilaSilaZ, jvceRezSilaSilaXYZ, &RezSila::TReznaSila::Celkova);
    lvReznaSila->Propojit(this, &L::aRezSilaPridatExecute, &L::aRezSilaUpravitExecute,
        &L::aRezSilaSmazatExecute, &L::lvReznaSilaSelectItem);
    // Leaving the page runs tsReznaSilaExit, which hands the resistance list over for saving.
    hlavni::RegistrovatOpusteni(Stranky()->page(0), [this] { tsReznaSilaExit(); });
    // The sheet shares the flag of the page object and keeps no copy, so marking and clearing
    // there apply here at once.
    VysledekPodlistu(Obrabeni::StrankaReznaSila.SpravnyVysledek);
    // The command name and code must match those that aReznaSilaExecute passes to ZapnoutPrikaz.
    RegistrovatPrikaz("aReznaSila", "A14", &L::aReznaSilaExecute, &L::SkrytCoVyplnitRezSila);
}

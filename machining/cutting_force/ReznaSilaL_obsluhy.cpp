// The handlers of the cutting-force sheet: opening, changes, the result buttons, the hints and
// the resistance list.
#include "machining/cutting_force/ReznaSilaL.h"

#include "frame/Varianty.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/OdporyNaStrance.h"
#include "machining/cutting_force/ReznaSila.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"

namespace {

using V = TVelicinaRS;
using M = RezSila::TReznaSila;
using Obrabeni::StrankaReznaSila;
using RezSila::ReznaSila;

// What a result button needs and does: the two model inputs (given), the model method,
// the field it writes with its model value (the approximate forces follow Fz) and the marking.
struct TVysledek
{
    // Pointers to members let one routine, Spocitat, serve all three buttons. They are resolved
    // against the shared ReznaSila object at the time of the click.
    double M::*Vstupy[2];
    bool (M::*Vypocet)();
    V Pole;
    double M::*Hodnota;
    void (Obrabeni::TReznaSila::*Obarveni)();
};

// Read as: from kc and Fz, VypocetPrurez fills Prurez, which goes to the field V::Prurez and is
// marked by ObarveniPrurezTrisky. The model inputs must agree with the fields that method marks as
// inputs.
const TVysledek Prurez = { { &M::Odpor, &M::SilaZ }, &M::VypocetPrurez, V::Prurez, &M::Prurez,
    &Obrabeni::TReznaSila::ObarveniPrurezTrisky };
const TVysledek Odpor = { { &M::Prurez, &M::SilaZ }, &M::VypocetOdpor, V::Odpor, &M::Odpor,
    &Obrabeni::TReznaSila::ObarveniMernyOdpor };
// Only Fz is named as the written field, though VypocetSila computes four values; the fields of
// Fy, Fx and F are refreshed through the Odvodit bindings.
const TVysledek Sila = { { &M::Prurez, &M::Odpor }, &M::VypocetSila, V::SilaZ, &M::SilaZ,
    &Obrabeni::TReznaSila::ObarveniReznaSila };

} // namespace

void TListReznaSila::aReznaSilaExecute(QObject *)
{
    // The sheet is activated before the resistance list is read, and the list's message comes
    // last, once the reading is done.
    ZapnoutPrikaz("aReznaSila", "A14");
    activate();
    tsReznaSilaShow();
    ZobrazitHlaseniSeznamu();
}

void TListReznaSila::ReznaSilaChange()
{
    // The flag falls first, then the old marks, and only then is computability judged again;
    // underlining before the clearing would be wiped out by it.
    StrankaReznaSila.SpravnyVysledek = false;
    Odznacit(0);
    // The forces button stands outside the row tables, so its underline is removed separately.
    bbRezSilaSila->setUnderlined(false);
    // The approximate forces are results only: the read-only colour.
    for (platform::NumericEdit *sila : { jvceRezSilaSilaY, jvceRezSilaSilaX, jvceRezSilaSilaXYZ })
        platform::setFieldBackground(sila, platform::toQColor(convar::JenProCteni));
    StrankaReznaSila.VypoctyPrurezTrisky();
    StrankaReznaSila.VypoctyMernyOdpor();
    StrankaReznaSila.VypoctyReznaSila();
}

void TListReznaSila::NactiHodnotyRezSila()
{
    // Only the three quantities that can be inputs are read. The model's SilaY, SilaX and SilaXYZ
    // keep their last computed values until VypocetSila runs.
    ReznaSila.Prurez = jvceRezSilaPrurez->value();
    ReznaSila.Odpor = jvceRezSilaOdpor->value();
    ReznaSila.SilaZ = jvceRezSilaSilaZ->value();
}

namespace {

// Runs one result button from start to end: check the texts, drop the old result, read the model,
// empty the target, check the inputs, compute, write and mark. Each early return after the
// emptying leaves the target field empty and the result not valid, so no stale number can pass for
// a new one.
void Spocitat(TListReznaSila &List, const TVysledek &Vysledek)
{
    // A text that is no number is never taken for 0: nothing is computed.
    if (!varianty::Citelne(List.jvceRezSilaPrurez) || !varianty::Citelne(List.jvceRezSilaOdpor)
        || !varianty::Citelne(List.jvceRezSilaSilaZ))
        return;
    List.ReznaSilaChange();
    // The model is read before the target field is emptied. The target's old value gets into the
    // model too, but it is not among the inputs of the formula and is overwritten on success.
    List.NactiHodnotyRezSila();
    platform::NumericEdit *pole = List.Pole(Vysledek.Pole);
    varianty::Vyprazdnit(pole);
    // Finds the field that belongs to a model member, so that the value and its widget are checked
    // together. The last branch takes anything other than Prurez and Odpor for Fz, so a new input
    // needs its own branch.
    const auto dano = [&List](double M::*Vstup) {
        const QWidget *vstup = Vstup == &M::Prurez ? List.jvceRezSilaPrurez
            : Vstup == &M::Odpor                   ? List.jvceRezSilaOdpor
                                                   : List.jvceRezSilaSilaZ;
        return varianty::Vstup(ReznaSila.*Vstup, vstup);
    };
    // The second input is not checked when the first is refused.
    if (!(dano(Vysledek.Vstupy[0]) && dano(Vysledek.Vstupy[1])))
        return;
    if (!(ReznaSila.*Vysledek.Vypocet)())
        return;
    // For the forces button with A = 2 and kc = 2000 this writes 4000 into Fz. It must precede the
    // marking, since a change of a field withdraws marks and validity.
    pole->setValue(ReznaSila.*Vysledek.Hodnota);
    // The flag is passed along with the marking; the marking method itself sets it to true through
    // Oznacit.
    varianty::Vysledek(
        pole, StrankaReznaSila.SpravnyVysledek, [&] { (StrankaReznaSila.*Vysledek.Obarveni)(); });
}

} // namespace

void TListReznaSila::bbRezSilaPrurezClick()
{
    Spocitat(*this, Prurez);
}

void TListReznaSila::bbRezSilaOdporClick()
{
    Spocitat(*this, Odpor);
}

void TListReznaSila::bbRezSilaSilaClick()
{
    Spocitat(*this, Sila);
}

// One combination per button: the captions of the other two buttons.
void TListReznaSila::bbRezSilaPrurezMouseMove()
{
    // The hint is built from the live captions of the buttons, so it follows whatever text they
    // currently show. The forces button stands for Fz here.
    ZobrazitCoVyplnitRezSila(TNapovedaVstupu::Text({ { bbRezSilaOdpor->text(), bbRezSilaSila->text() } }));
}

void TListReznaSila::bbRezSilaOdporMouseMove()
{
    ZobrazitCoVyplnitRezSila(TNapovedaVstupu::Text({ { bbRezSilaPrurez->text(), bbRezSilaSila->text() } }));
}

void TListReznaSila::bbRezSilaSilaMouseMove()
{
    ZobrazitCoVyplnitRezSila(TNapovedaVstupu::Text({ { bbRezSilaPrurez->text(), bbRezSilaOdpor->text() } }));
}

void TListReznaSila::ZobrazitCoVyplnitRezSila(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListReznaSila::SkrytCoVyplnitRezSila()
{
    Napoveda().Skryt();
}

void TListReznaSila::tsReznaSilaShow()
{
    lvReznaSila->Nacist();
}

void TListReznaSila::tsReznaSilaExit()
{
    lvReznaSila->Ulozit();
}

void TListReznaSila::aRezSilaPridatExecute()
{
    lvReznaSila->PridatExecute();
}

void TListReznaSila::aRezSilaUpravitExecute()
{
    lvReznaSila->UpravitExecute();
}

void TListReznaSila::aRezSilaSmazatExecute()
{
    lvReznaSila->SmazatExecute();
}

void TListReznaSila::lvReznaSilaSelectItem(platform::ListItem *Polozka, bool Vybrana)
{
    lvReznaSila->SelectItem(Polozka, Vybrana);
}

/*
 * Runs a modal dialog that converts a number from a chosen unit into the unit of the field that
 * asked for it. PrevodJednotky stores the request, FormShow loads the units and fills the
 * controls, and the change handlers recompute the result while the dialog is open. Input and
 * result are held in FVstup and FVysledek as optional numbers, apart from what the fields display,
 * so an empty value stays distinct from zero. The constructor registers the dialog as the unit
 * converter and the destructor withdraws it.
 */
#include "machining/KonverzeF.h"

#include "frame/ChranenyVypocet.h"
#include "frame/Hlaseni.h"
#include "frame/HlavniRozhrani.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "platform/Modal.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"

#include <QLabel>
#include <QPushButton>

TFormKonverze *FormKonverze = nullptr;

namespace {

template<typename T> T *Prvek(T *prvek, const char *nazev, int tag, QRect misto)
{
    prvek->setObjectName(QLatin1String(nazev));
    platform::setTag(prvek, tag);
    prvek->setGeometry(misto);
    return prvek;
}

// The three decimals set here stay in force for the result field; the constructor raises the limit
// for the input field afterwards, so that call has to follow this one.
platform::NumericEdit *Pole(QWidget *rodic, const char *nazev, QRect misto)
{
    auto *pole = Prvek(new platform::NumericEdit(rodic), nazev, 0, misto);
    pole->setDecimalPlaces(3);
    pole->setDisplayFormat(QStringLiteral(",0.000"));
    return pole;
}

} // namespace

TFormKonverze::TFormKonverze(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormKonverze"));
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Převod jednotek"));

    lblJednotka
        = Prvek(new QLabel(QStringLiteral("Vstupní jednotka"), this), "lblJednotka", -1, { 8, 6, 250, 16 });
    cbxJednotka = Prvek(new platform::ComboBox(this), "cbxJednotka", 0, { 8, 23, 250, 24 });
    lblVstupni
        = Prvek(new QLabel(QStringLiteral("Vstupní hodnota"), this), "lblVstupni", -1, { 8, 56, 108, 16 });
    jvceVstupni = Pole(this, "jvceVstupni", { 118, 52, 84, 24 });
    jvceVstupni->setNumberKind(platform::NumberKind::RealSigned);
    // The number as typed, to every decimal a page's field keeps; three decimals at least shown.
    jvceVstupni->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
    jvceVstupni->setKeepsTypedDigits(true);
    lblVstupniJ = Prvek(new QLabel(this), "lblVstupniJ", -1, { 206, 56, 58, 16 });
    lblVysledna
        = Prvek(new QLabel(QStringLiteral("Výsledná hodnota"), this), "lblVysledna", -1, { 8, 85, 108, 16 });
    jvceVysledna = Pole(this, "jvceVysledna", { 118, 81, 84, 24 });
    jvceVysledna->setReadOnly(true);
    lblVyslednaJ = Prvek(new QLabel(this), "lblVyslednaJ", -1, { 206, 85, 58, 16 });
    btnOK = Prvek(new QPushButton(QStringLiteral("OK"), this), "btnOK", 0, { 102, 114, 76, 26 });
    btnStorno = Prvek(new QPushButton(QStringLiteral("Storno"), this), "btnStorno", -1, { 182, 114, 76, 26 });

    Vlastnosti::setHint(lblJednotka, QStringLiteral("Jednotka, ve které zadáváte vstupní hodnotu"));
    Vlastnosti::setHint(lblVstupni, QStringLiteral("Hodnota ve zvolené vstupní jednotce"));
    Vlastnosti::setHint(lblVysledna, QStringLiteral("Vstupní hodnota převedená do jednotky pole"));
    Vlastnosti::setHint(btnStorno, QStringLiteral("Zavře okno a ponechá v poli původní hodnotu"));

    setTabOrder(cbxJednotka, jvceVstupni);
    setTabOrder(jvceVstupni, jvceVysledna);
    setTabOrder(jvceVysledna, btnOK);
    setTabOrder(btnOK, btnStorno);

    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbxJednotka, &platform::ComboBox::changed, this, &TFormKonverze::cbxJednotkaChange);
    connect(jvceVstupni, &platform::NumericEdit::changed, this, &TFormKonverze::jvceVstupniChange);
    connect(jvceVstupni, &platform::NumericEdit::entered, this, [this] { PrvekEnter(jvceVstupni); });
    connect(jvceVstupni, &platform::NumericEdit::exited, this, [this] { PrvekExit(jvceVstupni); });

    setFixedSize(266, 145);
    // Registration comes last, when every control that PrevodJednotky touches exists.
    NastavitPrevodnikJednotek(this);
}

// The check keeps a dialog from withdrawing another one that has been registered in its place.
TFormKonverze::~TFormKonverze()
{
    if (PrevodnikJednotek() == this)
        NastavitPrevodnikJednotek(nullptr);
}

// An empty return means that the units could not be loaded, the dialog was not accepted, or it was
// accepted without a result; the caller cannot tell these apart. Index is a position in the loaded
// unit list and serves both as the first selection and as the target of each conversion.
std::optional<double> TFormKonverze::PrevodJednotky(
    std::optional<double> Hodnota, const QString &Jednotka, int Index)
{
    VystupniHodnota = Hodnota;
    VystupniJednotka = Jednotka;
    VystupniIndex = Index;
    if (!FormShow() || platform::execDialog(*this) != QDialog::Accepted)
        return std::nullopt;
    // Taken from the member and not from jvceVysledna, whose three decimals are for display.
    return FVysledek;
}

// Needs the Vystupni members set beforehand. On false the dialog must not be run, because its
// controls and unit lists have not been refreshed.
bool TFormKonverze::FormShow()
{
    Nastaveni.BarvaPozadi(jvceVysledna, convar::JenProCteni);
    TJednotkyDruhu jednotky;
    switch (NacistJednotky(DruhPrevodu(JednotkaKonverze), jednotky)) {
    case TNacteniJednotek::Nacteno:
        break;
    case TNacteniJednotek::ChybiSoubor:
        Hlaseni.Dialog(tdChyba, JazykXML.Obecne("rsNENISOUBOR") + QStringLiteral(": ") + SouborJednotek(),
            convar::rsCHYBA, 0);
        return false;
    case TNacteniJednotek::ChybnySoubor:
        Hlaseni.Dialog(tdChyba, JazykXML.Obecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + SouborJednotek(),
            convar::rsCHYBA, 0);
        return false;
    }
    Symboly = jednotky.Znacky;
    Zaklady = jednotky.Velikosti;

    // The dialog opens on the field's own value and unit, converted to nothing yet.
    FPlneni = true;
    cbxJednotka->setItems(jednotky.Nazvy);
    cbxJednotka->setItemIndex(VystupniIndex);
    lblVstupniJ->setText(Symboly.value(cbxJednotka->itemIndex()));
    // Set after the combo box is filled: cbxJednotkaChange does not test FPlneni, so these
    // assignments replace anything it could have left. Accepting without a change therefore
    // returns the value exactly as it was passed in.
    FVstup = VystupniHodnota;
    FVysledek = VystupniHodnota;
    if (VystupniHodnota) {
        jvceVstupni->setValue(*VystupniHodnota);
        jvceVysledna->setValue(*VystupniHodnota);
    } else {
        jvceVstupni->clear();
        jvceVysledna->clear();
    }
    lblVyslednaJ->setText(VystupniJednotka);
    FPlneni = false;
    cbxJednotka->setFocus();
    return true;
}

// Also called by jvceVstupniChange, so a new unit and a new number take the same path. It converts
// FVstup, never the previous result, so switching units back and forth accumulates no rounding.
void TFormKonverze::cbxJednotkaChange()
{
    const int vybrana = cbxJednotka->itemIndex();
    lblVstupniJ->setText(Symboly.value(vybrana));
    // A result beyond a double is reported and shows nothing; OK then leaves the caller's value.
    FVysledek.reset();
    jvceVysledna->clear();
    if (!FVstup)
        return;
    FVysledek
        = modely::Konecne(PrevestJednotku(*FVstup, Zaklady.value(vybrana), Zaklady.value(VystupniIndex)));
    jvceVysledna->setValue(*FVysledek);
}

void TFormKonverze::jvceVstupniChange()
{
    // While FormShow fills the fields, reading the number back would replace the exact FVstup with
    // what the field holds.
    if (FPlneni)
        return;
    // A blank or unusable entry becomes no input instead of 0, which clears the result as well.
    if (jvceVstupni->isBlank() || !jvceVstupni->holdsValue())
        FVstup.reset();
    else
        FVstup = jvceVstupni->value();
    cbxJednotkaChange();
}

void TFormKonverze::PrvekEnter(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, convar::Kurzor);
}

// Restores the plain window colour, which suits only an editable field; jvceVysledna is not
// connected here, as it would lose its read-only colour.
void TFormKonverze::PrvekExit(QObject *Sender)
{
    Nastaveni.BarvaPozadi(Sender, platform::colors::clWindow);
}

void TFormKonverze::showEvent(QShowEvent *event)
{
    // Centred on the main window, which does not own the dialog.
    if (THlavniRozhrani *okno = hlavni::Okno(); okno && okno->Formular())
        move(okno->Formular()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

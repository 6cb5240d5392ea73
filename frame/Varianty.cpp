#include "frame/Varianty.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>

#include <cmath>
#include <limits>

namespace varianty {

namespace {
// The property of a field whose quantity's 0 is a value.
constexpr char NulaHodnotou[] = "pelvantNulaJeHodnota";
// The open range of a field's results and the key of the words that refuse any other.
constexpr char MezeOd[] = "pelvantMezeOd";
constexpr char MezeDo[] = "pelvantMezeDo";
constexpr char MezeKlic[] = "pelvantMezeKlic";

// The text of the control in column Posun from field Pole in its row of a grid (-1: its caption,
// a result button or label; 1: its unit), without the marks of an accelerator; "" without one.
QString VRadku(const QWidget *Pole, int Posun)
{
    const QWidget *rodic = Pole->parentWidget();
    if (!rodic)
        return QString();
    for (const QGridLayout *mrizka : rodic->findChildren<QGridLayout *>()) {
        const int i = mrizka->indexOf(Pole);
        if (i < 0)
            continue;
        int radek = 0, sloupec = 0, vyska = 0, sirka = 0;
        mrizka->getItemPosition(i, &radek, &sloupec, &vyska, &sirka);
        const QLayoutItem *vedle = mrizka->itemAtPosition(radek, Posun < 0 ? sloupec - 1 : sloupec + sirka);
        const QWidget *prvek = vedle ? vedle->widget() : nullptr;
        // A caption may stand in a frame of its own (a button beside its colour stripe).
        const QAbstractButton *tlacitko = qobject_cast<const QAbstractButton *>(prvek);
        const QLabel *popisek = qobject_cast<const QLabel *>(prvek);
        if (prvek && !tlacitko && !popisek) {
            tlacitko = prvek->findChild<QAbstractButton *>();
            popisek = prvek->findChild<QLabel *>();
        }
        if (tlacitko)
            return QString(tlacitko->text()).remove(QLatin1Char('&'));
        if (popisek)
            return QString(popisek->text()).remove(QLatin1Char('&'));
        return QString();
    }
    return QString();
}

// A number of the box: in the decimal format of the fields, with the unit of the field's row.
QString SJednotkou(double Hodnota, const QString &Jednotka)
{
    const QString cislo = platform::formatNonZero(convar::DesetinnyFormat, Hodnota, convar::FormatCisel);
    return Jednotka.isEmpty() ? cislo : cislo + QLatin1Char(' ') + Jednotka;
}
} // namespace

void PovolitNulu(QWidget *Pole)
{
    Pole->setProperty(NulaHodnotou, true);
}

bool NulaJeHodnota(const QWidget *Pole)
{
    return Pole && Pole->property(NulaHodnotou).toBool();
}

bool Prazdne(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->isBlank();
    if (const auto *spin = qobject_cast<const platform::SpinEdit *>(Pole))
        return spin->isEmpty();
    if (const auto *seznam = qobject_cast<const platform::ComboBox *>(Pole))
        return seznam->isEditable() ? platform::noNumberYet(seznam->text()) : seznam->itemIndex() < 0;
    if (const auto *text = qobject_cast<const QLineEdit *>(Pole))
        return platform::noNumberYet(text->text());
    return false;
}

bool Vstup(double Hodnota, const QWidget *Pole)
{
    return Hodnota > 0 || (Hodnota == 0 && NulaJeHodnota(Pole) && !Prazdne(Pole) && Citelne(Pole));
}

double Hodnota(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->value();
    if (const auto *spin = qobject_cast<const platform::SpinEdit *>(Pole))
        return spin->value();
    return 0;
}

void NastavitHodnotu(QWidget *Pole, double Hodnota)
{
    if (auto *cislo = qobject_cast<platform::NumericEdit *>(Pole))
        cislo->setValue(Hodnota);
    else if (auto *spin = qobject_cast<platform::SpinEdit *>(Pole))
        spin->setValue(Hodnota);
}

bool Vyplneno(const QWidget *Pole)
{
    if (qobject_cast<const platform::ComboBox *>(Pole))
        return !Prazdne(Pole);
    return Vstup(Hodnota(Pole), Pole);
}

bool Citelne(const QWidget *Pole)
{
    const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole);
    return !cislo || cislo->holdsValue();
}

void Podtrhnout(platform::ResultButton *Tlacitko, const QList<QList<QWidget *>> &Kombinace)
{
    if (!Tlacitko || Kombinace.isEmpty())
        return;
    bool podtrzeno = false;
    for (const QList<QWidget *> &kombinace : Kombinace) {
        if (podtrzeno)
            break;
        bool vse = true;
        for (const QWidget *pole : kombinace)
            vse = vse && Vyplneno(pole);
        podtrzeno = vse;
    }
    Tlacitko->setUnderlined(podtrzeno);
}

void Zapsano(QWidget *Pole)
{
    znaceni::OznacitZapsane(Pole);
}

void Vyprazdnit(QWidget *Pole)
{
    NastavitHodnotu(Pole, std::numeric_limits<double>::quiet_NaN());
    Zapsano(Pole);
}

double PulKroku(const QWidget *Pole, double Hodnota)
{
    // A numeric field rounds to its decimal places, or to those of its display mask where that
    // shows fewer, and shows a value that would round to 0 with three significant digits; a spin
    // field without decimals takes whole numbers, typed exactly.
    double krok = 0;
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        krok = cislo->shownStep(Hodnota);
    else if (const auto *spin = qobject_cast<const platform::SpinEdit *>(Pole))
        krok = spin->decimals() > 0 ? std::pow(10.0, -spin->decimals()) : 0;
    return std::max(krok / 2, std::abs(Hodnota) * 1e-12);
}

void Meze(QWidget *Pole, double Od, double Do, const char *Klic)
{
    Pole->setProperty(MezeOd, Od);
    Pole->setProperty(MezeDo, Do);
    Pole->setProperty(MezeKlic, QString::fromLatin1(Klic));
}

std::optional<double> VRozsahu(
    const QWidget *Pole, double Hodnota, const std::function<double(double Smer)> &Rozptyl)
{
    const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole);
    if (!cislo || !std::isfinite(Hodnota))
        return Hodnota;
    if (const QVariant klic = Pole->property(MezeKlic); klic.isValid()) {
        // The angle as the field will hold it: 179,99995° is written 180, which it refuses.
        const double rad = std::pow(10.0, cislo->decimalPlaces());
        const double zapsana = std::nearbyint(Hodnota * rad) / rad;
        if (zapsana > Pole->property(MezeOd).toDouble() && zapsana < Pole->property(MezeDo).toDouble())
            return Hodnota;
        Hlaseni.Dialog(
            tdInformace, JazykXML.Obecne(klic.toString().toLatin1().constData()), convar::rsINFORMACE, 0);
        return std::nullopt;
    }
    const bool meze = cislo->minValue() != cislo->maxValue();
    const double nejmene = meze                             ? std::min(cislo->minValue(), cislo->maxValue())
        : cislo->numberKind() == platform::NumberKind::Real ? 0
                                                            : -std::numeric_limits<double>::infinity();
    const double nejvice
        = meze ? std::max(cislo->minValue(), cislo->maxValue()) : std::numeric_limits<double>::infinity();
    if (Hodnota >= nejmene && Hodnota <= nejvice)
        return Hodnota;
    const double mez = Hodnota < nejmene ? nejmene : nejvice;
    if (std::abs(Hodnota - mez) <= Rozptyl(Hodnota < nejmene ? 1 : -1))
        return mez;
    const QString jednotka = VRadku(Pole, 1);
    Hlaseni.Dialog(tdInformace,
        JazykXML.Obecne(Hodnota < nejmene ? "rsVYSLEDEKPODMEZI" : "rsVYSLEDEKNADMEZI")
            .arg(Titulek(Pole), SJednotkou(Hodnota, jednotka), SJednotkou(mez, jednotka)),
        convar::rsINFORMACE, 0);
    return std::nullopt;
}

QString Titulek(const QWidget *Pole)
{
    // A row captioned by a label whose result button stands apart (the transmission wheels' "Počet
    // otáček" beside the label "Otáčky") is named as the button a person pressed.
    const QWidget *rodic = Pole->parentWidget();
    for (const QGridLayout *mrizka : rodic ? rodic->findChildren<QGridLayout *>() : QList<QGridLayout *>()) {
        const int i = mrizka->indexOf(Pole);
        if (i < 0)
            continue;
        int radek = 0, sloupec = 0, vyska = 0, sirka = 0;
        mrizka->getItemPosition(i, &radek, &sloupec, &vyska, &sirka);
        const QLayoutItem *popisek = sloupec > 0 ? mrizka->itemAtPosition(radek, sloupec - 1) : nullptr;
        if (popisek && qobject_cast<const QLabel *>(popisek->widget())) {
            for (int s = sloupec + sirka; s < mrizka->columnCount(); ++s) {
                const QLayoutItem *vedle = mrizka->itemAtPosition(radek, s);
                if (const auto *tlacitko = qobject_cast<const QPushButton *>(vedle ? vedle->widget() : nullptr))
                    return QString(tlacitko->text()).remove(QLatin1Char('&'));
            }
        }
    }
    const QString titulek = VRadku(Pole, -1);
    return titulek.isEmpty() ? JazykXML.Obecne("rsVYSLEDEK") : titulek;
}

void Neexistuje(const QWidget *Pole, const QByteArray &Klic)
{
    Hlaseni.Dialog(tdInformace,
        JazykXML.Obecne("rsNEEXISTUJE").arg(Titulek(Pole), JazykXML.Obecne(Klic.constData())),
        convar::rsINFORMACE, 0);
}

bool Vysledek(QWidget *Pole, TPlatnyVysledek &SpravnyVysledek, const std::function<void()> &Oznacit)
{
    // Writing the value ran the field's change handler, which took the marks.
    Zapsano(Pole);
    if (!Vstup(Hodnota(Pole), Pole))
        return false;
    if (convar::PouzivatBarvy) {
        Oznacit();
    } else {
        SpravnyVysledek = true;
        znaceni::OznacitBezVzhledu(Pole);
    }
    return true;
}

} // namespace varianty

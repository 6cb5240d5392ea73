// The handlers of the transmission-wheels sheet: opening, refreshing the result lists, the chain
// selections, the four calculations with the checks of their inputs and of the wheel they compute,
// the driven wheel, the module and helix-angle dialogs and the copy of a value.
#include "tables/transmission_wheels/PrevodovaKolaL.h"

#include "frame/DataModul.h"
#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/Varianty.h"
#include "frame/convar.h"
#include "platform/Exception.h"
#include "platform/Modal.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "tables/ModulyF.h"
#include "tables/RetezyF.h"
#include "tables/UhelSklonuF.h"
#include "tables/transmission_wheels/PrevodKola.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

using namespace PrevodKola;

namespace {

// Connects the input fields to the shared calculation records: a handler checks its fields, copies
// them into a record such as Svarovane or CelniSikme, has the results computed there and reads
// them back from the same record. Results are matched to the rows of a list by position alone, so
// the refresh methods must have built the rows of the shown sheet before a calculation writes. The
// two chain sheets share one list, the two gear sheets another, and all four share one warning
// line. The checking helpers report the problem themselves and return false or nothing, and their
// callers then simply stop.
constexpr int ObrazekListu = 24; // of ilHlavniMenu: the active inner sheet

void Chyba(const QString &Text)
{
    Hlaseni.Dialog(tdChyba, Text, convar::rsCHYBA, 0);
}

// Whole numbers of a field, halves to the even neighbour.
int Cely(double Hodnota)
{
    // For example 2.5 gives 2 and 3.5 gives 4. The cast is defined only for a rounded value that
    // fits an int, so the range of the field has to stay within it.
    return static_cast<int>(platform::roundHalfEven(Hodnota));
}

// Marks the shown inner sheet of Pc with picture 24, the other without.
void OznacitList(platform::PageControl *Pc)
{
    // Goes through all the tabs, so the picture also leaves the sheet shown before. Without dm or
    // its image list every tab gets an empty icon.
    for (int i = 0; i < Pc->pageCount(); ++i)
        Pc->tabBar()->setTabIcon(i,
            i == Pc->activePageIndex() && dm && dm->ilHlavniMenu ? dm->ilHlavniMenu->icon(ObrazekListu)
                                                                 : QIcon());
}

// Reads with the same number format that formatFixed writes with on this page, so a module entered
// from the dialog can be read back. A text that is no number throws, and the callers turn that
// into the error box.
double CisloVLokalu(const QString &Text)
{
    return platform::stringToFloat(Text, convar::FormatCisel);
}

int CeleCislo(const QString &Text)
{
    // Surrounding spaces are dropped, so " 8 " gives 8, while "8.5" and an empty text throw. The
    // exception type is the one the callers already catch for decimals, so one catch covers a
    // whole row.
    bool cislo = false;
    const int hodnota = Text.trimmed().toInt(&cislo);
    if (!cislo)
        throw platform::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(Text));
    return hodnota;
}

} // namespace

void TListPrevodovaKola::aPrevodovaKolaExecute(QObject *)
{
    ZapnoutPrikaz("aPrevodovaKola", "E12");
    // The modules go back to the first; the table of the sub-page shown is read anew where it was
    // never read or its gear's module changed. Opened again otherwise, it keeps the values a press
    // wrote into it.
    const bool retezova = Stranky()->activePage() == tsPkRetezova;
    // Both gear sheets write into one list, so only the module of the sheet now shown can decide
    // whether that list is out of date.
    const TOzubeni &ozubeni = pcPkOzubenaKola->activePageIndex() == 0 ? Prime : Sikme;
    // Has to be taken before the loop, which refills the combo box and selects its first item;
    // afterwards the earlier choice is lost. If the first module is 1 and 2 was chosen, the texts
    // differ below and the gear list is rebuilt.
    const QString modul = ozubeni.cbeModul->text();
    for (const TOzubeni *o : { &Prime, &Sikme }) {
        PrevodovaKola.NaplnModuly(o->cbeModul);
        o->cbeModul->setItemIndex(0);
    }
    // The chain list does not depend on a module, so it is rebuilt only while it has no rows.
    if ((retezova ? lvPkRetezova : lvPkOzubena)->itemCount() == 0
        || (!retezova && ozubeni.cbeModul->text() != modul))
        pcPevodovaKolaChange();
    activate();
    ZobrazitHlaseniSeznamu();
}

// Refreshes only the outer page in view; the list of the other page keeps its rows and values.
void TListPrevodovaKola::pcPevodovaKolaChange()
{
    if (Stranky()->activePage() == tsPkRetezova)
        pcPkRetezovaKolaChange();
    else
        pcPkOzubenaKolaChange();
}

// The welded and the roller sheet need different rows in the same list, so it has to be rebuilt at
// every switch between them. Without that, the values of one chain would land beside the captions
// of the other.
void TListPrevodovaKola::pcPkRetezovaKolaChange()
{
    lvPkRetezova->clearItems();
    OznacitList(pcPkRetezovaKola);
    PrevodovaKola.NactiPolozky(pcPkRetezovaKola->activePageIndex() == 0 ? TDruhPrevodovychKol::SvarenyRetez
                                                                        : TDruhPrevodovychKol::ValeckovyRetez,
        lvPkRetezova);
    lblPrevodovaKola->clear();
}

// Works as the chain refresh does. The straight sheet writes 19 values and the helical one 24, in
// another order, so the rows must belong to the active inner sheet before either calculation runs.
void TListPrevodovaKola::pcPkOzubenaKolaChange()
{
    lvPkOzubena->clearItems();
    OznacitList(pcPkOzubenaKola);
    PrevodovaKola.NactiPolozky(pcPkOzubenaKola->activePageIndex() == 0
            ? TDruhPrevodovychKol::OzubeneCelniPrime
            : TDruhPrevodovychKol::OzubeneCelniSikme,
        lvPkOzubena);
    lblPrevodovaKola->clear();
}

// Thickness, pitch and width belong to the kind of chain chosen before, so they go together with
// the results. The tooth count goes too, and the calculation then refuses to run until all four
// are given again.
void TListPrevodovaKola::rbtPkSrKratkoclankovyClick()
{
    pcPkRetezovaKolaChange();
    for (platform::SpinEdit *pocet : { jvsePkRkTloustka, jvsePkRkZubu })
        pocet->clear();
    jvcePkRkRoztec->clear();
    jvcePkRkSirka->clear();
}

void TListPrevodovaKola::btnPkRkVyberClick()
{
    // The chain window is shared with the roller selection, so its list is filled and its page
    // chosen before each opening. A missing window, a cancelled dialog or no selected row leaves
    // the inputs as they were.
    if (!FormRetezy)
        return;
    PrevodovaKola.NaplnSvareneRetezy(
        rbtPkSrKratkoclankovy->isChecked() ? TDruhRetezu::SvarovanyKratky : TDruhRetezu::SvarovanyDlouhy,
        FormRetezy->lvRetezyS);
    FormRetezy->pcRetezy->setActivePageIndex(0);
    if (platform::execDialog(*FormRetezy) != QDialog::Accepted)
        return;
    const platform::ListItem *radek = FormRetezy->lvRetezyS->selectedItem();
    if (!radek)
        return;
    // The row is read whole before any field takes a value of it.
    try {
        // The caption holds the thickness as a whole number, the first two subitems the pitch and
        // the width. All three are parsed before the first setValue, so a bad text in the last
        // cannot leave a mixture of two chains in the fields.
        const int tloustka = CeleCislo(radek->caption());
        const double roztec = CisloVLokalu(radek->subItem(0));
        const double sirka = CisloVLokalu(radek->subItem(1));
        jvsePkRkTloustka->setValue(tloustka);
        jvcePkRkRoztec->setValue(roztec);
        jvcePkRkSirka->setValue(sirka);
    } catch (const platform::ConversionError &) {
        Chyba(JazykXML.Obecne("rsNEKONVERZE"));
    }
}

void TListPrevodovaKola::btnPkRkVyberVClick()
{
    if (!FormRetezy)
        return;
    PrevodovaKola.NaplnValeckoveRetezy(TDruhRetezu::Valeckovy, FormRetezy->lvRetezyV);
    FormRetezy->pcRetezy->setActivePageIndex(1);
    if (platform::execDialog(*FormRetezy) != QDialog::Accepted)
        return;
    const platform::ListItem *radek = FormRetezy->lvRetezyV->selectedItem();
    if (!radek)
        return;
    try {
        // The roller list has another column order than the welded one: the diameter is in the
        // third subitem, after pitch and width, and the caption is not used. Here too everything
        // is parsed before a field changes.
        const double prumer = CisloVLokalu(radek->subItem(2));
        const double roztec = CisloVLokalu(radek->subItem(0));
        const double sirka = CisloVLokalu(radek->subItem(1));
        jvcePkRkPrumerV->setValue(prumer);
        jvcePkRkRoztecV->setValue(roztec);
        jvcePkRkSirkaV->setValue(sirka);
    } catch (const platform::ConversionError &) {
        Chyba(JazykXML.Obecne("rsNEKONVERZE"));
    }
}

void TListPrevodovaKola::ZapsatHodnoty(platform::ListView *Seznam, const QStringList &Hodnoty)
{
    Seznam->beginUpdate();
    // The shorter of the two lengths ends the loop: surplus texts are dropped, and rows beyond the
    // texts keep what they had. Subitem 1 is the value column, the one the copy and the double
    // click read.
    for (int i = 0; i < Hodnoty.size() && i < Seznam->itemCount(); ++i)
        Seznam->item(i)->setSubItem(1, Hodnoty[i]);
    Seznam->endUpdate();
}

QString TListPrevodovaKola::NazevVstupu(const QWidget *Pole) const
{
    // The link between a label and its field is the label's buddy, so an input without one yields
    // an empty name in the warning. Only a group box that is the direct parent of the label adds
    // its title.
    const QList<QLabel *> popisky = findChildren<QLabel *>();
    const auto popisek = std::find_if(
        popisky.begin(), popisky.end(), [Pole](const QLabel *p) { return p->buddy() == Pole; });
    if (popisek == popisky.end())
        return {};
    if (const auto *skupina = qobject_cast<const QGroupBox *>((*popisek)->parentWidget()))
        return skupina->title() + QStringLiteral(" – ") + (*popisek)->text();
    return (*popisek)->text();
}

void TListPrevodovaKola::ChybiVstup(const QWidget *Pole)
{
    lblPrevodovaKola->setText(JazykXML.Obecne("rsZADEJKLADNOU").arg(NazevVstupu(Pole)));
}

bool TListPrevodovaKola::Zadano(std::initializer_list<const QWidget *> Pole)
{
    // Stops at the first failing field, so the order in which a caller lists the fields decides
    // which one the user is told about.
    for (const QWidget *p : Pole) {
        if (!varianty::Vyplneno(p)) {
            ChybiVstup(p);
            return false;
        }
    }
    return true;
}

std::optional<double> TListPrevodovaKola::Uhel(const platform::NumericEdit *Pole, bool OdNuly)
{
    const double uhel = Pole->value();
    // 20 passes either way, 0 only with OdNuly, and 90 never; a value that is not a number fails
    // both comparisons. The emptiness test below matters most with OdNuly, where a 0 nobody typed
    // would otherwise count as given.
    const bool vRozsahu = (OdNuly ? uhel >= 0 : uhel > 0) && uhel < 90;
    if (varianty::Citelne(Pole) && !varianty::Prazdne(Pole) && vRozsahu)
        return uhel;
    lblPrevodovaKola->setText(JazykXML.Obecne(OdNuly ? "rsZADEJUHELODNULY" : "rsZADEJUHEL")
                                  .arg(QStringLiteral("0"), QStringLiteral("90"), NazevVstupu(Pole)));
    return std::nullopt;
}

bool TListPrevodovaKola::ZapsatRozmery(platform::ListView *Seznam, const QList<TRozmer> &Rozmery)
{
    // The texts are collected first and written only after the last value has passed, so a refused
    // wheel leaves no partly filled list.
    QStringList texty;
    for (const TRozmer &r : Rozmery) {
        if (const QString *text = std::get_if<QString>(&r)) {
            texty << *text;
            continue;
        }
        const double rozmer = std::get<double>(r);
        // Each earlier value has added exactly one text, so the size of texty is the index of the
        // current row: if the third value is negative, texty holds two texts and item(2) gives the
        // caption to name. The list must therefore already have its rows. Minus infinity is
        // refused here as well, while NaN passes on and becomes an empty row.
        if (rozmer < 0) {
            lblPrevodovaKola->setText(
                JazykXML.Obecne("rsKOLONEEXISTUJE").arg(Seznam->item(int(texty.size()))->caption()));
            return false;
        }
        texty << (std::isfinite(rozmer)
                ? platform::formatFixed(rozmer, convar::DesetinnychMist, convar::FormatCisel)
                : QString());
    }
    ZapsatHodnoty(Seznam, texty);
    return true;
}

void TListPrevodovaKola::btnPkRkVypocetClick()
{
    // The roller sheet shares the result list, so a press while that sheet is active must not
    // write welded values into its rows.
    if (pcPkRetezovaKola->activePageIndex() != 0)
        return;
    if (!Zadano({ jvsePkRkTloustka, jvcePkRkRoztec, jvcePkRkSirka, jvsePkRkZubu }))
        return;
    TSvarovane &k = Svarovane;
    k.TloustkaRetezu = Cely(jvsePkRkTloustka->value());
    k.Roztec = jvcePkRkRoztec->value();
    k.SirkaClanku = jvcePkRkSirka->value();
    k.PocetZubu = Cely(jvsePkRkZubu->value());
    PrevodovaKola.VysledneRozmery(TDruhPrevodovychKol::SvarenyRetez);
    // These eleven values must stand in the order in which NactiPolozky lays out the rows for this
    // kind of wheel. A dimension inserted here without its row shifts all that follow. The return
    // value is not needed, since nothing comes after the write.
    ZapsatRozmery(lvPkRetezova,
        { k.RoztecnaKruznice, k.HlavovaKruznice, k.PatniPrumer, k.LuzkoOdStredu, k.StredOblouku, k.VuleLuzka,
            k.SirkaDrazky, k.SirkaVence, k.PolomerOblouku, k.PatniPolomer, k.HlavovyPolomer });
}

void TListPrevodovaKola::btnPkRkVypocetVClick()
{
    if (pcPkRetezovaKola->activePageIndex() != 1)
        return;
    if (!Zadano({ jvcePkRkPrumerV, jvcePkRkRoztecV, jvcePkRkSirkaV, jvsePkRkZubuV }))
        return;
    // k refers to the shared record, not to a copy: the inputs set here are what VysledneRozmery
    // works from, and the results are read from the same object below.
    TValeckove &k = Valeckove;
    k.PrumerValecku = jvcePkRkPrumerV->value();
    k.Roztec = jvcePkRkRoztecV->value();
    k.SirkaClanku = jvcePkRkSirkaV->value();
    k.PocetZubu = Cely(jvsePkRkZubuV->value());
    PrevodovaKola.VysledneRozmery(TDruhPrevodovychKol::ValeckovyRetez);
    ZapsatRozmery(lvPkRetezova,
        { k.RoztecnaKruznice, k.PatniKruznice, k.HlavovaKruznice, k.StredPolomeru, k.DnoPrechod, k.PolomerDna,
            k.PolomerPrechodu, k.PolomerZaobleni, k.HodnotaZaobleni, k.SirkaZubu });
}

double TListPrevodovaKola::Modul(const TOzubeni &Ozubeni)
{
    // Reads the text and not the selected item, so a module typed by hand counts as much as one
    // from the list.
    return CisloVLokalu(Ozubeni.cbeModul->text());
}

bool TListPrevodovaKola::PrevzitOzubeni(const TOzubeni &Ozubeni, TOzubeneKolo &Kolo)
{
    double modul = 0;
    // An empty box leaves modul at 0 and ends at the warning line below, while a text that is no
    // number gets the error box. The test is written as !(modul > 0) so that NaN is refused too.
    if (!varianty::Prazdne(Ozubeni.cbeModul)) {
        try {
            modul = Modul(Ozubeni);
        } catch (const platform::ConversionError &) {
            Chyba(JazykXML.Obecne("rsNEKONVERZE"));
            return false;
        }
    }
    if (!(modul > 0)) {
        ChybiVstup(Ozubeni.cbeModul);
        return false;
    }
    if (!Zadano({ Ozubeni.jvseZubuC, Ozubeni.jvseZubuN }))
        return false;
    // At 0° the base circle would be the pitch circle; from 90° on it has no size.
    const std::optional<double> alfa = Uhel(Ozubeni.jvceUhel, false);
    if (!alfa)
        return false;
    // The record is touched only from here on, after the last check, so a refused input leaves the
    // values of the previous calculation whole.
    Kolo.Modul = modul;
    Kolo.HnaciZuby = Cely(Ozubeni.jvseZubuC->value());
    Kolo.HnaneZuby = Cely(Ozubeni.jvseZubuN->value());
    Kolo.UhelZaberu = *alfa;
    return true;
}

void TListPrevodovaKola::btnPkOkVypocetPClick()
{
    TCelniPrime &k = CelniPrime;
    if (!PrevzitOzubeni(Prime, k))
        return;
    PrevodovaKola.VysledneRozmery(TDruhPrevodovychKol::OzubeneCelniPrime);
    if (!ZapsatRozmery(lvPkOzubena,
            { k.PrevodoveCislo, k.HlavovaVule, k.RoztecZubu, k.ZakladniRoztecZubu, k.TloustkaZubu,
                k.VyskaZubu, k.VyskaPatyZubu, k.RoztecnaKruzHnaci, k.RoztecnaKruzHnana, k.ObvodRozKruzHnaci,
                k.ObvodRozKruzHnane, k.ZakladniKruzHnaci, k.ZakladniKruzHnana, k.HlavovaKruzHnaci,
                k.HlavovaKruzHnana, k.PatniKruzHnaci, k.PatniKruzHnana, k.VzdalenostOs, k.SoucinitelZaberu }))
        return;
    // Set after the values are written, so they stay visible beside the warning. Exactly 1.4 still
    // warns. A wheel that does not exist has returned above, which keeps its own message from
    // being replaced.
    if (k.SoucinitelZaberu <= 1.4)
        lblPrevodovaKola->setText(JazykXML.Retezec(QStringLiteral("Uchylky"), QStringLiteral("uch1000")));
}

void TListPrevodovaKola::btnPkOkVypocetSClick()
{
    TCelniSikme &k = CelniSikme;
    if (!PrevzitOzubeni(Sikme, k))
        return;
    // 0° is a straight tooth; from 90° on the teeth would lie across the wheel.
    const std::optional<double> beta = Uhel(Sikme.jvceSklon, true);
    if (!beta)
        return;
    // When the helix angle is refused, the module, teeth and pressure angle are already in the
    // record, but nothing has been computed from them.
    k.UhelSklonu = *beta;
    PrevodovaKola.VysledneRozmery(TDruhPrevodovychKol::OzubeneCelniSikme);
    if (!ZapsatRozmery(lvPkOzubena,
            { k.UhelSklonuNaValci, k.CelniUhel, k.PrevodoveCislo, k.HlavovaVule, k.CelniModul, k.RoztecZubu,
                k.CelniRoztec, k.ZakladniRoztecZubu, k.TloustkaZubu, k.NormalovaTloustka, k.VyskaZubu,
                k.VyskaPatyZubu, k.RoztecnaKruzHnaci, k.RoztecnaKruzHnana, k.ZakladniKruzHnaci,
                k.ZakladniKruzHnana, k.HlavovaKruzHnaci, k.HlavovaKruzHnana, k.PatniKruzHnaci,
                k.PatniKruzHnana, k.StoupSroubHnaci, k.StoupSroubHnane, k.VzdalenostOs, k.SoucinitelZaberu }))
        return;
    // At 0° the lead of the helix has no finite value and ZapsatRozmery has left its rows empty;
    // the message explains the gap. Testing one wheel is enough, since both have the same helix
    // angle.
    if (!std::isfinite(k.StoupSroubHnaci))
        lblPrevodovaKola->setText(JazykXML.Obecne("rsPRIMEZUBYSTOUPANI"));
}

void TListPrevodovaKola::ZapsatCelyPocet(platform::SpinEdit *Pole, int Pocet)
{
    // The focus moves only when the count was really written, so a refused one leaves it where it
    // was.
    if (ZapsatPocet(Pole, Pocet, Pocet))
        Pole->setFocus();
}

void TListPrevodovaKola::btnPkOkZubuNClick(const TOzubeni &Ozubeni)
{
    // The count of the press before goes: a press without its inputs shows none.
    Ozubeni.jvseZubuN->clear();
    // The driven tooth count is the result here and so is not among the required fields; it has
    // just been cleared and would fail the check.
    if (!Zadano({ Ozubeni.jvseZubuC, Ozubeni.jvseOtacekC, Ozubeni.jvseOtacekN }))
        return;
    OzubeneKolo.HnaciZuby = Cely(Ozubeni.jvseZubuC->value());
    OzubeneKolo.HnaciOtacky = Cely(Ozubeni.jvseOtacekC->value());
    OzubeneKolo.HnaneOtacky = Cely(Ozubeni.jvseOtacekN->value());
    OzubeneKolo.VypocetHnanychZubu();
    ZapsatCelyPocet(Ozubeni.jvseZubuN, OzubeneKolo.HnaneZuby);
}

void TListPrevodovaKola::btnPkOkOtacekNClick(const TOzubeni &Ozubeni)
{
    // The mirror of the tooth calculation: only the driven speed is cleared, because the driven
    // tooth count is now an input.
    Ozubeni.jvseOtacekN->clear();
    if (!Zadano({ Ozubeni.jvseZubuC, Ozubeni.jvseOtacekC, Ozubeni.jvseZubuN }))
        return;
    OzubeneKolo.HnaciZuby = Cely(Ozubeni.jvseZubuC->value());
    OzubeneKolo.HnaciOtacky = Cely(Ozubeni.jvseOtacekC->value());
    OzubeneKolo.HnaneZuby = Cely(Ozubeni.jvseZubuN->value());
    OzubeneKolo.VypocetHnanychOtacek();
    ZapsatCelyPocet(Ozubeni.jvseOtacekN, OzubeneKolo.HnaneOtacky);
}

void TListPrevodovaKola::sbtPkOkModulClick(const TOzubeni &Ozubeni)
{
    // Cancelling leaves the combo box and the focus alone. An accepted module is entered with
    // three decimals, and the calculation later reads that text, so 3.14159 counts as 3.142.
    if (!FormModuly || platform::execDialog(*FormModuly) != QDialog::Accepted)
        return;
    // The module goes in as typed, so the results of the module before go.
    if (const std::optional<double> modul = FormModuly->Modul())
        Ozubeni.cbeModul->enterText(platform::formatFixed(*modul, 3, convar::FormatCisel));
    Ozubeni.cbeModul->setFocus();
}

void TListPrevodovaKola::sbtPkOkSklonSJClick()
{
    try {
        // If the text cannot be read, the exception comes before the assignment and the record
        // keeps its earlier module.
        CelniSikme.Modul = Modul(Sikme);
    } catch (const platform::Exception &e) {
        Chyba(JazykXML.Obecne("rsCHVSTUP") + QStringLiteral(".\n(") + e.message() + QStringLiteral(".)"));
        return;
    }
    // As the calculation: no angle of a module that is none.
    if (!(CelniSikme.Modul > 0)) {
        ChybiVstup(Sikme.cbeModul);
        return;
    }
    if (!Zadano({ Sikme.jvseZubuC, Sikme.jvseZubuN }))
        return;
    // The dialog below is given no arguments, so the module and both tooth counts are placed in
    // CelniSikme before it opens. They stay there even when it is cancelled; only the angle field
    // is then left unchanged.
    CelniSikme.HnaciZuby = Cely(Sikme.jvseZubuC->value());
    CelniSikme.HnaneZuby = Cely(Sikme.jvseZubuN->value());
    if (!FormUhelSklonu || platform::execDialog(*FormUhelSklonu) != QDialog::Accepted)
        return;
    if (const std::optional<double> uhel = FormUhelSklonu->UhelSklonu())
        Sikme.jvceSklon->enterTyped(*uhel);
    // Reached after every accepted dialog, also one that returned no angle.
    Sikme.jvceSklon->setFocus();
}

platform::ListView *TListPrevodovaKola::ZobrazenySeznam() const
{
    return Stranky()->activePage() == tsPkRetezova ? lvPkRetezova : lvPkOzubena;
}

QString TListPrevodovaKola::VybranaHodnota() const
{
    const platform::ListItem *radek = ZobrazenySeznam()->selectedItem();
    // No selection and an empty value both give an empty text, so the menu and the copy need only
    // one test.
    return radek ? radek->subItem(1) : QString();
}

void TListPrevodovaKola::pabPrevodovaKolaPopup()
{
    pmnPkKopirovat->setEnabled(!VybranaHodnota().isEmpty());
}

void TListPrevodovaKola::KopirovatPrevodovaKolaClick()
{
    const QString hodnota = VybranaHodnota();
    // An empty value must not replace what the clipboard already holds.
    if (!hodnota.isEmpty())
        QApplication::clipboard()->setText(hodnota);
}

void TListPrevodovaKola::lvPkDblClick(platform::ListView *Seznam)
{
    const platform::ListItem *radek = Seznam->selectedItem();
    if (!radek || radek->subItem(1).isEmpty())
        return;
    QString hodnota = radek->subItem(1);
    // Column 2 is the heading of subitem 1, because column 0 is the caption and shifts the
    // numbering by one. The dialog gets a local copy of the value, so an edit made there does not
    // reach the result row.
    Hlaseni.EditDialog(Seznam->columnCaption(2), radek->caption(), JazykXML.Obecne("rsOK"), hodnota);
}

// The material comparison sheet's handlers: opening, sorting, the row dialog, search and saving.
#include "frame/Hlaseni.h"
#include "frame/convar.h"
#include "platform/Exception.h"
#include "platform/Modal.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PastedTextValidator.h"
#include "tables/PorMatDataF.h"
#include "tables/material_comparison/PorovnaniMat.h"
#include "tables/material_comparison/PorovnaniMaterialuL.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using PorovnaniMat::PorMat;

namespace {

// The text without the blanks and control characters at its ends.
QString Orezat(const QString &Text)
{
    // Codes up to 32 are cut, which takes in tabs and line breaks but not the no-break space. In a
    // text of blanks alone the first loop reaches the end, the second does not run, and the result
    // is empty.
    qsizetype zacatek = 0;
    qsizetype konec = Text.size();
    while (zacatek < konec && Text[zacatek].unicode() <= u' ')
        ++zacatek;
    while (konec > zacatek && Text[konec - 1].unicode() <= u' ')
        --konec;
    return Text.mid(zacatek, konec - zacatek);
}

// The row the dialog holds; Typ is the first letter of the chosen group, or Puvodni without one.
PorovnaniMat::TRadekPorMat RadekDialogu(const TFormPorMatData &Dialog, const QString &Puvodni)
{
    PorovnaniMat::TRadekPorMat radek;
    // The text of each group must begin with its letter P, M, K, N or S; with another first letter
    // SkupinaTypu would give -1 and the row would belong to no group.
    radek.Typ = Dialog.cbxSkupina->itemIndex() >= 0 ? Dialog.cbxSkupina->currentText().left(1) : Puvodni;
    // The fields are read in the order of Pole, which must match columns 1 to 14. An empty field
    // is stored as "-".
    for (const QLineEdit *pole : Dialog.Pole)
        radek.Oznaceni.append(PorovnaniMat::Oznaceni(pole->text()));
    return radek;
}

// The page may have opened before the dialog existed (the last page restored at start, the
// dialogs made after the main window shows): the groups are read when the dialog first needs
// them, the first chosen.
void PripravitSkupiny(TFormPorMatData &Dialog)
{
    // Once filled, the choice is left alone, together with the group chosen in it.
    if (Dialog.cbxSkupina->count() > 0)
        return;
    NaplnSkupiny(Dialog.cbxSkupina);
    Dialog.cbxSkupina->setItemIndex(0);
}

} // namespace

void TListPorovnaniMaterialu::aPorovnaniMaterialuExecute(QObject *)
{
    // The plain captions are collected again at each opening, and the sorted column loses its mark
    // first: "CZ (ČSN)*" is kept as "CZ (ČSN)". This must come before the sort below, which writes
    // the captions back from here.
    NadpisySloupcu.clear();
    for (int k = 1; k < lvPorovnaniMaterialu->columnCount(); ++k) {
        QString nadpis = lvPorovnaniMaterialu->columnCaption(k);
        if (k == iColumnToSort && nadpis.endsWith(QLatin1Char('*')))
            nadpis.chop(1);
        NadpisySloupcu.append(nadpis);
    }
    ZapnoutPrikaz("aPorovnaniMaterialu", "D02");
    if (FormPorMatData) {
        NaplnSkupiny(FormPorMatData->cbxSkupina);
        FormPorMatData->cbxSkupina->setItemIndex(0);
    }
    PorMat().NactiSeznam(convar::HlaseniSeznamu);
    // After a fresh read no sort order is known, so this sorts the whole list and rebuilds the
    // view. It has to follow the reading, which by itself shows nothing.
    lvPorovnaniMaterialuColumnClick(1);
    activate();
    ZobrazitHlaseniSeznamu();
}

void TListPorovnaniMaterialu::lvPorovnaniMaterialuColumnClick(int Column)
{
    if (Column <= 0 || Column > PorovnaniMat::PocetNorem)
        return;
    // Putting all plain captions back removes the mark from the column sorted before. Until the
    // sheet has been opened NadpisySloupcu is empty and no caption is touched.
    for (int k = 1; k <= NadpisySloupcu.size(); ++k)
        lvPorovnaniMaterialu->setColumnCaption(k, NadpisySloupcu[k - 1]);
    iColumnToSort = Column;
    // The selected index is passed along so that the same material stays selected when the view is
    // rebuilt.
    const PorovnaniMat::TRazeni razeni = PorMat().Seradit(Column, lvPorovnaniMaterialu->itemIndex());
    if (razeni.Vse) {
        Zobrazit(razeni.Sledovany);
    } else {
        // Repeats in the view the move just made in the list, so the indexes keep matching; both
        // numbers are -1 when no row was out of place.
        lvPorovnaniMaterialu->moveItem(razeni.Odkud, razeni.Kam);
        if (platform::ListItem *vybrana = lvPorovnaniMaterialu->selectedItem())
            lvPorovnaniMaterialu->scrollToItem(vybrana);
    }
    if (Column <= NadpisySloupcu.size())
        lvPorovnaniMaterialu->setColumnCaption(Column, NadpisySloupcu[Column - 1] + QLatin1Char('*'));
    NastavitVlajky();
}

void TListPorovnaniMaterialu::aPorMatPridatExecute()
{
    TFormPorMatData *dialog = FormPorMatData;
    if (!dialog)
        return;
    PripravitSkupiny(*dialog);
    dialog->ZobrazitPridani();
    if (platform::execDialog(*dialog) == QDialog::Accepted) {
        const PorovnaniMat::TRadekPorMat radek = RadekDialogu(*dialog, QString());
        // The row goes to the end of the list and of the view alike, so both give it the same
        // index before the sort moves it.
        PorMat().Pridat(radek);
        platform::ListItem *nova = nullptr;
        {
            const QSignalBlocker ticho(lvPorovnaniMaterialu);
            nova = PridatRadek(radek);
        }
        // Selected before the sort, which takes the selected row as the one to follow. After the
        // sort nova must not be used, as the view may have been rebuilt.
        lvPorovnaniMaterialu->setSelectedItem(nova);
        lvPorovnaniMaterialu->scrollToItem(nova);
        lblPorMatPocet->setText(QString::number(lvPorovnaniMaterialu->itemCount()));
        lvPorovnaniMaterialuColumnClick(1);
    }
    dialog->SkrytZahlavi();
}

void TListPorovnaniMaterialu::aPorMatUpravitExecute()
{
    const int vybrany = lvPorovnaniMaterialu->itemIndex();
    TFormPorMatData *dialog = FormPorMatData;
    // The index is checked against the list as well, since it is used to read a row from there.
    if (vybrany < 0 || vybrany >= PorMat().Radky().size()) {
        Hlaseni.NeniVybrano();
        return;
    }
    if (!dialog)
        return;
    PripravitSkupiny(*dialog);
    dialog->ZobrazitUpravu();
    // A copy, so the original Typ is still at hand after the dialog, which runs its own event
    // loop. A row with Typ "X" presets no group and keeps "X" unless one is chosen.
    const PorovnaniMat::TRadekPorMat puvodni = PorMat().Radky()[vybrany];
    // A row of no known group presets no group.
    dialog->cbxSkupina->setItemIndex(PorovnaniMat::SkupinaTypu(puvodni.Typ));
    for (int k = 0; k < PorovnaniMat::PocetNorem; ++k)
        dialog->Pole[k]->setText(puvodni.Oznaceni.value(k));
    if (platform::execDialog(*dialog) == QDialog::Accepted) {
        const PorovnaniMat::TRadekPorMat radek = RadekDialogu(*dialog, puvodni.Typ);
        PorMat().Zmenit(vybrany, radek);
        // The item is updated in place under the same index; only the sort at the end may move it.
        platform::ListItem *polozka = lvPorovnaniMaterialu->item(vybrany);
        const int skupina = PorovnaniMat::SkupinaTypu(radek.Typ);
        polozka->setCaption(radek.Typ);
        polozka->setSubItems(radek.Oznaceni);
        polozka->setStateIndex(skupina);
        polozka->setGroupId(skupina);
    }
    dialog->SkrytZahlavi();
    lvPorovnaniMaterialu->setFocus();
    // Runs after a cancelled dialog too: a list already sorted by column 1 stays put, one sorted
    // by another column goes back to column 1.
    lvPorovnaniMaterialuColumnClick(1);
}

void TListPorovnaniMaterialu::aPorMatSmazatExecute()
{
    const int vybrany = lvPorovnaniMaterialu->itemIndex();
    if (vybrany >= 0) {
        if (Hlaseni.PotvrditSmazani()) {
            // The row leaves the list and the view under one index. The remaining rows keep their
            // order, so no sort is needed.
            PorMat().Smazat(vybrany);
            lvPorovnaniMaterialu->removeItem(lvPorovnaniMaterialu->item(vybrany));
        } else {
            PorMat().OznacitZmenu();
        }
    } else {
        Hlaseni.NeniVybrano();
    }
    lblPorMatPocet->setText(QString::number(lvPorovnaniMaterialu->itemCount()));
}

void TListPorovnaniMaterialu::aPorMatNajitExecute()
{
    const QString titulek = QStringLiteral("Najít");
    QString text;
    // A designation pasted from a spreadsheet's cell or a web page is searched without the blanks,
    // tab and line break around it; what is typed is searched as it stands.
    if (!Hlaseni.VstupniDialog(titulek, QStringLiteral("Zadejte hledaný text"), QStringLiteral("OK"),
            QStringLiteral("Storno"), text,
            [](QLineEdit *Edit) { platform::PastedTextValidator::install(Edit, nullptr); }))
        text.clear();
    // A cancelled dialog ends here too, with its text cleared. Trimming only decides whether there
    // is anything to search for: a typed " 1.4301" keeps its blank and does not find "1.4301",
    // because the lengths differ.
    if (Orezat(text).isEmpty())
        return;
    const int nalezeny = PorMat().Najit(text);
    if (nalezeny < 0) {
        Hlaseni.Dialog(QStringLiteral("Hledaný text nebyl nalezen"), titulek, 0);
        return;
    }
    // The index found in the list can be used for the view because both hold the rows in the same
    // order.
    platform::ListItem *polozka = lvPorovnaniMaterialu->item(nalezeny);
    lvPorovnaniMaterialu->setSelectedItem(polozka);
    lvPorovnaniMaterialu->scrollToItem(polozka);
    lvPorovnaniMaterialu->setFocus();
}

void TListPorovnaniMaterialu::tsPorovnaniMaterialuExit()
{
    if (PorMat().Ulozeno())
        return;
    try {
        // On failure the saved flag stays clear, so the next leaving of the sheet tries to write
        // again.
        UlozitSerazene();
    } catch (const platform::Exception &e) {
        SouborSeznamu::HlasitNeulozeni(QStringLiteral("porovnanimaterialu"), e.message());
    }
}

void TListPorovnaniMaterialu::UlozitSerazene()
{
    // Sorting first makes the file's row order that of column 1, whichever column the user had
    // chosen.
    lvPorovnaniMaterialuColumnClick(1);
    PorMat().Ulozit();
    // Reached only when Ulozit did not throw, so the list never counts as saved after a failed
    // write.
    PorMat().setUlozeno(true);
}

/*
 * Joins a list panel to the shared cutting-speed list of one discipline, to the shared row dialog
 * and to two numeric fields of the page. Adding and editing send texts into FormRychlostiData and
 * store the accepted numbers as fixed-point text through TextRadku. Selecting a row goes the other
 * way: its texts are parsed with convar::FormatCisel and handed to Vyplnit for the page's fields.
 * Panels of the same discipline work on one list object, so none of them owns the rows.
 */
#include "machining/SeznamNaStrance.h"

#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "machining/RychlostiDataF.h"
#include "machining/SeznamRychlosti.h"
#include "platform/Modal.h"
#include "platform/NumberText.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"

#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <utility>

namespace {

// Turning is handled after the switch, so a value outside the enumeration also gets the turning
// position.
hlavni::TPoradiSeznamu PoradiSeznamu(TDisciplina Disciplina)
{
    switch (Disciplina) {
    case odFrezovani:
        return hlavni::TPoradiSeznamu::RychlostiFrezovani;
    case odVrtani:
        return hlavni::TPoradiSeznamu::RychlostiVrtani;
    case odSoustruzeni:
        break;
    }
    return hlavni::TPoradiSeznamu::RychlostiSoustruzeni;
}

// The program's lists are saved at close when they changed; each is registered once.
void RegistrovatUlozeni(TDisciplina Disciplina)
{
    // exchange returns the old flag and sets it in one step: the first milling panel gets false
    // and registers, a second one gets true and leaves. The discipline is the index, so its value
    // has to lie between 0 and 2.
    static bool registrovan[3] = {};
    if (std::exchange(registrovan[Disciplina], true))
        return;
    hlavni::RegistrovatSeznam(nullptr, PoradiSeznamu(Disciplina),
        hlavni::Seznam(SouborRychlosti(Disciplina), SeznamRychlosti(Disciplina)));
}

// Fixed-point text with the decimal places of a row.
QString TextRadku(double Hodnota)
{
    return platform::formatFixed(Hodnota, TFormRychlostiData::DesetinnaMista(), convar::FormatCisel);
}

QList<TSloupecSeznamu> Sloupce(bool PosuvNaZub)
{
    return { { QStringLiteral("Popis"), 180, Qt::AlignLeft },
        { QStringLiteral("Rychlost (m/min)"), 110, Qt::AlignRight },
        { PosuvNaZub ? QStringLiteral("Posuv (mm/z)") : QStringLiteral("Posuv (mm/U)"), 90,
            Qt::AlignRight } };
}

} // namespace

TSeznamNaStrance::TSeznamNaStrance(TDisciplina Disciplina, const TNazvySeznamu &Nazvy, bool PosuvNaZub,
    platform::NumericEdit *Rychlost, platform::NumericEdit *Posuv, int Kontext, QWidget *Rodic)
    : TPanelSeznamu(Nazvy, Sloupce(PosuvNaZub), Kontext, Rodic)
    , FDisciplina(Disciplina)
    , FPosuvNaZub(PosuvNaZub)
    , FRychlost(Rychlost)
    , FPosuv(Posuv)
{
    // Data() looks the list up by FDisciplina, which the initialiser list has set by now.
    RegistrovatUlozeni(Disciplina);
    Sledovat(Data());
}

TSeznamNaStrance::TSeznamNaStrance(TDisciplina Disciplina, const QString &Kod, bool PosuvNaZub,
    platform::NumericEdit *Rychlost, platform::NumericEdit *Posuv, int Kontext, QWidget *Rodic)
    : TSeznamNaStrance(Disciplina,
        { QStringLiteral("lv") + Kod, QStringLiteral("a%1Pridat").arg(Kod),
            QStringLiteral("a%1Upravit").arg(Kod), QStringLiteral("a%1Smazat").arg(Kod) },
        PosuvNaZub, Rychlost, Posuv, Kontext, Rodic)
{ }

TSeznamRychlosti &TSeznamNaStrance::Data() const
{
    return SeznamRychlosti(FDisciplina);
}

int TSeznamNaStrance::PocetRadku() const
{
    return int(Data().Radky().size());
}

std::pair<QString, QStringList> TSeznamNaStrance::Radek(int Index) const
{
    const TRadekRychlosti &r = Data().Radky()[Index];
    return { r.Popis, { r.Rychlost, r.Posuv } };
}

void TSeznamNaStrance::Nacist()
{
    NastavitObrazky();
    Data().NactiSeznam(convar::HlaseniSeznamu);
}

void TSeznamNaStrance::Ulozit()
{
    UlozitZmeny(Data());
}

QString TSeznamNaStrance::TextPole(const platform::NumericEdit *Pole) const
{
    // A page may pass no field for the speed or the feed; the dialog then starts with an empty
    // text.
    if (!Pole)
        return {};
    QString text = Pole->displayText();
    // The dialog's fields take digits and the decimal separator alone, so grouping has to go:
    // "1,234.5" in an English locale becomes "1234.5".
    text.remove(QLocale().groupSeparator());
    return text.trimmed();
}

void TSeznamNaStrance::PridatExecute()
{
    TFormRychlostiData *dialog = FormRychlostiData;
    if (!dialog)
        return;
    dialog->ZobrazitPridani(FPosuvNaZub);
    dialog->edtReznaRychlost->setText(TextPole(FRychlost));
    dialog->edtPosuv->setText(TextPole(FPosuv));
    // Cancel leaves the list untouched; the heading is hidden after either outcome, ready for the
    // next use of the shared dialog.
    if (platform::execDialog(*dialog) == QDialog::Accepted)
        Data().Pridat(
            { dialog->edtPopis->text(), TextRadku(dialog->Rychlost()), TextRadku(dialog->Posuv()) });
    dialog->SkrytZahlavi();
}

void TSeznamNaStrance::UpravitExecute()
{
    TFormRychlostiData *dialog = FormRychlostiData;
    // A negative index means that no row is chosen.
    const int index = VybranyRadek();
    if (index < 0 || !dialog)
        return;
    dialog->ZobrazitUpravu(FPosuvNaZub);
    // The dialog starts from the texts the view shows. After the change the item is looked up
    // again by its index instead of being reached through this pointer.
    const platform::ListItem *polozka = Seznam()->item(index);
    dialog->edtPopis->setText(polozka->caption());
    dialog->edtReznaRychlost->setText(polozka->subItem(0));
    dialog->edtPosuv->setText(polozka->subItem(1));
    if (platform::execDialog(*dialog) == QDialog::Accepted) {
        Data().Zmenit(
            index, { dialog->edtPopis->text(), TextRadku(dialog->Rychlost()), TextRadku(dialog->Posuv()) });
        // The row stays chosen: the page's fields follow it as edited.
        if (platform::ListItem *radek = Seznam()->item(index))
            SelectItem(radek, true);
    }
    dialog->SkrytZahlavi();
}

void TSeznamNaStrance::SmazatExecute()
{
    const int index = VybranyRadek();
    if (index < 0)
        return;
    if (PotvrditSmazani())
        Data().Smazat(index);
    else
        Data().OznacitZmenu();
}

void TSeznamNaStrance::SelectItem(platform::ListItem *Polozka, bool Vybrana)
{
    if (!Polozka)
        return;
    // Pairs a field with the row's text and its number, or with nullopt when the text does not
    // parse. With a decimal comma "0,25" gives 0.25 and "abc" gives nullopt.
    const auto cislo = [](platform::NumericEdit *Pole, const QString &Text) {
        double hodnota = 0;
        const bool plati = platform::tryStringToFloat(Text, hodnota, convar::FormatCisel);
        return TCisloRadku { Pole, Text, plati ? std::optional(hodnota) : std::nullopt };
    };
    // Both conversions are finished before Vyplnit is called, so it can judge the row as a whole
    // instead of filling one field and then failing on the other.
    Vyplnit({ cislo(FRychlost, Polozka->subItem(0)), cislo(FPosuv, Polozka->subItem(1)) }, Vybrana);
}

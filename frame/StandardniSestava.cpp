#include "frame/StandardniSestava.h"

#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/NumberText.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace sestava {

void Zacit(const QString &Modul, const QString &Podlist)
{
    if (!ReportForm)
        return;
    ReportForm->VycistitReport();
    ReportForm->rllblPolozka->setCaption(
        Podlist.isEmpty() ? Modul : Modul + QStringLiteral(" (") + Podlist + QStringLiteral(" )"));
}

void Radek(int N, const QString &Text, const QWidget *Prvek, const QString &Hodnota, const QString &Jednotka)
{
    if (!ReportForm || !ReportForm->rllblText(N))
        return;
    ReportForm->rllblText(N)->setCaption(Text);
    // A row without a control prints its value plainly, whatever the label showed before.
    if (Prvek)
        ReportForm->rllblHodnota(N)->setFontStyle(Prvek->font());
    else
        ReportForm->rllblHodnota(N)->setFontStyle(report::FontStyles());
    ReportForm->rllblHodnota(N)->setCaption(Hodnota);
    ReportForm->rllblHodnota(N)->setCellType(
        JeVolba(Prvek) ? report::CellType::Text : report::CellType::Number);
    ReportForm->rllblJednotka(N)->setCaption(Jednotka);
}

void Radek(int N, const QString &Titulek, const QWidget *Pole, const QString &Jednotka)
{
    Radek(N, Titulek, Pole, TextPole(Pole), Jednotka);
}

void Radek(int N, const QAbstractButton *Tlacitko, const QWidget *Pole, const QString &Jednotka)
{
    Radek(N, Tlacitko ? Tlacitko->text() : QString(), Pole, Jednotka);
}

void Radek(int N, const QLabel *Popisek, const QWidget *Pole, const QString &Jednotka)
{
    Radek(N, Popisek ? Popisek->text() : QString(), Pole, Jednotka);
}

void Radek(int N, const platform::RadioGroup *Volba)
{
    Radek(N, Volba->caption(), Volba, Volba->item(Volba->itemIndex()), QString());
}

void Hodnota(report::Label &Popisek, const QString &Znamenko, const QString &Text)
{
    for (qsizetype n = Text.size(); n > 0; --n) {
        if (Text[n - 1].isDigit() && platform::readDisplayedNumber(Text.left(n), convar::FormatCisel)) {
            Popisek.setValue(Znamenko, Text.left(n), Text.mid(n));
            Popisek.setCellType(report::CellType::Number);
            return;
        }
    }
    Popisek.setCaption(Znamenko + Text);
}

void Radky(const QList<TRadekSestavy> &Radky)
{
    if (!ReportForm)
        return;
    for (const TRadekSestavy &r : Radky) {
        if (!r.Podminka || !ReportForm->rllblText(r.N))
            continue;
        report::Label *hodnota = ReportForm->rllblHodnota(r.N);
        ReportForm->rllblText(r.N)->setCaption(r.Text);
        if (r.Styl == TStylHodnoty::Zadny || (r.Styl == TStylHodnoty::Pole && !r.Zdroj))
            hodnota->setFontStyle(report::FontStyles());
        else if (r.Styl == TStylHodnoty::Pole)
            hodnota->setFontStyle(r.Zdroj->font());
        if (r.Zarovnani)
            hodnota->setAlignment(*r.Zarovnani);
        hodnota->setValue(r.Znamenko, r.Hodnota, r.Pripona);
        hodnota->setCellType(r.Typ);
        if (r.JednotkaJeHodnota)
            Hodnota(*ReportForm->rllblJednotka(r.N), r.ZnamenkoJednotky, r.Jednotka);
        else
            ReportForm->rllblJednotka(r.N)->setCaption(r.Jednotka);
    }
}

void Obrazek(const PictureBox &Obrazek)
{
    if (!ReportForm)
        return;
    if (Obrazek.hasPicture())
        ReportForm->rlimgZaklad->setSvg(Obrazek.svg());
    else
        ReportForm->rlimgZaklad->setImage(Obrazek.render(ReportForm->rlimgZaklad->geometry().size()));
}

void Dokoncit()
{
    if (!ReportForm)
        return;
    ReportForm->Dokoncit(ReportForm->rlrptStandard, ReportForm->rllblInfo);
}

TRadekSestavy TRadekSestavy::ZPole(int N, const QString &Text, const QWidget *Pole, const QString &Jednotka)
{
    return TRadekSestavy(N, Text, TextPole(Pole), TStylHodnoty::Pole, Pole, Jednotka);
}

bool JeVolba(const QWidget *Prvek)
{
    const auto *seznam = qobject_cast<const QComboBox *>(Prvek);
    return (seznam && !seznam->isEditable()) || qobject_cast<const platform::RadioGroup *>(Prvek);
}

QString TextPole(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->displayText();
    if (const auto *cislo = qobject_cast<const platform::NumberLabel *>(Pole))
        return cislo->wholeText();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(Pole))
        return spin->text();
    if (const auto *seznam = qobject_cast<const platform::ComboBox *>(Pole))
        return seznam->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(Pole))
        return combo->currentText();
    if (const auto *edit = qobject_cast<const QLineEdit *>(Pole))
        return edit->text();
    if (const auto *popisek = qobject_cast<const QLabel *>(Pole))
        return popisek->text();
    return {};
}

} // namespace sestava

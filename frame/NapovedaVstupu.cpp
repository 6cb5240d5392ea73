/*
 * Switches one text label between a hint and a stored message. Showing a hint overwrites the label
 * but not FZprava, and hiding the hint writes FZprava back.
 */
#include "frame/NapovedaVstupu.h"

#include "platform/widgets/FieldPalette.h"

#include <QLabel>
#include <QStringList>

namespace {

// The text label of the message-label style: its colour and whether it is bold.
void NastavitPismo(QLabel *Popisek, const QColor &Barva, bool Tucne)
{
    platform::setCaptionColor(Popisek, Barva);
    QFont pismo = Popisek->font();
    pismo.setBold(Tucne);
    Popisek->setFont(pismo);
}

} // namespace

TNapovedaVstupu::TNapovedaVstupu(QLabel *Vyplnit, QLabel *CoVyplnit, TStyl Styl)
    : FVyplnit(Vyplnit)
    , FCoVyplnit(CoVyplnit)
    , FStyl(Styl)
{ }

void TNapovedaVstupu::Zobrazit(const QString &Text) const
{
    FVyplnit->show();
    if (FStyl == TStyl::ZpravovyPopisek)
        NastavitPismo(FCoVyplnit, QColor(0x80, 0x80, 0x80), false);
    FCoVyplnit->setText(Text);
    FCoVyplnit->show();
}

void TNapovedaVstupu::Skryt() const
{
    FVyplnit->hide();
    FCoVyplnit->setText(FZprava);
    if (FStyl == TStyl::ZpravovyPopisek)
        NastavitPismo(FCoVyplnit, QColor(0xFF, 0x00, 0x00), true);
    else
        FCoVyplnit->setVisible(!FZprava.isEmpty());
}

// isHidden reads the heading's own flag, so the choice holds even while the sheet itself is not on
// screen. An empty text with the heading shown clears only FZprava.
void TNapovedaVstupu::Zprava(const QString &Text)
{
    FZprava = Text;
    if (!Text.isEmpty() || FVyplnit->isHidden())
        Skryt();
}

QString TNapovedaVstupu::Text(const QList<QStringList> &Kombinace, const QString &Oddelovac)
{
    QStringList kombinace;
    for (const QStringList &k : Kombinace) {
        QStringList titulky = k;
        // A null QString compares equal to an empty one, so both kinds go: "A", "", "B" joins to
        // "A+B".
        titulky.removeAll(QString());
        kombinace << titulky.join(QLatin1Char('+'));
    }
    return kombinace.join(Oddelovac);
}

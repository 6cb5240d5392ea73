/*
 * Turns a sheet's table of row descriptions into widgets and lets the sheet treat a built row as
 * one unit. VytvoritRadky walks the table, chooses the kind of each control from the prefix of its
 * name, connects it to the shared handlers and places caption, field and unit side by side in one
 * grid row. The structures it returns only point at the widgets, which belong to their Qt parent.
 * The methods of TRadekVeliciny then find out which of the alternative controls a row really has.
 */
#include "frame/RadkyVelicin.h"

#include "frame/KontextNapovedy.h"
#include "frame/Varianty.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include <limits>

// Null when the field is a spin edit or the row has no field, because qobject_cast gives null in
// both cases; test the result before using it.
platform::NumericEdit *TRadekVeliciny::Cislo() const
{
    return qobject_cast<platform::NumericEdit *>(Pole);
}

platform::SpinEdit *TRadekVeliciny::Spin() const
{
    return qobject_cast<platform::SpinEdit *>(Pole);
}

QString TRadekVeliciny::Jednotka() const
{
    if (JednotkaTlacitko)
        return JednotkaTlacitko->text();
    if (JednotkaPopisek)
        return JednotkaPopisek->text();
    return {};
}

// Without a unit both pointers are null and so is the result, which is why VytvoritRadky tests it
// before naming or placing the control.
QWidget *TRadekVeliciny::JednotkaPrvek() const
{
    if (JednotkaTlacitko)
        return JednotkaTlacitko;
    return JednotkaPopisek;
}

QString TRadekVeliciny::Titulek() const
{
    if (Tlacitko)
        return Tlacitko->text();
    if (Popisek)
        return Popisek->text();
    return {};
}

void TRadekVeliciny::Povolit(bool Povolit) const
{
    // The casts give the braced list a single element type, which the loop needs. Controls the row
    // lacks stand in the list as null and are skipped.
    for (QWidget *w :
        { static_cast<QWidget *>(Tlacitko), static_cast<QWidget *>(Popisek), Pole, JednotkaPrvek() }) {
        if (w)
            w->setEnabled(Povolit);
    }
}

namespace {

// Only the prefix "jvse" leads to a spin edit; a field with another name becomes a numeric edit.
QWidget *VytvoritPole(QWidget *Rodic, const QString &Nazev)
{
    if (Nazev.startsWith(QLatin1String("jvse"))) {
        auto *spin = new platform::SpinEdit(Rodic);
        spin->setDecimals(0);
        spin->setGroupSeparatorShown(true);
        spin->setBounds(0, std::numeric_limits<qint32>::max());
        spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return spin;
    }
    auto *cislo = new platform::NumericEdit(Rodic);
    cislo->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
    cislo->setDisplayFormat(QStringLiteral(",0.###"));
    return cislo;
}

} // namespace

QList<TRadekVeliciny> VytvoritRadky(
    QWidget *Rodic, QGridLayout *Mrizka, int PrvniRadek, const QList<TPopisRadku> &Radky, int Kontext)
{
    QList<TRadekVeliciny> vysledek;
    int radek = PrvniRadek;
    for (const TPopisRadku &popis : Radky) {
        TRadekVeliciny r;
        QWidget *titulek = nullptr;
        if (QLatin1String(popis.Tlacitko).startsWith(QLatin1String("lbl"))) {
            r.Popisek = new QLabel(QString::fromUtf8(popis.Titulek), Rodic);
            r.Popisek->setContentsMargins(6, 0, 0, 0);
            titulek = r.Popisek;
        } else {
            r.Tlacitko = new platform::ResultButton(QString::fromUtf8(popis.Titulek), Rodic);
            r.Tlacitko->setMinimumWidth(130);
            hlavni::SvazatVysledek(r.Tlacitko);
            titulek = r.Tlacitko;
        }
        titulek->setObjectName(QLatin1String(popis.Tlacitko));
        platform::setTag(titulek, -1);

        r.Pole = VytvoritPole(Rodic, QLatin1String(popis.Pole));
        r.Pole->setObjectName(QLatin1String(popis.Pole));
        if (popis.Nula == TNula::JeHodnota)
            varianty::PovolitNulu(r.Pole);
        r.Pole->setMinimumWidth(120);
        hlavni::SvazatFokus(r.Pole);

        const QString jednotka = QLatin1String(popis.JednotkaNazev ? popis.JednotkaNazev : "");
        if (jednotka.startsWith(QLatin1String("sb"))) {
            r.JednotkaTlacitko = new QToolButton(Rodic);
            r.JednotkaTlacitko->setText(QString::fromUtf8(popis.Jednotka));
            r.JednotkaTlacitko->setAutoRaise(true);
            r.JednotkaTlacitko->setFocusPolicy(Qt::NoFocus);
            // A conversion needs a numeric field, so the button of a spin edit row only shows its
            // unit. Cislo() reads r.Pole, so the field has to be built before the unit.
            if (popis.Konverze && r.Cislo())
                hlavni::SvazatJednotku(r.JednotkaTlacitko, r.Cislo(), *popis.Konverze);
        } else if (jednotka.startsWith(QLatin1String("lbl"))) {
            r.JednotkaPopisek = new QLabel(QString::fromUtf8(popis.Jednotka), Rodic);
            r.JednotkaPopisek->setContentsMargins(4, 0, 0, 0);
        }
        if (QWidget *prvek = r.JednotkaPrvek())
            prvek->setObjectName(jednotka);

        Mrizka->addWidget(titulek, radek, 0);
        Mrizka->addWidget(r.Pole, radek, 1);
        if (QWidget *prvek = r.JednotkaPrvek())
            Mrizka->addWidget(prvek, radek, 2, Qt::AlignLeft | Qt::AlignVCenter);
        for (QWidget *w : { titulek, r.Pole, r.JednotkaPrvek() })
            napoveda::NastavitKontext(w, Kontext);
        // Entry i of the result stands in grid row PrvniRadek + i: three descriptions with
        // PrvniRadek 2 fill rows 2, 3 and 4.
        vysledek.append(r);
        ++radek;
    }
    return vysledek;
}

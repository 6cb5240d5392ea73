// The handlers of the indexable-insert sheet: opening, the change of a position, the code
// picker of position 7 and the decoding.
#include "tables/indexable_inserts/BritoveDestickyL.h"

#include "frame/DataModul.h"
#include "frame/convar.h"
#include "platform/Modal.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "tables/BritoveDesticky7F.h"
#include "tables/Prehledy.h"
#include "tables/indexable_inserts/BritDesticky.h"

#include <QLabel>
#include <QLineEdit>

using BritDesticky::Desticky;
using Prehledy::BritoveDesticky;

namespace {

void Vyprazdnit(std::initializer_list<QLabel *> Popisky)
{
    for (QLabel *popisek : Popisky)
        popisek->clear();
}

// A length as the sheet shows it: the decimals of the settings and " mm".
QString Milimetry(double Hodnota)
{
    return platform::formatFixed(Hodnota, convar::DesetinnychMist, convar::FormatCisel)
        + QStringLiteral(" mm");
}

} // namespace

void TListBritoveDesticky::aBritoveDestickyExecute(QObject *)
{
    ZapnoutPrikaz("aBritoveDesticky", "E09");
    activate();
}

void TListBritoveDesticky::cbeBd1Change()
{
    BritoveDesticky.SpravnyVysledek = false;
    Vyprazdnit({ lblBdZnak1, lblBdZnak1Uhel, lblBdZnak1Popis, lblBdZnak1Skupina, imgBdZnak1 });
    // The shape gives the inscribed circle of the size of position 5, and so the tolerances.
    cbeBd5IsoChange();
}

void TListBritoveDesticky::cbeBd2Change()
{
    BritoveDesticky.SpravnyVysledek = false;
    Vyprazdnit({ lblBdZnak2, lblBdZnak2Popis, imgBdZnak2 });
}

void TListBritoveDesticky::cbeBd3Change()
{
    BritoveDesticky.SpravnyVysledek = false;
    Vyprazdnit({ lblBdZnak3, lblBdZnak3Kruznice, lblBdZnak3Tloustka, lblBdZnak3RozmerM });
}

void TListBritoveDesticky::cbeBd4Change()
{
    BritoveDesticky.SpravnyVysledek = false;
    Vyprazdnit({ lblBdZnak4, lblBdZnak4Popis, imgBdZnak4 });
}

void TListBritoveDesticky::cbeBd5IsoChange()
{
    BritoveDesticky.SpravnyVysledek = false;
    Vyprazdnit({ lblBdZnak5, lblBdZnak5Popis, lblZnak5Kruznice });
    cbeBd3Change();
}

void TListBritoveDesticky::cbeBd6IsoChange()
{
    BritoveDesticky.SpravnyVysledek = false;
    Vyprazdnit({ lblBdZnak6, lblBdZnak6Popis });
}

void TListBritoveDesticky::edtBd7IsoChange()
{
    BritoveDesticky.SpravnyVysledek = false;
    Vyprazdnit({ lblBdZnak7, lblBdZnak7Popis, lblBdZnak7UhNastaveni, lblBdZnak7UhFazetky });
}

void TListBritoveDesticky::cbeBd8Change()
{
    BritoveDesticky.SpravnyVysledek = false;
    Vyprazdnit({ lblBdZnak8, lblBdZnak8Popis, imgBdZnak8 });
}

void TListBritoveDesticky::cbeBd9Change()
{
    BritoveDesticky.SpravnyVysledek = false;
    Vyprazdnit({ lblBdZnak9, lblBdZnak9Popis, imgBdZnak9 });
}

void TListBritoveDesticky::pgBritoveDestickyChange()
{
    cbeBd5IsoChange();
    cbeBd6IsoChange();
    edtBd7IsoChange();
}

void TListBritoveDesticky::sbBd7IsoClick()
{
    if (!FormBritoveDesticky7)
        return;
    const int vysledek = platform::execDialog(*FormBritoveDesticky7);
    FormBritoveDesticky7->FormClose(vysledek);
    if (vysledek == QDialog::Accepted)
        edtBd7Iso->setText(FormBritoveDesticky7->sKod7);
}

void TListBritoveDesticky::btnBdVyznamClick()
{
    BritoveDesticky.SpravnyVysledek = true;
    const bool iso = pgBritoveDesticky->activePageIndex() == BritDesticky::znIso;

    QChar tvar;
    if (const int i = cbeBd1->itemIndex(); i >= 0) {
        QString znak, uhel, popis, skupina;
        Desticky.VyberTvaru(znak, uhel, popis, skupina, i);
        lblBdZnak1->setText(znak);
        lblBdZnak1Uhel->setText(uhel);
        lblBdZnak1Popis->setText(popis);
        lblBdZnak1Skupina->setText(skupina);
        UkazatObrazek(imgBdZnak1, dm ? dm->ilBd1 : nullptr, i);
        if (!znak.isEmpty())
            tvar = znak[0];
    }
    if (const int i = cbeBd2->itemIndex(); i >= 0) {
        QString znak, uhel;
        Desticky.VyberUhluHrbetu(znak, uhel, i);
        lblBdZnak2->setText(znak);
        lblBdZnak2Popis->setText(uhel);
        UkazatObrazek(imgBdZnak2, dm ? dm->ilBd2 : nullptr, i);
    }

    double prumer = 0;
    if (iso && cbeBd5Iso->itemIndex() >= 0)
        prumer = Desticky.VyberVepsaneKruznice(BritDesticky::znIso, tvar, cbeBd5Iso->text().toInt());
    else if (!iso && cbeBd5Ansi->itemIndex() >= 0)
        prumer = Desticky.VyberVepsaneKruznice(BritDesticky::znAnsi, tvar, cbeBd5Ansi->text().toInt());

    if (cbeBd3->itemIndex() >= 0) {
        double d = 0, s = 0, m = 0;
        Desticky.VyberTolerance(cbeBd3->text().at(0), d, s, m, tvar, prumer);
        lblBdZnak3->setText(cbeBd3->text());
        lblBdZnak3Tloustka->setText(Milimetry(s));
        lblBdZnak3Kruznice->setText(prumer != 0 ? Milimetry(d) : QStringLiteral("x"));
        lblBdZnak3RozmerM->setText(prumer != 0 ? Milimetry(m) : QStringLiteral("x"));
    }
    if (const int i = cbeBd4->itemIndex(); i >= 0) {
        QString znak, popis;
        Desticky.VyberProvedeni(znak, popis, i);
        lblBdZnak4->setText(znak);
        lblBdZnak4Popis->setText(popis);
        UkazatObrazek(imgBdZnak4, dm ? dm->ilBd4 : nullptr, i);
    }

    if (prumer != 0) {
        if (iso && cbeBd5Iso->itemIndex() >= 0) {
            lblBdZnak5->setText(cbeBd5Iso->text());
            lblBdZnak5Popis->setText(
                Milimetry(platform::stringToFloat(cbeBd5Iso->text(), convar::FormatCisel)));
            lblZnak5Kruznice->setText(Milimetry(prumer));
        } else if (!iso && cbeBd5Ansi->itemIndex() >= 0) {
            lblBdZnak5->setText(cbeBd5Ansi->text());
            lblZnak5Kruznice->setText(Milimetry(prumer));
        }
    } else {
        lblBdZnak5->setText(QStringLiteral("?"));
        lblBdZnak5Popis->setText(QStringLiteral("x"));
        lblZnak5Kruznice->setText(QStringLiteral("x"));
    }

    const platform::ComboBox *tloustka = iso ? cbeBd6Iso : cbeBd6Ansi;
    if (tloustka->itemIndex() >= 0) {
        double t = 0;
        lblBdZnak6->setText(tloustka->text());
        Desticky.VyberTloustky(iso ? BritDesticky::znIso : BritDesticky::znAnsi, tloustka->text(), t);
        lblBdZnak6Popis->setText(Milimetry(t));
    }

    if (iso && !edtBd7Iso->text().isEmpty()) {
        const QString kod = edtBd7Iso->text();
        lblBdZnak7->setText(kod);
        if (FormBritoveDesticky7 && FormBritoveDesticky7->bRadius) {
            double r = 0;
            Desticky.VyberRadiusu(BritDesticky::znIso, kod, r);
            lblBdZnak7Popis->setText(Milimetry(r));
        } else {
            QString nastaveni, fazetka;
            Desticky.VyberUhluNastaveni(kod.at(0), nastaveni);
            Desticky.VyberUhluFazetky(kod.size() > 1 ? kod.at(1) : QChar(), fazetka);
            lblBdZnak7UhNastaveni->setText(nastaveni);
            lblBdZnak7UhFazetky->setText(fazetka);
        }
    } else if (!iso && cbeBd7Ansi->itemIndex() >= 0) {
        double r = 0;
        lblBdZnak7->setText(cbeBd7Ansi->text());
        Desticky.VyberRadiusu(BritDesticky::znAnsi, cbeBd7Ansi->text(), r);
        lblBdZnak7Popis->setText(Milimetry(r));
    }

    if (const int i = cbeBd8->itemIndex(); i >= 0) {
        QString znak, popis;
        Desticky.VyberRezneHrany(znak, popis, i);
        lblBdZnak8->setText(znak);
        lblBdZnak8Popis->setText(popis);
        UkazatObrazek(imgBdZnak8, dm ? dm->ilBd8 : nullptr, i);
    }
    if (const int i = cbeBd9->itemIndex(); i >= 0) {
        QString znak, popis;
        Desticky.VyberSmeruPosuvu(znak, popis, i);
        lblBdZnak9->setText(znak);
        lblBdZnak9Popis->setText(popis);
        UkazatObrazek(imgBdZnak9, dm ? dm->ilBd9 : nullptr, i);
    }
}

QString TListBritoveDesticky::Kod() const
{
    const bool iso = pgBritoveDesticky->activePageIndex() == BritDesticky::znIso;
    QString kod;
    for (const platform::ComboBox *vyber : { cbeBd1, cbeBd2, cbeBd3, cbeBd4 })
        kod += vyber->text();
    if (iso)
        kod += cbeBd5Iso->text() + cbeBd6Iso->text() + edtBd7Iso->text();
    else
        kod += cbeBd5Ansi->text() + cbeBd6Ansi->text() + cbeBd7Ansi->text();
    for (const platform::ComboBox *vyber : { cbeBd8, cbeBd9 })
        kod += vyber->text();
    return kod;
}

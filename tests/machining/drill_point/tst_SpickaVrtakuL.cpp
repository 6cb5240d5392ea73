#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/drill_point/SpickaVrtakuL.h"
#include "platform/report/Report.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using V = TVelicinaSV;
using L = TListSpickaVrtaku;
using Obrabeni::StrankaSpickaVrtaku;
using platform::FontStyle;
using platform::FontStyleFlag;

namespace {

using THodnoty = QList<std::pair<V, double>>;
const QList<V> Vsechny = { V::Prumer, V::Uhel, V::Spicka };
constexpr convar::TColor Spocitana = 0x0080FF80;
// h of D 10 at 118° as the field keeps it, to 15 decimal places.
constexpr double Spicka10 = 3.004303095137801;

} // namespace

Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(V)

// The drill-point page driven as a user does: each quantity from the other two, the drill table
// with its angle label, refresh and recompute option, the row input box and the report.
class tst_SpickaVrtakuL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    void Vyplnit(const THodnoty &hodnoty)
    {
        pripravek::Vyplnit([this](V v) { return FList->Pole(v); }, Vsechny, hodnoty);
    }
    QStringList Radek(int i) const
    {
        const platform::ListItem *r = FList->lvSpickaVrtaku->item(i);
        return r ? QStringList { r->caption(), r->subItem(0) } : QStringList();
    }

private Q_SLOTS:
    void init()
    {
        convar::PrepocetUhlu = true;
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aSpickaVrtaku", "tsSpickaVrtaku");
        QVERIFY(FList);
    }
    void cleanup()
    {
        if (FormObrazek)
            FormObrazek->hide();
        pripravek::Zavrit(FOkno);
        convar::PrepocetUhlu = true;
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    // The page opens on 118° with the table of 212 drills at that angle, in the locale's format
    // with three places.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A10"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        QCOMPARE(FList->Pole(V::Uhel)->value(), 118.0);
        QCOMPARE(FList->lvSpickaVrtaku->itemCount(), 212);
        QCOMPARE(Radek(0), QStringList({ "4", "1,202" }));
        QCOMPARE(Radek(37), QStringList({ "10", "3,004" }));
        QCOMPARE(Radek(51).value(0), QStringLiteral("13,25"));
        QCOMPARE(Radek(211), QStringList({ "118", "35,451" }));
        QCOMPARE(FList->lblSpicVrtUhel->text(), QStringLiteral("118°"));
        QVERIFY(!FList->lblSpicVrtUhel->font().bold());
    }

    // Each quantity from the other two and back; the inputs marked, the result bold.
    void vypocet_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("ocekavano");
        QTest::newRow("point length of D 10 at 118°")
            << V::Spicka << THodnoty { { V::Prumer, 10 }, { V::Uhel, 118 } } << Spicka10;
        QTest::newRow("angle back") << V::Uhel << THodnoty { { V::Prumer, 10 }, { V::Spicka, Spicka10 } }
                                    << 118.00000000000001;
        QTest::newRow("diameter back")
            << V::Prumer << THodnoty { { V::Uhel, 118 }, { V::Spicka, Spicka10 } } << 9.999999999999998;
    }
    void vypocet()
    {
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, ocekavano);
        Vyplnit(hodnoty);
        FList->Tlacitko(vysledek)->click();
        PRESNE(FList->Pole(vysledek)->value(), ocekavano);
        QVERIFY(StrankaSpickaVrtaku.SpravnyVysledek);
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A10"))->SpravnyVysledek());
        QCOMPARE(platform::fontStyle(FList->Pole(vysledek)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(platform::fieldBackground(FList->Pole(vysledek)), platform::toQColor(Spocitana));
        for (const auto &[v, hodnota] : hodnoty)
            QCOMPARE(platform::fieldBackground(FList->Pole(v)), platform::toQColor(pripravek::Vstup));
    }

    // A missing input: the result 0, unmarked, the page not printable, no box.
    void bezVysledku()
    {
        Vyplnit({ { V::Prumer, 10 }, { V::Spicka, 5 } });
        FList->Tlacitko(V::Spicka)->click();
        PRESNE(FList->Pole(V::Spicka)->value(), 0.0);
        QCOMPARE(platform::fontStyle(FList->Pole(V::Spicka)), FontStyle());
        QVERIFY(!StrankaSpickaVrtaku.SpravnyVysledek);
    }

    // A cone has a point only for an angle between 0° and 180°: any other typed angle gives an
    // information box, and the result field shows nothing (not the number it showed before).
    void uhelBezSpicky_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("uhel");
        const QLocale cs(QLocale::Czech, QLocale::Czechia), en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("point length at 200°") << cs << V::Spicka << "200";
        QTest::newRow("point length at 180°") << cs << V::Spicka << "180";
        QTest::newRow("point length at 180,5°") << cs << V::Spicka << "180,5";
        QTest::newRow("point length at 180.5°, decimal point") << en << V::Spicka << "180.5";
        QTest::newRow("diameter at 200°, decimal point") << en << V::Prumer << "200";
    }
    void uhelBezSpicky()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(V, vysledek);
        QFETCH(QString, uhel);
        testsupport::setLocale(jazyk);
        Vyplnit({ { V::Prumer, 10 }, { V::Spicka, 5 } });
        platform::NumericEdit *pole = FList->Pole(V::Uhel);
        QVERIFY(testsupport::showFocused(*FOkno, pole));
        pole->selectAll();
        QTest::keyClicks(pole, uhel);
        pripravek::Odmitnuti([&] { QTest::mouseClick(FList->Tlacitko(vysledek), Qt::LeftButton); },
            FList->Pole(vysledek), QStringLiteral("Úhel špičky musí ležet mezi 0° a 180°."));
        QVERIFY(!StrankaSpickaVrtaku.SpravnyVysledek);
    }

    // A point length too short beside the diameter makes the angle atan(D / 2h) · 2 round to
    // 180°, no cone's: refused as a typed one, and the angle field keeps the press's 0.
    void spocitanyUhelBezSpicky()
    {
        Vyplnit({ { V::Prumer, 1e17 }, { V::Uhel, 118 }, { V::Spicka, 1 } });
        pripravek::Odmitnuti([this] { FList->Tlacitko(V::Uhel)->click(); }, FList->Pole(V::Uhel),
            QStringLiteral("Úhel špičky musí ležet mezi 0° a 180°."), true);
        QVERIFY(!StrankaSpickaVrtaku.SpravnyVysledek);
    }

    void vypocitatelnost_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("angle only") << THodnoty { { V::Uhel, 118 } } << QList<V> {};
        QTest::newRow("diameter and angle")
            << THodnoty { { V::Prumer, 10 }, { V::Uhel, 118 } } << QList<V> { V::Spicka };
        QTest::newRow("all three") << THodnoty { { V::Prumer, 10 }, { V::Uhel, 118 }, { V::Spicka, 3 } }
                                   << Vsechny;
    }
    void vypocitatelnost()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(hodnoty);
        for (V v : Vsechny)
            QVERIFY2(FList->Tlacitko(v)->isUnderlined() == podtrzene.contains(v),
                qPrintable(FList->Tlacitko(v)->objectName()));
    }

    // The table and its label follow the angle as the field holds it, typed or computed, without
    // the field being left: with the option on the next press finds them refilled; with it off
    // the label turns bold while the field holds another angle, and the table stays until the
    // refresh. An angle without a point fills the table with "-" (and the press refuses it). The
    // lengths of a computed angle of 90° are half the diameters.
    void tabulka_data()
    {
        QTest::addColumn<bool>("prepocet");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("stisk");
        QTest::addColumn<bool>("obnovit");
        QTest::addColumn<QString>("popisek");
        QTest::addColumn<bool>("tucne");
        QTest::addColumn<QStringList>("delky"); // of the first and the last drill
        QTest::addColumn<bool>("odmitnuti");
        const QStringList u118 = { "1,202", "35,451" };
        const QStringList u120 = { "1,155", "34,064" };
        const QStringList zadna = { "-", "-" };
        const THodnoty u120D10 = { { V::Prumer, 10 }, { V::Uhel, 120 } };
        QTest::newRow("recompute on, 120 typed, length pressed")
            << true << u120D10 << V::Spicka << false << "120°" << false << u120 << false;
        QTest::newRow("recompute off, 120 typed, length pressed")
            << false << u120D10 << V::Spicka << false << "118°" << true << u118 << false;
        QTest::newRow("recompute off, refresh")
            << false << u120D10 << V::Spicka << true << "120°" << false << u120 << false;
        QTest::newRow("recompute off, 118 typed again")
            << false << THodnoty { { V::Prumer, 10 }, { V::Uhel, 118 } } << V::Spicka << false << "118°"
            << false << u118 << false;
        QTest::newRow("angle 180") << true << THodnoty { { V::Prumer, 10 }, { V::Uhel, 180 } } << V::Spicka
                                   << false << "180°" << false << zadna << true;
        QTest::newRow("angle 0") << false << THodnoty { { V::Uhel, 0 } } << V::Prumer << true << "0°" << false
                                 << zadna << false;
        QTest::newRow("angle computed")
            << true << THodnoty { { V::Prumer, 10 }, { V::Spicka, 5 } } << V::Uhel << false << "90°" << false
            << QStringList { "2,000", "59,000" } << false;
    }
    void tabulka()
    {
        QFETCH(bool, prepocet);
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, stisk);
        QFETCH(bool, obnovit);
        QFETCH(QString, popisek);
        QFETCH(bool, tucne);
        QFETCH(QStringList, delky);
        QFETCH(bool, odmitnuti);
        convar::PrepocetUhlu = prepocet;
        for (const auto &[v, hodnota] : hodnoty) {
            platform::NumericEdit *pole = FList->Pole(v);
            QVERIFY(testsupport::showFocused(*FOkno, pole));
            pole->selectAll();
            QTest::keyClicks(pole, QLocale().toString(hodnota));
        }
        if (odmitnuti)
            testsupport::modals().expectBox();
        QTest::mouseClick(FList->Tlacitko(stisk), Qt::LeftButton);
        if (odmitnuti)
            QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        if (obnovit)
            FList->sbSpicVrtUhelAkt->click();
        QCOMPARE(FList->lblSpicVrtUhel->text(), popisek);
        QCOMPARE(FList->lblSpicVrtUhel->font().bold(), tucne);
        QCOMPARE(FList->lvSpickaVrtaku->itemCount(), 212);
        QCOMPARE(QStringList({ Radek(0).value(1), Radek(211).value(1) }), delky);
    }

    // An angle of 0 has no point: the page still opens, its table full of "-".
    void otevreniBezSpicky()
    {
        pripravek::Zadat(FList->Pole(V::Uhel), 0);
        QVERIFY(pripravek::Otevrit<L>(*FOkno, "aSpickaVrtaku", "tsSpickaVrtaku"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        QCOMPARE(FList->lvSpickaVrtaku->itemCount(), 212);
        QCOMPARE(Radek(0), QStringList({ "4", "-" }));
        QCOMPARE(Radek(211), QStringList({ "118", "-" }));
    }

    // A double click on a row opens the input box with the row's values; what the user writes
    // there changes nothing. Without a selected row nothing opens.
    void dvojklik()
    {
        platform::ListView *lv = FList->lvSpickaVrtaku;
        QVERIFY(testsupport::showFocused(*FOkno, lv));
        platform::ListItem *radek = lv->item(37);
        lv->scrollToItem(radek);
        // A person's double click: its first click selects the row.
        const QPoint bod = lv->visualItemRect(radek).center();
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, bod);
        QString titulek, vyzva, text;
        testsupport::modals().expectDialog([&](QDialog &d) {
            titulek = d.windowTitle();
            vyzva = d.findChild<QLabel *>()->text();
            QLineEdit *edit = d.findChild<QLineEdit *>(QStringLiteral("Edit"));
            text = edit->text();
            edit->setText(QStringLiteral("99"));
            return int(QDialog::Accepted);
        });
        QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, bod);
        testsupport::modals().verifyAllUsed();
        QCOMPARE(titulek, QStringLiteral("Průměr vrtáku (D) 10"));
        QCOMPARE(vyzva, QStringLiteral("Špička vrtáku (h)"));
        QCOMPARE(text, QStringLiteral("3,004"));
        QCOMPARE(Radek(37), QStringList({ "10", "3,004" }));

        lv->setSelectedItem(nullptr);
        FList->lvSpickaVrtakuDblClick();
    }

    // Three rows, the result bold; the picture goes to the picture window.
    void sestava()
    {
        Vyplnit({ { V::Prumer, 10 }, { V::Uhel, 118 } });
        FList->Tlacitko(V::Spicka)->click();
        const TReportForm &r = pripravek::Sestava("A10");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Špička vrtáku (Vrtání )"));
        const QStringList texty = { "Průměr vrtáku", "Úhel vrcholu", "Délka špičky" };
        const QStringList hodnoty = { "10", "118", "3,004" };
        const QStringList jednotky = { "mm", "°", "mm" };
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblHodnota(n)->caption(), hodnoty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
        }
        QCOMPARE(r.rllblHodnota(3)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QVERIFY(r.rllblHodnota(4)->caption().isEmpty());

        if (!FormObrazek)
            FormObrazek = new TFormObrazek();
        QTest::mouseDClick(FList->imgSpickaVrtaky, Qt::LeftButton);
        QVERIFY(FormObrazek->isVisible());
        QCOMPARE(FormObrazek->imgObrazek->svg(), FList->imgSpickaVrtaky->svg());
        QCOMPARE(FormObrazek->imgObrazek->canvasText(), FList->imgSpickaVrtaky->canvasText());
    }
};

PELVANT_TEST(tst_SpickaVrtakuL)
#include "tst_SpickaVrtakuL.moc"

/*
 * Drives the cutting force page inside a real main window, through its fields, buttons, resistance
 * list, hints and report. Each test function, and each row of a data table, gets a new window:
 * init opens it with the page, cleanup closes it and resets the colouring, the current folder and
 * the list's saved flag. A typical test fills inputs with Vyplnit, presses a button, then reads
 * the fields and StrankaReznaSila.SpravnyVysledek, which tells whether there is a result to print.
 * The convar settings and the resistance list outlive the window, so a test that changes them
 * relies on cleanup.
 */
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/OdporyNaStrance.h"
#include "machining/SeznamOdporu.h"
#include "machining/cutting_force/ReznaSila.h"
#include "machining/cutting_force/ReznaSilaL.h"
#include "platform/NumberText.h"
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

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using V = TVelicinaRS;
using L = TListReznaSila;
using Obrabeni::StrankaReznaSila;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;
using report::FontStyles;

namespace {

// The three quantities that can be typed; each one is computed from the other two. The remaining
// forces are left out because they follow from Fz.
const QList<V> Vstupy = { V::Prurez, V::Odpor, V::SilaZ };
using THodnoty = QList<std::pair<V, double>>;

} // namespace

// Test data columns need types known to the meta-type system. The alias is needed too: the comma
// in std::pair<V, double> would split the macro's argument.
Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(QList<V>)
Q_DECLARE_METATYPE(V)

class tst_ReznaSilaL : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, as it lives as long as the test object. A list saved by one
    // test would still lie there for the next, so cleanup removes the file.
    QTemporaryDir FUzivatel;
    std::unique_ptr<TFormHlavni> FOkno;
    // Borrowed from the window in FOkno and set anew by init; it must not be used once cleanup has
    // closed that window.
    L *FList = nullptr;

    platform::NumericEdit *Pole(V v) const { return FList->Pole(v); }
    platform::ResultButton *Tlacitko(V v) const
    {
        // Everything but the cross-section and the resistance falls to the force button, the
        // components included, since they come from Fz.
        switch (v) {
        case V::Prurez:
            return FList->bbRezSilaPrurez;
        case V::Odpor:
            return FList->bbRezSilaOdpor;
        default:
            return FList->bbRezSilaSila;
        }
    }
    void Vyplnit(const THodnoty &Hodnoty)
    {
        // Hodnoty may name fewer than the three inputs: vypocty leaves out the one to be computed.
        pripravek::Vyplnit([this](V v) -> QWidget * { return Pole(v); }, Vstupy, Hodnoty);
    }

private Q_SLOTS:
    void init()
    {
        SeznamOdporu().setUlozeno(true);
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        // Must come before the page is opened, so that the page already works with the temporary
        // data folder.
        convar::SlozkaDat = FUzivatel.path();
        FList = pripravek::Otevrit<L>(*FOkno, "aReznaSila", "tsReznaSila");
        QVERIFY(FList);
    }
    void cleanup()
    {
        // znaceni also runs with 0 and 2, and its last value would otherwise stay for the tests
        // after it.
        convar::Obarvovat = 1;
        pripravek::Zavrit(FOkno);
        // chybejiciSeznam leaves the current folder in an empty directory; without this the next
        // init would open the page with no shipped list to find.
        QDir::setCurrent(testsupport::sourceDataDir());
        QFile::remove(FUzivatel.filePath(QStringLiteral("odpory.xml")));
        SeznamOdporu().setUlozeno(true);
    }

    // The action opens the sheet with the shipped resistance list on the right.
    void list()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A14"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        for (const char *nazev : { "jvceRezSilaSilaXYZ", "sbRezSilaOdpor", "lblRezSilaSilaYJ", "lvReznaSila",
                 "aRezSilaPridat", "imgReznaSila", "lblRezSilaCoVyplnit" })
            QVERIFY2(FList->findChild<QObject *>(QLatin1String(nazev)), nazev);
        // A lower bound and not an exact count, so the shipped list can grow without breaking the
        // test.
        QVERIFY(FList->lvReznaSila->Seznam()->itemCount() >= 20);
        // Fy is only derived, whereas Fz is both an input and a result and has to accept typing.
        QVERIFY(Pole(V::SilaY)->isReadOnly() && !Pole(V::SilaZ)->isReadOnly());
        QCOMPARE(FList->Jednotka(V::Odpor), QStringLiteral("N/mm²"));
    }

    // Each button from the other two quantities, all exact; the approximate forces beside are
    // those of the Fz the field holds, typed or computed (Fy = Fz / 2, Fx = Fz / 4,
    // F = Fz · √(1 + 1/4 + 1/16)).
    void vypocty_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<THodnoty>("ocekavane");
        // Fz = 0.5 · 800 = 400 and F = 400 · √1.3125 = 458.2576.
        QTest::newRow("forces") << V::SilaZ << THodnoty { { V::Prurez, 0.5 }, { V::Odpor, 800 } }
                                << THodnoty { { V::SilaZ, 400.0 }, { V::SilaY, 200.0 }, { V::SilaX, 100.0 },
                                       { V::SilaXYZ, 458.257569495584 } };
        // The area is 400 / 800 = 0.5. The Fy of 200 shows that a typed Fz fills the components as
        // well.
        QTest::newRow("cross-section") << V::Prurez << THodnoty { { V::SilaZ, 400 }, { V::Odpor, 800 } }
                                       << THodnoty { { V::Prurez, 0.5 }, { V::SilaY, 200.0 } };
        QTest::newRow("resistance") << V::Odpor << THodnoty { { V::SilaZ, 400 }, { V::Prurez, 0.5 } }
                                    << THodnoty { { V::Odpor, 800.0 }, { V::SilaXYZ, 458.257569495584 } };
    }
    void vypocty()
    {
        QFETCH(V, vysledek);
        QFETCH(THodnoty, vstupy);
        QFETCH(THodnoty, ocekavane);
        Vyplnit(vstupy);
        // The underline marks a button whose two inputs are filled, so it has to be there before
        // the press.
        QVERIFY(Tlacitko(vysledek)->isUnderlined());
        Tlacitko(vysledek)->click();
        for (const auto &[v, hodnota] : ocekavane)
            PRESNE(Pole(v)->value(), hodnota);
        QVERIFY(StrankaReznaSila.SpravnyVysledek);
    }

    // Marking of a force result: inputs in the input colour, the four forces bold and in the
    // computed colour as text (0), background (1) or not at all (2); printable in every case.
    void znaceni_data()
    {
        QTest::addColumn<int>("obarvovat");
        QTest::newRow("font colour") << 0;
        QTest::newRow("background") << 1;
        QTest::newRow("no colour") << 2;
    }
    void znaceni()
    {
        QFETCH(int, obarvovat);
        convar::Obarvovat = quint8(obarvovat);
        Vyplnit({ { V::Prurez, 0.5 }, { V::Odpor, 800 } });
        FList->bbRezSilaSila->click();
        const QColor spocitane = platform::toQColor(convar::HodnotySpocitane);
        for (V v : { V::SilaZ, V::SilaY, V::SilaX, V::SilaXYZ }) {
            QCOMPARE(platform::fontStyle(Pole(v)), FontStyle(FontStyleFlag::Bold));
            // Comparing two truth values checks both directions: with 2, neither the text nor the
            // background may have the computed colour.
            QCOMPARE(platform::fieldTextColor(Pole(v)) == spocitane, obarvovat == 0);
            QCOMPARE(platform::fieldBackground(Pole(v)) == spocitane, obarvovat == 1);
        }
        for (V v : { V::Prurez, V::Odpor }) {
            QCOMPARE(platform::fieldTextColor(Pole(v)) == platform::toQColor(Vstup), obarvovat == 0);
            QCOMPARE(platform::fieldBackground(Pole(v)) == platform::toQColor(Vstup), obarvovat == 1);
        }
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A14"))->SpravnyVysledek());

        // Typing afterwards: no marks, nothing to print; the components stay those of Fz until
        // Fz is typed over, then they are those of the Fz typed, before any press.
        pripravek::Zadat(Pole(V::Prurez), 0.6);
        QVERIFY(!StrankaReznaSila.SpravnyVysledek);
        // The old force stays 400 and does not follow the new area to 0.6 · 800 = 480, because
        // only a press computes it.
        PRESNE(Pole(V::SilaZ)->value(), 400.0);
        PRESNE(Pole(V::SilaY)->value(), 200.0);
        QCOMPARE(platform::fontStyle(Pole(V::SilaZ)), FontStyle());
        QCOMPARE(platform::fontStyle(Pole(V::SilaY)), FontStyle());
        QCOMPARE(platform::fieldBackground(Pole(V::SilaY)), platform::toQColor(convar::JenProCteni));
        QVERIFY(testsupport::showFocused(*FOkno, Pole(V::SilaZ)));
        // The typed digits replace the selected 400; without the selection they would be added to
        // it.
        Pole(V::SilaZ)->selectAll();
        QTest::keyClicks(Pole(V::SilaZ), QStringLiteral("1000"));
        PRESNE(Pole(V::SilaY)->value(), 500.0);
        PRESNE(Pole(V::SilaX)->value(), 250.0);
        PRESNE(Pole(V::SilaXYZ)->value(), 1145.643923738960);
        QTest::keyClick(Pole(V::SilaZ), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Pole(V::SilaZ), Qt::Key_Backspace);
        // An emptied Fz is not a force of 0, so the components must show no text at all.
        for (V v : { V::SilaY, V::SilaX, V::SilaXYZ })
            QVERIFY(Pole(v)->displayText().isEmpty());
    }

    // One input alone: nothing underlined; a press gives 0 and no result.
    void neuplneVstupy()
    {
        // Fz is no input of its own button, and the resistance is missing. The 7 proves that the
        // press writes 0 and does not just leave the field alone.
        Vyplnit({ { V::Prurez, 0.5 }, { V::SilaZ, 7 } });
        QVERIFY(!FList->bbRezSilaSila->isUnderlined());
        FList->bbRezSilaSila->click();
        PRESNE(Pole(V::SilaZ)->value(), 0.0);
        QVERIFY(!StrankaReznaSila.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Pole(V::Prurez)), FontStyle());
    }

    // An overflow: the model's box, the field 0 and unmarked, nothing to print.
    void preteceni()
    {
        // Half of the largest double is still finite, but its product with 999999 is beyond the
        // range, as it would be with any resistance above 2.
        const double velke = std::numeric_limits<double>::max() / 2;
        Pole(V::Prurez)->setMaxValue(0);
        Vyplnit({ { V::Prurez, 4 }, { V::Odpor, 999999 } });
        Pole(V::Prurez)->setValue(velke);
        // Announced before the press, because the box comes up while click() is still running.
        testsupport::modals().expectBox();
        FList->bbRezSilaSila->click();
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        PRESNE(Pole(V::SilaZ)->value(), 0.0);
        QVERIFY(!StrankaReznaSila.SpravnyVysledek);
    }

    // The hints name the other two buttons.
    void napovedy()
    {
        // The handler is called directly, so the test needs no real pointer movement.
        FList->bbRezSilaPrurezMouseMove();
        QCOMPARE(FList->lblRezSilaCoVyplnit->text(), QStringLiteral("Měrný odpor+Řezné síly"));
        FList->bbRezSilaSilaMouseMove();
        QCOMPARE(FList->lblRezSilaCoVyplnit->text(), QStringLiteral("Průřez třísky+Měrný odpor"));
    }

    // A row of the list fills the resistance and makes the forces computable.
    void vyberOdporu()
    {
        Vyplnit({ { V::Prurez, 0.5 } });
        platform::ListView *seznam = FList->lvReznaSila->Seznam();
        // The index in the view equals the index in Radky(). The second row is taken because a
        // selection stuck at row 0 could pass unnoticed with the first.
        seznam->setSelectedItem(seznam->item(1));
        PRESNE(Pole(V::Odpor)->value(), platform::stringToFloat(SeznamOdporu().Radky()[1].Odpor));
        QVERIFY(FList->bbRezSilaSila->isUnderlined());
    }

    // The report: rows 01 to 07, row 03 the forces' heading without value, rows 05 to 07
    // without "≈" and with "(cca)".
    void sestava()
    {
        Vyplnit({ { V::Prurez, 0.5 }, { V::Odpor, 800 } });
        FList->bbRezSilaSila->click();
        const TReportForm &r = pripravek::Sestava("A14");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Řezná síla"));
        // Report rows count from 1 and these lists from 0, hence n - 1 in the loop. The last value
        // is 458.2576 rounded to three places, written with a decimal comma.
        const QStringList texty = { "Průřez třísky", "Měrný odpor", "Řezné síly", "Z", "Y (cca)", "X (cca)",
            "Celková řezná síla F (cca)" };
        const QStringList hodnoty = { "0,5", "800", "", "400", "200", "100", "458,258" };
        const QStringList jednotky = { "mm²", "N/mm²", "", "N", "N", "N", "N" };
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblHodnota(n)->caption(), hodnoty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
        }
        // The row after the total force must be empty, so nothing follows the seven expected ones.
        QVERIFY(r.rllblText(8)->caption().isEmpty());
        QCOMPARE(r.rllblHodnota(3)->fontStyle(), FontStyles());
        QCOMPARE(r.rllblHodnota(7)->fontStyle(), FontStyles(report::FontStyle::Bold));
    }

    // With no list file anywhere, opening the page shows one box naming lng/odpory.xml.
    void chybejiciSeznam()
    {
        QTemporaryDir prazdna;
        // init has already opened the page with a full list. The second opening finds no file in
        // the current folder, and the test relies on the user's folder having none either.
        QDir::setCurrent(prazdna.path());
        testsupport::modals().expectBox();
        FOkno->SpustitAkci(QStringLiteral("aReznaSila"), FOkno.get());
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENISOUBOR"))
                + QStringLiteral(" lng/odpory.xml"));
        // The box has to use up the pending message, or it would remain after being shown.
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
    }
};

PELVANT_TEST(tst_ReznaSilaL)
#include "tst_ReznaSilaL.moc"

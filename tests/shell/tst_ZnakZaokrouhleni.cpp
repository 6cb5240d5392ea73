/*
 * Drives calculation pages of the main window through their widgets and compares the whole count
 * shown, and whether its sign label is visible, with the expected values of each row. The rows of
 * pocet_data() carry all that is particular to a page as texts and object names, so the single
 * body in pocet() can open the page by its code, type the inputs, press the button and read the
 * two result widgets. The window and the dialog answers are members that the opening call
 * receives, and cleanup() hands the window to pripravek::Zavrit() after each row.
 */
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <utility>

namespace {

using zametani::UkazatPodlist;

// Fields by name, each with the text typed into it.
using TVstupy = QList<std::pair<QString, QString>>;

} // namespace

// A count is shown with "≈" only where it is not the computed number: a quotient that comes out
// whole in exact decimals carries no sign, however its last binary digit falls (168 / (600 ×
// 0,07) is 3,999999999999999 in doubles), and one that is not whole keeps it; a half goes to the
// even neighbour. Every page that rounds a computed count to whole, through its action, with the
// inputs typed; the expected counts are the quotients worked out in exact decimals.
class tst_ZnakZaokrouhleni : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    zametani::TOdpovedi FOdpovedi;

private Q_SLOTS:
    // Qt Test runs this after each data row, also when a failed check has left pocet() early,
    // which a teardown at the end of pocet() would miss.
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        pripravek::ZpetDoCestiny();
    }

    void pocet_data()
    {
        // Each row must stream its values in the order of these columns, and QFETCH in pocet()
        // finds them by the same names and types.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<TVstupy>("vstupy");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("znak");
        QTest::addColumn<int>("pocet");
        QTest::addColumn<bool>("priblizne");

        // Only vf changes between these rows: the divisor stays 600 × 0.07 = 42, so 168 gives 4
        // and 175 gives 4.1666…, shown as 4 with the sign.
        const auto zubu = [](const char *Nazev, const char *vf, int Pocet, bool Priblizne) {
            QTest::newRow(Nazev) << QStringLiteral("A01")
                                 << TVstupy { { "jvceRezRychFrOtacky", "600" },
                                        { "jvceRezRychFrPosuvZ", "0,07" }, { "jvceRezRychFrPosuvMin", vf } }
                                 << "bbRezRychFrZubu"
                                 << "jvseRezRychFrZubu"
                                 << "lblRezRychFrZubu" << Pocet << Priblizne;
        };
        zubu("A01 teeth 168 / (600 × 0.07) = 4", "168", 4, false);
        zubu("A01 teeth 126 / (600 × 0.07) = 3", "126", 3, false);
        zubu("A01 teeth 175 / (600 × 0.07) = 4.1666…", "175", 4, true);
        // A half goes to the even neighbour, also where the quotient ends a bit below it.
        zubu("A01 teeth 147 / (600 × 0.07) = 3.5", "147", 4, true);
        // This row tells half-to-even from half-up: 105 / 42 = 2.5 goes down to 2, where half-up
        // would give 3. The 3.5 above ends at 4 under either rule.
        zubu("A01 teeth 105 / (600 × 0.07) = 2.5", "105", 2, true);

        // With the other inputs fixed, each unit of Cas gives 1500 × 0.55 / 150 = 5.5 passes: 2
        // makes 11 exactly, 2.1 makes 11.55, rounded up to 12 with the sign.
        const auto zaberu = [](const char *Nazev, const char *Cas, int Pocet, bool Priblizne) {
            QTest::newRow(Nazev) << QStringLiteral("A06")
                                 << TVstupy { { "jvceCasObrSoDelka", "150" },
                                        { "jvceCasObrSoOtacky", "1500" }, { "jvceCasObrSoPosuvOt", "0,55" },
                                        { "jvceCasObrSoCas", Cas } }
                                 << "bbCasObrSoZaberu"
                                 << "jvseCasObrSoZaberu"
                                 << "lblCasObrSoZaberu" << Pocet << Priblizne;
        };
        zaberu("A06 passes 2 × 1500 × 0.55 / 150 = 11", "2", 11, false);
        zaberu("A06 passes 2.1 × 1500 × 0.55 / 150 = 11.55", "2,1", 12, true);

        // z = P × 240 000 × η / (vc × f × k × D)
        const auto vrtaku = [](const char *Nazev, const char *P, const char *D, int Pocet, bool Priblizne) {
            QTest::newRow(Nazev) << QStringLiteral("A15")
                                 << TVstupy { { "jvceVykonVrVykon", P }, { "jvceVykonVrRezna", "60" },
                                        { "jvceVykonVrPosuvOt", "0,07" }, { "jvceVykonVrOdpor", "2000" },
                                        { "jvceVykonVrPrumer", D }, { "jvceVykonVrUcinnost", "0,7" } }
                                 << "bbVykonVrZubu"
                                 << "jvseVykonVrZubu"
                                 << "lblVykonVrZubu" << Pocet << Priblizne;
        };
        // The 168 000 in the row names is 240 000 × 0.7. Here 201 600 / 50 400 = 4; a D of 8
        // raises the divisor to 67 200 and gives 3.
        vrtaku("A15 teeth 1.2 × 168 000 / (60 × 0.07 × 2000 × 6) = 4", "1,2", "6", 4, false);
        vrtaku("A15 teeth 1.2 × 168 000 / (60 × 0.07 × 2000 × 8) = 3", "1,2", "8", 3, false);
        vrtaku("A15 teeth 1.5 × 168 000 / (60 × 0.07 × 2000 × 6) = 5", "1,5", "6", 5, false);
        vrtaku("A15 teeth 1 × 168 000 / (60 × 0.07 × 2000 × 6) = 3.333…", "1", "6", 3, true);

        // The inputs are passed as a list because the count comes either from an angle or from two
        // lengths. The sign is expected off throughout, as each quotient is whole in decimals.
        const auto stran = [](const char *Nazev, const TVstupy &Vstupy, int Pocet) {
            QTest::newRow(Nazev) << QStringLiteral("C07") << Vstupy << "bbPravmnPocetStran"
                                 << "jvsePravmnPocetStran"
                                 << "lblPravmnPocetStran" << Pocet << false;
        };
        stran("C07 sides 360 / (180 - 165.6) = 25", { { "jvcePravmnUhelW", "165,6" } }, 25);
        stran("C07 sides 360 / (180 - 172.8) = 50", { { "jvcePravmnUhelW", "172,8" } }, 50);
        // In doubles 0.3 / 0.1 falls just below 3, and 0.7 / 0.1 just below 7, so a sign decided
        // on the raw quotient would show here.
        stran("C07 sides 0.3 / 0.1 = 3", { { "jvcePravmnObvod", "0,3" }, { "jvcePravmnStrA", "0,1" } }, 3);
        stran("C07 sides 0.7 / 0.1 = 7", { { "jvcePravmnObvod", "0,7" }, { "jvcePravmnStrA", "0,1" } }, 7);
    }
    void pocet()
    {
        QFETCH(QString, kod);
        QFETCH(TVstupy, vstupy);
        QFETCH(QString, tlacitko);
        QFETCH(QString, pole);
        QFETCH(QString, znak);
        QFETCH(int, pocet);
        QFETCH(bool, priblizne);
        platform::TabSheet *list = zametani::Otevrit(FOkno, FOdpovedi, kod);
        QVERIFY(list);
        for (const auto &[nazev, text] : vstupy) {
            auto *vstup = list->findChild<QWidget *>(nazev);
            QVERIFY2(vstup, qPrintable(nazev));
            UkazatPodlist(vstup);
            QVERIFY2(zametani::Napsat(*FOkno, vstup, text), qPrintable(nazev));
        }
        // Dropping what was recorded while the page was opened and filled makes the comparison
        // below speak for the button press alone.
        FOdpovedi.Boxy.clear();
        QVERIFY(zametani::Stisknout(list, tlacitko));
        QCOMPARE(FOdpovedi.Boxy, QStringList());
        auto *vysledek = list->findChild<platform::SpinEdit *>(pole);
        QVERIFY(vysledek);
        QCOMPARE(vysledek->value(), double(pocet));
        auto *priblizne_ = list->findChild<QLabel *>(znak);
        QVERIFY(priblizne_);
        // isVisible() is true only when the ancestors are shown too, so a row that expects the
        // sign also needs its page on screen.
        QCOMPARE(priblizne_->isVisible(), priblizne);
    }
};

PELVANT_TEST(tst_ZnakZaokrouhleni)
#include "tst_ZnakZaokrouhleni.moc"

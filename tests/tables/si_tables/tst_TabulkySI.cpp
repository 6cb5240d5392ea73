/*
 * Drives the pages for the SI prefixes, the SI units and the Greek alphabet inside a real main
 * window and compares their lists and labels with fixed Czech texts. init() makes a new window
 * before each test function and each data row, and cleanup() closes it, so ticks and selections
 * made on a page do not reach the next test. A test opens its page by action and page name, reads
 * the list by column with Sloupec(), then clicks or selects and reads again. Many checks address
 * rows by number, so they depend on the order of the tables as well as on their content.
 */
#include "frame/MoznostiF.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "shell/HlavniF.h"
#include "tables/greek_alphabet/ReckaAbecedaL.h"
#include "tables/si_prefixes/PredponyJednotekL.h"
#include "tables/si_units/JednotkySIL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

// Reads one column from top to bottom, so position i of the result is row i of the list. Column 0
// is the caption and column n is sub-item n − 1; value() gives an empty text for a row with too
// few sub-items. Inside the body the name Sloupec means the column number, not this function.
QStringList Sloupec(const platform::ListView *Seznam, int Sloupec)
{
    QStringList texty;
    for (int i = 0; i < Seznam->itemCount(); ++i)
        texty << (Sloupec == 0 ? Seznam->item(i)->caption() : Seznam->item(i)->subItems().value(Sloupec - 1));
    return texty;
}

} // namespace

// The three SI tables opened through their actions in the real main window, with the Czech
// texts of the language file.
class tst_TabulkySI : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
    }

    void cleanup() { pripravek::Zavrit(FOkno); }

    void prefixes()
    {
        auto *list
            = pripravek::Otevrit<TListPredponyJednotek>(*FOkno, "aPredponyJednotek", "tsPredponyJednotek");
        QVERIFY(list);
        const platform::ListView *seznam = list->lvPredponyJednotek;
        QCOMPARE(seznam->itemCount(), 24);
        // Row 9 fits powers that fall by three from 10^30: 30, 27, 24, 21, 18, 15, 12, 9, 6, 3.
        QCOMPARE(seznam->item(9)->caption(), QStringLiteral("10^3"));
        QCOMPARE(seznam->item(9)->subItems(), QStringList({ "kilo", "k", "1 000" }));
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E01"));
        // Opening again refills rather than appends.
        pripravek::Otevrit(*FOkno, "aPredponyJednotek", "tsPredponyJednotek");
        QCOMPARE(seznam->itemCount(), 24);
    }

    // "Všechny" follows the five groups; the list holds the ticked groups in their order.
    void unitGroups()
    {
        auto *list = pripravek::Otevrit<TListJednotkySI>(*FOkno, "aJednotkySI", "tsJednotkySI");
        QVERIFY(list);
        const platform::ListView *seznam = list->lvJednotkySI;
        // Column 4 holds the group number as text, which sorts like a number while it has one
        // digit. This copy is the reference for the row order after the clicks below.
        const QStringList vsechny = Sloupec(seznam, 4);
        QCOMPARE(vsechny.size(), 42);
        QVERIFY(std::is_sorted(vsechny.begin(), vsechny.end()));
        QCOMPARE(seznam->item(0)->caption(), QStringLiteral("délka"));
        QCOMPARE(seznam->item(0)->subItems().mid(0, 2), QStringList({ "metr", "m" }));

        // click() toggles the box and runs its handlers, as the mouse does. Index 2 is the group
        // numbered 3, whose three units leave 42 − 3 = 39 rows.
        list->Skupiny[2]->click();
        QVERIFY(!list->chkJednotkySiVsechny->isChecked());
        QCOMPARE(seznam->itemCount(), 39);
        QVERIFY(!Sloupec(seznam, 4).contains(QStringLiteral("3")));
        list->Skupiny[2]->click();
        QVERIFY(list->chkJednotkySiVsechny->isChecked());
        QCOMPARE(Sloupec(seznam, 4), vsechny);

        // The box is ticked already, so the click by itself would clear it; the page has to tick
        // it again and keep all 42 rows.
        list->chkJednotkySiVsechny->click();
        QVERIFY(list->chkJednotkySiVsechny->isChecked());
        QCOMPARE(seznam->itemCount(), 42);

        // With two groups off, one click on the cleared box has to bring both back in their
        // places, not at the end of the list.
        list->Skupiny[1]->click();
        list->Skupiny[3]->click();
        list->chkJednotkySiVsechny->click();
        QCOMPARE(Sloupec(seznam, 4), vsechny);

        // All groups are ticked here, so one click each clears them. A group left off above would
        // be turned on instead, and its rows would remain.
        for (QCheckBox *skupina : list->Skupiny)
            skupina->click();
        QCOMPARE(seznam->itemCount(), 0);
        QVERIFY(!list->chkJednotkySiVsechny->isChecked());
    }

    // The electronvolt, dalton and astronomical unit with the values of the SI Brochure's 9th
    // edition, each relation whole in its column.
    void currentValues()
    {
        auto *list = pripravek::Otevrit<TListJednotkySI>(*FOkno, "aJednotkySI", "tsJednotkySI");
        QVERIFY(list);
        const platform::ListView *seznam = list->lvJednotkySI;
        const QStringList vztahy = Sloupec(seznam, 3);
        const QStringList ocekavane = { QStringLiteral("1 eV = 1,602 176 634·10⁻¹⁹ J"),
            QStringLiteral("1 Da = 1,660 539 066 60(50)·10⁻²⁷ kg"),
            QStringLiteral("1 au = 149 597 870 700 m") };
        for (const QString &vztah : ocekavane)
            QVERIFY2(vztahy.contains(vztah), qPrintable(vztahy.join(QLatin1Char('|'))));
        // Columns 2 and 3 come from the same rows, so the position of the relation finds its
        // symbol. The loop above has proved the relation present, so indexOf() cannot give −1.
        QCOMPARE(Sloupec(seznam, 2).at(vztahy.indexOf(ocekavane[2])), QStringLiteral("au"));
        const QFontMetrics pismo(seznam->font());
        for (const QString &vztah : vztahy)
            QVERIFY2(pismo.horizontalAdvance(vztah) < seznam->columnWidth(3), qPrintable(vztah));
    }

    void selectedUnitShowsItsGroup()
    {
        auto *list = pripravek::Otevrit<TListJednotkySI>(*FOkno, "aJednotkySI", "tsJednotkySI");
        platform::ListView *seznam = list->lvJednotkySI;
        const int hodina = int(Sloupec(seznam, 1).indexOf(QStringLiteral("hodina")));
        QVERIFY(hodina >= 0);
        seznam->setSelectedItem(seznam->item(hodina));
        // isVisibleTo() asks whether the label would show if the page did, so the answer does not
        // depend on the window being on the screen.
        QVERIFY(list->lblSkupinaSI->isVisibleTo(list));
        QCOMPARE(list->lblVybranaSkupinaSI->text(), list->Skupiny[3]->text());
        seznam->setSelectedItem(nullptr);
        QVERIFY(!list->lblSkupinaSI->isVisibleTo(list));
        QVERIFY(list->lblVybranaSkupinaSI->text().isEmpty());
    }

    void greekLetters_data()
    {
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("velke");
        QTest::addColumn<QString>("male");
        QTest::addColumn<bool>("poznamkaVelke");
        QTest::addColumn<bool>("poznamkaMale");
        QTest::newRow("alpha: the capital looks Latin") << 0 << "alfa"
                                                        << "Α"
                                                        << "α" << true << false;
        QTest::newRow("gamma: both cases in use") << 2 << "gama"
                                                  << "Γ"
                                                  << "γ" << false << false;
        QTest::newRow("omicron: neither case") << 14 << "omikron"
                                               << "Ο"
                                               << "ο" << true << true;
        // In Unicode the final sigma ς stands between ρ and σ, so counting 17 on from α gives ς,
        // and σ is one further. Rows from 17 on need that extra step, for the capitals too, where
        // the same place is unassigned.
        QTest::newRow("sigma after the gap of the final sigma") << 17 << "sigma"
                                                                << "Σ"
                                                                << "σ" << false << false;
        QTest::newRow("omega") << 23 << "omega"
                               << "Ω"
                               << "ω" << false << false;
    }

    void greekLetters()
    {
        QFETCH(int, radek);
        QFETCH(QString, nazev);
        QFETCH(QString, velke);
        QFETCH(QString, male);
        QFETCH(bool, poznamkaVelke);
        QFETCH(bool, poznamkaMale);
        auto *list = pripravek::Otevrit<TListReckaAbeceda>(*FOkno, "aReckaAbeceda", "tsReckaAbeceda");
        QVERIFY(list);
        platform::ListView *seznam = list->lvReckaAbeceda;
        QCOMPARE(seznam->itemCount(), 24);
        QVERIFY(Sloupec(seznam, 3).filter(QRegularExpression(QStringLiteral(";$"))).size() == 24);
        // The picture follows the row with an offset of 24: row 0 has picture 24, row 23 picture
        // 47.
        QCOMPARE(seznam->item(radek)->imageIndex(), 24 + radek);
        seznam->setSelectedItem(seznam->item(radek));
        QCOMPARE(list->lblReckaAbeceda->text(), nazev);
        QCOMPARE(list->lblReckyVelkyZnak->text(), velke);
        QCOMPARE(list->lblReckyMalyZnak->text(), male);
        QCOMPARE(list->lblReckyZnakVelkyPouziti->isVisibleTo(list), poznamkaVelke);
        QCOMPARE(list->lblReckyZnakMalyPouziti->isVisibleTo(list), poznamkaMale);

        // Confirmed options refill the showing alphabet with its first letter chosen.
        moznosti::Obnovit();
        QCOMPARE(list->lblReckaAbeceda->text(), QStringLiteral("alfa"));

        // Opened again from another page, the alphabet keeps the letter chosen.
        seznam->setSelectedItem(seznam->item(radek));
        pripravek::Otevrit(*FOkno, "aPredponyJednotek", "tsPredponyJednotek");
        pripravek::Otevrit(*FOkno, "aReckaAbeceda", "tsReckaAbeceda");
        // The pointers list and seznam were taken before the page was left, so this also relies on
        // the page and its list view staying the same objects.
        QCOMPARE(seznam->selectedItem(), seznam->item(radek));
        QCOMPARE(list->lblReckaAbeceda->text(), nazev);
        QCOMPARE(list->lblReckyVelkyZnak->text(), velke);
    }
};

PELVANT_TEST(tst_TabulkySI)
#include "tst_TabulkySI.moc"

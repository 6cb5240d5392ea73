/*
 * Checks the tool materials sheet in a real main window: four family pages, each with an inner
 * page control for kinds and designations, then a page of application groups and one of tool
 * steels. The lists are filled when their page is shown, so a test first walks the tabs with
 * Zvolit(), outer page before inner, and only then reads rows. The outer page number of a family
 * is also its index in Rodiny. init() opens the sheet anew for each test function and data row,
 * and leaves its pointer in FList.
 */
#include "frame/JazykXML.h"
#include "frame/KontextNapovedy.h"
#include "frame/convar.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tables/tool_materials/NastrojoveMaterialyL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTabBar>
#include <QTest>

namespace {

// The captions from top to bottom, so comparing the result with a list checks the order and the
// number of rows together.
QStringList Nadpisy(const platform::ListView *Seznam)
{
    QStringList nadpisy;
    for (int i = 0; i < Seznam->itemCount(); ++i)
        nadpisy << Seznam->item(i)->caption();
    return nadpisy;
}

// Chooses a tab as the user does: the page control's change handler runs.
void Zvolit(platform::PageControl *Stranky, int Index)
{
    // A tab bar reports a change only when the index differs, so choosing the tab already current
    // runs no handler. A QCOMPARE that fails here returns from this helper alone: the test is
    // marked as failed, but its caller goes on.
    Stranky->tabBar()->setCurrentIndex(Index);
    QCOMPARE(Stranky->activePageIndex(), Index);
}

} // namespace

// The tool materials sheet opened through its action in the real main window, with the Czech
// texts of the language file.
class tst_NastrojoveMaterialy : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    // Not owned here: init() sets it for each new window, and it is used only until cleanup()
    // closes that window.
    TListNastrojoveMaterialy *FList = nullptr;

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<TListNastrojoveMaterialy>(
            *FOkno, "aNastrojoveMaterialy", "tsNastrojoveMaterialy");
        QVERIFY(FList);
    }

    void cleanup() { pripravek::Zavrit(FOkno); }

    // The page opens on the carbide kinds; nothing else is filled until it is shown.
    void opening()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E10"));
        const platform::ListView *druhy = FList->Rodiny[0].Druhy;
        QCOMPARE(Nadpisy(druhy), QStringList({ "HW", "HF", "HT", "HC" }));
        // The expected text comes from the language file too, so two empty texts would agree; the
        // next check rules that out.
        QCOMPARE(druhy->item(3)->subItems(), QStringList({ JazykXML.Retezec("Polozky", "NmKarbidHC") }));
        QVERIFY(!druhy->item(3)->subItems()[0].isEmpty());
        QCOMPARE(FList->Rodiny[0].Oznaceni->itemCount(), 0);
        QCOMPARE(FList->jvlvNmNastrojoveOceli->itemCount(), 0);
        // The element type is spelled out because druhy points to a const list and the steels list
        // is not const, and a plain braced list cannot deduce one type from both.
        for (const platform::ListView *seznam : std::initializer_list<const platform::ListView *> {
                 druhy, FList->lvNmPouziti, FList->jvlvNmNastrojoveOceli })
            QCOMPARE(napoveda::KontextOf(seznam), 1614);
    }

    // Switching the outer page with "Druhy" shown lists that family's kinds only, each described.
    void kindsOfFamily_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("codes");
        // Family 0 has no row here: its page is current from the start, and opening() checks its
        // kinds.
        QTest::newRow("ceramics") << 1 << QStringList({ "CA", "CM", "CN", "CR", "CC" });
        QTest::newRow("diamond") << 2 << QStringList({ "DP", "DM" });
        QTest::newRow("boron nitride") << 3 << QStringList({ "BL", "BH", "BC" });
    }

    void kindsOfFamily()
    {
        QFETCH(int, family);
        QFETCH(QStringList, codes);
        Zvolit(FList->Stranky(), family);
        const platform::ListView *druhy = FList->Rodiny[family].Druhy;
        QCOMPARE(Nadpisy(druhy), codes);
        for (int i = 0; i < druhy->itemCount(); ++i)
            QVERIFY2(!druhy->item(i)->subItems().value(0).isEmpty(), qPrintable(druhy->item(i)->caption()));
    }

    // The designations, each in its columns; group keys are named through the language file.
    void designations_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("groupKey");
        // An empty text in the columns keeps the place of the group name, which designations()
        // fills in from the group key. The carbide row has neither a key nor an empty cell, so it
        // is compared as it stands.
        QTest::newRow("carbide, ISO code second")
            << 0 << 0 << "HW" << QStringList({ "P01", "750", "1800", "7,2" }) << "";
        QTest::newRow("ceramic") << 1 << 2 << "CM"
                                 << QStringList({ QString::fromUtf8("Al₂O₃ + TiC"),
                                        QString::fromUtf8("Al₂O₃ + 30 % TiC"), "" })
                                 << "NmKeramikaSmesna";
        QTest::newRow("reinforced ceramic")
            << 1 << 3 << "CR"
            << QStringList({ QString::fromUtf8("Al₂O₃ + SiCw"), QString::fromUtf8("Al₂O₃ + 25 % SiC"), "" })
            << "NmKeramikaVyztuzena";
        QTest::newRow("diamond") << 2 << 1 << "DP"
                                 << QStringList({ QString::fromUtf8("PCD 10 µm"), "", "8500", "4,0", "540" })
                                 << "NmDiamantStredni";
        QTest::newRow("boron nitride")
            << 3 << 3 << "BH" << QStringList({ "PCBN 95 %", "", "4500", "3,5", "130" })
            << "NmNitridBoruKovove";
    }

    void designations()
    {
        QFETCH(int, family);
        QFETCH(int, row);
        QFETCH(QString, kind);
        QFETCH(QStringList, columns);
        QFETCH(QString, groupKey);
        Zvolit(FList->Stranky(), family);
        // The inner page is changed after the outer one, so that the designations of the chosen
        // family are shown and filled. Page 0 holds the kinds, page 1 the designations.
        Zvolit(FList->Rodiny[family].Stranky, 1);
        const platform::ListView *seznam = FList->Rodiny[family].Oznaceni;
        QVERIFY(seznam->itemCount() > row);
        QCOMPARE(seznam->item(row)->caption(), kind);
        if (!groupKey.isEmpty()) {
            const QString skupina = JazykXML.Retezec("Polozky", groupKey);
            QVERIFY(!skupina.isEmpty());
            // A null QString equals an empty one, so indexOf() finds the place kept for the group:
            // position 1 for the diamond, 2 for the ceramics. A row with a group key must have
            // such a cell, or the index would be −1; only the first one is replaced.
            columns[columns.indexOf(QString())] = skupina;
        }
        QCOMPARE(seznam->item(row)->subItems(), columns);
    }

    // Every list of every page fills all its columns: each key the library delivers is named in
    // the language file.
    void everyCellFilled()
    {
        QList<const platform::ListView *> seznamy;
        for (int strana = 0; strana < 4; ++strana) {
            Zvolit(FList->Stranky(), strana);
            // Going to page 1 and back to 0 makes two real changes of tab, so both lists get their
            // turn to fill. Choosing 0 alone would change nothing, as the inner control already
            // stands there.
            Zvolit(FList->Rodiny[strana].Stranky, 1);
            Zvolit(FList->Rodiny[strana].Stranky, 0);
            seznamy << FList->Rodiny[strana].Druhy << FList->Rodiny[strana].Oznaceni;
        }
        Zvolit(FList->Stranky(), 4);
        Zvolit(FList->Stranky(), 5);
        seznamy << FList->lvNmPouziti << FList->jvlvNmNastrojoveOceli;
        for (const platform::ListView *seznam : seznamy) {
            // An empty list would pass the loop below without a single check.
            QVERIFY2(seznam->itemCount() > 0, qPrintable(seznam->objectName()));
            for (int i = 0; i < seznam->itemCount(); ++i) {
                const QStringList radek
                    = QStringList(seznam->item(i)->caption()) + seznam->item(i)->subItems();
                // The caption counts as the first column, so a row needs one sub-item fewer than
                // the list has columns. A dash counts as filled; only an empty text fails.
                QCOMPARE(radek.size(), seznam->columnCount());
                QVERIFY2(!radek.contains(QString()),
                    qPrintable(seznam->objectName() + QLatin1Char(' ') + radek.join(QLatin1Char(';'))));
            }
        }
    }

    // Application groups P to H with their pictures 0 to 5.
    void applicationGroups()
    {
        Zvolit(FList->Stranky(), 4);
        const platform::ListView *seznam = FList->lvNmPouziti;
        QCOMPARE(Nadpisy(seznam), QStringList({ "P", "M", "K", "N", "S", "H" }));
        for (int i = 0; i < seznam->itemCount(); ++i) {
            QCOMPARE(seznam->item(i)->imageIndex(), i);
            QVERIFY(!seznam->item(i)->subItems().value(0).isEmpty());
        }
        QCOMPARE(seznam->item(0)->subItems().value(1), QString::fromUtf8("01–50"));
    }

    // Steels of kind 0 show picture 6, of kind 1 picture 7; opening the page again after
    // leaving it on the steels refills and shows them.
    void toolSteels()
    {
        Zvolit(FList->Stranky(), 5);
        platform::ListView *seznam = FList->jvlvNmNastrojoveOceli;
        const QStringList oceli = Nadpisy(seznam);
        QCOMPARE(oceli.size(), 16);
        const int nelegovana = oceli.indexOf(QStringLiteral("19 083"));
        const int legovana = oceli.indexOf(QStringLiteral("19 830"));
        QCOMPARE(seznam->item(nelegovana)->imageIndex(), 6);
        QCOMPARE(seznam->item(legovana)->imageIndex(), 7);
        // Eight sub-items, which with the caption make nine columns; a dash stands where the steel
        // has no value.
        QCOMPARE(seznam->item(legovana)->subItems(),
            QString::fromUtf8("269;–;770–840;600–650;–;1200–1230;540–570;1100–900").split(QLatin1Char(';')));

        pripravek::Otevrit(*FOkno, "aPredponyJednotek", "tsPredponyJednotek");
        // Emptied by hand while another page shows, so the rows compared at the end can only come
        // from a new filling. The steels tab is still the current one on return, so no change of
        // tab can cause it; opening the page has to.
        seznam->clearItems();
        QCOMPARE(pripravek::Otevrit(*FOkno, "aNastrojoveMaterialy", "tsNastrojoveMaterialy"), FList);
        QCOMPARE(FList->Stranky()->activePageIndex(), 5);
        QCOMPARE(Nadpisy(seznam), oceli);
    }
};

PELVANT_TEST(tst_NastrojoveMaterialy)
#include "tst_NastrojoveMaterialy.moc"

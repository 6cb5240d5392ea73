#include "frame/convar.h"
#include "platform/Exception.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tables/ZaznamyTabulky.h"
#include "tables/hardness/TvrdostMaterialuL.h"
#include "tables/hardness/TvrdostiMat.h"
#include "tests/machining/PripravekObrabeni.h"

#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QTest>

namespace {

const QLocale Cesky(QLocale::Czech, QLocale::Czechia);

QStringList Radek(const platform::ListItem *Polozka)
{
    return QStringList { Polozka->caption() } << Polozka->subItems();
}

tabulky::TVolani Export(const QStringList &Zaznamy)
{
    return [Zaznamy](QStringList &Seznam) { Seznam = Zaznamy; };
}

// Fills Seznam as the sheet does, from the given records of table Druh.
void Naplnit(platform::ListView &Seznam, int Druh, const QStringList &Zaznamy)
{
    tabulky::NaplnitSeznam(&Seznam, Export(Zaznamy),
        [Druh](const tabulky::TPoleZaznamu &Pole) { return TvrdostiMat::Radek(Pole, Druh, Cesky); });
}

} // namespace

// The hardness sheet: the cells made of the library's records, the six tables, the sub-page
// switch and the page's opening. The process runs under cs_CZ, so the library writes ",".
class tst_TvrdostMaterialu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }

    void bunka_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("bunka");
        QTest::newRow("zero is no value") << "0"
                                          << "";
        QTest::newRow("zero with decimals is no value") << "0,0"
                                                        << "";
        QTest::newRow("negative zero is no value") << "-0"
                                                   << "";
        QTest::newRow("estimate in parentheses") << "-5"
                                                 << "(5)";
        QTest::newRow("estimate keeps its decimals") << "-5,25"
                                                     << "(5,25)";
        QTest::newRow("estimate without trailing zeros") << "-20,0"
                                                         << "(20)";
        QTest::newRow("positive keeps the library's text") << "100,0"
                                                           << "100,0";
        QTest::newRow("positive integer") << "238"
                                          << "238";
    }
    void bunka()
    {
        QFETCH(QString, pole);
        QFETCH(QString, bunka);
        QCOMPARE(TvrdostiMat::Bunka(pole, Cesky), bunka);
    }

    void neniCislo_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::newRow("empty field") << "";
        QTest::newRow("decimal point under a decimal comma") << "22.2";
        QTest::newRow("text") << "HV";
    }
    void neniCislo()
    {
        QFETCH(QString, pole);
        QVERIFY_THROWS_EXCEPTION(platform::ConversionError, TvrdostiMat::Bunka(pole, Cesky));
    }

    // Field 0 is the caption, the table's further columns the sub-items, extra fields ignored;
    // a short record stops the filling and keeps the rows before it.
    void radky()
    {
        platform::ListView seznam;
        Naplnit(seznam, 5, { "0;81,5", "1200;-93,5;7;x", "1500;92,3" });
        QCOMPARE(seznam.itemCount(), 3);
        QCOMPARE(Radek(seznam.item(0)), (QStringList { "", "81,5" }));
        QCOMPARE(Radek(seznam.item(1)), (QStringList { "1200", "(93,5)" }));

        QVERIFY_THROWS_EXCEPTION(
            tabulky::EChybiPole, Naplnit(seznam, 3, { "600;570;55;78;60;73;88", "700;660" }));
        QCOMPARE(seznam.itemCount(), 1);
        QCOMPARE(seznam.item(0)->subItems().size(), 6);
    }

    // Every table has its columns, and the records of the library fit them.
    void tabulky()
    {
        auto okno = pripravek::Okno();
        QVERIFY(okno);
        auto *list
            = pripravek::Otevrit<TListTvrdostMaterialu>(*okno, "aTvrdostMaterialu", "tsTvrdostMaterialu");
        QVERIFY(list);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("D01"));
        const int sloupce[] = { 11, 13, 13, 7, 13, 2 };
        for (int druh = 0; druh < 6; ++druh) {
            list->Stranky()->setActivePageIndex(druh);
            platform::ListView *seznam = list->Seznam(druh);
            QCOMPARE(seznam->objectName(), QLatin1String(TvrdostiMat::Tabulky[druh].Seznam));
            QCOMPARE(seznam->columnCount(), sloupce[druh]);
            for (int i = 0; i < seznam->itemCount(); ++i)
                QCOMPARE(seznam->item(i)->subItems().size(), sloupce[druh] - 1);
        }
        list->Stranky()->setActivePageIndex(0);
        const platform::ListView *nelegovana = list->Seznam(0);
        QCOMPARE(nelegovana->itemCount(), 97);
        QCOMPARE(Radek(nelegovana->item(34)),
            (QStringList {
                "800", "250", "238", "99,5", "", "22,2", "61,6", "41,7", "70,6", "43,4", "22,2" }));
        QCOMPARE(nelegovana->item(62)->subItems().at(1), QStringLiteral("(456)"));
        QCOMPARE(nelegovana->columnCaption(2), QStringLiteral("HB*"));
        QVERIFY(!list->lblTmZavorky->text().isEmpty());
        pripravek::Zavrit(okno);
    }

    // A table the library has no rows for keeps its headings and says in one line that it is not
    // part of this release; the table with rows says nothing. Tabs are chosen with the mouse.
    void prazdneTabulky_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<bool>("radky");
        QTest::newRow("unalloyed steels") << 0 << true;
        QTest::newRow("quenched and tempered") << 1 << false;
        QTest::newRow("untreated or annealed") << 2 << false;
        QTest::newRow("hardened") << 3 << false;
        QTest::newRow("cold-work steels") << 4 << false;
        QTest::newRow("hardmetals") << 5 << false;
    }
    void prazdneTabulky()
    {
        QFETCH(int, druh);
        QFETCH(bool, radky);
        auto okno = pripravek::Okno();
        QVERIFY(okno);
        auto *list
            = pripravek::Otevrit<TListTvrdostMaterialu>(*okno, "aTvrdostMaterialu", "tsTvrdostMaterialu");
        QVERIFY(list);
        QVERIFY(testsupport::showFocused(*okno));
        QTabBar *zalozky = list->Stranky()->tabBar();
        // From another tab, so that the click changes the page.
        const int jina = druh == 0 ? 1 : 0;
        QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(jina).center());
        QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(druh).center());
        QCOMPARE(list->Stranky()->activePageIndex(), druh);
        const auto *chybi = list->findChild<QLabel *>(QStringLiteral("lblTmChybi%1").arg(druh));
        QVERIFY(chybi);
        QCOMPARE(list->Seznam(druh)->itemCount() > 0, radky);
        QCOMPARE(list->Seznam(druh)->columnCount(), TvrdostiMat::Tabulky[druh].Sloupce.size());
        QCOMPARE(chybi->isVisible(), !radky);
        if (!radky) {
            const QString text = pripravek::Obecne("rsTVRDOSTNENITABULKA");
            QCOMPARE(chybi->text(), text);
            QVERIFY(text.contains(QStringLiteral("ISO 18265")));
        }
        pripravek::Zavrit(okno);
    }

    // Only the table shown is read again: switching back refills it, the other keeps its rows;
    // opening the page refills the sub-page that was active.
    void prepinani()
    {
        auto okno = pripravek::Okno();
        QVERIFY(okno);
        auto *list
            = pripravek::Otevrit<TListTvrdostMaterialu>(*okno, "aTvrdostMaterialu", "tsTvrdostMaterialu");
        QVERIFY(list);
        list->Stranky()->setActivePageIndex(0);
        platform::ListView *nelegovana = list->Seznam(0);
        platform::ListView *zuslechtena = list->Seznam(1);
        list->Stranky()->setActivePageIndex(1);
        zuslechtena->addItem(QStringLiteral("drzi"));
        nelegovana->clearItems();
        list->Stranky()->setActivePageIndex(0);
        QCOMPARE(nelegovana->itemCount(), 97);
        QCOMPARE(zuslechtena->item(zuslechtena->itemCount() - 1)->caption(), QStringLiteral("drzi"));

        nelegovana->clearItems();
        QVERIFY(pripravek::Otevrit(*okno, "aRezneRychlosti", "tsRezneRychlosti"));
        QVERIFY(pripravek::Otevrit(*okno, "aTvrdostMaterialu", "tsTvrdostMaterialu"));
        QCOMPARE(list->Stranky()->activePageIndex(), 0);
        QCOMPARE(nelegovana->itemCount(), 97);
        pripravek::Zavrit(okno);
    }
    // The page has no output: preview informs, print and export refuse.
    void bezVystupu_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("klic");
        QTest::addColumn<int>("ikona");
        QTest::newRow("preview") << "aNahled"
                                 << "rsNENITISK" << platform::mb::IconInformation;
        QTest::newRow("print") << "aTisk"
                               << "rsNENITISK" << platform::mb::IconError;
        QTest::newRow("export") << "aExport"
                                << "rsNENIEXPORT" << platform::mb::IconError;
    }
    void bezVystupu()
    {
        QFETCH(QString, akce);
        QFETCH(QString, klic);
        QFETCH(int, ikona);
        auto okno = pripravek::Okno();
        QVERIFY(okno);
        QVERIFY(pripravek::Otevrit(*okno, "aTvrdostMaterialu", "tsTvrdostMaterialu"));
        testsupport::modals().takeBoxes();
        testsupport::modals().expectBox();
        okno->Akce(akce)->trigger();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Text(QStringLiteral("Obecne"), klic));
        QCOMPARE(boxy[0].style & 0xF0, ikona);
        pripravek::Zavrit(okno);
    }
};

PELVANT_TEST(tst_TvrdostMaterialu)
#include "tst_TvrdostMaterialu.moc"

/*
 * Tests the material comparison on two levels: TPorMat lists built in a test, for comparing,
 * sorting, searching and file handling, and the page in a real main window, which works on the
 * shared list PorMat(). The list's saved flag links the two: a changed list is not read again, and
 * leaving the page or closing the window writes it. Each test therefore starts with the flag set
 * and the user folder removed. Dialog and box answers are queued before the action that needs
 * them, and cleanup() checks that they were used.
 */
#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "shell/HlavniF.h"
#include "tables/PorMatDataF.h"
#include "tables/material_comparison/PorovnaniMat.h"
#include "tables/material_comparison/PorovnaniMaterialuL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using PorovnaniMat::TPorMat;
using PorovnaniMat::TRadekPorMat;

namespace {

// A row of group Typ whose first designations are Prvni, the others "-".
TRadekPorMat Radek(const QString &Typ, const QStringList &Prvni)
{
    // The list is filled up to PocetNorem entries, which is 14. Radek("P", { "b", "2" }) gives
    // "b", "2" and twelve "-".
    TRadekPorMat r { Typ, Prvni };
    while (r.Oznaceni.size() < PorovnaniMat::PocetNorem)
        r.Oznaceni.append(QStringLiteral("-"));
    return r;
}

// Columns count from 1 as in Seradit(), while Oznaceni counts from 0. Column 0 is the group, which
// is not in Oznaceni, so it must not be asked for here.
QStringList Sloupec(const TPorMat &Seznam, int Sloupec)
{
    QStringList texty;
    for (const TRadekPorMat &r : Seznam.Radky())
        texty.append(r.Oznaceni[Sloupec - 1]);
    return texty;
}

// The captions of columns 1 to 14.
QStringList Nadpisy(const platform::ListView *Seznam)
{
    // The loop leaves out column 0, the group, so entry 0 of the result is the caption of column
    // 1.
    QStringList nadpisy;
    for (int k = 1; k < Seznam->columnCount(); ++k)
        nadpisy.append(Seznam->columnCaption(k));
    return nadpisy;
}

// Answers the row dialog: group Skupina (-1: as preset) and the designations Texty from column 1.
std::function<int(QDialog &)> Dialog(int Skupina, const QStringList &Texty, int Vysledek = QDialog::Accepted)
{
    // The arguments are captured by copy because the handler runs later, when the dialog opens,
    // and by then the caller's temporaries are gone. Texty may be shorter than the row: value(k)
    // returns an empty text past its end.
    return [=](QDialog &) {
        if (Skupina >= 0)
            FormPorMatData->cbxSkupina->setItemIndex(Skupina);
        for (int k = 0; k < PorovnaniMat::PocetNorem; ++k)
            FormPorMatData->Pole[k]->setText(Texty.value(k));
        return Vysledek;
    };
}

// Answers the search box with Text.
std::function<int(QDialog &)> Hledat(const QString &Text)
{
    return [=](QDialog &Okno) {
        Okno.findChild<QLineEdit *>(QStringLiteral("Edit"))->setText(Text);
        return int(QDialog::Accepted);
    };
}

} // namespace

// The material comparison: its list file, groups, sort order and search, and its page.
class tst_PorovnaniMaterialu : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves the whole class. init() removes the data folder inside it, so
    // files do not pass from one test to the next.
    QTemporaryDir FSlozka;

    // The path is built on each call because SlozkaDat changes while the tests run, for instance
    // when Okno() sets it.
    QString Uzivatel() const { return convar::SlozkaDat + QStringLiteral("/porovnanimaterialu.xml"); }

    // The main window, the user data folder the test's own.
    std::unique_ptr<TFormHlavni> Okno()
    {
        auto okno = pripravek::Okno();
        // The folder is set after the window has been made, so that whatever the start leaves in
        // SlozkaDat is replaced before the page reads or saves its list.
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        return okno;
    }

private Q_SLOTS:
    void initTestCase()
    {
        pripravek::Start();
        // The row dialog, as the program's start creates it.
        if (!FormPorMatData)
            FormPorMatData = new TFormPorMatData();
    }

    void init()
    {
        QVERIFY(FSlozka.isValid());
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        // With the user's folder gone, a test that writes no file of its own gets the default list
        // from the current folder.
        QDir(convar::SlozkaDat).removeRecursively();
        // Each test reads the program's list afresh.
        PorovnaniMat::PorMat().setUlozeno(true);
    }
    void cleanup()
    {
        // slozky() moves the current folder into the temporary one. It is put back here because
        // cleanup() also runs after a test that failed halfway.
        QDir::setCurrent(testsupport::sourceDataDir());
        // An answer that no dialog or box asked for fails the test here, so a prompt that did not
        // appear cannot go unnoticed.
        testsupport::modals().verifyAllUsed();
        pripravek::ZpetDoCestiny();
    }

    void skupiny_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("skupina");
        // The numbers are also the item positions in the dialog's group box, whose letters read
        // PMKNS. Anything but exactly one of these capitals gives -1; nothing is trimmed or
        // folded, so "P " has no group.
        QTest::newRow("P") << "P" << 0;
        QTest::newRow("M") << "M" << 1;
        QTest::newRow("K") << "K" << 2;
        QTest::newRow("N") << "N" << 3;
        QTest::newRow("S") << "S" << 4;
        QTest::newRow("lower-case p") << "p" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("two letters") << "PK" << -1;
        QTest::newRow("with a blank") << "P " << -1;
    }
    void skupiny()
    {
        QFETCH(QString, typ);
        QFETCH(int, skupina);
        QCOMPARE(PorovnaniMat::SkupinaTypu(typ), skupina);
    }

    void poradi_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("znamenko");
        // The rows fit a comparison by character code with only the ASCII letters folded. "Č" is
        // 268 and "Z" 90, so "Č" comes later; "č" is 269 and is not folded, so it follows "Č".
        QTest::newRow("ASCII letters fold") << "c45"
                                            << "C45" << 0;
        QTest::newRow("shorter first") << "C45"
                                       << "C45E" << -1;
        QTest::newRow("accented after every ASCII letter") << "Č"
                                                           << "Z" << 1;
        QTest::newRow("accented letters do not fold") << "č"
                                                      << "Č" << 1;
        // This row fixes the direction of the fold. "A" is 65, "_" 95 and "a" 97, so "a" comes
        // before "_" only if letters are folded to upper case.
        QTest::newRow("folded letter before underscore") << "a"
                                                         << "_" << -1;
        QTest::newRow("digits before letters") << "1.0503"
                                               << "C45" << -1;
    }
    void poradi()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, znamenko);
        const int vysledek = PorovnaniMat::Porovnat(a, b);
        // Only the sign of the result is fixed, so it is reduced to -1, 0 or 1: a result of 7
        // gives 1 - 0 = 1 and -3 gives 0 - 1 = -1.
        QCOMPARE((vysledek > 0) - (vysledek < 0), znamenko);
        // Swapping the arguments must turn the sign around. A sort needs this to get a consistent
        // order.
        QCOMPARE((PorovnaniMat::Porovnat(b, a) > 0) - (PorovnaniMat::Porovnat(b, a) < 0), -znamenko);
    }

    // Sorting is ascending and stable, and follows the selected row.
    void razeni()
    {
        TPorMat seznam;
        seznam.Pridat(Radek("P", { "b", "2" }));
        seznam.Pridat(Radek("P", { "A", "1" }));
        seznam.Pridat(Radek("P", { "a", "3" }));
        seznam.Pridat(Radek("P", { "Č", "0" }));
        // Row 0 is "b" and ends at index 2, behind "A" and "a". Those two compare equal and keep
        // the order in which they were added, which shows that the sort is stable.
        QCOMPARE(seznam.Seradit(1, 0).Sledovany, 2);
        QCOMPARE(Sloupec(seznam, 1), (QStringList { "A", "a", "b", "Č" }));
        // With no row to follow the result is -1.
        QCOMPARE(seznam.Seradit(2).Sledovany, -1);
        QCOMPARE(Sloupec(seznam, 2), (QStringList { "0", "1", "2", "3" }));
        // Column 0 is the group and sorts nothing: the followed row stays 1 and the order by
        // column 2 remains.
        QCOMPARE(seznam.Seradit(0, 1).Sledovany, 1);
        QCOMPARE(Sloupec(seznam, 2), (QStringList { "0", "1", "2", "3" }));
    }

    // Sorting again after an add, an edit or a delete gives what a whole sort of the same rows
    // gives, followed row included, and moves at most the row that changed; two changed rows
    // are sorted as a whole.
    void razeniPoZmene_data()
    {
        QTest::addColumn<QString>("zmena"); // "pridat", "zmenit", "smazat", "obe" (edit and add)
        // radek is the row to edit or delete, counted in the sorted list, and sledovany the row
        // whose new place the sort reports. presun says whether the changed row has to move.
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sledovany");
        QTest::addColumn<bool>("presun");
        // The rows sorted by column 1: a, c (x), c (y), e, g.
        QTest::newRow("an add goes behind its equals") << "pridat" << -1 << "c" << 2 << true;
        // "A" is added at index 5 and equals "a" at index 0, so it moves to index 1, right behind
        // it. The followed row 4, "g", is pushed to 5.
        QTest::newRow("an add of a folded letter") << "pridat" << -1 << "A" << 4 << true;
        QTest::newRow("an add stays last") << "pridat" << -1 << "z" << 0 << false;
        QTest::newRow("an edit moves forward") << "zmenit" << 4 << "b" << 1 << true;
        // Row 0 turns from "a" into "f" and moves behind "e", giving c, c, e, f, g. The followed
        // "e" slips from 3 to 2.
        QTest::newRow("an edit moves back") << "zmenit" << 0 << "f" << 3 << true;
        // "C" equals both "c" rows after folding, so the row is already in a valid place and must
        // not be moved.
        QTest::newRow("an edit keeps its place among equals") << "zmenit" << 2 << "C" << 1 << false;
        QTest::newRow("the edited row followed") << "zmenit" << 1 << "h" << 1 << true;
        QTest::newRow("a delete moves nothing") << "smazat" << 1 << "" << 3 << false;
        // Two rows are out of place, "f" at 0 and the added "b" at the end. Moving a single row
        // cannot repair that, so a whole sort is expected.
        QTest::newRow("an edit and an add") << "obe" << 0 << "f" << 0 << true;
    }
    void razeniPoZmene()
    {
        QFETCH(QString, zmena);
        QFETCH(int, radek);
        QFETCH(QString, text);
        QFETCH(int, sledovany);
        QFETCH(bool, presun);
        TPorMat seznam;
        for (const TRadekPorMat &r : { Radek("P", { "e", "1" }), Radek("P", { "c", "x" }),
                 Radek("P", { "a", "2" }), Radek("P", { "g", "3" }), Radek("P", { "c", "y" }) })
            seznam.Pridat(r);
        // The short way relies on a list already sorted by the same column, so the list is sorted
        // once before it is changed.
        seznam.Seradit(1);
        // The condition lets both "zmenit" and "obe" through; the latter then also adds a row
        // below.
        if (zmena != QLatin1String("pridat") && zmena != QLatin1String("smazat"))
            seznam.Zmenit(radek, Radek("M", { text, "upraveny" }));
        if (zmena == QLatin1String("pridat"))
            seznam.Pridat(Radek("M", { text, "novy" }));
        if (zmena == QLatin1String("obe"))
            seznam.Pridat(Radek("M", { "b", "novy" }));
        if (zmena == QLatin1String("smazat"))
            seznam.Smazat(radek);
        // The same rows in the same order, never sorted: a whole sort.
        TPorMat cely;
        // cely is the control: it gets the rows in their present order but has not been sorted
        // yet, so its Seradit() has to go through all of them. The check of celkem.Vse confirms
        // that it did.
        for (const TRadekPorMat &r : seznam.Radky())
            cely.Pridat(r);
        const PorovnaniMat::TRazeni razeni = seznam.Seradit(1, sledovany);
        const PorovnaniMat::TRazeni celkem = cely.Seradit(1, sledovany);
        QVERIFY(celkem.Vse);
        // Whole rows are compared, not only the sort column, so equal keys in a different order
        // would fail as well.
        QCOMPARE(seznam.Radky(), cely.Radky());
        QCOMPARE(razeni.Sledovany, celkem.Sledovany);
        QCOMPARE(razeni.Vse, zmena == QLatin1String("obe"));
        // When one row at most is moved, Odkud and Kam are its old and new index; equal values
        // mean that nothing moved.
        if (!razeni.Vse)
            QCOMPARE(razeni.Odkud != razeni.Kam, presun);
        // Nothing stands out of order any more: the next sort moves nothing.
        const PorovnaniMat::TRazeni znovu = seznam.Seradit(1, 0);
        QVERIFY(!znovu.Vse && znovu.Odkud == znovu.Kam && znovu.Sledovany == 0);
    }

    // The whole cell matches, letter case aside; the hit of the highest column wins.
    void hledani()
    {
        TPorMat seznam;
        seznam.Pridat(Radek("P", { "C45E", "x" }));
        seznam.Pridat(Radek("P", { "C45", "y" }));
        // The first cell begins with a blank, and "x" stands in column 9. "x" is also in row 0,
        // but in column 2, so the search has to prefer the later row for its higher column.
        seznam.Pridat(Radek("P", { " C45", "Z", "-", "-", "-", "-", "-", "-", "x" }));
        QCOMPARE(seznam.Najit(QStringLiteral("c45")), 1);
        QCOMPARE(seznam.Najit(QStringLiteral(" c45")), 2);
        QCOMPARE(seznam.Najit(QStringLiteral("x")), 2);
        // "C4" is only the beginning of cells such as "C45", and a part of a cell is no hit.
        QCOMPARE(seznam.Najit(QStringLiteral("C4")), -1);
    }

    // Rows P0, P2 and P3: every row in the numbers' order, a missing element read as empty; the
    // save writes what the rows show, Cyrillic and ";" included, and reads back the same.
    void souborTamAZpet()
    {
        // The elements are out of order and P1 is missing. The numbers decide the order, P0, P2,
        // P3, and the gap makes no empty row, so three rows are expected.
        testsupport::writeFile(Uzivatel(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Polozky>"
            "<P3><Typ>S</Typ><CZ-CSN>c</CZ-CSN></P3>"
            "<P0><Typ>p</Typ><CZ-CSN>a;b</CZ-CSN><RUS-GOST>Ст3сп</RUS-GOST></P0>"
            "<P2><EU-En>C45</EU-En></P2></Polozky>");
        TPorMat seznam;
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QCOMPARE(seznam.Radky().size(), 3);
        QCOMPARE(seznam.Radky()[0].Typ, QStringLiteral("p"));
        QCOMPARE(seznam.Radky()[0].Oznaceni[0], QStringLiteral("a;b"));
        QCOMPARE(seznam.Radky()[0].Oznaceni[10], QStringLiteral("Ст3сп"));
        QCOMPARE(seznam.Radky()[1].Typ, QString());
        QCOMPARE(seznam.Radky()[1].Oznaceni[0], QString());
        QCOMPARE(seznam.Radky()[1].Oznaceni[1], QStringLiteral("C45"));
        QCOMPARE(seznam.Radky()[2].Oznaceni[0], QStringLiteral("c"));
        // A list just read counts as saved; it takes a change to make it unsaved.
        QVERIFY(seznam.Ulozeno());

        seznam.Ulozit();
        const QByteArray soubor = testsupport::readFile(Uzivatel());
        // windows-1250 has no Cyrillic letters, so "Ст3сп" cannot be written as plain bytes. The
        // comparison of the rows read back shows that it survives the save.
        QVERIFY(soubor.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
        QVERIFY(soubor.contains("<CZ-CSN>a;b</CZ-CSN>"));
        // An empty designation may be written in either XML form, since both read back as an empty
        // text.
        QVERIFY(soubor.contains("<CZ-CSN></CZ-CSN>") || soubor.contains("<CZ-CSN/>"));
        // The input had no J-JIS element. The save writes the columns that were missing, too.
        QVERIFY(soubor.contains("<J-JIS>"));
        TPorMat zpet;
        zpet.NactiSeznam(hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QCOMPARE(zpet.Radky(), seznam.Radky());
    }

    // A user's file nested 200000 deep: the list is empty and says why; the first save after
    // an add keeps the file byte for byte beside it and says where.
    void poskozenySoubor()
    {
        // The nesting is far beyond any real list. A reader that called itself once per level
        // without a limit could run out of stack here instead of reporting the file.
        constexpr int hloubka = 200000;
        const QByteArray obsah = "<Polozky><P0><Typ>" + QByteArray("<a>").repeated(hloubka)
            + QByteArray("</a>").repeated(hloubka) + "</Typ></P0></Polozky>";
        testsupport::writeFile(Uzivatel(), obsah);
        TPorMat seznam;
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QCOMPARE(hlaseni,
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsCHYBNYSOUBOR")) + QLatin1Char(' ')
                + Uzivatel());
        QVERIFY(seznam.Radky().isEmpty());

        seznam.Pridat(Radek("M", { "novy" }));
        // The save is expected to show a box, so its answer is queued first; takeBoxes() then
        // hands over what was shown.
        testsupport::modals().expectBox();
        seznam.Ulozit();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsKOPIENECITELNEHO")) + QLatin1Char(' ')
                + Uzivatel() + QStringLiteral(".unreadable"));
        QCOMPARE(testsupport::readFile(Uzivatel() + QStringLiteral(".unreadable")), obsah);
        // The new file under the usual name holds just the added row and can be read again.
        TPorMat zpet;
        zpet.NactiSeznam(hlaseni);
        QCOMPARE(zpet.Radky(), seznam.Radky());
    }

    // The user's copy first, else the bare default name in the current folder; with neither the
    // message names the default and the rows stay; a changed list is not read again.
    void slozky()
    {
        TPorMat seznam;
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QVERIFY(seznam.Radky().size() >= 40);

        // The user's file has a single row, so the count of 1 shows that it was taken instead of
        // the longer default list.
        testsupport::writeFile(Uzivatel(), "<Polozky><P0><Typ>N</Typ></P0></Polozky>");
        seznam.NactiSeznam(hlaseni);
        QCOMPARE(seznam.Radky().size(), 1);

        // Adding a row makes the list unsaved, and NactiSeznam() then leaves it alone: the count
        // is 1 + 1 = 2, where a fresh read would give 1.
        seznam.Pridat(Radek("M", {}));
        seznam.NactiSeznam(hlaseni);
        QCOMPARE(seznam.Radky().size(), 2);

        QFile::remove(Uzivatel());
        QDir::setCurrent(FSlozka.path());
        // The list still counts as changed from the add above. Without setting the flag the read
        // would be skipped and no message about the missing file would come.
        seznam.setUlozeno(true);
        seznam.NactiSeznam(hlaseni);
        QCOMPARE(hlaseni,
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENISOUBOR"))
                + QStringLiteral(" porovnanimaterialu.xml"));
        QCOMPARE(seznam.Radky().size(), 2);
    }

    // The delivered list: whole rows of the five groups, among them C45 in every standard.
    void vychoziSeznam()
    {
        TPorMat seznam;
        QString hlaseni;
        seznam.NactiSeznam(hlaseni);
        QVERIFY(hlaseni.isEmpty());
        QSet<int> skupiny;
        for (const TRadekPorMat &r : seznam.Radky()) {
            // A row with an unknown letter would put -1 into the set and fail the comparison with
            // 0 to 4 below.
            skupiny.insert(PorovnaniMat::SkupinaTypu(r.Typ));
            QCOMPARE(r.Oznaceni.size(), PorovnaniMat::PocetNorem);
            for (const QString &oznaceni : r.Oznaceni)
                QVERIFY2(!oznaceni.isEmpty(), qPrintable(r.Oznaceni.join(QLatin1Char('|'))));
        }
        QCOMPARE(skupiny, (QSet<int> { 0, 1, 2, 3, 4 }));
        // The designations stand in column order, so this also fixes which standard belongs to
        // which column.
        const QStringList c45 = { "12 050", "C45", "1.0503", "C45", "XC45", "C45", "1672", "45", "C45",
            "080M46", "45", "1045", "45", "S45C" };
        QVERIFY(std::any_of(seznam.Radky().cbegin(), seznam.Radky().cend(),
            [&c45](const TRadekPorMat &r) { return r.Typ == QLatin1String("P") && r.Oznaceni == c45; }));
    }
    // Exactly one asterisk, on the sort column, after openings and clicks; the group column
    // sorts nothing.
    void razeniNaStrance()
    {
        auto okno = Okno();
        QVERIFY(okno);
        // The second pass opens the page after column 2 was the sort column and expects the
        // asterisk back on column 1.
        for (int otevreni = 0; otevreni < 2; ++otevreni) {
            auto *list = pripravek::Otevrit<TListPorovnaniMaterialu>(
                *okno, "aPorovnaniMaterialu", "tsPorovnaniMaterialu");
            QVERIFY(list);
            QCOMPARE(convar::PosledniPrikaz, QStringLiteral("D02"));
            QStringList nadpisy = Nadpisy(list->lvPorovnaniMaterialu);
            QCOMPARE(nadpisy[0], QStringLiteral("CZ (ČSN)*"));
            QCOMPARE(nadpisy.join(QString()).count(QLatin1Char('*')), 1);
            // A click on the group column must leave the captions, asterisk included, as they
            // were.
            list->lvPorovnaniMaterialuColumnClick(0);
            QCOMPARE(Nadpisy(list->lvPorovnaniMaterialu), nadpisy);
            list->lvPorovnaniMaterialuColumnClick(2);
            nadpisy = Nadpisy(list->lvPorovnaniMaterialu);
            QCOMPARE(nadpisy[0], QStringLiteral("CZ (ČSN)"));
            QCOMPARE(nadpisy[1], QStringLiteral("EU (En)*"));
            QCOMPARE(nadpisy.join(QString()).count(QLatin1Char('*')), 1);
            QCOMPARE(list->lblPorMatPocet->text(), QString::number(list->lvPorovnaniMaterialu->itemCount()));
            QStringList eu;
            // subItems() starts with column 1, so index 1 is column 2, the one clicked above.
            for (int i = 0; i < list->lvPorovnaniMaterialu->itemCount(); ++i)
                eu.append(list->lvPorovnaniMaterialu->item(i)->subItems().at(1));
            // The order is checked with the list's own comparison. The plain order of QString does
            // not fold letters and could call a correctly sorted column unsorted.
            QVERIFY(std::is_sorted(eu.cbegin(), eu.cend(),
                [](const QString &a, const QString &b) { return PorovnaniMat::Porovnat(a, b) < 0; }));
        }
        QCOMPARE(FormPorMatData->cbxSkupina->count(), 5);
        QString pismena;
        for (int i = 0; i < 5; ++i)
            pismena += FormPorMatData->cbxSkupina->itemText(i).left(1);
        QCOMPARE(pismena, QStringLiteral("PMKNS"));
        pripravek::Zavrit(okno);
    }

    // The page opened before the row dialog existed, as when the program starts on it: the
    // dialog still lists the five groups with the first chosen, and a row typed into it gets the
    // group chosen with the keyboard.
    void skupinyDialogu()
    {
        // The dialog is removed before the window and the page are made, and created again only
        // after the page is open. The pointer is cleared so that code testing it does not see the
        // deleted object.
        delete FormPorMatData;
        FormPorMatData = nullptr;
        auto okno = Okno();
        QVERIFY(okno);
        auto *list = pripravek::Otevrit<TListPorovnaniMaterialu>(
            *okno, "aPorovnaniMaterialu", "tsPorovnaniMaterialu");
        QVERIFY(list);
        // The start makes the dialogs once the main window shows.
        FormPorMatData = new TFormPorMatData();
        QStringList skupiny;
        int vybrana = -2;
        // The handler captures by reference so that it can hand the items and the preset out. This
        // works because trigger() below does not return until the dialog is closed, while the
        // locals still exist.
        testsupport::modals().expectDialog([&](QDialog &Okno) {
            platform::ComboBox *cbx = FormPorMatData->cbxSkupina;
            skupiny = cbx->items();
            vybrana = cbx->itemIndex();
            // Key events need the dialog shown and the box focused. If that fails, the dialog is
            // rejected and no row is added.
            if (!testsupport::showFocused(Okno, cbx))
                return int(QDialog::Rejected);
            // Two steps down from the first group lead over M to K, index 2, which the new row
            // must show as its letter and its group number.
            QTest::keyClick(cbx, Qt::Key_Down);
            QTest::keyClick(cbx, Qt::Key_Down);
            QLineEdit *cz = FormPorMatData->Pole[0];
            cz->setFocus();
            cz->clear();
            QTest::keyClicks(cz, QStringLiteral("GG 25 test"));
            Okno.hide();
            return int(QDialog::Accepted);
        });
        list->aPorMatPridat->trigger();
        QCOMPARE(skupiny.size(), 5);
        QCOMPARE(vybrana, 0);
        QString pismena;
        for (const QString &s : skupiny)
            pismena += s.left(1);
        QCOMPARE(pismena, QStringLiteral("PMKNS"));
        const platform::ListItem *novy = list->lvPorovnaniMaterialu->selectedItem();
        QVERIFY(novy);
        QCOMPARE(novy->subItems().at(0), QStringLiteral("GG 25 test"));
        QCOMPARE(novy->caption(), QStringLiteral("K"));
        QCOMPARE(novy->groupId(), 2);
        pripravek::Zavrit(okno);
    }

    // Adding with empty fields gives fourteen "-"; editing a row of no known group keeps its
    // letter; a "No" to the delete question still counts as a change: leaving the sheet writes
    // the list, sorted by column 1.
    void upravySeUkladajiPriOpusteni()
    {
        // Sorted by column 1 the rows become A1 with group K and Z1 with "p". The lower-case
        // letter belongs to no group, so its row has group number -1.
        testsupport::writeFile(Uzivatel(),
            "<Polozky><P0><Typ>p</Typ><CZ-CSN>Z1</CZ-CSN><EU-En>x;y</EU-En></P0>"
            "<P1><Typ>K</Typ><CZ-CSN>A1</CZ-CSN></P1></Polozky>");
        auto okno = Okno();
        QVERIFY(okno);
        auto *list = pripravek::Otevrit<TListPorovnaniMaterialu>(
            *okno, "aPorovnaniMaterialu", "tsPorovnaniMaterialu");
        QVERIFY(list);
        platform::ListView *lv = list->lvPorovnaniMaterialu;
        QCOMPARE(lv->item(0)->caption(), QStringLiteral("K"));
        QCOMPARE(lv->item(1)->groupId(), -1);

        testsupport::modals().expectDialog(Dialog(2, {}));
        list->aPorMatPridatExecute();
        QCOMPARE(lv->itemCount(), 3);
        // Empty fields turn into "-", which sorts before "A1", so the new row lands at index 0 and
        // pushes the row "p" to index 2.
        const platform::ListItem *novy = lv->item(0);
        QCOMPARE(novy->caption(), QStringLiteral("K"));
        QCOMPARE(novy->subItems(), QStringList(PorovnaniMat::PocetNorem, QStringLiteral("-")));
        QCOMPARE(lv->selectedItem(), novy);
        QVERIFY(!PorovnaniMat::PorMat().Ulozeno());

        lv->setSelectedItem(lv->item(2));
        QCOMPARE(lv->item(2)->caption(), QStringLiteral("p"));
        testsupport::modals().expectDialog([](QDialog &) {
            // The preset must be -1 for a letter without a group. Any other value makes the
            // handler reject, and the check of the edited designation below fails.
            const int preset = FormPorMatData->cbxSkupina->itemIndex();
            FormPorMatData->Pole[1]->setText(QStringLiteral("Ст3сп"));
            return preset == -1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        list->aPorMatUpravitExecute();
        QCOMPARE(lv->item(2)->caption(), QStringLiteral("p"));
        QCOMPARE(lv->item(2)->subItems().at(1), QStringLiteral("Ст3сп"));

        lv->setSelectedItem(lv->item(1));
        testsupport::modals().expectBox(platform::mb::IdNo);
        list->aPorMatSmazatExecute();
        QCOMPARE(lv->itemCount(), 3);

        // The flag is set by hand so that the earlier add and edit no longer count. If the list is
        // written on leaving, the delete answered with "No" is the cause.
        PorovnaniMat::PorMat().setUlozeno(true);
        lv->setSelectedItem(lv->item(0));
        testsupport::modals().expectBox(platform::mb::IdNo);
        list->aPorMatSmazatExecute();
        // The file written by the test has no XML header, so the name of the encoding in it would
        // mean that the list had already been saved.
        QVERIFY(!QFile::exists(Uzivatel()) || !testsupport::readFile(Uzivatel()).contains("windows-1250"));
        // Opening another page leaves this one, and that is the moment the list is written.
        QVERIFY(pripravek::Otevrit(*okno, "aRezneRychlosti", "tsRezneRychlosti"));
        QVERIFY(PorovnaniMat::PorMat().Ulozeno());
        TPorMat zpet;
        QString hlaseni;
        zpet.NactiSeznam(hlaseni);
        QCOMPARE(zpet.Radky().size(), 3);
        QCOMPARE(zpet.Radky()[2].Oznaceni[1], QStringLiteral("Ст3сп"));
        QCOMPARE(zpet.Radky()[2].Typ, QStringLiteral("p"));
        pripravek::Zavrit(okno);
    }

    // A text of blanks does nothing; a hit selects its row; no hit shows the plain box.
    void hledaniNaStrance()
    {
        auto okno = Okno();
        QVERIFY(okno);
        auto *list = pripravek::Otevrit<TListPorovnaniMaterialu>(
            *okno, "aPorovnaniMaterialu", "tsPorovnaniMaterialu");
        QVERIFY(list);
        platform::ListView *lv = list->lvPorovnaniMaterialu;
        // The selection is cleared so that a row selected later must come from the search.
        lv->setSelectedItem(nullptr);
        testsupport::modals().expectDialog(Hledat(QStringLiteral(" \t ")));
        list->aPorMatNajitExecute();
        QCOMPARE(lv->selectedItem(), nullptr);

        testsupport::modals().expectDialog(Hledat(QStringLiteral("s45c")));
        list->aPorMatNajitExecute();
        QVERIFY(lv->selectedItem());
        // The hit is in the last of the 14 columns, index 13, although the text was typed in lower
        // case.
        QCOMPARE(lv->selectedItem()->subItems().at(13), QStringLiteral("S45C"));

        // Boxes recorded earlier are dropped, so the count of 1 below covers this search alone.
        testsupport::modals().takeBoxes();
        testsupport::modals().expectDialog(Hledat(QStringLiteral("C45X")));
        testsupport::modals().expectBox();
        list->aPorMatNajitExecute();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, QStringLiteral("Hledaný text nebyl nalezen"));
        QCOMPARE(boxy[0].title, QStringLiteral("Najít"));
        QCOMPARE(boxy[0].style, 0);
        pripravek::Zavrit(okno);
    }

    // A material number is found with either decimal separator typed, whichever the list writes
    // and whichever the locale: "." and "," alike after a digit, the rest of the cell whole. A
    // designation pasted from a spreadsheet's cell is found without the blanks, tab and line
    // break the cell brings around it.
    void hledaniOddelovace_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("hledany");
        QTest::addColumn<int>("radek"); // -1: not found
        QTest::addColumn<bool>("vlozeny");
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            // The locale's name starts each row name, which keeps the names of the two language
            // passes apart.
            const QByteArray n = jazyk.name().toLatin1();
            // clang-format off
            QTest::addRow("%s: 1,4301 finds 1.4301", n.constData()) << jazyk << "1,4301" << 0 << false;
            QTest::addRow("%s: 1.4301 finds 1.4301", n.constData()) << jazyk << "1.4301" << 0 << false;
            QTest::addRow("%s: 1.0503 finds 1,0503", n.constData()) << jazyk << "1.0503" << 1 << false;
            // The point is exchangeable with the comma only. The cell reads X5CrNi18-10, and a
            // point in place of the hyphen must not match.
            QTest::addRow("%s: a point for a hyphen finds nothing", n.constData()) << jazyk << "x5crni18.10" << -1 << false;
            QTest::addRow("%s: 1,430 not the whole cell", n.constData()) << jazyk << "1,430" << -1 << false;
            QTest::addRow("%s: 1.4301 pasted with CR LF", n.constData()) << jazyk << "1.4301\r\n" << 0 << true;
            QTest::addRow("%s: C45 pasted with a tab", n.constData()) << jazyk << "C45\t" << 1 << true;
            // clang-format on
        }
    }
    void hledaniOddelovace()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, hledany);
        QFETCH(int, radek);
        QFETCH(bool, vlozeny);
        // One number is written with a point, the other with a comma. Neither row has a first
        // designation, so they are equal in the sort column and stay in file order.
        testsupport::writeFile(Uzivatel(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Polozky>"
            "<P0><Typ>M</Typ><EU-En>X5CrNi18-10</EU-En><D-W.-nr.>1.4301</D-W.-nr.></P0>"
            "<P1><Typ>P</Typ><EU-En>C45</EU-En><D-W.-nr.>1,0503</D-W.-nr.></P1></Polozky>");
        auto okno = pripravek::OknoVJazyce(jazyk);
        QVERIFY(okno);
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        auto *list = pripravek::Otevrit<TListPorovnaniMaterialu>(
            *okno, "aPorovnaniMaterialu", "tsPorovnaniMaterialu");
        QVERIFY(list);
        platform::ListView *lv = list->lvPorovnaniMaterialu;
        QCOMPARE(lv->itemCount(), 2);
        lv->setSelectedItem(nullptr);
        testsupport::modals().takeBoxes();
        testsupport::modals().expectDialog([hledany, vlozeny](QDialog &Okno) {
            auto *pole = Okno.findChild<QLineEdit *>(QStringLiteral("Edit"));
            if (!pole)
                return int(QDialog::Rejected);
            pole->clear();
            // Pasting goes through the clipboard because the text may hold a tab or a line break,
            // which typed keys would not put into the field.
            if (vlozeny) {
                QApplication::clipboard()->setText(hledany);
                QTest::keySequence(pole, QKeySequence::Paste);
            } else {
                testsupport::typeKeys(pole, hledany);
            }
            return int(QDialog::Accepted);
        });
        // The box is expected only for a miss. An answer queued for a hit would remain unused and
        // be reported in cleanup().
        if (radek < 0)
            testsupport::modals().expectBox();
        list->aPorMatNajitExecute();
        if (radek < 0) {
            QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
            QCOMPARE(lv->selectedItem(), nullptr);
        } else {
            QVERIFY(lv->selectedItem());
            // Index 2 is column 3, the material number. The expected texts have the list's own
            // separators, so the search must not rewrite the cell it found.
            QCOMPARE(lv->selectedItem()->subItems().at(2),
                radek == 0 ? QStringLiteral("1.4301") : QStringLiteral("1,0503"));
        }
        pripravek::Zavrit(okno);
    }

    // A list that cannot be written shows the error box on leaving and stays unsaved, so the
    // close tries again.
    void ulozeniSeNezdari()
    {
        auto okno = Okno();
        QVERIFY(okno);
        auto *list = pripravek::Otevrit<TListPorovnaniMaterialu>(
            *okno, "aPorovnaniMaterialu", "tsPorovnaniMaterialu");
        QVERIFY(list);
        testsupport::modals().expectDialog(Dialog(0, { "novy" }));
        list->aPorMatPridatExecute();
        // The user data folder's place is taken by a file.
        testsupport::writeFile(convar::SlozkaDat, "x");
        // Only the box shown on leaving the page is to be counted, so earlier ones are cleared
        // first.
        testsupport::modals().takeBoxes();
        testsupport::modals().expectBox();
        QVERIFY(pripravek::Otevrit(*okno, "aRezneRychlosti", "tsRezneRychlosti"));
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        // The message names the list without its extension, followed by a reason in brackets. The
        // reason itself is left open, and only the beginning and the end are compared.
        QVERIFY(boxy[0].text.startsWith(
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNELZEULOZITSOUBOR"))
            + QStringLiteral(": porovnanimaterialu.\r(")));
        QVERIFY(boxy[0].text.endsWith(QStringLiteral(".)")));
        QVERIFY(boxy[0].style & platform::mb::IconError);
        QVERIFY(!PorovnaniMat::PorMat().Ulozeno());
        // The file standing in the folder's place is removed so that the second attempt, made by
        // close(), can create the folder and write the list.
        QFile::remove(convar::SlozkaDat);
        okno->close();
        QVERIFY(testsupport::readFile(Uzivatel()).contains("<CZ-CSN>novy</CZ-CSN>"));
        pripravek::Zavrit(okno);
    }

    // The main window's close writes a changed list, by its rank before the machining lists.
    void ulozeniPriZavreni()
    {
        auto okno = Okno();
        QVERIFY(okno);
        auto *list = pripravek::Otevrit<TListPorovnaniMaterialu>(
            *okno, "aPorovnaniMaterialu", "tsPorovnaniMaterialu");
        QVERIFY(list);
        QStringList poradi;
        for (const hlavni::TSeznam &s : hlavni::Seznamy())
            poradi.append(s.Nazev);
        const qsizetype nase = poradi.indexOf(QStringLiteral("porovnanimaterialu.xml"));
        const qsizetype rychlosti = poradi.indexOf(QStringLiteral("rychlostis.xml"));
        // indexOf() gives -1 for a name that is not found, and -1 would pass the comparison below,
        // so both names are checked first.
        QVERIFY(nase >= 0 && rychlosti >= 0);
        QVERIFY(nase < rychlosti);
        testsupport::modals().expectDialog(Dialog(4, { "novy" }));
        list->aPorMatPridatExecute();
        // Adding a row alone writes nothing; the file appears only with close().
        QVERIFY(!QFile::exists(Uzivatel()));
        okno->close();
        QVERIFY(testsupport::readFile(Uzivatel()).contains("<CZ-CSN>novy</CZ-CSN>"));
        QVERIFY(PorovnaniMat::PorMat().Ulozeno());
        pripravek::Zavrit(okno);
    }
    // The page has no output: preview informs, print and export refuse.
    void bezVystupu_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("klic");
        QTest::addColumn<int>("ikona");
        // Preview and print show the same text and differ in the icon, so the icon has to be part
        // of the data.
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
        auto okno = Okno();
        QVERIFY(okno);
        QVERIFY(pripravek::Otevrit(*okno, "aPorovnaniMaterialu", "tsPorovnaniMaterialu"));
        testsupport::modals().takeBoxes();
        testsupport::modals().expectBox();
        okno->Akce(akce)->trigger();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Text(QStringLiteral("Obecne"), klic));
        // The mask leaves bits 4 to 7 of the style, and they are compared as a whole. An
        // information icon thus cannot pass for an error icon, and bits outside the mask do not
        // matter.
        QCOMPARE(boxy[0].style & 0xF0, ikona);
        pripravek::Zavrit(okno);
    }
};

PELVANT_TEST(tst_PorovnaniMaterialu)
#include "tst_PorovnaniMaterialu.moc"

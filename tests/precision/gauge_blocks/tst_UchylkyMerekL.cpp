/*
 * Works the gauge-block sheet through its own widgets and checks what one calculation leaves
 * behind: four result fields, a validity flag, a list row, a report and exported files. Qt Test
 * runs init and cleanup around every test function and every data row, so each case starts with a
 * newly opened window, and a list count of 1 means that one calculation was added. Spocitat enters
 * the inputs and presses the button; Vysledky and Seznam read the outcome back. The locale and the
 * number format outlive the window, so a test that changes them relies on a reset afterwards.
 */
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/export/TextEncoding.h"
#include "platform/export/Writer.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "precision/ExportSeznamu.h"
#include "precision/Presnost.h"
#include "precision/SeznamVysledku.h"
#include "precision/gauge_blocks/UchylkyMerekL.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/SpreadsheetReader.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserLocale.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using L = TListUchylkyMerek;

// The gauge-block sheet in the real main window, with the decimal comma: millimetre fields with
// the places of DesetinnychMistG (5), micrometre fields with the ordinary places (3).
class tst_UchylkyMerekL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    // Not owned here: init sets it for the window just opened, and it must not be used once
    // cleanup has closed that window.
    L *FList = nullptr;

    // Trida is a position in the class box, not the class name: 0 is K, 1 is class 0 and 3 is
    // class 2.
    void Spocitat(double Delka, int Trida)
    {
        FList->jvceUchylMerDelka->setValue(Delka);
        FList->cbxUchylMerTrida->setCurrentIndex(Trida);
        // The press comes last, because choosing another class invalidates a result. click() runs
        // the handler at once but does not move the focus.
        FList->bbUchylMerUchylky->click();
    }

    // Reads the displayed texts instead of the numbers, so a comparison also covers the separator,
    // the grouping and the decimal places. The expected lists in the data rows must keep this
    // order: deviation in mm and µm, then tolerance in mm and µm.
    QStringList Vysledky() const
    {
        return { FList->jvceUchylMerUchylka->displayText(), FList->jvceUchylMerUchylkaM->displayText(),
            FList->jvceUchylMerTolerance->displayText(), FList->jvceUchylMerToleranceM->displayText() };
    }

    platform::ListView *Seznam() const { return FList->lvUchylkyMerek->Seznam(); }

private Q_SLOTS:
    void init()
    {
        // A failed QVERIFY returns from init, so the window is checked before it is dereferenced
        // to open the sheet.
        FOkno = pripravek::OknoSNulami();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aUchylkyMerek", "tsUchylkyMerek");
        QVERIFY(FList);
    }

    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        // Puts Czech back after the tests that switch the locale; the other expected texts are
        // written with a decimal comma.
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    void resultsInMillimetresAndMicrometres_data()
    {
        QTest::addColumn<double>("delka");
        QTest::addColumn<int>("trida");
        QTest::addColumn<QStringList>("vysledky");
        // The whole list row joined with bars: length, class, deviation and tolerance. The last
        // two carry both units, so 0,00020 mm stands beside 0,200 µm, the same value times 1000.
        QTest::addColumn<QString>("radek");
        QTest::newRow("0.501 K") << 0.501 << 0 << QStringList({ "0,00020", "0,200", "0,00005", "0,050" })
                                 << "0,501|K|0,00020 mm (0,200 µm)|0,00005 mm (0,050 µm)";
        QTest::newRow("10.001 class 2")
            << 10.001 << 3 << QStringList({ "0,00060", "0,600", "0,00030", "0,300" })
            << "10,001|2|0,00060 mm (0,600 µm)|0,00030 mm (0,300 µm)";
        QTest::newRow("100 class 0") << 100.0 << 1 << QStringList({ "0,00030", "0,300", "0,00012", "0,120" })
                                     << "100,000|0|0,00030 mm (0,300 µm)|0,00012 mm (0,120 µm)";
        QTest::newRow("1000 class 2")
            << 1000.0 << 3 << QStringList({ "0,00800", "8,000", "0,00100", "1,000" })
            << "1\u00A0000,000|2|0,00800 mm (8,000 µm)|0,00100 mm (1,000 µm)";
    }

    void resultsInMillimetresAndMicrometres()
    {
        QFETCH(double, delka);
        QFETCH(int, trida);
        QFETCH(QStringList, vysledky);
        QFETCH(QString, radek);
        Spocitat(delka, trida);
        QCOMPARE(Vysledky(), vysledky);
        QVERIFY(Presnost::UchylkyMerek.SpravnyVysledek);
        for (const platform::NumericEdit *p : { FList->jvceUchylMerUchylka, FList->jvceUchylMerUchylkaM,
                 FList->jvceUchylMerTolerance, FList->jvceUchylMerToleranceM }) {
            QVERIFY(presnost::JeVypocteno(p));
            QVERIFY(platform::fontStyle(p).testFlag(platform::FontStyleFlag::Bold));
        }
        // No adding action is triggered here: the calculation puts its own row in the list.
        QCOMPARE(Seznam()->itemCount(), 1);
        const platform::ListItem *r = Seznam()->item(0);
        QCOMPARE(r->caption() + QLatin1Char('|') + r->subItems().join(QLatin1Char('|')), radek);
        // The remainder always gives a different class: 0 goes to 1, and 3 wraps round to 0.
        // Choosing it without a new calculation must drop both the flag and the field's mark, or
        // the old values would pass for the new class.
        FList->cbxUchylMerTrida->choose((trida + 1) % 4);
        QVERIFY(!Presnost::UchylkyMerek.SpravnyVysledek);
        QVERIFY(!presnost::JeVypocteno(FList->jvceUchylMerUchylka));
    }

    // The thinnest blocks of the standard, 0.5 mm, belong to the first bracket: class K gives
    // ±0.20 µm and 0.05 µm. Typed as a user does, with either decimal separator.
    void halfMillimetreBlocks_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        // Kept as text because it is typed key by key, and its separator has to match the language
        // of the row.
        QTest::addColumn<QString>("delka");
        QTest::addColumn<QStringList>("vysledky");
        QTest::newRow("decimal comma") << QLocale(QLocale::Czech, QLocale::Czechia) << "0,5"
                                       << QStringList({ "0,00020", "0,200", "0,00005", "0,050" });
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.5"
                                       << QStringList({ "0.00020", "0.200", "0.00005", "0.050" });
    }

    void halfMillimetreBlocks()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, delka);
        QFETCH(QStringList, vysledky);
        // Switched before typing, so that the locale is in force both when the keys arrive and
        // when the results are formatted.
        testsupport::setLocale(jazyk);
        QVERIFY(testsupport::showFocused(*FOkno, FList->jvceUchylMerDelka));
        QTest::keyClicks(FList->jvceUchylMerDelka, delka);
        QVERIFY(testsupport::showFocused(*FOkno, FList->cbxUchylMerTrida));
        // The letter selects the class here, where Spocitat uses an index. The selection is
        // confirmed before the press, so a missed key is not mistaken for a wrong result.
        QTest::keyClicks(FList->cbxUchylMerTrida, QStringLiteral("K"));
        QCOMPARE(FList->cbxUchylMerTrida->currentText(), QStringLiteral("K"));
        QTest::mouseClick(FList->bbUchylMerUchylky, Qt::LeftButton);
        QCOMPARE(Vysledky(), vysledky);
        QVERIFY(Presnost::UchylkyMerek.SpravnyVysledek);
        QCOMPARE(Seznam()->itemCount(), 1);
    }

    // The lengths lie just outside the accepted range: 0.499 is a thousandth under 0.5, and
    // 1000.001 a thousandth over 1000. Too short and too long have different message keys, and
    // zero counts as too short.
    void refusedLengths_data()
    {
        QTest::addColumn<double>("delka");
        QTest::addColumn<QString>("klic");
        QTest::newRow("just under 0.5") << 0.499 << "uch901";
        QTest::newRow("0") << 0.0 << "uch901";
        QTest::newRow("1000.001") << 1000.001 << "uch990";
    }

    void refusedLengths()
    {
        QFETCH(double, delka);
        QFETCH(QString, klic);
        // A valid calculation first, so that there are values for the refusal to clear and one
        // list row that has to survive it.
        Spocitat(100, 0);
        QVERIFY(!Vysledky().constFirst().isEmpty());
        // Takes the focus off the length field. Otherwise the focus check below would prove
        // nothing, as the field might have had it all along.
        FList->bbUchylMerUchylky->setFocus();
        // Announced before the second calculation, because the box comes up during the press and
        // is collected only afterwards.
        testsupport::modals().expectBox();
        Spocitat(delka, 0);
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Text(QStringLiteral("Uchylky"), klic));
        QVERIFY(boxy[0].style & platform::mb::IconInformation);
        QCOMPARE(FList->focusWidget(), FList->jvceUchylMerDelka);
        // QStringList(4) holds four null strings, which compare equal to empty display texts.
        QCOMPARE(Vysledky(), QStringList(4));
        QVERIFY(!Presnost::UchylkyMerek.SpravnyVysledek);
        QCOMPARE(Seznam()->itemCount(), 1);
    }

    void reportShowsBothUnits()
    {
        Spocitat(100, 0);
        const TReportForm &r = pripravek::Sestava("B09");
        QCOMPARE(r.rllblPolozka->caption(), FList->caption());
        QCOMPARE(r.rllblText(1)->caption(), FList->lblUchylMerDelka->text());
        QCOMPARE(r.rllblHodnota(1)->caption(), QStringLiteral("100,000"));
        QCOMPARE(r.rllblJednotka(1)->caption(), QStringLiteral("mm"));
        QCOMPARE(r.rllblHodnota(2)->caption(), QStringLiteral("K"));
        // One entry for each of the report rows 3 to 6, hence the index n - 3 below. A µm row
        // repeats the value above it, 0,00060 mm as 0,600 µm, and has no label of its own. Only
        // the deviation carries the ± sign.
        const QStringList radky[] = {
            { FList->lblUchylMerUchylka->text(), "±0,00060", "mm" },
            { "", "±0,600", "µm" },
            { FList->lblUchylMerTolerance->text(), "0,00007", "mm" },
            { "", "0,070", "µm" },
        };
        for (int n = 3; n <= 6; ++n) {
            QCOMPARE(QStringList({ r.rllblText(n)->caption(), r.rllblHodnota(n)->caption(),
                         r.rllblJednotka(n)->caption() }),
                radky[n - 3]);
            QVERIFY(r.rllblHodnota(n)->fontStyle().testFlag(report::FontStyle::Bold));
        }
    }

    // The accuracy class is a designation: class 0 stays the text "0" in the report's workbook
    // and in the exported list's, beside the length as a number, in either locale.
    void classStaysATextInTheWorkbooks_data() { testsupport::addUserLocaleRows("jazyk"); }
    void classStaysATextInTheWorkbooks()
    {
        QFETCH(QByteArray, jazyk);
        const QLocale locale(QString::fromLatin1(jazyk));
        testsupport::setLocale(locale);
        convar::FormatCisel = locale;
        // The number format is global, so the guard restores Czech on every way out, including the
        // early return of a failed check.
        const auto zpet
            = qScopeGuard([] { convar::FormatCisel = QLocale(QLocale::Czech, QLocale::Czechia); });
        Spocitat(100, 1);
        QCOMPARE(FList->cbxUchylMerTrida->currentText(), QStringLiteral("0"));
        // trida and delka are cell references, not values. They are checked for being empty before
        // they are used, so a label that was not found shows up as such. The length is compared as
        // the number 100, which does not depend on the separator.
        const auto overit
            = [&](const testsupport::ReadWorkbook &kniha, const QString &trida, const QString &delka) {
                  QVERIFY2(kniha.error.isEmpty(), qPrintable(kniha.error));
                  QVERIFY(!trida.isEmpty() && !delka.isEmpty());
                  QVERIFY(!kniha.isNumber(trida));
                  QCOMPARE(kniha.text(trida), QStringLiteral("0"));
                  QVERIFY(kniha.isNumber(delka));
                  PRESNE(kniha.number(delka), 100.0);
              };

        const TReportForm &r = pripravek::Sestava("B09");
        const testsupport::ReadWorkbook sestava = testsupport::readSavedReport(*r.rlrptStandard, jazyk);
        // Finds a value through its printed label: the label's cell gives the row, and entry 1 of
        // that row is the cell beside it. The test thus does not depend on fixed positions in the
        // report.
        const auto hodnota = [&sestava](const QString &Popis) {
            return sestava.row(testsupport::rowOf(sestava.find(Popis))).value(1);
        };
        overit(sestava, hodnota(FList->lblUchylMerTrida->text()), hodnota(FList->lblUchylMerDelka->text()));

        // The folder and the workbook in it are deleted when slozka goes out of scope, so it has
        // to outlive the reading at the end.
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("merky.xlsx"));
        {
            // Lives only in this block, so the user's locale covers building and saving the list
            // but not reading it back.
            testsupport::UserLocale uzivatel(jazyk);
            platform::exports::Writer::create(platform::exports::Format::Xlsx)
                ->save(presnost::ObsahStranky(FOkno.get(), QStringLiteral("tsUchylkyMerek"), {},
                           { QStringLiteral("lvUchylkyMerek") }),
                    soubor);
        }
        // Row 3 is the first data row of the exported list, with the length in column A and the
        // class in B.
        overit(testsupport::readWorkbook(soubor), QStringLiteral("B3"), QStringLiteral("A3"));
    }

    // The list as the export writes it: the text file's title and fixed columns, the wide
    // third and fourth cells of the HTML table.
    void exportedList()
    {
        Spocitat(100, 0);
        Spocitat(0.501, 3);
        const platform::exports::Document d = presnost::ObsahStranky(
            FOkno.get(), QStringLiteral("tsUchylkyMerek"), {}, { QStringLiteral("lvUchylkyMerek") });
        // The rendered bytes are in Windows-1250 and have to be decoded before they can be
        // compared with Unicode texts.
        const auto text = [&](platform::exports::Format f) {
            return platform::exports::decodeWindows1250(platform::exports::Writer::create(f)->render(d));
        };
        const QStringList txt = text(platform::exports::Format::Txt).split(QStringLiteral("\r\n"));
        QCOMPARE(txt.mid(0, 2), QStringList({ "Úchylky měrek - ", "" }));
        // A negative width pads on the right, so the texts are left-aligned. The last column is
        // padded too: 21 characters such as "0,00045 mm (0,450 µm)" become 25, and the expected
        // line ends in spaces.
        const auto radek = [](const char *a, const char *b, const char *c, const char *d) {
            return QStringLiteral("%1 %2 %3 %4")
                .arg(QString::fromUtf8(a), -10)
                .arg(QString::fromUtf8(b), -10)
                .arg(QString::fromUtf8(c), -25)
                .arg(QString::fromUtf8(d), -25);
        };
        QCOMPARE(txt[2], radek("Délka", "Třída", "Dovolená úchylka", "Tolerance rozpětí"));
        // This is the second calculation, 0.501 with index 3, which is class 2.
        QCOMPARE(txt[4], radek("0,501", "2", "0,00045 mm (0,450 µm)", "0,00030 mm (0,300 µm)"));
        const QString html = text(platform::exports::Format::Html);
        // Two columns of each width times three rows, the header and the two calculations, make 6.
        QCOMPARE(html.count(QStringLiteral("<td width=\"200\"")), 6);
        QCOMPARE(html.count(QStringLiteral("<td width=\"100\"")), 6);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class.
PELVANT_TEST(tst_UchylkyMerekL)
#include "tst_UchylkyMerekL.moc"

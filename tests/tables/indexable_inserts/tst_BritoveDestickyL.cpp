/*
 * Drives the indexable-insert sheet through its own widgets and checks what its labels, a shared
 * result flag and the report E09 then show. Before each test init() builds a main window, opens
 * the sheet and resets the state that outlives a window: the picker's last code and radius flag,
 * the result flag and the number of decimals. A test picks letters, may answer the modal picker
 * for position 7, and clicks btnBdVyznam to decode. Answers to a modal dialog have to be queued
 * before the click that opens it, because that click does not return until the dialog closes.
 */
#include "frame/DataModul.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/report/Report.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tables/BritoveDesticky7F.h"
#include "tables/Prehledy.h"
#include "tables/indexable_inserts/BritoveDestickyL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using L = TListBritoveDesticky;
using Prehledy::BritoveDesticky;

namespace {

// A length as the sheet writes it, "12.700" in the number format of the settings.
QString Mm(QString Cislo)
{
    // Cislo is passed by value, so replacing in it leaves the caller's text alone. With a comma as
    // the decimal sign "12.700" becomes "12,700 mm".
    return Cislo.replace(QLatin1Char('.'), convar::FormatCisel.decimalPoint()) + QStringLiteral(" mm");
}

// Chooses the item Text as a user does: the change handler runs.
void Vybrat(platform::ComboBox *Vyber, const QString &Text)
{
    // An unknown Text gives findText() -1, which the check below catches before the signal goes
    // out. QVERIFY in a helper returns only from the helper, so the calling test runs on with the
    // failure recorded.
    Vyber->setItemIndex(Vyber->findText(Text));
    QVERIFY(Vyber->itemIndex() >= 0);
    // The signal is emitted after the index is set, so a handler that reads the box sees the new
    // item.
    Q_EMIT Vyber->changed();
}

} // namespace

// The indexable-insert sheet driven as a user does: choosing the letters, the code picker of
// position 7, decoding, the valid-result flag and the report.
class tst_BritoveDestickyL : public QObject
{
    Q_OBJECT

private:
    // FOkno owns the main window. FList is a borrowed pointer that this class does not delete;
    // init() sets it anew for each test.
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    // Position 7 through the picker: OK with the corner radius Kod chosen.
    void Radius(const QString &Kod)
    {
        // The handler runs while the picker is open and its return value is the dialog's result.
        // Page 0 is selected first because the picker also has a wiper page, which codePicker()
        // uses as page 1, and an earlier test may have left that one active.
        testsupport::modals().expectDialog([Kod](QDialog &) {
            FormBritoveDesticky7->pcBritoveDesticky7->setActivePageIndex(0);
            FormBritoveDesticky7->cbeBd7IsoR->setItemIndex(FormBritoveDesticky7->cbeBd7IsoR->findText(Kod));
            return int(QDialog::Accepted);
        });
        FList->sbBd7Iso->click();
    }

    // C N M M 12 04 08 F R on the ISO tab, or 4 3 2 on the ANSI tab.
    void Vybrat(bool Ansi)
    {
        ::Vybrat(FList->cbeBd1, "C");
        ::Vybrat(FList->cbeBd2, "N");
        ::Vybrat(FList->cbeBd3, "M");
        ::Vybrat(FList->cbeBd4, "M");
        // Positions 5 to 7 have separate boxes on the two tabs, the other positions share one set.
        // The calls need the leading :: because this member hides the free function of the same
        // name.
        if (Ansi) {
            FList->pgBritoveDesticky->setActivePageIndex(1);
            ::Vybrat(FList->cbeBd5Ansi, "4");
            ::Vybrat(FList->cbeBd6Ansi, "3");
            ::Vybrat(FList->cbeBd7Ansi, "2");
        } else {
            ::Vybrat(FList->cbeBd5Iso, "12");
            ::Vybrat(FList->cbeBd6Iso, "04");
            Radius(QStringLiteral("08"));
        }
        ::Vybrat(FList->cbeBd8, "F");
        ::Vybrat(FList->cbeBd9, "R");
    }

    // The labels that decoding fills. nothingChosen() and changes() walk this list to check the
    // labels that must stay as they are as well as those that must change, so a label missing here
    // goes unchecked in both.
    QList<QLabel *> Vyznamy() const
    {
        return { FList->lblBdZnak1, FList->lblBdZnak1Popis, FList->lblBdZnak1Uhel, FList->lblBdZnak1Skupina,
            FList->lblBdZnak2, FList->lblBdZnak2Popis, FList->lblBdZnak3, FList->lblBdZnak3Kruznice,
            FList->lblBdZnak3Tloustka, FList->lblBdZnak3RozmerM, FList->lblBdZnak4, FList->lblBdZnak4Popis,
            FList->lblBdZnak5, FList->lblBdZnak5Popis, FList->lblZnak5Kruznice, FList->lblBdZnak6,
            FList->lblBdZnak6Popis, FList->lblBdZnak7, FList->lblBdZnak7Popis, FList->lblBdZnak7UhNastaveni,
            FList->lblBdZnak7UhFazetky, FList->lblBdZnak8, FList->lblBdZnak8Popis, FList->lblBdZnak9,
            FList->lblBdZnak9Popis };
    }

private Q_SLOTS:
    // The program's start-up creates the picker once; the page tests' start does not.
    void initTestCase()
    {
        // The picker is a global that outlives the windows of the single tests. The guard keeps
        // one that already exists instead of replacing and leaking it.
        if (!FormBritoveDesticky7)
            FormBritoveDesticky7 = new TFormBritoveDesticky7;
    }

    void cleanupTestCase()
    {
        delete FormBritoveDesticky7;
        // Without the null the guard in initTestCase() would take the dangling pointer for a
        // living picker.
        FormBritoveDesticky7 = nullptr;
    }

    void init()
    {
        // The locale is set before the window is built. The expected texts below, such as "Ostrá
        // hrana", are Czech.
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aBritoveDesticky", "tsBritoveDesticky");
        QVERIFY(FList);
        // These globals carry over from test to test. Without the reset the "ZA" that codePicker()
        // ends with would still be the picker's previous code in the next test, and a flag left
        // true would let the preview through in opening().
        FormBritoveDesticky7->sKod7.clear();
        FormBritoveDesticky7->bRadius = false;
        BritoveDesticky.SpravnyVysledek = false;
        // Three decimals are what the literals given to Mm() are written with, as in "12.700" and
        // "0.080".
        convar::DesetinnychMist = 3;
    }

    void cleanup() { pripravek::Zavrit(FOkno); }

    void opening()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E09"));
        QCOMPARE(FOkno->Vypocty(TOblast::Prehledy)->activePage(), FList);
        // Nothing has been decoded since init() cleared the flag, so the preview answers with a
        // box instead of a report.
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aNahledExecute(FOkno.get()); }),
            pripravek::Obecne("rsNENIVYPOCITANO"));
        // One picture per item of the positions decoded by index.
        const std::pair<const platform::ComboBox *, const platform::ImageList *> obrazky[]
            = { { FList->cbeBd1, dm->ilBd1 }, { FList->cbeBd2, dm->ilBd2 }, { FList->cbeBd4, dm->ilBd4 },
                  { FList->cbeBd8, dm->ilBd8 }, { FList->cbeBd9, dm->ilBd9 } };
        // The counts are compared before the pictures because an item's index is also its
        // picture's index. A failure names the box and the index of the empty picture.
        for (const auto &[vyber, seznam] : obrazky) {
            QCOMPARE(seznam->count(), vyber->count());
            for (int i = 0; i < seznam->count(); ++i)
                QVERIFY2(!seznam->pixmap(i).isNull(), qPrintable(vyber->objectName() + QString::number(i)));
        }
    }

    void decode_data()
    {
        QTest::addColumn<bool>("ansi");
        QTest::addColumn<QString>("edge");
        // Both rows describe the same size, so edge is the one label text that differs. The ANSI
        // digits count fractions of an inch: 4/8 in is 12.7 mm, 3/16 in is 4.76 mm, and 2/64 in is
        // 0.79 mm, shown as the nominal 0.800.
        QTest::newRow("ISO") << false << Mm("12.000");
        QTest::newRow("ANSI, no edge length") << true << QString();
    }

    void decode()
    {
        QFETCH(bool, ansi);
        QFETCH(QString, edge);
        Vybrat(ansi);
        FList->btnBdVyznam->click();
        QVERIFY(BritoveDesticky.SpravnyVysledek);
        QCOMPARE(FList->lblBdZnak1->text(), QStringLiteral("C"));
        QCOMPARE(FList->lblBdZnak1Uhel->text(), QString::fromUtf8("80°"));
        QCOMPARE(FList->lblBdZnak1Popis->text(), QString::fromUtf8("Kosočtverec 80°"));
        QVERIFY(!FList->imgBdZnak1->pixmap().isNull());
        QCOMPARE(FList->lblBdZnak2Popis->text(), QString::fromUtf8("0°"));
        // The inscribed circle and the edge length are separate labels of position 5. The ISO code
        // 12 fills both, 12.700 and 12.000, while the ANSI code 4 fills only the circle.
        QCOMPARE(FList->lblZnak5Kruznice->text(), Mm("12.700"));
        QCOMPARE(FList->lblBdZnak5Popis->text(), edge);
        QCOMPARE(FList->lblBdZnak6Popis->text(), Mm("4.760"));
        QCOMPARE(FList->lblBdZnak7Popis->text(), Mm("0.800"));
        QCOMPARE(FList->lblBdZnak7UhNastaveni->text(), QString());
        // The tolerances of the circle and of the dimension M are looked up by the circle's
        // diameter, here 12.700. The thickness tolerance does not need it, as
        // shapeWithoutDiameter() shows.
        QCOMPARE(FList->lblBdZnak3Kruznice->text(), Mm("0.080"));
        QCOMPARE(FList->lblBdZnak3Tloustka->text(), Mm("0.130"));
        QCOMPARE(FList->lblBdZnak3RozmerM->text(), Mm("0.130"));
        QCOMPARE(FList->lblBdZnak8Popis->text(), QString::fromUtf8("Ostrá hrana"));
        QCOMPARE(FList->lblBdZnak9->text(), QStringLiteral("R"));
        // Kod() joins the nine positions in order without separators: CNMM, then 12 04 08 or 4 3 2
        // from the active tab, then FR.
        QCOMPARE(FList->Kod(), ansi ? QStringLiteral("CNMM432FR") : QStringLiteral("CNMM120408FR"));
    }

    // A shape without a diameter: position 5 cannot be read, nor the size-dependent tolerances.
    void shapeWithoutDiameter()
    {
        ::Vybrat(FList->cbeBd1, "H");
        ::Vybrat(FList->cbeBd3, "M");
        ::Vybrat(FList->cbeBd5Iso, "12");
        // Only shape, tolerance and edge length are chosen. H with 12 yields no diameter, so what
        // depends on it shows "x" and the position itself "?", while the thickness tolerance still
        // comes out as 0.130.
        FList->btnBdVyznam->click();
        QCOMPARE(FList->lblBdZnak5->text(), QStringLiteral("?"));
        QCOMPARE(FList->lblBdZnak5Popis->text(), QStringLiteral("x"));
        QCOMPARE(FList->lblZnak5Kruznice->text(), QStringLiteral("x"));
        QCOMPARE(FList->lblBdZnak3Kruznice->text(), QStringLiteral("x"));
        QCOMPARE(FList->lblBdZnak3Tloustka->text(), Mm("0.130"));
        QCOMPARE(FList->lblBdZnak3RozmerM->text(), QStringLiteral("x"));
    }

    // Nothing chosen: only position 5 speaks, and the empty designation may be previewed.
    void nothingChosen()
    {
        FList->btnBdVyznam->click();
        // The flag records that decoding ran after the last change, not that a full designation
        // was chosen.
        QVERIFY(BritoveDesticky.SpravnyVysledek);
        for (QLabel *popisek : Vyznamy()) {
            const bool pozice5 = popisek == FList->lblBdZnak5 || popisek == FList->lblBdZnak5Popis
                || popisek == FList->lblZnak5Kruznice;
            // The comparison works both ways: a label of position 5 must have a text and every
            // other label must be empty.
            QVERIFY2(popisek->text().isEmpty() != pozice5, qPrintable(popisek->objectName()));
        }
        const TReportForm &r = pripravek::Sestava("E09");
        QCOMPARE(r.rllblJednotka(1)->caption(), QString());
        // Rows 6 to 8 are the tolerances. Their "± " is put in front whatever follows, so it
        // stands alone when there is no value.
        for (int n = 6; n <= 8; ++n)
            QCOMPARE(r.rllblJednotka(n)->caption(), QStringLiteral("± "));
        QCOMPARE(r.rllblJednotka(11)->caption(), QStringLiteral("x"));
    }

    // A change clears the flag and empties its position (and the size and the tolerances where
    // they depend on it); the other positions keep their meanings.
    void changes_data()
    {
        QTest::addColumn<QString>("control");
        // The column holds the complete list of labels the change empties. A label of Vyznamy()
        // that is not named here must keep its text, apart from the two wiper angles.
        QTest::addColumn<QStringList>("emptied");
        QTest::newRow("feed direction") << "cbeBd9" << QStringList({ "lblBdZnak9", "lblBdZnak9Popis" });
        QTest::newRow("shape") << "cbeBd1"
                               << QStringList({ "lblBdZnak1", "lblBdZnak1Uhel", "lblBdZnak1Popis",
                                      "lblBdZnak1Skupina", "lblBdZnak3", "lblBdZnak3Kruznice",
                                      "lblBdZnak3Tloustka", "lblBdZnak3RozmerM", "lblBdZnak5",
                                      "lblBdZnak5Popis", "lblZnak5Kruznice" });
        // A new edge length changes the circle's diameter, so the tolerances of position 3 go with
        // it. The thickness in the next row has no such dependants.
        QTest::newRow("edge length") << "cbeBd5Iso"
                                     << QStringList({ "lblBdZnak5", "lblBdZnak5Popis", "lblZnak5Kruznice",
                                            "lblBdZnak3", "lblBdZnak3Kruznice", "lblBdZnak3Tloustka",
                                            "lblBdZnak3RozmerM" });
        QTest::newRow("thickness") << "cbeBd6Iso" << QStringList({ "lblBdZnak6", "lblBdZnak6Popis" });
        // Positions 5 to 7 are read from the active tab, so a switch empties them together with
        // the tolerances. Shape, clearance and the other shared positions stay.
        QTest::newRow("tab switch") << "pgBritoveDesticky"
                                    << QStringList({ "lblBdZnak3", "lblBdZnak3Kruznice", "lblBdZnak3Tloustka",
                                           "lblBdZnak3RozmerM", "lblBdZnak5", "lblBdZnak5Popis",
                                           "lblZnak5Kruznice", "lblBdZnak6", "lblBdZnak6Popis", "lblBdZnak7",
                                           "lblBdZnak7Popis" });
    }

    void changes()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, emptied);
        // A full ISO code is decoded first so that the checked labels hold a text. A label found
        // empty afterwards was then emptied by the change.
        Vybrat(false);
        FList->btnBdVyznam->click();
        // The tab control is no combo box, so findChild() below would not find it; it gets its own
        // branch and its own changed() signal.
        if (control == QLatin1String("pgBritoveDesticky")) {
            FList->pgBritoveDesticky->setActivePageIndex(1);
            Q_EMIT FList->pgBritoveDesticky->changed();
        } else {
            // The step to another item wraps around at the end: with 5 items index 4 goes to (4 +
            // 1) % 5 = 0.
            auto *vyber = FList->findChild<platform::ComboBox *>(control);
            QVERIFY(vyber);
            // another item: the item picked again is no change
            vyber->setCurrentIndex((vyber->currentIndex() + 1) % vyber->count());
            Q_EMIT vyber->changed();
        }
        QVERIFY(!BritoveDesticky.SpravnyVysledek);
        for (const QLabel *popisek : Vyznamy()) {
            // The wiper angles stay empty on a radius code.
            if (popisek == FList->lblBdZnak7UhNastaveni || popisek == FList->lblBdZnak7UhFazetky)
                continue;
            QVERIFY2(popisek->text().isEmpty() == emptied.contains(popisek->objectName()),
                qPrintable(popisek->objectName()));
        }
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aNahledExecute(FOkno.get()); }),
            pripravek::Obecne("rsNENIVYPOCITANO"));
    }

    // The picker: Storno keeps the code, OK without a complete pair gives the previous code,
    // a wiper pair decodes into the two angles.
    void codePicker()
    {
        Radius(QStringLiteral("08"));
        QCOMPARE(FList->edtBd7Iso->text(), QStringLiteral("08"));
        // The handler alters the box and then rejects, so the test sees that a cancelled choice
        // does not reach the code or bRadius.
        testsupport::modals().expectDialog([](QDialog &) {
            FormBritoveDesticky7->cbeBd7IsoR->setItemIndex(0);
            return int(QDialog::Rejected);
        });
        FList->sbBd7Iso->click();
        QCOMPARE(FList->edtBd7Iso->text(), QStringLiteral("08"));
        QVERIFY(FormBritoveDesticky7->bRadius);

        // Only the first letter of the wiper pair is chosen; index -1 leaves the second one open.
        // The picker falls back to "08", and bRadius stays true although the wiper page is the
        // active one.
        testsupport::modals().expectDialog([](QDialog &) {
            FormBritoveDesticky7->pcBritoveDesticky7->setActivePageIndex(1);
            FormBritoveDesticky7->cbeBd7IsoUN->setItemIndex(FormBritoveDesticky7->cbeBd7IsoUN->findText("Z"));
            FormBritoveDesticky7->cbeBd7IsoUH->setItemIndex(-1);
            return int(QDialog::Accepted);
        });
        FList->sbBd7Iso->click();
        QCOMPARE(FList->edtBd7Iso->text(), QStringLiteral("08"));
        QVERIFY(FormBritoveDesticky7->bRadius);

        // Only the second letter is set here. The wiper page and the "Z" are still in place from
        // the previous opening, since the same picker object is shown again, and the pair is now
        // complete.
        testsupport::modals().expectDialog([](QDialog &) {
            FormBritoveDesticky7->cbeBd7IsoUH->setItemIndex(FormBritoveDesticky7->cbeBd7IsoUH->findText("A"));
            return int(QDialog::Accepted);
        });
        FList->sbBd7Iso->click();
        QCOMPARE(FList->edtBd7Iso->text(), QStringLiteral("ZA"));
        QVERIFY(!FormBritoveDesticky7->bRadius);
        FList->btnBdVyznam->click();
        QCOMPARE(FList->lblBdZnak7->text(), QStringLiteral("ZA"));
        QCOMPARE(FList->lblBdZnak7UhNastaveni->text(), QString::fromUtf8("Speciální"));
        QCOMPARE(FList->lblBdZnak7UhFazetky->text(), QString::fromUtf8("3°"));
        // A wiper pair carries no corner radius, so this text is empty where a radius code would
        // show a length.
        QCOMPARE(FList->lblBdZnak7Popis->text(), QString());
    }

    void report()
    {
        Vybrat(false);
        FList->btnBdVyznam->click();
        // A text is planted in the report before it is built. The empty caption checked below
        // shows that building the report clears what an earlier one left.
        ReportForm->rllblText_Obr->setCaption(QStringLiteral("z minulé sestavy"));
        const TReportForm &r = pripravek::Sestava("E09");
        QCOMPARE(r.rllblText_Obr->caption(), QString());
        QCOMPARE(r.rllblPolozka->caption(), FList->caption());
        QCOMPARE(r.rllblText(1)->caption(), FList->lblBdKod->text());
        QCOMPARE(r.rllblJednotka(1)->caption(), QStringLiteral("CNMM120408FR"));
        QCOMPARE(r.rllblText(2)->caption(), FList->lblBdTvar->text());
        QCOMPARE(r.rllblJednotka(2)->caption(), FList->lblBdZnak1Popis->text());
        QCOMPARE(r.rllblText(6)->caption(), QString::fromUtf8("Tolerance průměru vepsané kružnice"));
        QCOMPARE(r.rllblJednotka(6)->caption(), QStringLiteral("± ") + Mm("0.080"));
        QCOMPARE(r.rllblJednotka(7)->caption(), QStringLiteral("± ") + Mm("0.130"));
        QCOMPARE(r.rllblJednotka(8)->caption(), QStringLiteral("± ") + Mm("0.130"));
        QCOMPARE(r.rllblJednotka(10)->caption(), Mm("12.000"));
        QCOMPARE(r.rllblJednotka(13)->caption(), Mm("0.800"));
        QCOMPARE(r.rllblText(17)->caption(), FList->lblBdSmerPosuvu->text());
        QCOMPARE(r.rllblJednotka(17)->caption(), FList->lblBdZnak9Popis->text());
        // This report writes its results into the Jednotka column. The Hodnota column must be
        // empty and in the plain font in all 17 rows, so that nothing from another report shows
        // through.
        for (int n = 1; n <= 17; ++n) {
            QCOMPARE(r.rllblHodnota(n)->caption(), QString());
            QCOMPARE(r.rllblHodnota(n)->fontStyle(), report::FontStyles());
        }
        QCOMPARE(r.rllblText(18)->caption(), QString());
        QCOMPARE(r.rllblInfo->caption(), pripravek::Obecne("rsINFODATA"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it;
// without the include its meta-object would be undefined at link time.
PELVANT_TEST(tst_BritoveDestickyL)
#include "tst_BritoveDestickyL.moc"

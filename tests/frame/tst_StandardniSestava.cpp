/*
 * Checks how rows handed to the sestava functions end up on the labels of a TReportForm, and
 * whether a spreadsheet saved from that form holds their values as numbers or as text. A test
 * starts a report with Zacit, fills rows through Radky or Radek and then reads captions, font
 * styles and alignment back from m_form. The sestava calls are given no form, so init has to
 * publish the same object through the global ReportForm first. Where a test is about what one
 * report leaves to the next, it runs both on the same form.
 */
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "tests/support/SpreadsheetReader.h"
#include "tests/support/TestSupport.h"

#include <QHash>
#include <QLineEdit>
#include <QTest>

using report::FontStyle;
using report::FontStyles;
using sestava::TStylHodnoty;

// The row table of the standard report: what each style source leaves on the value label,
// conditional rows, and the alignment one report sets and the next clearing restores.
class tst_StandardniSestava : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each test function and each data row, so no row sees label state
    // left by another; a test that needs leftovers has to make them itself.
    void init()
    {
        m_form = new TReportForm();
        ReportForm = m_form;
    }

    void cleanup()
    {
        // Cleared before the delete, so the global does not point at a destroyed form between
        // tests.
        ReportForm = nullptr;
        delete m_form;
    }

    void titleOfASubPageEndsWithABlank()
    {
        sestava::Zacit(QStringLiteral("Tolerance odlitků"), QStringLiteral("Tolerance"));
        // The comparison is exact: trimming the blank before the closing bracket would fail it.
        QCOMPARE(m_form->rllblPolozka->caption(), QStringLiteral("Tolerance odlitků (Tolerance )"));
    }

    void valueStyleBySource_data()
    {
        QTest::addColumn<int>("styl");
        QTest::addColumn<bool>("zdroj");
        QTest::addColumn<FontStyles>("expected");
        // The label carries italics from an earlier report; the field is bold.
        QTest::newRow("field") << int(TStylHodnoty::Pole) << true << FontStyles(FontStyle::Bold);
        // Without a source widget the expected style is empty, so the old italics must go even
        // though there is no font to copy.
        QTest::newRow("field missing") << int(TStylHodnoty::Pole) << false << FontStyles();
        QTest::newRow("none") << int(TStylHodnoty::Zadny) << true << FontStyles();
        // A bold field is passed here too; the italics must survive and the bold must not be
        // added.
        QTest::newRow("kept") << int(TStylHodnoty::Ponechany) << true << FontStyles(FontStyle::Italic);
    }

    void valueStyleBySource()
    {
        QFETCH(int, styl);
        QFETCH(bool, zdroj);
        QFETCH(FontStyles, expected);
        QLineEdit pole;
        QFont tucne = pole.font();
        tucne.setBold(true);
        pole.setFont(tucne);
        sestava::Zacit(QStringLiteral("Základní úchylky"));
        // Set after Zacit and before Radky, so whatever style is left at the end is the work of
        // Radky alone.
        m_form->rllblHodnota(3)->setFontStyle(FontStyle::Italic);
        sestava::Radky({ { 3, QStringLiteral("Tolerance"), QStringLiteral("0,0250"), TStylHodnoty(styl),
            zdroj ? &pole : nullptr, QStringLiteral("mm") } });
        QCOMPARE(m_form->rllblText(3)->caption(), QStringLiteral("Tolerance"));
        QCOMPARE(m_form->rllblHodnota(3)->caption(), QStringLiteral("0,0250"));
        QCOMPARE(m_form->rllblJednotka(3)->caption(), QStringLiteral("mm"));
        QCOMPARE(m_form->rllblHodnota(3)->fontStyle(), expected);
    }

    // A spreadsheet keeps a row's value as a number where it reads as one, but an item chosen
    // from a list that takes no typing, or of a radio group, or a value the page calls a
    // designation, as the text it shows; the next report's value is a number again.
    void chosenItemsAreTexts_data()
    {
        QTest::addColumn<QString>("zdroj");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<bool>("cislo");
        QTest::newRow("typed field") << "pole"
                                     << "12,5" << true;
        // The values 0, 2 and 3 in the text rows would all read as numbers, so only the kind of
        // source can turn them into text.
        QTest::newRow("list without typing") << "seznam"
                                             << "0" << false;
        QTest::newRow("list that takes typing") << "psany"
                                                << "1,5" << true;
        QTest::newRow("radio group") << "volba"
                                     << "2" << false;
        QTest::newRow("designation") << "oznaceni"
                                     << "3" << false;
    }

    void chosenItemsAreTexts()
    {
        QFETCH(QString, zdroj);
        QFETCH(QString, hodnota);
        QFETCH(bool, cislo);
        QLineEdit pole(hodnota);
        platform::ComboBox seznam;
        seznam.setItems({ hodnota });
        seznam.setItemIndex(0);
        platform::ComboBox psany;
        psany.setEditable(true);
        psany.setText(hodnota);
        platform::RadioGroup volba;
        volba.setCaption(QStringLiteral("Druh"));
        volba.setItems({ hodnota });
        volba.setItemIndex(0);
        // The designation has no widget and no entry here; its branch below never looks it up.
        const QHash<QString, const QWidget *> prvky { { QStringLiteral("pole"), &pole },
            { QStringLiteral("seznam"), &seznam }, { QStringLiteral("psany"), &psany },
            { QStringLiteral("volba"), &volba } };
        // Saves the report and finds the value through the caption of row N, so that caption must
        // be set before the call. The Czech locale fits the decimal comma in 12,5 and 1,5.
        const auto ulozeno = [this](int N) {
            const testsupport::ReadWorkbook kniha
                = testsupport::readSavedReport(*m_form->rlrptStandard, "cs_CZ.UTF-8");
            // QVERIFY2 returns without a value on failure, which a lambda returning a pair cannot
            // do; the inner lambda takes that return. A failure is recorded, but the outer lambda
            // still runs on.
            [&] { QVERIFY2(kniha.error.isEmpty(), qPrintable(kniha.error)); }();
            return std::pair(
                kniha, kniha.row(testsupport::rowOf(kniha.find(m_form->rllblText(N)->caption()))).value(1));
        };

        sestava::Zacit(QStringLiteral("Stránka"));
        // The radio group is passed alone, so the row's text and value both have to come from it;
        // the other branches name the text themselves.
        if (zdroj == QLatin1String("oznaceni"))
            sestava::Radky({ sestava::TRadekSestavy(2, QStringLiteral("Stupeň"), hodnota).JakoText() });
        else if (zdroj == QLatin1String("volba"))
            sestava::Radek(2, &volba);
        else
            sestava::Radek(2, QStringLiteral("Hodnota"), prvky.value(zdroj),
                sestava::TextPole(prvky.value(zdroj)), QString());
        const auto [kniha, bunka] = ulozeno(2);
        QCOMPARE(kniha.isNumber(bunka), cislo);
        if (!cislo)
            QCOMPARE(kniha.text(bunka), hodnota);

        sestava::Zacit(QStringLiteral("Jiná stránka"));
        // The captions are set directly on the same row 2, bypassing Radek, so a text mark left
        // there by the first report would still show unless Zacit had removed it.
        m_form->rllblText(2)->setCaption(QStringLiteral("Počet"));
        m_form->rllblHodnota(2)->setCaption(QStringLiteral("3"));
        const auto [dalsi, pocet] = ulozeno(2);
        QVERIFY(dalsi.isNumber(pocet));
    }

    void failedConditionLeavesTheRowEmpty()
    {
        sestava::Zacit(QStringLiteral("Základní úchylky"));
        // Row 9 has a text and a value, so empty labels can only come from the false condition;
        // row 10 shows that the rows after it are still filled.
        sestava::Radky({ sestava::TRadekSestavy(9, QStringLiteral("Změřený rozměr"), QStringLiteral("0"),
                             TStylHodnoty::Zadny, nullptr, QStringLiteral("mm"))
                             .Kdyz(false),
            { 10, QStringLiteral("Vzdálenosti"), {} } });
        QVERIFY(m_form->rllblText(9)->caption().isEmpty());
        QVERIFY(m_form->rllblHodnota(9)->caption().isEmpty());
        QCOMPARE(m_form->rllblText(10)->caption(), QStringLiteral("Vzdálenosti"));
    }

    void alignmentLastsUntilTheNextReport()
    {
        // Read before any report has run, so this is the form's own alignment and the value to be
        // restored.
        const Qt::Alignment navrh = m_form->rllblHodnota(1)->alignment();
        QCOMPARE(navrh, Qt::AlignRight);
        sestava::Zacit(QStringLiteral("Geometrické tolerance"));
        sestava::Radky({ sestava::TRadekSestavy(
            1, QStringLiteral("Druh"), QStringLiteral("Přímost"), TStylHodnoty::Ponechany)
                             .Zarovnat(Qt::AlignLeft) });
        QCOMPARE(m_form->rllblHodnota(1)->alignment(), Qt::AlignLeft);
        sestava::Zacit(QStringLiteral("Základní úchylky"));
        // This row asks for no alignment, so a left alignment here would be a leftover of the
        // previous report.
        sestava::Radky(
            { { 1, QStringLiteral("Jmenovitý rozměr"), QStringLiteral("25 H7"), TStylHodnoty::Zadny } });
        QCOMPARE(m_form->rllblHodnota(1)->alignment(), navrh);
    }

private:
    // Owned by the test from init to cleanup; ReportForm is a second pointer to the same form.
    TReportForm *m_form = nullptr;
};

PELVANT_TEST(tst_StandardniSestava)
#include "tst_StandardniSestava.moc"

/*
 * Checks the report builder that collects lines in TiskovaSestava, as plain text or as RTF, and
 * the RTF document made from them. Most tests go through the global TiskRTF and also read the
 * global settings in convar and the language document in JazykXML. The fixture therefore installs
 * its own language document once and resets the settings and the collected lines before each run.
 * Expected lines are written out with their exact padding, so a change of any column width shows
 * up here. The head starts a report, parameter and table lines follow, and the foot closes the RTF
 * group that the head opened.
 */
#include "frame/JazykXML.h"
#include "frame/Tisk.h"
#include "frame/convar.h"
#include "platform/XmlDocument.h"
#include "platform/report/Report.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <memory>

namespace {

// The first brace stays open through the whole report; the "}" line written by TiskZapati() closes
// it. Font f0 serves the title and the foot, and f1 is the fixed-width font in which columns
// padded with spaces line up. Code page 1250 has to agree with the bytes that RtfDokument()
// writes.
const QString hlavicka1 = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{"
                                         "\\f0\\fnil\\fcharset238 Calibri;}{\\f1\\fnil\\fcharset238 "
                                         "Courier New;}}");
// The empty entry before the first semicolon is colour 0, the default; the dark blue is colour 1,
// which the title line switches on with \cf1 and off with \cf0.
const QString hlavicka2 = QStringLiteral("{\\colortbl ;\\red0\\green0\\blue64;}");

// A main window as the head reads it: its caption, the area control and one area's sheets.
std::unique_ptr<QWidget> HlavniOkno(int oblast)
{
    // TiskZahlavi() takes no window as an argument, so the caller has to keep the returned pointer
    // alive while the head is built.
    auto okno = std::make_unique<QWidget>();
    okno->setObjectName(QStringLiteral("FormHlavni"));
    okno->setWindowTitle(QStringLiteral("Pelvantor 8"));
    auto *moduly = new platform::PageControl(okno.get());
    moduly->setObjectName(QStringLiteral("pcModuly"));
    // The order fixes the page indexes from 0 to 5 that the rows of head_data() use: 1 is
    // tsPresnost, 2 is tsMatematika and 5 is tsJine.
    for (const char *jmeno :
        { "tsObrabeni", "tsPresnost", "tsMatematika", "tsPrevody", "tsPrehledy", "tsJine" })
        moduly->addPage(QString::fromLatin1(jmeno), QString::fromLatin1(jmeno));
    // Only page 1 gets sheets of its own; the other areas stay without an inner page control.
    auto *presnost = new platform::PageControl(moduly->page(1));
    presnost->setObjectName(QStringLiteral("pcPresnost"));
    presnost->addPage(QStringLiteral("tsZakladniUchylky"), QStringLiteral("Základní {úchylky}"));
    presnost->addPage(QStringLiteral("tsVseobecneUchylky"), QStringLiteral("Všeobecné úchylky"));
    // The second sheet is made active, so a head that simply took the first sheet's title would
    // fail.
    presnost->setActivePageIndex(1);
    moduly->setActivePageIndex(oblast);
    return okno;
}

} // namespace

class tst_Tisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The foot takes its note from one of these two texts, so the test does not depend on the
        // installed language file.
        QVERIFY(
            m_jazyk.loadText("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Jazyk><Obecne>"
                             "<rsINFODATA>Data jsou orientační</rsINFODATA>"
                             "<rsINFODATABEZVYPOCTU>Vytištěny jsou i zadané hodnoty</rsINFODATABEZVYPOCTU>"
                             "</Obecne></Jazyk>"));
        // The previous document is remembered because m_jazyk dies with this test object, and the
        // global pointer must not outlive it.
        m_puvodni = JazykXML.Dokument();
        JazykXML.setDokument(&m_jazyk);
    }

    void cleanupTestCase() { JazykXML.setDokument(m_puvodni); }

    // QtTest calls init() before each data row as well as before each test function, so settings
    // and lines of one row do not reach the next.
    void init()
    {
        convar::NastavitVychoziHodnoty();
        TiskRTF.TiskovaSestava.clear();
    }

    void plainLines_data()
    {
        // Selects the builder in plainLines(): 5, 3 and 1 are the numbers of texts passed, and 45
        // is the three-column form with the wide first column.
        QTest::addColumn<int>("druh");
        QTest::addColumn<QStringList>("texty");
        QTest::addColumn<QString>("radek");

        // The line is 37 characters wide: 6 for the number, 3 for the first axis, 12 for its
        // value, 4 for the second axis and 12 for its value. Numbers are aligned right.
        QTest::newRow("hole and two coordinates") << 5 << QStringList { "1", "X", "10,000", "Y", "0,000" }
                                                  << "     1  X      10,000   Y       0,000";
        // The space stands in for the missing letter, so the values keep their columns.
        QTest::newRow("empty axis is one space") << 5 << QStringList { "12", "", "-46,194", "", "19,134" }
                                                 << "    12        -46,194          19,134";
        // A value column holds 11 characters after its separating space. This value has 14, and it
        // is not cut: what follows moves 3 places right and the line grows from 37 to 40.
        QTest::newRow("long text shifts the line")
            << 5 << QStringList { "1", "X", "123456789012,5", "Y", "0" }
            << "     1  X 123456789012,5   Y           0";
        // The label is filled to 35 characters, the second text is aligned right in the next 19,
        // then come a space and 13 for the third, 68 in all. "12,000" thus has 2 + 11 spaces
        // before it.
        QTest::newRow("three columns") << 3 << QStringList { "Průměr", "12,000", "mm" }
                                       << QStringLiteral("Průměr") + QString(29 + 2 + 11, QLatin1Char(' '))
                + QStringLiteral("12,000 ") + QString(11, QLatin1Char(' ')) + QStringLiteral("mm");
        QTest::newRow("wide three columns")
            << 45 << QStringList { "Průměr", "12,000", "mm" }
            << QStringLiteral("Průměr") + QString(39 + 2 + 11, QLatin1Char(' ')) + QStringLiteral("12,000 ")
                + QString(11, QLatin1Char(' ')) + QStringLiteral("mm");
        // A single text is filled with spaces on the right to 60 characters.
        QTest::newRow("prime") << 1 << QStringList { "97" }
                               << QStringLiteral("97") + QString(58, QLatin1Char(' '));
    }

    void plainLines()
    {
        QFETCH(int, druh);
        QFETCH(QStringList, texty);
        QFETCH(QString, radek);
        if (druh == 5)
            TiskRTF.TiskTabulkyTxt(texty[0], texty[1], texty[2], texty[3], texty[4]);
        else if (druh == 3)
            TiskRTF.TiskTabulkyTxt(texty[0], texty[1], texty[2]);
        else if (druh == 45)
            TiskRTF.TiskTabulkyTxtL(texty[0], texty[1], texty[2]);
        else
            TiskRTF.TiskTabulkyTxt(texty[0]);
        // Comparing the whole list also proves that one call adds exactly one line.
        QCOMPARE(TiskRTF.TiskovaSestava, QStringList { radek });
        // 45 + 19 + 1 + 13 = 78.
        if (druh == 45)
            QCOMPARE(radek.size(), 78);
    }

    // A table into a memo: the lines of the plain builders, and every text in a cell over the
    // place it takes in its line, of its column's type (text where none is given).
    void tableIntoMemo_data()
    {
        using report::CellType;
        QTest::addColumn<QList<QStringList>>("radky");
        QTest::addColumn<QList<CellType>>("typy");
        QTest::newRow("holes") << QList<QStringList> { { "1.", "X", "46,194", "Y", "19,134" },
            { "12.", "", "-46,194", "1", "0,000" } }
                               << QList<CellType> { CellType::Text, CellType::Text, CellType::Number,
                                      CellType::Text, CellType::Number };
        QTest::newRow("thread rows") << QList<QStringList> { { "Velký průměr d", "10,000",
            "-32" } } << QList<CellType> { CellType::Text, CellType::Number, CellType::Number };
        // Columns without a given type fall back to text. That matters for "1E5", which as a
        // number would read as 100000.
        QTest::newRow("number systems, types of the first column only")
            << QList<QStringList> { { "16", " ", "1E5" } } << QList<CellType> { CellType::Number };
        // Types belong to columns, not to lines, so one entry covers all three lines.
        QTest::newRow("primes") << QList<QStringList> { { "2" }, { "3" }, { "5" } }
                                << QList<CellType> { CellType::Number };
    }

    // The expected lines come from a second TTisk, so the widths are not repeated here;
    // plainLines() pins them. What this test adds is the position, type and alignment of the
    // cells.
    void tableIntoMemo()
    {
        QFETCH(QList<QStringList>, radky);
        QFETCH(QList<report::CellType>, typy);
        report::Report sestava(QStringLiteral("sestava"));
        report::Memo *memo = sestava.addBand(report::BandType::Summary, QStringLiteral("obsah"), 100)
                                 ->addMemo(QStringLiteral("memo"), QRect(0, 0, 400, 16), report::FontSpec());
        // Old content is put in first to show that TabulkaTxt() replaces the memo's lines instead
        // of appending to them.
        memo->setLines({ QStringLiteral("stary") }, { { { QStringLiteral("stary") } } });
        TiskRTF.TabulkaTxt(*memo, radky, typy);

        // A separate object has its own TiskovaSestava, so building the expected lines does not
        // touch the global report under test.
        TTisk samostatny;
        for (const QStringList &t : radky) {
            if (t.size() == 5)
                samostatny.TiskTabulkyTxt(t[0], t[1], t[2], t[3], t[4]);
            else if (t.size() == 3)
                samostatny.TiskTabulkyTxtL(t[0], t[1], t[2]);
            else
                samostatny.TiskTabulkyTxt(t[0]);
        }
        QCOMPARE(memo->lines(), samostatny.TiskovaSestava);
        // The same lines also go into the text report, so one call fills both outputs.
        QCOMPARE(TiskRTF.TiskovaSestava, samostatny.TiskovaSestava);
        for (qsizetype i = 0; i < radky.size(); ++i) {
            const report::LineCells bunky = memo->cells(i);
            QCOMPARE(bunky.size(), radky[i].size());
            for (qsizetype j = 0; j < bunky.size(); ++j) {
                const report::LineCell &b = bunky[j];
                // The cell keeps the text as it was given. An empty axis stays empty here although
                // its place in the line holds one space.
                QCOMPARE(b.text, radky[i][j]);
                QCOMPARE(b.type, typy.value(j, report::CellType::Text));
                // Cutting the line at the cell's start and width must give the text padded to that
                // width. Justifying never shortens a text, so a cell narrower than its text fails
                // too.
                const QString misto = memo->lines()[i].mid(b.start, b.width);
                QCOMPARE(misto,
                    b.alignment == Qt::AlignLeft ? b.text.leftJustified(b.width)
                                                 : b.text.rightJustified(b.width));
            }
        }
        // An index just past the last line gives an empty list of cells.
        QVERIFY(memo->cells(radky.size()).isEmpty());
    }

    void head_data()
    {
        QTest::addColumn<int>("oblast");
        QTest::addColumn<QStringList>("radky");

        // RTF counts font sizes in half points, so \fs24 is 12 points and \fs22 in the sheet line
        // is 11.
        const QStringList spolecne { hlavicka1, hlavicka2,
            "\\pard\\qc\\cf1\\b\\f0\\fs24 Pelvantor 8 \\cf0\\b0\\par", "\\par" };
        QTest::newRow("precision area")
            << 1 << spolecne + QStringList { "\\pard\\fs22\\b\\ul Všeobecné úchylky\\ul0\\b0\\par" };
        // The sheet line is still written when the area has no sheets, with nothing between its
        // formatting marks; for index 5 the line is missing altogether.
        QTest::newRow("area without sheets")
            << 2 << spolecne + QStringList { "\\pard\\fs22\\b\\ul \\ul0\\b0\\par" };
        QTest::newRow("no sub-page line for another index") << 5 << spolecne;
    }

    void head()
    {
        QFETCH(int, oblast);
        QFETCH(QStringList, radky);
        const auto okno = HlavniOkno(oblast);
        // A leftover line shows that TiskZahlavi() empties the report first. The head must
        // therefore be written before any other line, or that line is lost.
        TiskRTF.TiskovaSestava << QStringLiteral("stará sestava");
        TiskRTF.TiskZahlavi();
        QCOMPARE(TiskRTF.TiskovaSestava, radky);
        // A second call gives the same lines, not two heads in a row.
        TiskRTF.TiskZahlavi();
        QCOMPARE(TiskRTF.TiskovaSestava, radky);
    }

    // Seven calls leave five lines, because a parameter with an empty value is skipped, whatever
    // its unit. In TiskParametru() the label fills 35 characters and the value is aligned right in
    // 15: "12,5" gets 11 spaces. An empty unit is written as one space, which explains the three
    // spaces after "8". The table forms are the plain lines with RTF marks around them.
    void textParameterLines()
    {
        TiskRTF.TiskParametru(QStringLiteral("Průměr"), QStringLiteral("12,5"), QStringLiteral("mm"));
        TiskRTF.TiskParametru(QStringLiteral("Počet"), QStringLiteral("8"), QString());
        TiskRTF.TiskParametru(QStringLiteral("Nic"), QString(), QStringLiteral("mm"));
        TiskRTF.TiskParametruT(QStringLiteral("Tolerance"), QStringLiteral("H7"), QStringLiteral("+0,015"));
        TiskRTF.TiskParametruT(QStringLiteral("Nic"), QString(), QString());
        TiskRTF.TiskTabulky(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("10,000"),
            QStringLiteral("Y"), QStringLiteral("0,000"));
        TiskRTF.TiskTabulky(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        const QStringList expected {
            QStringLiteral("\\pard\\f1Průměr") + QString(29, QLatin1Char(' ')) + QString(11, QLatin1Char(' '))
                + QStringLiteral("12,5 mm \\par"),
            QStringLiteral("\\pard\\f1Počet") + QString(30, QLatin1Char(' ')) + QString(14, QLatin1Char(' '))
                + QStringLiteral("8   \\par"),
            QStringLiteral("\\pard\\f1Tolerance") + QString(26 + 2 + 15, QLatin1Char(' '))
                + QStringLiteral("H7 ") + QString(7, QLatin1Char(' ')) + QStringLiteral("+0,015 \\par"),
            QStringLiteral("\\pard\\f1     1  X      10,000   Y       0,000 \\par"),
            QStringLiteral("\\pard\\f1a") + QString(34 + 2 + 16, QLatin1Char(' ')) + QStringLiteral("b ")
                + QString(12, QLatin1Char(' ')) + QStringLiteral("c \\par"),
        };
        QCOMPARE(TiskRTF.TiskovaSestava, expected);
    }

    void rtfTextIsEscaped()
    {
        QCOMPARE(TTisk::RtfText(QStringLiteral("a\\b{c}d")), QStringLiteral("a\\\\b\\{c\\}d"));
        QCOMPARE(TTisk::RtfText(QStringLiteral("Úhel (β) ±")), QStringLiteral("Úhel (\\u946?) ±"));
        QCOMPARE(TTisk::RtfText(QStringLiteral("Ω∞")), QStringLiteral("\\u937?\\u8734?"));
        QCOMPARE(TTisk::RtfText(QString::fromUcs4(U"\U0001D70B")), QStringLiteral("\\u-10187?\\u-8437?"));
        // Padding counts the characters shown, not the escapes.
        TiskRTF.TiskParametru(QStringLiteral("{a}"), QStringLiteral("1"), QStringLiteral("β"));
        // "{a}" shows 3 characters and gets 32 spaces to reach 35, although its escaped form has
        // 5.
        QCOMPARE(TiskRTF.TiskovaSestava.value(0),
            QStringLiteral("\\pard\\f1\\{a\\}") + QString(32, QLatin1Char(' '))
                + QString(14, QLatin1Char(' ')) + QStringLiteral("1 \\u946? \\par"));
    }

    // The plain form prints an enabled field with a value other than zero. The Z form prints zero
    // as well, and the K form prints a disabled field as well. All three leave out a field marked
    // with the not-used colour while only computed values are printed. Obarvovat says where that
    // mark is looked for: 0 in the font colour, 1 in the background, 2 nowhere.
    void numericFieldForms_data()
    {
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<bool>("povoleno");
        QTest::addColumn<int>("obarvovat");
        QTest::addColumn<bool>("nepocitane");
        QTest::addColumn<bool>("tiskVypocitane");
        QTest::addColumn<QString>("vytisteno"); // TiskParametru, TiskParametruZ, TiskParametruK

        QTest::newRow("computed value") << 12.5 << true << 1 << false << true << "PZK";
        QTest::newRow("zero only in Z") << 0.0 << true << 1 << false << true << "Z";
        QTest::newRow("disabled only in K") << 12.5 << false << 1 << false << true << "K";
        QTest::newRow("not-used background left out") << 12.5 << true << 1 << true << true << "";
        QTest::newRow("not-used background printed when all are printed")
            << 12.5 << true << 1 << true << false << "PZK";
        QTest::newRow("not-used font colour left out") << 12.5 << true << 0 << true << true << "";
        QTest::newRow("no marking counts as computed") << 12.5 << true << 2 << true << true << "PZK";
    }

    void numericFieldForms()
    {
        QFETCH(double, hodnota);
        QFETCH(bool, povoleno);
        QFETCH(int, obarvovat);
        QFETCH(bool, nepocitane);
        QFETCH(bool, tiskVypocitane);
        QFETCH(QString, vytisteno);

        // The parent is declared before the field, so the field is destroyed first and removes
        // itself from the parent, which then does not delete it a second time.
        QWidget rodic;
        platform::NumericEdit pole(&rodic);
        pole.setValue(hodnota);
        pole.setEnabled(povoleno);
        convar::Obarvovat = static_cast<quint8>(obarvovat);
        convar::TiskVypocitane = tiskVypocitane;
        const QColor nepouzito = platform::toQColor(convar::HodnotyNepocitane);
        // With Obarvovat 2 the background is coloured too, so that row proves the colour is
        // ignored rather than absent.
        if (nepocitane && obarvovat == 0)
            pole.setTextColor(nepouzito);
        else if (nepocitane)
            pole.setBackgroundColor(nepouzito);

        TiskRTF.TiskParametru(QStringLiteral("P"), pole, QStringLiteral("mm"));
        TiskRTF.TiskParametruZ(QStringLiteral("Z"), pole, QStringLiteral("mm"));
        TiskRTF.TiskParametruK(QStringLiteral("K"), pole, QStringLiteral("mm"));
        QString tisk;
        for (const QString &radek : TiskRTF.TiskovaSestava) {
            // "\pard\f1" takes 8 characters, so index 8 is the one-letter label that tells which
            // form wrote the line.
            tisk += radek.at(8);
            QVERIFY2(
                radek.endsWith(padLeft(pole.displayText()) + QStringLiteral(" mm \\par")), qPrintable(radek));
        }
        QCOMPARE(tisk, vytisteno);
    }

    // Seven calls leave three lines: a count of 0, lists and radio groups without a choice, and a
    // disabled list are skipped.
    void otherControlForms()
    {
        QWidget rodic;
        platform::SpinEdit pocet(&rodic);
        pocet.setValue(8);
        TiskRTF.TiskParametru(QStringLiteral("Počet"), pocet, QString());
        pocet.setValue(0);
        TiskRTF.TiskParametru(QStringLiteral("Nula"), pocet, QString());

        platform::ComboBox kombo(&rodic);
        kombo.setItems({ QStringLiteral("H7"), QStringLiteral("g6") });
        TiskRTF.TiskParametru(QStringLiteral("Prázdné"), kombo, QString());
        kombo.setItemIndex(1);
        TiskRTF.TiskParametru(QStringLiteral("Pole"), kombo, QString());
        kombo.setEnabled(false);
        TiskRTF.TiskParametru(QStringLiteral("Zakázané"), kombo, QString());

        platform::RadioGroup skupina(&rodic);
        skupina.setItems({ QStringLiteral("Pravoúhlý"), QStringLiteral("Obecný") });
        TiskRTF.TiskParametru(QStringLiteral("Nevybráno"), skupina, QString());
        skupina.setItemIndex(1);
        TiskRTF.TiskParametru(QStringLiteral("Tvar"), skupina, QString());

        QStringList popisy;
        // After the 8 characters of RTF marks come the label in 35 and the value in 15, so the
        // value starts at 43.
        for (const QString &radek : TiskRTF.TiskovaSestava)
            popisy << radek.mid(8, 35).trimmed() + QLatin1Char('=') + radek.mid(43, 15).trimmed();
        QCOMPARE(popisy, (QStringList { "Počet=8", "Pole=g6", "Tvar=Obecný" }));
    }

    void footAndDocument_data()
    {
        QTest::addColumn<bool>("tiskVypocitane");
        QTest::addColumn<QString>("poznamka");
        QTest::newRow("computed only") << true << "Data jsou orientační";
        QTest::newRow("all values") << false << "Vytištěny jsou i zadané hodnoty";
    }

    // Only the foot is written here, so the final "}" has no partner in this report; in a full one
    // it closes the group opened by the head.
    void footAndDocument()
    {
        QFETCH(bool, tiskVypocitane);
        QFETCH(QString, poznamka);
        convar::TiskVypocitane = tiskVypocitane;
        TiskRTF.TiskZapati();
        const QStringList expected { "\\par", "\\par", "\\par", "\\pard\\qc\\f0\\fs16 " + poznamka + " \\par",
            "}" };
        QCOMPARE(TiskRTF.TiskovaSestava, expected);
        // RtfDokument() ends each line with CR LF, the last one included, and returns bytes rather
        // than a QString.
        const QByteArray dokument = TiskRTF.RtfDokument();
        QVERIFY(dokument.startsWith("\\par\r\n\\par\r\n\\par\r\n\\pard\\qc\\f0\\fs16 "));
        QVERIFY(dokument.endsWith(" \\par\r\n}\r\n"));
        // The accented letters must come out as single bytes of code page 1250, as the head
        // declares: 0xE8 and 0xED in the first note, 0x9A and 0xEC in the second. UTF-8 would give
        // two bytes for each.
        QVERIFY(dokument.contains(
            tiskVypocitane ? QByteArray("orienta\xE8n\xED") : QByteArray("Vyti\x9At\xECny")));
    }

private:
    // 15 is the width of the value column; a longer text comes back unchanged.
    static QString padLeft(const QString &text) { return text.rightJustified(15); }

    platform::XmlDocument m_jazyk;
    platform::XmlDocument *m_puvodni = nullptr;
};

PELVANT_TEST(tst_Tisk)
#include "tst_Tisk.moc"

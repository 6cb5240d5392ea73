/*
 * Checks how a page's result list becomes a Document and then text, CSV, XML, HTML, Word or
 * workbook bytes. Some tests skip the widgets: a made-up Table goes through Obsah into a Document,
 * a Writer renders it, and the bytes or decoded lines are compared with the expected ones. Another
 * builds a small page of widgets and reads it with ObsahStranky. The export tests drive the real
 * main window, compute one result and run the export with the save dialog answered in advance.
 * They share the global FormPolovina, which is set once the window exists and cleared before it
 * closes.
 */
#include "platform/export/TextEncoding.h"
#include "platform/export/Writer.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "precision/ExportSeznamu.h"
#include "precision/PolovinaF.h"
#include "shell/HlavniF.h"
#include "tests/export/ExportFixture.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/SaveAnswer.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace platform::exports;

namespace {

// The limits-and-fits list (one list on its page) and the casting tolerance list (the second
// inner sheet of its page), each with n rows of short texts.
struct TStranka
{
    // Object name of the list view, which is also the key that FormatSeznamu looks up.
    const char *Seznam;
    const char *Nadpis;
    // Caption of the inner sheet, empty when the page holds its list directly. A filled one is put
    // in brackets after the page title, as in "Tolerance odlitků (Tolerance)".
    const char *Podlist;
};

// The two pages take different branches in the writers: this one is expected in portrait in Word
// and with a typ element in XML, the next one in landscape and with its rows nested in an element
// for the page and one for the sheet.
const TStranka JedenSeznam { "lvZakladniUchylky", "Základní úchylky", "" };
const TStranka DvaListy { "lvTolOdlTolerance", "Tolerance odlitků", "Tolerance" };

// Every name other than lvZakladniUchylky gets the casting tolerance headings, so a third kind of
// list needs its own branch here. Both branches give four columns, which matches the four texts of
// a row and the k = 4 in htmlPage.
Table Tabulka(const char *Seznam, int Radku)
{
    Table t;
    // Wrapped in QByteArray so that the characters are compared; == on two const char pointers
    // would compare addresses.
    if (QByteArray(Seznam) == "lvZakladniUchylky")
        t.columns = { "Rozměr", "Horní rozměr", "Dolní rozměr", "Středový rozměr" };
    else
        t.columns = { "Druh tolerance", "Jmenovitý rozměr", "Toleranční stupeň", "Tolerance" };
    // Only the first text changes with the row, so two rows give r0 a b c and r1 a b c. With 0
    // rows the table keeps its headings and has no rows.
    for (int i = 0; i < Radku; ++i)
        t.rows << QStringList { QStringLiteral("r%1").arg(i), "a", "b", "c" };
    return t;
}

// Takes the same route as a page does after its widgets are read: the list name picks the format,
// and the format, the titles and the table make the Document.
Document Obsah(const TStranka &s, int Radku)
{
    const presnost::TFormatSeznamu *f = presnost::FormatSeznamu(QString::fromUtf8(s.Seznam));
    // The format is dereferenced below, and FormatSeznamu gives null for a name it does not know.
    Q_ASSERT(f);
    return presnost::ObsahSeznamu(
        *f, QString::fromUtf8(s.Nadpis), QString::fromUtf8(s.Podlist), Tabulka(s.Seznam, Radku));
}

// Renders and decodes to lines, so that expected texts can be written as ordinary strings. It
// suits the text-based formats only, since the bytes are read as Windows-1250.
QStringList Radky(Format format, const Document &d)
{
    const QByteArray bytes = Writer::create(format)->render(d);
    QStringList radky = platform::exports::decodeWindows1250(bytes).split(QStringLiteral("\r\n"));
    // A file that ends with a line break splits into one extra empty part: "a\r\nb\r\n" gives a, b
    // and an empty string. That part is dropped so the list holds real lines; without the final
    // break, removeLast would take away a real line.
    Q_ASSERT(radky.last().isEmpty());
    radky.removeLast();
    return radky;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// and _data at the end. The helpers stay outside the slots section so that they are not run as
// tests.
class tst_ExportSeznamu : public QObject
{
    Q_OBJECT

    // The main window with the limits-and-fits page opened and one result in its list, computed
    // from a size typed as a person does.
    static bool OtevritSVysledkem(std::unique_ptr<TFormHlavni> &okno)
    {
        // The window goes straight into the caller's pointer, so the caller's guard can close it
        // even when a later step here returns false.
        okno = pripravek::OknoSNulami();
        if (!okno)
            return false;
        // The form is reached through a global pointer, so it is set before the page is opened and
        // before anything is calculated.
        FormPolovina = new TFormPolovina(okno.get());
        if (!pripravek::Otevrit(*okno, "aZakladniUchylky", "tsZakladniUchylky"))
            return false;
        // The size is typed first and the button clicked after it, because the click calculates
        // from what the field holds at that moment.
        pripravek::Napsat(*okno, QStringLiteral("jvceZakUchylJmenovity"), QStringLiteral("50"));
        auto *stred = okno->findChild<QAbstractButton *>(QStringLiteral("bbZakUchylStred"));
        if (!stred)
            return false;
        QTest::mouseClick(stred, Qt::LeftButton);
        return true;
    }
    // Accepts a null window, since the guard in the tests also runs when opening failed. The
    // global goes first, so that it does not point to a form of a window being closed.
    static void ZavritOkno(std::unique_ptr<TFormHlavni> &okno)
    {
        FormPolovina = nullptr;
        if (okno)
            pripravek::Zavrit(okno);
    }

private Q_SLOTS:
    void everyListHasOneNameAndAFullRow()
    {
        // Adding or removing a list format has to change this count as well.
        QCOMPARE(presnost::FormatySeznamu().size(), 9);
        for (const presnost::TFormatSeznamu &f : presnost::FormatySeznamu()) {
            const qsizetype k = f.Prvky.size();
            // Compares addresses, not contents. If two entries had the same name, the lookup could
            // return only one of them and the comparison would fail for the other.
            QCOMPARE(presnost::FormatSeznamu(f.Seznam), &f);
            // One placeholder per column: a list with four elements in Prvky needs exactly four
            // percent signs in each pattern. A literal percent sign in a pattern would break this
            // count.
            QCOMPARE(f.RadekTxt.count(QLatin1Char('%')), k);
            QCOMPARE(f.RadekDocx.count(QLatin1Char('%')), k);
            QCOMPARE(f.SirkyHlavicky.size(), k);
            // Item widths may be left out altogether, but a partly filled list would leave some
            // columns without a width.
            QVERIFY(f.SirkyPolozek.isEmpty() || f.SirkyPolozek.size() == k);
        }
        // An unknown name must give null rather than some default format.
        QVERIFY(!presnost::FormatSeznamu(QStringLiteral("lvUchylkyOdlitku")));
    }

    void emptyListFiles_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("expected");
        // The literal is cut after some escapes because a hex escape takes every hex digit that
        // follows: "\xf8edov" would be read as the one escape \xf8ed. The bytes are Windows-1250,
        // and the spaces pad the first heading to 25 characters and the next two to 15, with one
        // space between columns.
        const QByteArray hlavicka = "Rozm\xec"
                                    "r                    Horn\xed rozm\xec"
                                    "r    Doln\xed rozm\xec"
                                    "r    St\xf8"
                                    "edov\xfd rozm\xec"
                                    "r";
        // A list without rows still gets its title, a blank line and the headings. The space after
        // the dash is part of the expected title line.
        QTest::newRow("txt") << int(Format::Txt)
                             << QByteArray("Z\xe1kladn\xed \xfa"
                                           "chylky - \r\n\r\n"
                                    + hlavicka + "\r\n");
        QTest::newRow("csv") << int(Format::Csv)
                             << QByteArray("Z\xe1kladn\xed \xfa"
                                           "chylky\r\nRozm\xec"
                                           "r;Horn\xed rozm\xec"
                                           "r;Doln\xed rozm\xec"
                                           "r;St\xf8"
                                           "edov\xfd rozm\xec"
                                           "r\r\n");
        // Without rows the XML holds only the page title in typ; the column headings do not appear
        // in it.
        QTest::newRow("xml") << int(Format::Xml)
                             << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                                           "<!--Pelvantor 8-->\r\n <polozky>\r\n<typ>Z\xe1kladn\xed \xfa"
                                           "chylky</typ>\r\n </polozky>\r\n");
    }

    void emptyListFiles()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, expected);
        // Raw bytes are compared here, not decoded lines, so the encoding, the line ends and the
        // final line break are checked too.
        const QByteArray bytes = Writer::create(format)->render(Obsah(JedenSeznam, 0));
        QCOMPARE(bytes, expected);
    }

    void textFormatsOfBothPageKinds_data()
    {
        // The format travels as an int and is cast back in the test, so that the enum needs no
        // registration as a meta type.
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("dvaListy");
        QTest::addColumn<QStringList>("expected");
        // A negative width in arg pads on the right, which aligns the text left: "Rozměr" has 6
        // characters and gets 19 spaces to fill 25. A text longer than its width is not cut.
        const QString hlavicka1 = QStringLiteral("%1 %2 %3 %4")
                                      .arg(QStringLiteral("Rozměr"), -25)
                                      .arg(QStringLiteral("Horní rozměr"), -15)
                                      .arg(QStringLiteral("Dolní rozměr"), -15)
                                      .arg(QStringLiteral("Středový rozměr"), -15);
        const QString radek1
            = QStringLiteral("%1 %2 %3 %4").arg("r0", -25).arg("a", -15).arg("b", -15).arg("c", -15);
        QTest::newRow("txt one list")
            << int(Format::Txt) << false
            << QStringList { QStringLiteral("Základní úchylky - "), {}, hlavicka1, radek1 };
        // The first column is 30 wide for this list and 25 for the other, so a writer that used
        // one pattern for both would fail one of the rows.
        const QString radek2
            = QStringLiteral("%1 %2 %3 %4").arg("r0", -30).arg("a", -15).arg("b", -15).arg("c", -15);
        QTest::newRow("txt two sheets")
            << int(Format::Txt) << true
            << QStringList { QStringLiteral("Tolerance odlitků (Tolerance) - "), {},
                   QStringLiteral("%1 %2 %3 %4")
                       .arg(QStringLiteral("Druh tolerance"), -30)
                       .arg(QStringLiteral("Jmenovitý rozměr"), -15)
                       .arg(QStringLiteral("Toleranční stupeň"), -15)
                       .arg(QStringLiteral("Tolerance"), -15),
                   radek2 };
        QTest::newRow("csv two sheets")
            << int(Format::Csv) << true
            << QStringList { QStringLiteral("Tolerance odlitků (Tolerance)"),
                   QStringLiteral("Druh tolerance;Jmenovitý rozměr;Toleranční stupeň;Tolerance"),
                   "r0;a;b;c" };
        // The indentation is part of what is expected: typ starts at the margin although polozky
        // around it is indented by one space.
        QTest::newRow("xml one list")
            << int(Format::Xml) << false
            << QStringList { R"(<?xml version="1.0" encoding="windows-1250"?>)", "<!--Pelvantor 8-->",
                   " <polozky>", QStringLiteral("<typ>Základní úchylky</typ>"), "  <polozka>",
                   "    <rozmer>r0</rozmer>", "    <horni>a</horni>", "    <dolni>b</dolni>",
                   "    <stred>c</stred>", "  </polozka>", " </polozky>" };
        // With two sheets there is no typ line. The page title becomes an element name, without
        // diacritics and with an underscore for the space, and the inner sheet's element sits
        // inside it.
        QTest::newRow("xml two sheets")
            << int(Format::Xml) << true
            << QStringList { R"(<?xml version="1.0" encoding="windows-1250"?>)", "<!--Pelvantor 8-->",
                   "<Tolerance_odlitku>", "  <Tolerance>", "    <polozka>", "      <druh>r0</druh>",
                   "      <rozmer>a</rozmer>", "      <stupen>b</stupen>", "      <tolerance>c</tolerance>",
                   "    </polozka>", "  </Tolerance>", "</Tolerance_odlitku>" };
    }

    void textFormatsOfBothPageKinds()
    {
        QFETCH(int, format);
        QFETCH(bool, dvaListy);
        QFETCH(QStringList, expected);
        QCOMPARE(Radky(Format(format), Obsah(dvaListy ? DvaListy : JedenSeznam, 1)), expected);
    }

    // This list puts one space before typ, while the limits-and-fits list has none, so the
    // indentation belongs to the format of the list and not to the writer in general.
    void geometricTitleIsIndented()
    {
        const presnost::TFormatSeznamu *f = presnost::FormatSeznamu(QStringLiteral("lvGeometrickeTolerance"));
        const QStringList radky = Radky(
            Format::Xml, presnost::ObsahSeznamu(*f, QStringLiteral("Geometrické tolerance"), {}, Table()));
        QCOMPARE(radky.value(3), QStringLiteral(" <typ>Geometrické tolerance</typ>"));
    }

    void htmlPage_data()
    {
        QTest::addColumn<bool>("dvaListy");
        QTest::addColumn<int>("radku");
        // Widths of the first heading cell and the first item cell. They can differ, as 300 and
        // 150 for the two-sheet page, and the item width is left empty where there are no rows to
        // check.
        QTest::addColumn<QString>("prvniHlavicka");
        QTest::addColumn<QString>("prvniPolozka");
        QTest::newRow("one list, empty") << false << 0 << "100"
                                         << "";
        QTest::newRow("one list, 3 rows") << false << 3 << "100"
                                          << "100";
        QTest::newRow("two sheets, empty") << true << 0 << "300"
                                           << "";
        QTest::newRow("two sheets, 2 rows") << true << 2 << "300"
                                            << "150";
    }

    void htmlPage()
    {
        QFETCH(bool, dvaListy);
        QFETCH(int, radku);
        QFETCH(QString, prvniHlavicka);
        QFETCH(QString, prvniPolozka);
        const QStringList radky = Radky(Format::Html, Obsah(dvaListy ? DvaListy : JedenSeznam, radku));
        const int k = 4;
        // The fixed part takes 16 lines and each heading cell 7; each row takes 2 lines and 5 per
        // cell. With k = 4 that is 44 lines for no rows, 88 for two and 110 for three.
        QCOMPARE(radky.size(), 16 + 7 * k + radku * (2 + 5 * k));
        QCOMPARE(radky[8],
            dvaListy ? QStringLiteral("Tolerance odlitků (Tolerance)") : QStringLiteral("Základní úchylky"));
        // Only the first match in a line is taken, so the count below holds as long as each cell
        // opens on its own line.
        const QRegularExpression bunka(QStringLiteral("<td width=\"(\\d+)\""));
        QStringList sirky;
        for (const QString &r : radky) {
            const QRegularExpressionMatch m = bunka.match(r);
            if (m.hasMatch())
                sirky << m.captured(1);
        }
        // One heading row and the item rows, so three rows give 4 * 4 = 16 widths. Checking the
        // size first also makes the indexes used next valid.
        QCOMPARE(sirky.size(), k * (1 + radku));
        QCOMPARE(sirky[0], prvniHlavicka);
        // The first k widths belong to the headings, so index k is the first cell of the first
        // item row.
        if (radku > 0)
            QCOMPARE(sirky[k], prvniPolozka);
    }

    void wordDocument_data()
    {
        QTest::addColumn<bool>("dvaListy");
        QTest::addColumn<QString>("nadpis");
        QTest::addColumn<bool>("naSirku");
        // The dash follows the title directly here and after a space in the next row; both forms
        // are expected exactly as written.
        QTest::newRow("one list") << false << QStringLiteral("Základní úchylky-") << false;
        QTest::newRow("two sheets") << true << QStringLiteral("Tolerance odlitků (Tolerance) -") << true;
    }

    void wordDocument()
    {
        QFETCH(bool, dvaListy);
        QFETCH(QString, nadpis);
        QFETCH(bool, naSirku);
        // A Word file is a zip archive, and the text is in this part. If the part were absent,
        // value would give empty bytes and the title check would fail.
        const QByteArray xml = fixture::unzip(
            Writer::create(Format::Docx)->render(Obsah(dvaListy ? DvaListy : JedenSeznam, 1)))
                                   .value(QStringLiteral("word/document.xml"));
        QVERIFY(QString::fromUtf8(xml).contains(nadpis));
        QCOMPARE(xml.contains("w:orient=\"landscape\""), naSirku);
        // The Word pattern differs from the text file's: the first column is 23 wide.
        if (!dvaListy)
            QVERIFY(xml.contains(QStringLiteral("%1 %2").arg("r0", -23).arg("a", -13).toUtf8()));
    }

    void pageWritesTheListOfItsActiveInnerSheet_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<int>("sloupcu");
        QTest::addColumn<bool>("naSirku");
        QTest::newRow("allowances") << 0 << QStringLiteral("Tolerance odlitků (Přídavky)") << 3 << false;
        QTest::newRow("tolerances") << 1 << QStringLiteral("Tolerance odlitků (Tolerance)") << 4 << true;
    }

    // Builds just enough widgets to show that the active inner sheet alone decides the title, the
    // columns and the page orientation. No main window is needed, as ObsahStranky finds the
    // widgets by object name.
    void pageWritesTheListOfItsActiveInnerSheet()
    {
        QFETCH(int, podlist);
        QFETCH(QString, titulek);
        QFETCH(int, sloupcu);
        QFETCH(bool, naSirku);
        QWidget okno;
        auto *list = new platform::TabSheet(&okno);
        list->setObjectName(QStringLiteral("tsToleranceOdlitku"));
        list->setCaption(QStringLiteral("Tolerance odlitků"));
        auto *stranky = new platform::PageControl(list);
        stranky->setObjectName(QStringLiteral("pcToleranceOdlitku"));
        const char *nazvy[] = { "lvTolOdlPridavky", "lvTolOdlTolerance" };
        const char *titulky[] = { "Přídavky", "Tolerance" };
        for (int i = 0; i < 2; ++i) {
            platform::TabSheet *p
                = stranky->addPage(QStringLiteral("ts%1").arg(i), QString::fromUtf8(titulky[i]));
            auto *lv = new platform::ListView(p);
            lv->setObjectName(QLatin1String(nazvy[i]));
            // The first list gets 3 columns and the second 4, so the column count shows which list
            // was read.
            for (int c = 0; c < 3 + i; ++c)
                lv->addColumn(QStringLiteral("s%1").arg(c));
            // Each item has four texts, even in the list with three columns, and the expected row
            // below keeps all four.
            lv->addItem(QStringLiteral("radek %1").arg(i), { "a", "b", "c" });
        }
        stranky->setActivePageIndex(podlist);
        // Both list names are passed in every case; the choice must come from the active page
        // index.
        const Document d = presnost::ObsahStranky(&okno, QStringLiteral("tsToleranceOdlitku"),
            QStringLiteral("pcToleranceOdlitku"), { QLatin1String(nazvy[0]), QLatin1String(nazvy[1]) });
        QCOMPARE(d.title, titulek);
        QCOMPARE(d.table.columns.size(), sloupcu);
        QCOMPARE(
            d.table.rows, QList<QStringList>({ { QStringLiteral("radek %1").arg(podlist), "a", "b", "c" } }));
        QCOMPARE(d.docx.landscape, naSirku);
        // The child element carries the caption of the active sheet unchanged, still with its
        // diacritics.
        QCOMPARE(d.xml.children.value(0).name, QString::fromUtf8(titulky[podlist]));
        // A page that is not in the window gives a document with an empty title, which a caller
        // can test for.
        QVERIFY(presnost::ObsahStranky(&okno, QStringLiteral("tsUchylkyMerek"), {}, { "lvUchylkyMerek" })
                    .title.isEmpty());
    }

    // The export of a page writes the format the file's name says: a typed extension of a type
    // picks it whatever type the dialog shows; a name without one gets the shown type's.
    void pageExportWritesTheFormatTheNameSays_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<int>("format");
        // Takes the type shown in the dialog, the typed name, the expected file name and the
        // format expected in the bytes.
        const auto radek
            = [](const char *Popis, Format Zobrazeny, const char *Nazev, const char *Soubor, Format Zapsany) {
                  QTest::newRow(Popis) << int(Zobrazeny) << QString::fromLatin1(Nazev)
                                       << QString::fromLatin1(Soubor) << int(Zapsany);
              };
        // The first six rows write each of the six formats once, each time with another type
        // shown, so the typed extension must win. Its capitals stay in the file name.
        radek("text shown, csv typed in capitals", Format::Txt, "uchylky.CSV", "uchylky.CSV", Format::Csv);
        radek("csv shown, xlsx typed", Format::Csv, "uchylky.xlsx", "uchylky.xlsx", Format::Xlsx);
        radek("xlsx shown, html typed", Format::Xlsx, "uchylky.html", "uchylky.html", Format::Html);
        radek("html shown, docx typed", Format::Html, "uchylky.docx", "uchylky.docx", Format::Docx);
        radek("docx shown, xml typed", Format::Docx, "uchylky.xml", "uchylky.xml", Format::Xml);
        radek("xml shown, txt typed", Format::Xml, "uchylky.txt", "uchylky.txt", Format::Txt);
        radek("xml shown, no extension", Format::Xml, "uchylky", "uchylky.xml", Format::Xml);
        // An extension that is not an export type counts as part of the name, so the shown type's
        // extension is added after it.
        radek("html shown, pdf typed", Format::Html, "uchylky.pdf", "uchylky.pdf.html", Format::Html);
    }

    void pageExportWritesTheFormatTheNameSays()
    {
        QFETCH(int, typ);
        QFETCH(QString, nazev);
        QFETCH(QString, soubor);
        QFETCH(int, format);
        std::unique_ptr<TFormHlavni> okno;
        // The check macros return from the function on failure, so closing is left to a guard. It
        // is declared after okno and therefore runs before okno is destroyed.
        const auto zavrit = qScopeGuard([&] { ZavritOkno(okno); });
        QVERIFY(OtevritSVysledkem(okno));

        QTemporaryDir slozka;
        // The answer and the expected box have to be prepared before the export starts, because
        // the dialogs are modal and the test gets no turn while they are open.
        testsupport::answerSaveDialog(slozka.path(), nazev, typ);
        testsupport::modals().expectBox();
        okno->aExportExecute(okno.get());
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        // The whole folder is compared, so a second file under another name would fail too.
        QCOMPARE(QDir(slozka.path()).entryList(QDir::Files), QStringList { soubor });
        const QByteArray bajty = testsupport::readFile(slozka.filePath(soubor));
        const auto zapsany = static_cast<Format>(format);
        // For these two only the kind of file is recognised from its bytes; the other formats are
        // compared byte for byte.
        if (zapsany == Format::Xlsx || zapsany == Format::Docx) {
            QCOMPARE(testsupport::formatOfBytes(bajty), zapsany == Format::Xlsx ? "xlsx" : "docx");
        } else {
            // the page's list written afresh in the format the name says
            const Document d = presnost::ObsahStranky(
                okno.get(), QStringLiteral("tsZakladniUchylky"), {}, { QStringLiteral("lvZakladniUchylky") });
            // Makes sure the comparison below is about a list with a result in it, since two empty
            // exports would also be equal.
            QCOMPARE(d.table.rowCount(), 1);
            QCOMPARE(bajty, Writer::create(zapsany)->render(d));
        }
    }

    // The export of a page over an existing file asks first, about the file it writes.
    void pageExportReplacesOnlyWhenAsked()
    {
        std::unique_ptr<TFormHlavni> okno;
        const auto zavrit = qScopeGuard([&] { ZavritOkno(okno); });
        QVERIFY(OtevritSVysledkem(okno));
        QTemporaryDir slozka;
        const struct
        {
            const char *Nazev;
            Format Zobrazeny;
            const char *Soubor;
            const char *Druh;
        } exporty[] = { { "uchylky 12.5", Format::Xlsx, "uchylky 12.5.xlsx", "xlsx" },
            { "B01-htm.htm", Format::Txt, "B01-htm.htm", "html" } };
        for (const auto &e : exporty) {
            const QString soubor = slozka.filePath(QString::fromUtf8(e.Soubor));
            // The helper returns the reason for a failure, or an empty string. The dialog answer
            // is set inside the callback, so each run of the export gets its own.
            const QString proc = testsupport::replacesOnlyWhenAsked(soubor, true, [&] {
                testsupport::answerSaveDialog(slozka.path(), QString::fromUtf8(e.Nazev), int(e.Zobrazeny));
                okno->aExportExecute(okno.get());
            });
            QVERIFY2(proc.isEmpty(), qPrintable(soubor + QStringLiteral(": ") + proc));
            QCOMPARE(testsupport::formatOfBytes(testsupport::readFile(soubor)), QLatin1String(e.Druh));
        }
    }

    void workbookRows()
    {
        const QByteArray xml = fixture::unzip(Writer::create(Format::Xlsx)->render(Obsah(DvaListy, 2)))
                                   .value(QStringLiteral("xl/worksheets/sheet1.xml"));
        // Two items fill rows 3 and 4 below the title in row 1 and the headings in row 2. The
        // title takes only A1, so B1 must be absent, and so must A5 after the last item.
        for (const char *bunka : { "A1", "A2", "D2", "A3", "D4" })
            QVERIFY2(xml.contains(QByteArray("r=\"") + bunka + '"'), bunka);
        QVERIFY(!xml.contains("r=\"A5\""));
        QVERIFY(!xml.contains("r=\"B1\""));
    }
};

PELVANT_TEST(tst_ExportSeznamu)
#include "tst_ExportSeznamu.moc"

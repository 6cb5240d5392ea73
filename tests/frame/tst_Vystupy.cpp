/*
 * Tests the export done by the global Export object: ExportDat() asks for a file in a save dialog,
 * calls back for the content, writes it in one of six formats and reports the outcome in a box.
 * Each test queues the dialog's answer and the expected box, runs the export, then checks the
 * bytes on disk, the boxes and the state left in Export.sdExport. That dialog object and the
 * language document outlive a single test, so init() resets the first, while initTestCase() and
 * cleanupTestCase() swap the second in and out.
 */
#include "frame/JazykXML.h"
#include "frame/Vystupy.h"
#include "frame/convar.h"
#include "platform/XmlDocument.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SaveAnswer.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

using namespace platform::exports;

namespace {

// One document with something for every format: fields and a table, row patterns for txt and docx,
// and a ready tree for xml. Format() matches the first two lines byte for byte, so the title and
// the first field cannot change without it.
Document Obsah()
{
    Document d;
    d.title = QStringLiteral("Přímka");
    d.fields = { { QStringLiteral("Počet otvorů"), 2, QStringLiteral("2"), std::nullopt },
        { QStringLiteral("Rozteč mezi otvory"), 20, {}, QStringLiteral("mm ") } };
    d.tableTitle = QStringLiteral("Souřadnice");
    d.table.columns = { QStringLiteral("Č."), QStringLiteral("1. osa"), QStringLiteral("Souřadnice"),
        QStringLiteral("2. osa"), QStringLiteral("Souřadnice") };
    d.table.rows = { { "1.", "X", "10,000", "Y", "0,000" }, { "2.", "X", "30,000", "Y", "0,000" } };
    d.txt.rowPattern = d.docx.rowPattern = QStringLiteral("%4s  %-6s   %13s   %-6s   %13s");
    // Ends the title line in txt but not in csv. Together with the separator after the label this
    // is how Format() tells the two plain texts apart.
    d.txt.titleSuffix = QStringLiteral("-");
    d.xml = XmlNode::element(QStringLiteral("primka"), { XmlNode::leaf(QStringLiteral("typ"), d.title) });
    return d;
}

// The user picks file type `typ` in the dialog, types `nazev` and confirms.
void Vyplnit(int typ, const QString &nazev)
{
    // Captures by value, because the handler runs after this function has returned and its
    // arguments are gone.
    testsupport::modals().expectDialog([=](QDialog &dialog) {
        // The cast is unchecked, so the next dialog to open must be a QFileDialog, and one drawn
        // by Qt, since the type combo is looked up among its child widgets.
        auto &soubory = static_cast<QFileDialog &>(dialog);
        auto *typy = soubory.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        // Types count from 1 and combo entries from 0, so type 3 (xml) is entry 2.
        typy->setCurrentIndex(typ - 1);
        // Setting the index from code does not send the signals of a user's choice. Both are
        // emitted by hand so that the dialog reacts as if the type had been picked.
        Q_EMIT typy->activated(typ - 1);
        Q_EMIT typy->textActivated(typy->currentText());
        soubory.selectFile(nazev);
        return static_cast<int>(QDialog::Accepted);
    });
}

// A file that cannot be opened gives an empty array, so a missing export shows up as a failed
// comparison.
QByteArray Precist(const QString &cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// The order follows the type numbers, type n standing at position n - 1. The data rows and the
// check of the filter index both rely on it.
QStringList formatyExportu()
{
    return { "txt", "csv", "xml", "xlsx", "docx", "html" };
}

// The format of an export of Obsah() by the file's bytes; the two plain texts by their first
// lines: the title with "-" and "label: value" (txt), or "label;value" (csv).
QString Format(const QByteArray &bajty)
{
    // The bytes are Windows-1250 text: F8 is ř, ED is í, E8 is č and F9 is ů. The literal is split
    // after E8 because the letter e that follows would be read as one more hex digit.
    if (bajty.startsWith("P\xF8\xEDmka-\r\nPo\xE8"
                         "et otvor\xF9: 2\r\n"))
        return QStringLiteral("txt");
    if (bajty.startsWith("P\xF8\xEDmka\r\nPo\xE8"
                         "et otvor\xF9;2\r\n"))
        return QStringLiteral("csv");
    return testsupport::formatOfBytes(bajty);
}

} // namespace

class tst_Vystupy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_jazyk.loadText("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Jazyk><Obecne>"
                                 "<rsEXPORTOK>Export dat byl úspěšně dokončen</rsEXPORTOK>"
                                 "<rsNELZEULOZITSOUBOR>Nelze uložit soubor</rsNELZEULOZITSOUBOR>"
                                 "</Obecne></Jazyk>"));
        // The previous document is remembered before the swap. m_jazyk belongs to this test
        // object, so the global must not keep pointing to it after the tests.
        m_puvodni = JazykXML.Dokument();
        JazykXML.setDokument(&m_jazyk);
    }

    void cleanupTestCase() { JazykXML.setDokument(m_puvodni); }

    // An export leaves its type and file name in sdExport for the next one. Without this reset the
    // result of a test would depend on the test before it.
    void init()
    {
        convar::rsCHYBA = QStringLiteral("Chyba");
        convar::rsINFORMACE = QStringLiteral("Informace");
        Export.sdExport.setFilterIndex(1);
        Export.sdExport.setFileName(QString());
        testsupport::modals().reset();
    }

    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // A single argument becomes a line as it stands. Five are joined with semicolons, and an empty
    // last one still gets its separator, which gives the trailing semicolon in the second line.
    void lineCollector()
    {
        Export.ExportniSestava.clear();
        Export.ExportTabulky(QStringLiteral("Kružnice"));
        Export.ExportTabulky(QStringLiteral("1."), QStringLiteral("X"), QStringLiteral("46,194"),
            QStringLiteral("Y"), QString());
        QCOMPARE(Export.ExportniSestava, (QStringList { "Kružnice", "1.;X;46,194;Y;" }));
        QVERIFY(TExport::OfficeAppInst(QStringLiteral("Excel.Application")));
        QVERIFY(TExport::OfficeAppInst(QStringLiteral("Word.Application")));
    }

    // A file always holds the format its extension names: a typed extension of one of the
    // types picks it, whatever type the dialog shows; any other name gets the shown type's.
    // Exported again over the file ("dvakrat"), the export asks first, about the file it writes.
    void formatFollowsTheName_data()
    {
        // Each of the six shown types gets eleven rows: the six known extensions, one in capitals,
        // and four names whose extension is missing, unknown, only a dot in the name, or htm.
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("dvakrat");
        const QStringList formaty = formatyExportu();
        for (int typ = teTxt; typ <= teHtml; ++typ) {
            const QString &zobrazeny = formaty[typ - 1];
            const auto radek = [&](const QString &co, const QString &nazev, const QString &soubor,
                                   const QString &format, bool dvakrat = false) {
                QTest::addRow("%s shown, %s", qPrintable(zobrazeny), qPrintable(co))
                    << typ << nazev << soubor << format << dvakrat;
            };
            for (const QString &pripona : formaty)
                radek("otvory." + pripona, "otvory." + pripona, "otvory." + pripona, pripona,
                    typ == teXml && pripona == QLatin1String("docx"));
            // The type after the shown one, wrapping at the end: for html the index is 6 % 6 = 0,
            // which is txt. The typed extension therefore always disagrees with the shown type.
            const QString jiny = formaty[typ % formaty.size()];
            radek("OTVORY." + jiny.toUpper(), "OTVORY." + jiny.toUpper(), "OTVORY." + jiny.toUpper(), jiny);
            radek("no extension", "otvory", "otvory." + zobrazeny, zobrazeny, typ == teCsv);
            // The unknown extension is kept as part of the name, so with txt shown the file is
            // otvory.pdf.txt.
            radek("an extension of no type", "otvory.pdf", "otvory.pdf." + zobrazeny, zobrazeny);
            // The text after the dot is 5, which is no type either, so nothing may be cut from the
            // name.
            radek("a dot in the name", "příruba 12.5", "příruba 12.5." + zobrazeny, zobrazeny, true);
            // htm is accepted as html although the list of formats does not contain it, and the
            // file keeps the extension as typed.
            radek("B09-htm.htm", "B09-htm.htm", "B09-htm.htm", "html", typ == teHtml);
        }
    }

    void formatFollowsTheName()
    {
        QFETCH(int, typ);
        QFETCH(QString, nazev);
        QFETCH(QString, soubor);
        QFETCH(QString, format);
        QFETCH(bool, dvakrat);
        QTemporaryDir slozka;
        int volani = 0;
        // Queues a dialog answer on every call, so the helper can run the whole export again over
        // the same file. volani counts how often the content was asked for.
        const auto exportovat = [&] {
            testsupport::answerSaveDialog(slozka.path(), nazev, typ);
            return Export.ExportDat([&] {
                ++volani;
                return Obsah();
            });
        };
        if (dvakrat) {
            // The helper returns an empty text when all went well and otherwise a reason, which
            // becomes the failure message.
            const QString proc
                = testsupport::replacesOnlyWhenAsked(slozka.filePath(soubor), true, exportovat);
            QVERIFY2(proc.isEmpty(), qPrintable(proc));
            // the content is built for each file written
            QCOMPARE(volani, 2);
        } else {
            testsupport::modals().expectBox();
            QVERIFY(exportovat());
            QCOMPARE(volani, 1);
            // The whole folder is compared, so a second file under the name as typed would fail
            // the test too.
            QCOMPARE(QDir(slozka.path()).entryList(QDir::Files), QStringList { soubor });
            const auto boxy = testsupport::modals().takeBoxes();
            QCOMPARE(boxy.size(), 1);
            QCOMPARE(boxy[0].text, QStringLiteral("Export dat byl úspěšně dokončen"));
            QCOMPARE(boxy[0].title, QStringLiteral("Informace"));
            QCOMPARE(boxy[0].style, platform::mb::IconInformation);
        }
        // The index checked next counts from 1 while indexOf() counts from 0: docx is at 4, so the
        // filter must be 5.
        QCOMPARE(Format(Precist(slozka.filePath(soubor))), format);
        // the next export offers the type written
        QCOMPARE(Export.sdExport.filterIndex(), static_cast<int>(formatyExportu().indexOf(format)) + 1);
    }

    void nameWithoutExtensionAndTheNextExport()
    {
        QTemporaryDir slozka;
        Vyplnit(3, slozka.filePath(QStringLiteral("otvory")));
        testsupport::modals().expectBox();
        QVERIFY(Export.ExportDat(Obsah));
        QVERIFY(QFile::exists(slozka.filePath(QStringLiteral("otvory.xml"))));
        QCOMPARE(Export.sdExport.defaultExt(), QStringLiteral(".xml"));

        // The next export, on any page, starts with the type and the name of this one.
        QString typ, nazev;
        // This dialog only notes what it offers and is then rejected, so the second call writes
        // nothing.
        testsupport::modals().expectDialog([&](QDialog &dialog) {
            auto &soubory = static_cast<QFileDialog &>(dialog);
            typ = soubory.selectedNameFilter();
            nazev = soubory.selectedFiles().value(0);
            return static_cast<int>(QDialog::Rejected);
        });
        QVERIFY(!Export.ExportDat(Obsah));
        QCOMPARE(typ, QStringLiteral("XML (*.xml)"));
        QCOMPARE(nazev, slozka.filePath(QStringLiteral("otvory.xml")));
        // One box after two calls: the first export reported success and the cancelled one stayed
        // silent.
        QVERIFY(testsupport::modals().takeBoxes().size() == 1);
    }

    void cancelWritesAndShowsNothing()
    {
        testsupport::modals().expectDialog([](QDialog &) { return static_cast<int>(QDialog::Rejected); });
        // Records whether the content was asked for. A cancelled dialog must end the export before
        // any of it is built.
        bool volano = false;
        QVERIFY(!Export.ExportDat([&] {
            volano = true;
            return Obsah();
        }));
        QVERIFY(!volano);
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());
    }

    // Also supplies the data of fullDiskKeepsTheOldFile(), so both failures are tried with every
    // type.
    void unwritableFileGivesTheErrorBoxOnly_data()
    {
        QTest::addColumn<int>("typ");
        for (int typ = teTxt; typ <= teHtml; ++typ)
            QTest::newRow(qPrintable(QStringLiteral("type %1").arg(typ))) << typ;
    }

    void unwritableFileGivesTheErrorBoxOnly()
    {
        QFETCH(int, typ);
        QTemporaryDir slozka;
        // The folder chybi is never created, so the write fails whatever rights the test runs
        // with.
        const QString nazev = QStringLiteral("chybi/otvory") + Export.sdExport.extensionOf(typ);
        testsupport::answerSaveDialog(slozka.path(), nazev, typ);
        testsupport::modals().expectBox();
        QVERIFY(!Export.ExportDat(Obsah));
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            QStringLiteral("Nelze uložit soubor %1 (složka v cestě neexistuje)").arg(slozka.filePath(nazev)));
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
        QCOMPARE(boxy[0].style, platform::mb::IconError);
        // Folders are listed as well, so an export that created the missing folder would be
        // caught.
        QVERIFY(QDir(slozka.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // An export over an existing file on a disk that fills: the error box only, and the old
    // file keeps every byte, in every format.
    void fullDiskKeepsTheOldFile_data() { unwritableFileGivesTheErrorBoxOnly_data(); }

    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, typ);
        QTemporaryDir slozka;
        const QString nazev = QStringLiteral("otvory") + Export.sdExport.extensionOf(typ);
        const QString cesta = slozka.filePath(nazev);
        testsupport::writeFile(cesta, "stary obsah");
        Vyplnit(typ, cesta);
        testsupport::modals().expectBox();
        {
            // The full disk lasts only for this scope. The checks below and the removal of the
            // temporary folder run with room again.
            testsupport::FullDisk plny(10);
            QVERIFY(!Export.ExportDat(Obsah));
        }
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text,
            QStringLiteral("Nelze uložit soubor %1 (na disku není pro soubor dost místa)").arg(cesta));
        QCOMPARE(Precist(cesta), QByteArray("stary obsah"));
        // Hidden files are included, so a temporary file left behind by the failed write would be
        // found.
        QCOMPARE(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden), QStringList { nazev });
    }

private:
    // Has to live as long as JazykXML points to it, which is until cleanupTestCase().
    platform::XmlDocument m_jazyk;
    platform::XmlDocument *m_puvodni = nullptr;
};

PELVANT_TEST(tst_Vystupy)
#include "tst_Vystupy.moc"

/*
 * Saves, previews and prints a sample report and checks what comes out, from the bytes of the
 * written files to the error numbers of failed saves. Saving is driven directly through the report
 * and also through the preview's save command, where a TestHost supplies texts and filters and
 * records failures. Modal dialogs are answered by handlers registered with modals() before the
 * call that opens them, so that order matters in each test with a dialog. Files go to a temporary
 * folder and are read back from there.
 */
#include "ReportFixture.h"
#include "platform/SaveFolder.h"
#include "platform/report/ReportPreview.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SaveAnswer.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace report;
using reporttest::Sample;
using testsupport::modals;

namespace {

// Stands in for the program when the preview saves: it supplies the window title, the command text
// and the filters, and keeps a list of failures. The order of the filters is part of the contract
// with the tests, which choose by position: 0 is RTF, 1 HTML, 2 PDF and 3 XLSX.
class TestHost : public Host
{
public:
    // The filters are created with `owner`, and the class deletes none of them itself; the tests
    // pass the report.
    explicit TestHost(QObject *owner)
    {
        const std::pair<Format, const char *> formats[]
            = { { Format::Rtf, "Formát RichText" }, { Format::Html, "Webová stránka" },
                  { Format::Pdf, "PDF dokument" }, { Format::Xlsx, "Tabulka Excel" } };
        for (const auto &[format, name] : formats) {
            auto *filter = new SaveFilter(format, QString::fromUtf8(name), owner);
            filter->setDisplayName(QString::fromUtf8(name));
            filters << filter;
        }
    }

    QString previewTitle() const override { return QStringLiteral("Náhled sestavy"); }
    QString saveCommandText() const override { return QStringLiteral("Uložit jako"); }
    QList<SaveFilter *> saveFilters() const override { return filters; }
    void saveFailed(const QString &path, int systemError) const override
    {
        // One string per failure, the path and the system's error number, so a test can compare
        // both at once and an empty list means no failure was reported.
        failures << path + " | " + QString::number(systemError);
    }

    QList<SaveFilter *> filters;
    // Mutable because saveFailed() is const in the interface but has to record its call.
    mutable QStringList failures;
};

// A file that cannot be opened reads as empty bytes. A missing file thus fails the comparison that
// follows, and the cancelled print, which writes nothing, can be checked the same way as the
// others.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Sample longSample(int lines)
{
    Sample s = reporttest::filledSample();
    QStringList list;
    for (int i = 0; i < lines; ++i)
        list << QStringLiteral("%1").arg(i, 8);
    s.memo->setLines(list);
    return s;
}

// What the preview window showed, and what its save command then did.
struct PreviewSeen
{
    QString title;
    QString saveText;
    QStringList nameFilters;
    // Where the save dialog stood when it opened, noted before the test selects a file in another
    // folder.
    QString folder;
    QRect frame;
    QRect screen;
    // Stays false when the dialog is no preview or has no save command; the other fields are then
    // unset, so this one is checked first.
    bool isPreview = false;
};

} // namespace

class tst_ReportOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot after every test function and data row, so the registered dialog
    // handlers are checked without a call in each test.
    void cleanup() { modals().verifyAllUsed(); }

    void pdfHoldsThePrintedPages_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << 5 << 1;
        QTest::newRow("list over three pages") << 130 << 3;
    }

    // The count is compared twice, once with the report's own layout before saving and once with
    // the PDF's bytes, so a writer that pages differently from the layout is noticed.
    void pdfHoldsThePrintedPages()
    {
        QFETCH(int, lines);
        QFETCH(int, pages);
        QTemporaryDir dir;
        Sample s = longSample(lines);
        QCOMPARE(s.report->pageCount(), pages);
        const QString path = dir.filePath(QStringLiteral("sestava.pdf"));
        QString error;
        QVERIFY2(s.report->save(Format::Pdf, path, &error), qPrintable(error));
        const QByteArray pdf = read(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(reporttest::pdfPageCount(pdf), pages);
        // A4 portrait in points
        QVERIFY(pdf.contains("/MediaBox [0 0 595"));
    }

    void failedSaveLeavesNoFile_data()
    {
        QTest::addColumn<Format>("format");
        QTest::newRow("rtf") << Format::Rtf;
        QTest::newRow("html") << Format::Html;
        QTest::newRow("pdf") << Format::Pdf;
        QTest::newRow("xlsx") << Format::Xlsx;
    }

    void failedSaveLeavesNoFile()
    {
        QFETCH(Format, format);
        QTemporaryDir dir;
        Sample s = reporttest::filledSample();
        // Each failure gives the system's number of its cause, which the program words.
        QString error;
        int cause = 0;
        // The folder "chybi" does not exist. The save has to fail with ENOENT and must not create
        // the folder to make room for the file.
        QVERIFY(!s.report->save(format, dir.filePath(QStringLiteral("chybi/sestava.out")), &error, &cause));
        QVERIFY(!error.isEmpty());
        QCOMPARE(cause, ENOENT);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("chybi"))));
        // a name the file system refuses: nothing, not even a temporary file, is left
        QVERIFY(!s.report->save(format, dir.filePath(QString(300, QLatin1Char('x'))), &error, &cause));
        // Common file systems limit a name to 255 bytes, so 300 characters are refused.
        QCOMPARE(cause, ENAMETOOLONG);
        // Hidden entries are listed too, because a leftover temporary file may have a name that
        // starts with a dot.
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
        // a folder where the file should be
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("slozka")));
        QVERIFY(!s.report->save(format, dir.filePath(QStringLiteral("slozka")), &error, &cause));
        QCOMPARE(cause, EISDIR);
        // rmdir() removes an empty folder only, so its success also shows that nothing was written
        // inside.
        QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("slozka")));
        // a disk that fills: an earlier file keeps every byte
        const QString old = dir.filePath(QStringLiteral("sestava.old"));
        testsupport::writeFile(old, "stara");
        // The failures above have left their text here; without clearing it, the check below would
        // pass on an old message.
        error.clear();
        {
            // The object lives for this block alone. The old file is written before it, and the
            // checks on that file follow after its destructor has run.
            testsupport::FullDisk full(200);
            QVERIFY(!s.report->save(format, old, &error, &cause));
        }
        QVERIFY(!error.isEmpty());
        QVERIFY2(
            cause == EFBIG, qPrintable(error)); // the test's full disk: no file may grow beyond 200 bytes
        QCOMPARE(read(old), QByteArray("stara"));
        // The old file must be the sole entry: a partly written temporary file beside it would
        // show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList { QStringLiteral("sestava.old") });
    }

    // The old content is half a million bytes of x. A save that wrote over it without cutting the
    // rest would leave x's behind a shorter page, which the check of the ending and the search for
    // a run of x's would both catch.
    void saveReplacesAnExistingFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sestava.html"));
        {
            // The block ends the file's life before the save, so its bytes are written out and it
            // is closed by then.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(500000, 'x'));
        }
        Sample s = reporttest::filledSample();
        QVERIFY(s.report->save(Format::Html, path));
        const QByteArray html = read(path);
        QVERIFY(html.startsWith("<!DOCTYPE html>"));
        QVERIFY(html.endsWith("</html>\n"));
        QVERIFY(!html.contains("xxxxxxxx"));
    }

    void previewSavesInTheChosenFormat_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("rich text") << 0 << "rtf" << QByteArray("{\\rtf1");
        QTest::newRow("web page") << 1 << "html" << QByteArray("<!DOCTYPE html>");
        QTest::newRow("pdf") << 2 << "pdf" << QByteArray("%PDF-");
        // An XLSX file is a zip archive, and those begin with the letters PK.
        QTest::newRow("excel") << 3 << "xlsx" << QByteArray("PK");
    }

    // The handlers only note what they see, and the checks wait until preview() has returned:
    // QVERIFY leaves with a bare return, which does not fit a lambda that returns an int.
    void previewSavesInTheChosenFormat()
    {
        QFETCH(int, filter);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        Sample s = reporttest::filledSample();
        TestHost host(s.report.get());
        s.report->setHost(&host);
        const QString chosen = dir.filePath(QStringLiteral("vystup"));

        PreviewSeen seen;
        modals().expectDialog([&](QDialog &dialog) {
            auto *preview = qobject_cast<PreviewDialog *>(&dialog);
            seen.isPreview = preview && preview->saveAction();
            if (!seen.isPreview)
                return int(QDialog::Rejected);
            seen.title = preview->windowTitle();
            seen.saveText = preview->saveAction()->text();
            seen.frame = preview->frameGeometry();
            seen.screen = preview->screen()->availableGeometry();
            // Registered from inside the preview's handler and before the trigger, because the
            // save dialog opens while the preview is still running.
            modals().expectDialog([&](QDialog &saveDialog) {
                auto &files = static_cast<QFileDialog &>(saveDialog);
                seen.nameFilters = files.nameFilters();
                seen.folder = files.directory().absolutePath();
                // as the user's choice in the filter box does
                files.selectNameFilter(seen.nameFilters.value(filter));
                // selectNameFilter() changes the choice from code without emitting this signal, so
                // it is sent by hand.
                Q_EMIT files.filterSelected(seen.nameFilters.value(filter));
                files.selectFile(chosen);
                return int(QDialog::Accepted);
            });
            preview->saveAction()->trigger();
            return int(QDialog::Rejected);
        });
        s.report->preview();

        QVERIFY(seen.isPreview);
        QCOMPARE(seen.title, QStringLiteral("Náhled sestavy"));
        QCOMPARE(seen.saveText, QStringLiteral("Uložit jako"));
        // the preview's 900 x 1000 pixels are cut to the small test screen
        QVERIFY(seen.frame.width() <= seen.screen.width() && seen.frame.height() <= seen.screen.height());
        QCOMPARE(seen.nameFilters,
            QStringList(
                { QStringLiteral("Formát RichText (*.rtf)"), QStringLiteral("Webová stránka (*.html *.htm)"),
                    QStringLiteral("PDF dokument (*.pdf)"), QStringLiteral("Tabulka Excel (*.xlsx)") }));
        // The chosen name has no extension, so the format's own is added: with filter 1, "vystup"
        // becomes "vystup.html", although that filter also accepts *.htm.
        QVERIFY(read(chosen + QLatin1Char('.') + suffix).startsWith(start));
        QVERIFY(host.failures.isEmpty());
        // it opened in the save folder, which now follows the folder saved to
        QVERIFY(seen.folder != dir.path() && seen.folder != QDir::currentPath());
        QCOMPARE(platform::saveFolder(), dir.path());
    }

    // A file always holds the format its extension names: a typed extension of one of the
    // formats picks it, whatever type the box shows; any other name gets the shown type's. Saved
    // again over the file ("twice"), the save asks first, about the file it writes.
    void previewSavesTheFormatTheNameSays_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("twice");
        const QStringList formats { "rtf", "html", "pdf", "xlsx" };
        // The list has to keep the order of TestHost's filters. The type handed to the test counts
        // from one, so "pdf", at index 2, becomes type 3. Each shown type gets eleven rows.
        for (qsizetype t = 0; t < formats.size(); ++t) {
            const QString &shown = formats[t];
            const auto row = [&](const QString &what, const QString &typed, const QString &written,
                                 const QString &format, bool twice = false) {
                QTest::addRow("%s shown, %s", qPrintable(shown), qPrintable(what))
                    << int(t + 1) << typed << written << format << twice;
            };
            for (const QString &named : formats) {
                const QString name = QStringLiteral("sestava.") + named;
                row(name, name, name, named);
            }
            // The next format in the list, going round at the end, so it always differs from the
            // shown one: for "xlsx" it is "rtf". With "rtf" shown, the name typed is
            // "SESTAVA.HTML", which is kept in capitals and holds HTML.
            const QString other = formats[(t + 1) % formats.size()];
            const QString upper = QStringLiteral("SESTAVA.") + other.toUpper();
            row(upper, upper, upper, other);
            row("no extension", "sestava", "sestava." + shown, shown, t == 0);
            // The typed dot serves as the separator, so the written name does not get two.
            row("a final dot", "sestava.", "sestava." + shown, shown);
            row("an extension of no format", "sestava.v2", "sestava.v2." + shown, shown);
            row("a docx name", "sestava.docx", "sestava.docx." + shown, shown);
            // The 5 after the dot is part of a measure and no format's extension, so with "pdf"
            // shown the file becomes "příruba 12.5.pdf".
            row("a dot in the name", "příruba 12.5", "příruba 12.5." + shown, shown, true);
            row("an htm name", "A08-htm.htm", "A08-htm.htm", "html", true);
        }
    }

    void previewSavesTheFormatTheNameSays()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, format);
        QFETCH(bool, twice);
        QTemporaryDir dir;
        Sample s = reporttest::filledSample();
        TestHost host(s.report.get());
        s.report->setHost(&host);
        // The answers are registered anew on each call, before the preview opens, so the lambda
        // can be run more than once.
        const auto save = [&] {
            testsupport::answerPreviewSave(dir.path(), typed, type);
            s.report->preview();
        };
        if (twice) {
            // The helper gives its finding as text, and empty text means success.
            const QString why = testsupport::replacesOnlyWhenAsked(dir.filePath(written), false, save);
            QVERIFY2(why.isEmpty(), qPrintable(why));
        } else {
            save();
            // The listing must hold this one name, so a second file left under the typed name
            // fails the test.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { written });
        }
        // Judged by the content and not by the name, since the two have to agree.
        QCOMPARE(testsupport::formatOfBytes(read(dir.filePath(written))), format);
        QVERIFY(host.failures.isEmpty());
    }

    void previewReportsAFailedSaveToTheHost()
    {
        QTemporaryDir dir;
        Sample s = reporttest::filledSample();
        TestHost host(s.report.get());
        s.report->setHost(&host);
        // The name already ends in .pdf and the PDF filter is chosen, so nothing is added and the
        // host must be told exactly this path.
        const QString chosen = dir.filePath(QString(300, QLatin1Char('x')) + QStringLiteral(".pdf"));
        modals().expectDialog([&](QDialog &dialog) {
            modals().expectDialog([&](QDialog &saveDialog) {
                auto &files = static_cast<QFileDialog &>(saveDialog);
                files.selectNameFilter(files.nameFilters().value(2));
                files.selectFile(chosen);
                return int(QDialog::Accepted);
            });
            static_cast<PreviewDialog &>(dialog).saveAs();
            return int(QDialog::Rejected);
        });
        s.report->preview();
        QCOMPARE(host.failures, QStringList { chosen + " | " + QString::number(ENAMETOOLONG) });
        QVERIFY(!QFile::exists(chosen));
    }

    void previewWithoutHostOffersNoSave()
    {
        Sample s = reporttest::filledSample();
        // Starts as true so that the test fails if the handler never runs.
        bool hasSave = true;
        modals().expectDialog([&](QDialog &dialog) {
            hasSave = static_cast<PreviewDialog &>(dialog).saveAction() != nullptr;
            return int(QDialog::Rejected);
        });
        s.report->preview();
        QVERIFY(!hasSave);
    }

    void printGoesThroughThePrintDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("pages");
        // A `from` of zero leaves the printer's range alone. Pages 2 to 3 of three make two, and a
        // cancelled dialog writes no file, which counts as zero pages.
        QTest::newRow("all pages") << true << 0 << 0 << 3;
        QTest::newRow("range of pages") << true << 2 << 3 << 2;
        QTest::newRow("cancelled") << false << 0 << 0 << 0;
    }

    void printGoesThroughThePrintDialog()
    {
        QFETCH(bool, accept);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, pages);
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("tisk.pdf"));
        Sample s = longSample(130);
        bool isPrintDialog = false;
        modals().expectDialog([&](QDialog &dialog) {
            auto *print = qobject_cast<QPrintDialog *>(&dialog);
            isPrintDialog = print != nullptr;
            if (!print)
                return int(QDialog::Rejected);
            // With a file name set, the printer writes a PDF there instead of using a device, so
            // the pages can be counted.
            print->printer()->setOutputFileName(output);
            if (from > 0) {
                print->printer()->setPrintRange(QPrinter::PageRange);
                print->printer()->setFromTo(from, to);
            }
            return int(accept ? QDialog::Accepted : QDialog::Rejected);
        });
        QCOMPARE(s.report->print(), accept);
        QVERIFY(isPrintDialog);
        QCOMPARE(reporttest::pdfPageCount(read(output)), pages);
    }
};

// The moc file is included below because the class with Q_OBJECT is declared in this .cpp and not
// in a header.
PELVANT_TEST(tst_ReportOutput)
#include "tst_ReportOutput.moc"

#include "platform/QtTranslations.h"
#include "platform/SaveFolder.h"
#include "platform/export/SaveDialog.h"
#include "tests/support/SaveAnswer.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace platform::exports;

namespace {

const QString exportFilter = QStringLiteral(
    "Text|*.txt|Comma-separated values|*.csv|XML|*.xml|Excel|*.xlsx|Word|*.docx|HTML|*.html;*.htm");

// Answers the next dialog: picks file type `index` as a user would (through the type box),
// types `name` and confirms. `seen` receives what the dialog showed.
struct Seen
{
    QString title;
    QString objectName;
    QString selectedFilter;
    QString typedName;
};

void answer(int index, const QString &name, Seen *seen)
{
    testsupport::modals().expectDialog([=](QDialog &dialog) {
        auto &files = static_cast<QFileDialog &>(dialog);
        seen->title = files.windowTitle();
        seen->objectName = files.objectName();
        seen->selectedFilter = files.selectedNameFilter();
        const QStringList selected = files.selectedFiles();
        seen->typedName = selected.isEmpty() ? QString() : QFileInfo(selected.first()).fileName();
        auto *types = files.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        if (types) {
            types->setCurrentIndex(index - 1);
            Q_EMIT types->activated(index - 1);
            Q_EMIT types->textActivated(types->currentText());
        }
        files.selectFile(name);
        return static_cast<int>(QDialog::Accepted);
    });
}

} // namespace

class tst_SaveDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testsupport::modals().reset(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // The program's data folder is the current folder: a save dialog never opens there, but in
    // the user's documents (home without them) or where the user saved last.
    void opensInTheUsersFolders()
    {
        QTemporaryDir home;
        const QByteArray realHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("HOME", realHome); });
        QCOMPARE(platform::saveFolder(), home.path());
        const QString documents = home.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));

        SaveDialog dialog(QStringLiteral("sdExport"), exportFilter);
        dialog.setFileName(QStringLiteral("vystup.txt")); // a bare name once landed in the current folder
        QTemporaryDir chosen;
        QString opened, offered;
        testsupport::modals().expectDialog([&](QDialog &shown) {
            auto &files = static_cast<QFileDialog &>(shown);
            opened = files.directory().absolutePath();
            offered = files.selectedFiles().value(0);
            files.selectFile(chosen.filePath(QStringLiteral("vystup.txt")));
            return static_cast<int>(QDialog::Accepted);
        });
        QVERIFY(dialog.execute());
        QCOMPARE(opened, documents);
        QCOMPARE(offered, documents + QStringLiteral("/vystup.txt"));
        QVERIFY(QDir::currentPath() != documents);

        // every save dialog now opens where the user saved, while that folder exists
        QCOMPARE(platform::saveFolder(), chosen.path());
        QVERIFY(chosen.remove());
        QCOMPARE(platform::saveFolder(), documents);
    }

    void fileTypes()
    {
        const SaveDialog dialog(QStringLiteral("sdExport"), exportFilter, QStringLiteral("Export"));
        QCOMPARE(dialog.nameFilters(),
            (QStringList { "Text (*.txt)", "Comma-separated values (*.csv)", "XML (*.xml)", "Excel (*.xlsx)",
                "Word (*.docx)", "HTML (*.html *.htm)" }));
        QCOMPARE(dialog.extensionOf(1), QStringLiteral(".txt"));
        QCOMPARE(dialog.extensionOf(6), QStringLiteral(".html"));
        QCOMPARE(dialog.extensionOf(0), QString());
        QCOMPARE(dialog.extensionOf(7), QString());
    }

    void typeAndNameCarryOverAndExtensionFollowsTheType()
    {
        QTemporaryDir folder;
        SaveDialog dialog(QStringLiteral("sdExport"), exportFilter, QStringLiteral("Export"));
        QCOMPARE(dialog.defaultExt(), QString());

        Seen first;
        answer(2, folder.filePath(QStringLiteral("holes")), &first);
        QVERIFY(dialog.execute());
        QCOMPARE(first.title, QStringLiteral("Export"));
        QCOMPARE(first.objectName, QStringLiteral("sdExport"));
        QCOMPARE(first.selectedFilter, QStringLiteral("Text (*.txt)"));
        QCOMPARE(dialog.filterIndex(), 2);
        QCOMPARE(dialog.defaultExt(), QStringLiteral(".csv"));
        QCOMPARE(dialog.fileName(), folder.filePath(QStringLiteral("holes.csv")));

        // The next showing starts from the type and the name of the last one. A typed
        // extension of a type, in any case, picks that type whatever the type shown.
        Seen second;
        answer(1, folder.filePath(QStringLiteral("holes.XML")), &second);
        QVERIFY(dialog.execute());
        QCOMPARE(second.selectedFilter, QStringLiteral("Comma-separated values (*.csv)"));
        QCOMPARE(second.typedName, QStringLiteral("holes.csv"));
        QCOMPARE(dialog.filterIndex(), 3);
        QCOMPARE(dialog.defaultExt(), QStringLiteral(".xml"));
        QCOMPARE(dialog.fileName(), folder.filePath(QStringLiteral("holes.XML")));

        // An extension that no type has is part of the name: the shown type's is added.
        Seen third;
        answer(5, folder.filePath(QStringLiteral("holes.v2")), &third);
        QVERIFY(dialog.execute());
        QCOMPARE(third.selectedFilter, QStringLiteral("XML (*.xml)"));
        QCOMPARE(dialog.filterIndex(), 5);
        QCOMPARE(dialog.fileName(), folder.filePath(QStringLiteral("holes.v2.docx")));
    }

    // The question whether to replace a file is asked about the file that will be written, when
    // it exists and only then, whatever the name typed: a file of the typed name that is not
    // the one written is left alone.
    void asksAboutTheFileItWrites_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("writtenType");
        QTest::newRow("a dot, text shown") << 1 << "příruba 12.5"
                                           << "příruba 12.5.txt" << 1;
        QTest::newRow("a dot, HTML shown") << 6 << "příruba 12.5"
                                           << "příruba 12.5.html" << 6;
        QTest::newRow("htm, HTML shown") << 6 << "A08-htm.htm"
                                         << "A08-htm.htm" << 6;
        QTest::newRow("HTM in capitals, csv shown") << 2 << "ZPRAVA.HTM"
                                                    << "ZPRAVA.HTM" << 6;
        QTest::newRow("no dot, XML shown") << 3 << "otvory"
                                           << "otvory.xml" << 3;
        QTest::newRow("a final dot, Excel shown") << 4 << "otvory."
                                                  << "otvory.xlsx" << 4;
        QTest::newRow("its own extension, Word shown") << 5 << "otvory.docx"
                                                       << "otvory.docx" << 5;
        QTest::newRow("another type's extension, Word shown") << 5 << "otvory.csv"
                                                              << "otvory.csv" << 2;
    }

    void asksAboutTheFileItWrites()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(int, writtenType);
        QTemporaryDir folder;
        if (typed != written)
            testsupport::writeFile(folder.filePath(typed), "typed");
        SaveDialog dialog(QStringLiteral("sdExport"), exportFilter, QStringLiteral("Export"));
        const QString why = testsupport::replacesOnlyWhenAsked(folder.filePath(written), false, [&] {
            testsupport::answerSaveDialog(folder.path(), typed, type);
            if (dialog.execute())
                testsupport::writeFile(dialog.fileName(), "written");
        });
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(dialog.filterIndex(), writtenType);
        if (typed != written)
            QCOMPARE(testsupport::readFile(folder.filePath(typed)), QByteArray("typed"));
    }

    // A type picked after the name is typed puts its extension in place of a type's extension
    // that ends the name, and nowhere else: the file written is still the one the name says.
    void typePickedAfterTheName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("a dot, Excel picked") << 4 << "příruba 12.5"
                                             << "příruba 12.5.xlsx";
        QTest::newRow("an extension of no type, csv picked") << 2 << "otvory.pdf"
                                                             << "otvory.pdf.csv";
        QTest::newRow("text, Word picked") << 5 << "otvory.txt"
                                           << "otvory.docx";
        QTest::newRow("htm, XML picked") << 3 << "otvory.htm"
                                         << "otvory.xml";
        QTest::newRow("no dot, HTML picked") << 6 << "otvory"
                                             << "otvory.html";
    }

    void typePickedAfterTheName()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir folder;
        SaveDialog dialog(QStringLiteral("sdExport"), exportFilter, QStringLiteral("Export"));
        testsupport::answerSaveDialog(folder.path(), typed, type, true);
        QVERIFY(dialog.execute());
        QCOMPARE(dialog.fileName(), folder.filePath(written));
        QCOMPARE(dialog.filterIndex(), type);
    }

    // The question is Qt's, in the program's Czech, under the dialog's title.
    void questionInCzech()
    {
        QTranslator *czech = platform::installQtTranslations(QStringLiteral("cs"));
        QVERIFY(czech);
        const auto remove = qScopeGuard([czech] {
            QCoreApplication::removeTranslator(czech);
            delete czech;
        });
        QTemporaryDir folder;
        testsupport::writeFile(folder.filePath(QStringLiteral("příruba 12.5.pdf")), "old");
        SaveDialog dialog(QStringLiteral("SaveDialog"), QStringLiteral("PDF dokument|*.pdf"),
            QStringLiteral("Uložit sestavu"));
        testsupport::answerSaveDialog(folder.path(), QStringLiteral("příruba 12.5"));
        testsupport::modals().expectBox(platform::mb::IdNo);
        QVERIFY(!dialog.execute());
        const auto boxes = testsupport::modals().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(
            boxes[0].text, QStringLiteral("Soubor příruba 12.5.pdf již existuje.\nChcete jej nahradit?"));
        QCOMPARE(boxes[0].title, QStringLiteral("Uložit sestavu"));
    }

    void cancelKeepsTheState()
    {
        SaveDialog dialog(QStringLiteral("sdExport"), exportFilter);
        dialog.setFilterIndex(3);
        dialog.setFileName(QStringLiteral("/tmp/a.xml"));
        testsupport::modals().expectDialog([](QDialog &) { return static_cast<int>(QDialog::Rejected); });
        QVERIFY(!dialog.execute());
        QCOMPARE(dialog.filterIndex(), 3);
        QCOMPARE(dialog.fileName(), QStringLiteral("/tmp/a.xml"));
    }
};

PELVANT_TEST(tst_SaveDialog)
#include "tst_SaveDialog.moc"

#include "platform/SaveFolder.h"
#include "platform/export/SaveDialog.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace platform::exports;

namespace {

const QString exportFilter = QStringLiteral(
    "Text|*.txt|Comma-separated values|*.csv|XML|*.xml|Excel|*.xlsx|Word|*.docx|HTML|*.html");

// Answers the next dialog: picks file type `index` as a user would (through the type box),
// types `name` and confirms. `seen` receives what the dialog showed.
struct Seen
{
    QString title;
    QString objectName;
    QString selectedFilter;
    QString typedName;
    QString suffixAfterChoice;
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
        seen->suffixAfterChoice = files.defaultSuffix();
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
                "Word (*.docx)", "HTML (*.html)" }));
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
        // Choosing the type in the dialog changes the extension before the name is accepted.
        QCOMPARE(first.suffixAfterChoice, QStringLiteral("csv"));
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

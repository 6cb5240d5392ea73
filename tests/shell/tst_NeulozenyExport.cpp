#include "frame/VystupyStranek.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/SaveAnswer.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using namespace zametani;

// What a folder holds, every file and folder below it with a file's bytes.
QStringList Obsah(const QString &Slozka)
{
    QStringList obsah;
    QDirIterator it(Slozka, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        obsah << cesta + QLatin1Char(' ') + QString::fromLatin1(testsupport::readFile(cesta).toHex());
    }
    obsah.sort();
    return obsah;
}

} // namespace

// An export that cannot be written says which file and why, in Czech, and writes nothing: every
// page with an export (its own results or its lists), a result on it computed as a person does,
// the main window's export command, every file type, the file named in a folder that does not
// exist and where a folder stands. The oracle is the file as the dialog named it, the reason as
// the program words it, and the temporary folder, byte for byte as before.
class tst_NeulozenyExport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;

    // A result on the sheet: the inputs filled and the buttons pressed, in every situation in
    // turn, until the page has a result to export.
    bool Vysledek(QWidget *List, const TVystupStranky &Vystup)
    {
        for (const TSituace &s : Situace(List)) {
            for (const bool ruzne : { false, true }) {
                for (const QString &tlacitko : Tlacitka(List)) {
                    Ukazat(List, s);
                    if (!Vyplnit(*FOkno, List, ruzne) || !Stisknout(List, tlacitko))
                        return false;
                    if (Vystup.SpravnyVysledek())
                        return true;
                }
            }
        }
        return false;
    }

private Q_SLOTS:
    void cleanup()
    {
        testsupport::modals().verifyAllUsed();
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        pripravek::ZpetDoCestiny();
    }

    void exporty_data()
    {
        QTest::addColumn<QString>("kod");
        for (const Prikazy::TPrikaz &p : Prikazy::Vse()) {
            if (const std::optional<TVystupStranky> v = VystupyStranek::Najit(p.Kod); v && v->ExportDat)
                QTest::newRow(qPrintable(p.Kod + QLatin1Char(' ') + p.Nazev)) << p.Kod;
        }
    }
    void exporty()
    {
        QFETCH(QString, kod);
        platform::TabSheet *list = Otevrit(FOkno, FOdpovedi, kod);
        QVERIFY(list);
        QVERIFY2(Vysledek(list, *VystupyStranek::Najit(kod)), "no result to export");
        // The export's boxes and dialog are a person's from here on.
        platform::setModalResponder(&testsupport::modals());
        const char *pripony[] = { "txt", "csv", "xml", "xlsx", "docx", "html" };
        QStringList chyby;
        for (int typ = 1; typ <= 6; ++typ) {
            for (const bool slozkaNaMiste : { false, true }) {
                // The name typed in a folder that is not there; or typed without its extension,
                // which the export adds, where a folder of the whole name stands.
                QTemporaryDir slozka;
                const QString soubor = slozka.filePath(
                    (slozkaNaMiste ? QStringLiteral("vystup.") : QStringLiteral("chybi/vystup."))
                    + QLatin1String(pripony[typ - 1]));
                if (slozkaNaMiste)
                    QVERIFY(QDir().mkpath(soubor));
                const QStringList predtim = Obsah(slozka.path());
                testsupport::answerSaveDialog(slozka.path(),
                    slozkaNaMiste ? QStringLiteral("vystup") : QDir(slozka.path()).relativeFilePath(soubor),
                    typ);
                testsupport::modals().expectBox();
                FOkno->Akce(QStringLiteral("aExport"))->trigger();
                QStringList boxy;
                for (const platform::MessageBoxRequest &box : testsupport::modals().takeBoxes())
                    boxy << box.text;
                const QString duvod = slozkaNaMiste
                    ? QStringLiteral("na jeho místě je složka nebo zvláštní soubor")
                    : QStringLiteral("složka v cestě neexistuje");
                const QStringList ocekavane {
                    QStringLiteral("Nelze uložit soubor %1 (%2)").arg(soubor, duvod)
                };
                if (boxy != ocekavane || Obsah(slozka.path()) != predtim)
                    chyby << QStringLiteral("%1: boxes \"%2\", not \"%3\"; the folder holds %4")
                                 .arg(QDir(slozka.path()).relativeFilePath(soubor), boxy.join(u'|'),
                                     ocekavane.join(u'|'), Obsah(slozka.path()).join(u' '));
            }
        }
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
    }
};

PELVANT_TEST(tst_NeulozenyExport)
#include "tst_NeulozenyExport.moc"

#include "frame/JazykXML.h"
#include "frame/NahledF.h"
#include "frame/ReportF.h"
#include "frame/Vystupy.h"
#include "frame/convar.h"
#include "platform/RegistryStore.h"
#include "platform/export/ExportDocument.h"
#include "platform/report/ReportItems.h"
#include "platform/report/ReportPreview.h"
#include "shell/HlavniF.h"
#include "tests/shell/OknoTestu.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SaveAnswer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WithoutPermissions.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// What stands in the way of a file.
enum class Prekazka {
    PlnyDisk, // no file grows beyond a few bytes
    SlozkaJenProCteni, // the file's folder cannot be written
    SouborMistoSlozky, // a file stands where the file's folder should be
    SlozkaMistoSouboru, // a folder stands where the file should be
    ChybiSlozka, // the file's folder does not exist
};

// The reason each obstacle is told with, as the boxes word it.
QString Duvod(Prekazka P)
{
    switch (P) {
    case Prekazka::PlnyDisk:
        return QStringLiteral("na disku není pro soubor dost místa");
    case Prekazka::SlozkaJenProCteni:
        return QStringLiteral("program k tomu nemá oprávnění");
    case Prekazka::SouborMistoSlozky:
        return QStringLiteral("v cestě stojí soubor tam, kde má být složka");
    case Prekazka::SlozkaMistoSouboru:
        return QStringLiteral("na jeho místě je složka nebo zvláštní soubor");
    case Prekazka::ChybiSlozka:
        return QStringLiteral("složka v cestě neexistuje");
    }
    return {};
}

// Puts obstacle P in the way of the file Soubor, whose folder exists: the file in place of its
// folder, a folder in place of the file, or no folder. Undone by Uklidit.
void Postavit(Prekazka P, const QString &Soubor)
{
    const QString slozka = QFileInfo(Soubor).absolutePath();
    if (P == Prekazka::ChybiSlozka) {
        QVERIFY(QDir(slozka).removeRecursively());
    } else if (P == Prekazka::SouborMistoSlozky) {
        QVERIFY(QDir(slozka).removeRecursively());
        testsupport::writeFile(slozka, "");
    } else if (P == Prekazka::SlozkaMistoSouboru) {
        QFile::remove(Soubor);
        QVERIFY(QDir().mkpath(Soubor));
    }
}

void Uklidit(const QString &Soubor)
{
    const QString slozka = QFileInfo(Soubor).absolutePath();
    if (QFileInfo(slozka).isFile())
        QFile::remove(slozka);
    QDir(Soubor).removeRecursively();
}

// While it lives, obstacle P holds for the folder of Soubor: a full disk or a read-only
// folder (the others are made by Postavit).
class Behem
{
public:
    Behem(Prekazka P, const QString &Soubor)
    {
        if (P == Prekazka::PlnyDisk)
            FDisk.emplace(16);
        else if (P == Prekazka::SlozkaJenProCteni)
            FSlozka.emplace(QFileInfo(Soubor).absolutePath(), testsupport::NoWrite);
    }

private:
    std::optional<testsupport::FullDisk> FDisk;
    std::optional<testsupport::WithoutPermissions> FSlozka;
};

void PridatPrekazky()
{
    QTest::addColumn<Prekazka>("prekazka");
    QTest::newRow("full disk") << Prekazka::PlnyDisk;
    QTest::newRow("read-only folder") << Prekazka::SlozkaJenProCteni;
    QTest::newRow("a file where the folder should be") << Prekazka::SouborMistoSlozky;
    QTest::newRow("a folder where the file should be") << Prekazka::SlozkaMistoSouboru;
}

// The boxes shown since the last call; each must be free of English words.
QStringList Boxy()
{
    QStringList texty;
    for (const platform::MessageBoxRequest &box : testsupport::modals().takeBoxes()) {
        const QStringList anglicky = testsupport::englishWords(box.text);
        if (!anglicky.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("English in the box: %1 (%2)")
                                        .arg(anglicky.join(QStringLiteral(", ")), box.text)),
                __FILE__, __LINE__);
        texty << box.text;
    }
    return texty;
}

// Makes an empty temporary folder the current (data) folder while it lives; a test writes the
// language file there.
class TDataBezJazyka
{
public:
    TDataBezJazyka()
    {
        QVERIFY(QDir(FSlozka.path()).mkpath(QStringLiteral("lng")));
        QVERIFY(QDir::setCurrent(FSlozka.path()));
    }
    ~TDataBezJazyka() { QDir::setCurrent(testsupport::sourceDataDir()); }
    QString Jazyk() const { return FSlozka.filePath(QStringLiteral("lng/pelvant.xml")); }

private:
    QTemporaryDir FSlozka;
};

platform::exports::Document Obsah()
{
    platform::exports::Document d;
    d.title = QStringLiteral("Kružnice");
    d.fields = { { QStringLiteral("Počet otvorů"), 3, QStringLiteral("3"), std::nullopt } };
    d.table.columns = { QStringLiteral("Č."), QStringLiteral("X"), QStringLiteral("Y") };
    d.table.rows = { { "1.", "10,000", "0,000" }, { "2.", "-5,000", "8,660" }, { "3.", "-5,000", "-8,660" } };
    d.txt.rowPattern = d.docx.rowPattern = QStringLiteral("%4s %10s %10s");
    d.xml = platform::exports::XmlNode::element(
        QStringLiteral("kruznice"), { platform::exports::XmlNode::leaf(QStringLiteral("typ"), d.title) });
    return d;
}

} // namespace

Q_DECLARE_METATYPE(Prekazka)

// Every box about a file that could not be read or written says why in Czech, before the
// language file is read and after: the settings at start and at close, the language file at
// the first show, exports, report saves and the saved preview, whatever stood in the way.
class tst_CeskeDuvody : public QObject
{
    Q_OBJECT

private:
    // The language file as the first show reads it, with the error title it sets.
    static bool NacistJazyk()
    {
        if (!JazykXML.Nacist(QStringLiteral("lng/pelvant.xml")))
            return false;
        convar::rsCHYBA = JazykXML.Obecne("rsCHYBA");
        return true;
    }

private Q_SLOTS:
    void init()
    {
        oknotestu::CistyStart();
        testsupport::modals().reset();
    }
    void cleanup()
    {
        testsupport::modals().verifyAllUsed();
        Uklidit(platform::RegistryStore::defaultFilePath());
        JazykXML.setDokument(nullptr);
    }

    // The settings the close writes: the box says what failed and why. A folder in the
    // settings file's place is told at start too, in the same words.
    void nastaveni_data() { PridatPrekazky(); }
    void nastaveni()
    {
        QFETCH(Prekazka, prekazka);
        const QString soubor = platform::RegistryStore::defaultFilePath();
        convar::ZapisRegistr(convar::TNastaveniOkna());
        const QByteArray predtim = testsupport::readFile(soubor);
        const bool odStartu = prekazka == Prekazka::SlozkaMistoSouboru;
        if (odStartu) {
            Postavit(prekazka, soubor);
            testsupport::modals().expectBox();
        }
        auto okno = oknotestu::NoveOkno();
        okno->show(); // the language file is read
        QVERIFY(JazykXML.Nacteny());
        const QStringList start = Boxy();
        QCOMPARE(start.size(), odStartu ? 1 : 0);
        if (odStartu)
            QVERIFY2(start[0].contains(QStringLiteral("(Na jeho místě je složka nebo zvláštní soubor.)")),
                qPrintable(start[0]));
        else
            Postavit(prekazka, soubor);
        testsupport::modals().expectBox();
        {
            Behem behem(prekazka, soubor);
            okno->close();
        }
        QCOMPARE(Boxy(),
            QStringList { QStringLiteral("Nastavení programu nelze uložit do registru pod klíč %1.\r"
                                         "Název klíče: %1.\r(Soubor %2 nelze zapsat: %3.)")
                              .arg(convar::HlavniKlic, soubor, Duvod(prekazka)) });
        if (!odStartu && prekazka != Prekazka::SouborMistoSlozky)
            QCOMPARE(testsupport::readFile(soubor), predtim);
    }

    // A language file that cannot be read: the first show's step says why in the program's own
    // Czech, and the window goes on.
    void jazyk_data()
    {
        QTest::addColumn<QByteArray>("obsah"); // null: a folder in the file's place
        QTest::addColumn<qint64>("velikost"); // when not 0: a file of that many zero bytes
        QTest::addColumn<bool>("necitelny");
        QTest::addColumn<QString>("duvod");
        constexpr int hloubka = 100000;
        QTest::newRow("nested") << "<Jazyk><Obecne><rsCHYBA>" + QByteArray("<a>").repeated(hloubka)
                + QByteArray("</a>").repeated(hloubka) + "</rsCHYBA></Obecne></Jazyk>"
                                << qint64(0) << false << "jeho prvky jsou vnořeny hlouběji než do 3 úrovní";
        QTest::newRow("a long text") << "<Jazyk><Obecne><rsCHYBA>" + QByteArray(100000, 'x')
                + "</rsCHYBA></Obecne></Jazyk>"
                                     << qint64(0) << false << "obsahuje řetězec delší než 65536 znaků";
        QTest::newRow("too large") << QByteArray("") << (qint64(64) << 20) + 1 << false
                                   << "je větší než 64 MiB, což jazykový soubor nikdy není";
        QTest::newRow("not XML") << QByteArray("Obecne: Chyba") << qint64(0) << false
                                 << "není platný zápis XML";
        QTest::newRow("cut short") << QByteArray("<Jazyk><Obecne>") << qint64(0) << false
                                   << "končí dřív, než se uzavřou všechny jeho prvky";
        QTest::newRow("unknown encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"neznamé\"?><Jazyk/>") << qint64(0) << false
            << "není zapsán ve známém kódování";
        QTest::newRow("no permission")
            << QByteArray("<Jazyk><Obecne><rsCHYBA>Chyba</rsCHYBA></Obecne></Jazyk>") << qint64(0) << true
            << "program k tomu nemá oprávnění";
        QTest::newRow("a folder in its place")
            << QByteArray() << qint64(0) << false << Duvod(Prekazka::SlozkaMistoSouboru);
    }
    void jazyk()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(qint64, velikost);
        QFETCH(bool, necitelny);
        QFETCH(QString, duvod);
        TDataBezJazyka data;
        if (obsah.isNull()) {
            QVERIFY(QDir().mkpath(data.Jazyk()));
        } else {
            testsupport::writeFile(data.Jazyk(), obsah);
            if (velikost > 0)
                QVERIFY(QFile::resize(data.Jazyk(), velikost)); // sparse: no disk space taken
        }
        auto okno = oknotestu::NoveOkno();
        testsupport::modals().expectBox();
        {
            std::optional<testsupport::WithoutPermissions> bezCteni;
            if (necitelny)
                bezCteni.emplace(data.Jazyk(), testsupport::NoRead);
            okno->show();
        }
        const QStringList boxy = Boxy();
        QCOMPARE(boxy.size(), 1);
        const QString zacatek
            = QStringLiteral("Chyba 0801001:\rJazykový soubor lng/pelvant.xml nelze načíst: ") + duvod;
        QVERIFY2(boxy[0].startsWith(zacatek) && boxy[0].endsWith(QLatin1Char('.')), qPrintable(boxy[0]));
        QVERIFY(!JazykXML.Nacteny());
        QCoreApplication::processEvents();
        QVERIFY(okno->isVisible());
    }

    // An export that cannot be written: the error box names the file and says why, in the
    // language file's words, and what stood there stays as it was.
    void exporty_data()
    {
        QTest::addColumn<Prekazka>("prekazka");
        QTest::addColumn<int>("typ");
        const char *typy[] = { "txt", "csv", "xml", "xlsx", "docx", "html" };
        const std::pair<const char *, Prekazka> prekazky[]
            = { { "full disk", Prekazka::PlnyDisk }, { "read-only folder", Prekazka::SlozkaJenProCteni },
                  { "a file where the folder should be", Prekazka::SouborMistoSlozky },
                  { "a folder where the file should be", Prekazka::SlozkaMistoSouboru },
                  { "no folder", Prekazka::ChybiSlozka } };
        for (const auto &[nazev, prekazka] : prekazky) {
            for (int typ = 1; typ <= 6; ++typ)
                QTest::addRow("%s, %s", nazev, typy[typ - 1]) << prekazka << typ;
        }
    }
    void exporty()
    {
        QFETCH(Prekazka, prekazka);
        QFETCH(int, typ);
        QVERIFY(NacistJazyk());
        QTemporaryDir slozka;
        const QString soubor
            = slozka.filePath(QStringLiteral("vystupy/otvory") + Export.sdExport.extensionOf(typ));
        QVERIFY(QDir().mkpath(QFileInfo(soubor).absolutePath()));
        Postavit(prekazka, soubor);
        // A folder in the file's place is met by a name typed without its extension, which the
        // export adds; the others by the whole name.
        testsupport::answerSaveDialog(slozka.path(),
            prekazka == Prekazka::SlozkaMistoSouboru ? soubor.chopped(Export.sdExport.extensionOf(typ).size())
                                                     : soubor,
            typ);
        testsupport::modals().expectBox();
        {
            Behem behem(prekazka, soubor);
            QVERIFY(!Export.ExportDat(Obsah));
        }
        QCOMPARE(Boxy(),
            QStringList { QStringLiteral("Nelze uložit soubor %1 (%2)").arg(soubor, Duvod(prekazka)) });
        // Nothing written: no file, and no temporary one beside it.
        QCOMPARE(QFileInfo(soubor).isDir(), prekazka == Prekazka::SlozkaMistoSouboru);
        QCOMPARE(QDir(QFileInfo(soubor).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList());
        Uklidit(soubor);
    }

    // A report saved from its preview, or the text preview saved, that cannot be written: the
    // file's name and why.
    void sestavy_data()
    {
        QTest::addColumn<Prekazka>("prekazka");
        QTest::addColumn<QString>("nazev");
        for (const char *pripona : { "rtf", "html", "pdf", "xlsx" })
            QTest::addRow("full disk, %s", pripona)
                << Prekazka::PlnyDisk << QStringLiteral("sestava.") + pripona;
        QTest::newRow("read-only folder, pdf") << Prekazka::SlozkaJenProCteni << "sestava.pdf";
        QTest::newRow("a file where the folder should be, html")
            << Prekazka::SouborMistoSlozky << "sestava.html";
        QTest::newRow("a folder where the file should be, xlsx")
            << Prekazka::SlozkaMistoSouboru << "sestava.xlsx";
        QTest::newRow("no folder, rtf") << Prekazka::ChybiSlozka << "sestava.rtf";
        QTest::newRow("text preview, full disk") << Prekazka::PlnyDisk << "nahled.rtf";
        QTest::newRow("text preview, read-only folder") << Prekazka::SlozkaJenProCteni << "nahled.rtf";
        QTest::newRow("text preview, no folder") << Prekazka::ChybiSlozka << "nahled.rtf";
    }
    void sestavy()
    {
        QFETCH(Prekazka, prekazka);
        QFETCH(QString, nazev);
        QVERIFY(NacistJazyk());
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("sestavy/") + nazev);
        testsupport::writeFile(soubor, "dřívější");
        Postavit(prekazka, soubor);
        // The whole name typed (selectFile would take a name in a folder that is not there as one
        // inside the folder shown).
        const auto vybrat = [&](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(soubor);
            return int(QDialog::Accepted);
        };
        testsupport::modals().expectBox();
        if (nazev.startsWith(QLatin1String("nahled"))) {
            TFormNahled nahled;
            nahled.NactiRtf("{\\rtf1\\ansi Kru\\'9enice\\par}");
            testsupport::modals().expectDialog(vybrat);
            Behem behem(prekazka, soubor);
            nahled.aUlozit->trigger();
        } else {
            TReportForm form;
            form.VycistitReport();
            form.rllblPolozka->setCaption(QStringLiteral("Kružnice"));
            form.rllblText(1)->setCaption(QStringLiteral("Počet otvorů"));
            testsupport::modals().expectDialog([&](QDialog &dialog) {
                testsupport::modals().expectDialog(vybrat);
                Behem behem(prekazka, soubor);
                static_cast<report::PreviewDialog &>(dialog).saveAs();
                return int(QDialog::Rejected);
            });
            form.rlrptStandard->preview();
        }
        QCOMPARE(Boxy(),
            QStringList { QStringLiteral("Nelze uložit soubor %1 (%2)").arg(soubor, Duvod(prekazka)) });
        Uklidit(soubor);
    }
};

PELVANT_TEST(tst_CeskeDuvody)
#include "tst_CeskeDuvody.moc"

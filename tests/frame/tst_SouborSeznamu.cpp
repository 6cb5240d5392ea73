#include "frame/JazykXML.h"
#include "frame/SouborSeznamu.h"
#include "platform/Exception.h"
#include "platform/ListFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ListReader.h"
#include "tests/support/OwnFolders.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WithoutPermissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

#include <sys/stat.h>

using platform::ListRow;

namespace {

QList<ListRow> Radky(int Pocet)
{
    QList<ListRow> radky;
    for (int i = 0; i < Pocet; ++i)
        radky << ListRow { { QStringLiteral("Popis"), QStringLiteral("ocel %1").arg(i) },
            { QStringLiteral("RychlostC"), QString::number(100 + i) }, { QStringLiteral("RychlostD"), "5" } };
    return radky;
}

} // namespace

// The one loader and saver of the program's lists: a long list is read while the window stays
// live and handed over whole; a save that fails leaves the file as it was.
class tst_SouborSeznamu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        JazykXML.setChybejiciKlic({});
        JazykXML.setDokument(nullptr);
        FChybejiciKlice.clear();
    }

    void dlouhySeznamNezastaviOkno()
    {
        // Long enough to be read on its own thread for a while, even on a fast machine.
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("rychlostis.xml"));
        const QList<platform::ListRow> radky = Radky(20000);
        QVERIFY(platform::ListFile::save(soubor, radky).saved());

        // What the window does meanwhile: a timer of the window keeps running.
        int behemCteni = 0;
        QTimer okno;
        okno.setInterval(0);
        connect(&okno, &QTimer::timeout, this, [&] { behemCteni += SouborSeznamu::NacitaSe() ? 1 : 0; });
        okno.start();
        QList<platform::ListRow> nactene;
        QString hlaseni;
        QCOMPARE(SouborSeznamu::Nacist(soubor, nactene, hlaseni), platform::ListFile::Status::Loaded);
        okno.stop();
        QVERIFY(behemCteni > 0);
        QVERIFY(!SouborSeznamu::NacitaSe());
        QVERIFY(hlaseni.isEmpty());
        QCOMPARE(nactene, radky);
    }

    // While a long list is read the window takes no click and no key: a button is not pressed,
    // a field takes no text and a shortcut does not run. Once the list is there they work again.
    void behemCteniOknoNebereVstup()
    {
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("rychlostis.xml"));
        QVERIFY(platform::ListFile::save(soubor, Radky(20000)).saved());
        QWidget okno;
        auto *rozvrzeni = new QVBoxLayout(&okno);
        auto *pole = new QLineEdit(&okno);
        auto *tlacitko = new QPushButton(QStringLiteral("Přidat"), &okno);
        rozvrzeni->addWidget(pole);
        rozvrzeni->addWidget(tlacitko);
        auto *zkratka = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), &okno);
        int stisky = 0, zkratky = 0;
        connect(tlacitko, &QPushButton::clicked, this, [&] { ++stisky; });
        connect(zkratka, &QShortcut::activated, this, [&] { ++zkratky; });
        QVERIFY(testsupport::showFocused(okno, pole));
        const auto uzivatel = [&] {
            testsupport::typeKeys(pole, QStringLiteral("12"));
            QTest::keyClick(pole, Qt::Key_K, Qt::ControlModifier);
            QTest::mouseClick(tlacitko, Qt::LeftButton);
        };

        bool behemCteni = false;
        QTimer casovac;
        casovac.setInterval(0);
        connect(&casovac, &QTimer::timeout, this, [&] {
            if (!behemCteni && SouborSeznamu::NacitaSe()) {
                behemCteni = true;
                uzivatel();
            }
        });
        casovac.start();
        QList<platform::ListRow> nactene;
        QString hlaseni;
        QCOMPARE(SouborSeznamu::Nacist(soubor, nactene, hlaseni), platform::ListFile::Status::Loaded);
        casovac.stop();
        QVERIFY(behemCteni);
        QCOMPARE(pole->text(), QString());
        QCOMPARE(stisky, 0);
        QCOMPARE(zkratky, 0);

        uzivatel();
        QCOMPARE(pole->text(), QStringLiteral("12"));
        QCOMPARE(stisky, 1);
        QCOMPARE(zkratky, 1);
    }

    // A list saved on a full disk (one row deleted from 40): the save raises with the reason,
    // the file keeps every byte and still reads as the 40 rows, and no temporary file is left.
    void fullDiskKeepsTheList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pelvantor 8/rychlostis.xml"));
        QList<ListRow> rows = Radky(40);
        SouborSeznamu::Ulozit(path, rows);
        const QByteArray stored = testsupport::readFile(path);
        rows.removeAt(7);
        QString reason;
        try {
            testsupport::FullDisk full(512);
            SouborSeznamu::Ulozit(path, rows);
        } catch (const platform::Exception &e) {
            reason = e.message();
        }
        QVERIFY(!reason.isEmpty());
        QCOMPARE(testsupport::readFile(path), stored);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("Pelvantor 8"))).entryList(QDir::Files),
            QStringList { QStringLiteral("rychlostis.xml") });
        QList<ListRow> read;
        QString message;
        QCOMPARE(SouborSeznamu::Nacist(path, read, message), platform::ListFile::Status::Loaded);
        QCOMPARE(read.size(), 40);
        QVERIFY(message.isEmpty());
    }

    // Two different damaged versions of a list, each read as a page reads it and then saved over:
    // both stay on disk byte for byte, and each save's box names the copy that keeps its version.
    void kazdaPoskozenaVerzeZustane()
    {
        NacistJazyk();
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("Pelvantor 8/rychlostis.xml"));
        const QList<std::pair<QByteArray, QString>> verze = {
            { "<Polozky><P0><Popis>moje \xe8\xed\x9ale</Popis><P1>", soubor + QStringLiteral(".unreadable") },
            { "<Polozky><P0><Popis>" + QByteArray(70000, 'x') + "</Popis></P0></Polozky>",
                soubor + QStringLiteral(".unreadable.2") },
        };
        for (const auto &[obsah, kopie] : verze) {
            testsupport::writeFile(soubor, obsah);
            QList<ListRow> nactene;
            QString hlaseni;
            QCOMPARE(SouborSeznamu::Nacist(soubor, nactene, hlaseni), platform::ListFile::Status::Unreadable);
            testsupport::modals().expectBox();
            SouborSeznamu::Ulozit(soubor, Radky(2));
            const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
            QCOMPARE(boxy.size(), 1);
            QCOMPARE(boxy[0].text,
                QStringLiteral("Soubor seznamu se nepodařilo načíst, proto byl jeho původní "
                               "obsah před uložením změn zachován v souboru %1")
                    .arg(kopie));
        }
        QCOMPARE(testsupport::readFile(verze[0].second), verze[0].first);
        QCOMPARE(testsupport::readFile(verze[1].second), verze[1].first);
        QList<ListRow> nactene;
        QString hlaseni;
        QCOMPARE(SouborSeznamu::Nacist(soubor, nactene, hlaseni), platform::ListFile::Status::Loaded);
        QCOMPARE(nactene, Radky(2));
        QCOMPARE(FChybejiciKlice, QStringList());
    }

    // A list whose file holds more than its rows (here a comment) is read as a page reads it and
    // saved: the box names the copy that keeps the file as it was; the next save has nothing to
    // keep.
    void souborSeNavicZachova()
    {
        NacistJazyk();
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("rychlostis.xml"));
        const QByteArray obsah = "<Polozky><!-- ze sešitu --><P0><Popis>ocel</Popis></P0></Polozky>";
        testsupport::writeFile(soubor, obsah);
        QList<ListRow> nactene;
        QString hlaseni;
        QCOMPARE(SouborSeznamu::Nacist(soubor, nactene, hlaseni), platform::ListFile::Status::Loaded);
        testsupport::modals().expectBox();
        SouborSeznamu::Ulozit(soubor, nactene);
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            QStringLiteral("Soubor seznamu obsahoval i části, které program nečte (například komentáře nebo "
                           "atributy), proto byl jeho původní obsah před uložením změn zachován v souboru %1")
                .arg(soubor + QStringLiteral(".original")));
        QCOMPARE(testsupport::readFile(soubor + QStringLiteral(".original")), obsah);
        SouborSeznamu::Ulozit(soubor, nactene); // no box
        QCOMPARE(FChybejiciKlice, QStringList());
    }

    // Every way a list may fail to be read or saved: what the boxes say, and the reason the save
    // gives, are Czech, word for word from the language file.
    void duvodyJsouCeske_data()
    {
        QTest::addColumn<QString>("prekazka");
        QTest::addColumn<bool>("poskozeny");
        QTest::addColumn<QString>("duvod"); // %1 the list, %2 its folder; empty: saved
        const QString kopie = QStringLiteral("kopii souboru nelze uložit jako %1.unreadable: ");
        QTest::newRow("full disk") << "full disk" << false
                                   << "soubor %1 nelze zapsat: na disku není pro soubor dost místa";
        QTest::newRow("full disk, damaged list")
            << "full disk" << true << kopie + QStringLiteral("na disku není pro soubor dost místa");
        QTest::newRow("read-only folder")
            << "read-only" << false
            << "soubor %1 nelze zapsat: do složky %2 nelze zapisovat a program ukládá seznam přes dočasný "
               "soubor v téže složce; povolte zápis do této složky";
        QTest::newRow("read-only folder, damaged list")
            << "read-only" << true << kopie + QStringLiteral("program k tomu nemá oprávnění");
        QTest::newRow("a file where the folder should be")
            << "file in place" << false
            << "složku %2 nelze vytvořit: v cestě stojí soubor tam, kde má být složka";
        QTest::newRow("a folder where the list should be")
            << "folder at the list" << false
            << "soubor %1 nelze zapsat: na jeho místě je složka nebo zvláštní soubor";
        QTest::newRow("damaged list") << "" << true << "";
    }
    void duvodyJsouCeske()
    {
        QFETCH(QString, prekazka);
        QFETCH(bool, poskozeny);
        QFETCH(QString, duvod);
        NacistJazyk();
        QTemporaryDir docasna;
        const QString slozka = docasna.filePath(QStringLiteral("Pelvantor 8"));
        const QString soubor = slozka + QStringLiteral("/rychlostis.xml");
        if (prekazka == QLatin1String("file in place"))
            testsupport::writeFile(slozka, "");
        else if (prekazka == QLatin1String("folder at the list"))
            QVERIFY(QDir().mkpath(soubor));
        else
            testsupport::writeFile(
                soubor, poskozeny ? "<Polozky><P0>" : platform::ListFile::toBytes(Radky(3)));
        const QByteArray predtim = testsupport::readFile(soubor);

        QStringList receno;
        QList<ListRow> nactene;
        QString hlaseni;
        SouborSeznamu::Nacist(soubor, nactene, hlaseni);
        if (poskozeny)
            QCOMPARE(
                hlaseni, QStringLiteral("Soubor nemá platný formát XML a nelze jej načíst: %1").arg(soubor));
        receno << hlaseni;
        if (duvod.isEmpty())
            testsupport::modals().expectBox();
        QString chyba;
        {
            std::optional<testsupport::FullDisk> disk;
            std::optional<testsupport::WithoutPermissions> jenProCteni;
            if (prekazka == QLatin1String("full disk"))
                disk.emplace(8);
            else if (prekazka == QLatin1String("read-only"))
                jenProCteni.emplace(slozka, testsupport::NoWrite);
            try {
                SouborSeznamu::Ulozit(soubor, Radky(2));
            } catch (const platform::Exception &e) {
                chyba = e.message();
            }
        }
        QCOMPARE(
            chyba, QString(duvod).replace(QLatin1String("%1"), soubor).replace(QLatin1String("%2"), slozka));
        receno << chyba;
        for (const platform::MessageBoxRequest &box : testsupport::modals().takeBoxes())
            receno << box.text;
        // the paths aside: the user's and the program's names
        for (QString text : std::as_const(receno)) {
            for (const QString &cesta : { soubor + QStringLiteral(".unreadable"), soubor, slozka })
                text.remove(cesta);
            QVERIFY2(testsupport::englishWords(text).isEmpty(), qPrintable(text));
        }
        QCOMPARE(FChybejiciKlice, QStringList());
        if (!duvod.isEmpty() && QFileInfo(soubor).isFile())
            QCOMPARE(testsupport::readFile(soubor), predtim);
    }

    // A list that cannot be read says why, in the words of the language file: each cause its own
    // reason. A list whose original the user may not read is not saved over, and the reason says
    // it is the list that cannot be read. A list in UTF-16 is read and saved without a copy.
    void duvodNecitelnosti_data()
    {
        QTest::addColumn<QString>("soubor"); // what is in the list's place
        QTest::addColumn<QString>("hlaseni"); // %1 the list; empty: read
        QTest::addColumn<QString>("ulozeni"); // the save's reason, %1 the list; empty: saved
        QTest::newRow("larger than any list")
            << "too large"
            << "Soubor nelze načíst: %1.\r(Je větší než 64 MiB, což žádný seznam programu není.)"
            << "";
        QTest::newRow("no permission to read")
            << "no read permission"
            << "Soubor nelze načíst: %1.\r(Program nemá oprávnění jej číst.)"
            << "soubor %1 nelze přečíst, a tak ani uschovat jeho obsah: program nemá oprávnění jej číst";
        QTest::newRow("a folder") << "folder"
                                  << "Soubor nelze načíst: %1.\r(Na jeho místě je složka.)"
                                  << "soubor %1 nelze zapsat: na jeho místě je složka nebo zvláštní soubor";
        QTest::newRow("a FIFO")
            << "fifo"
            << "Soubor nelze načíst: %1.\r(Na jeho místě je zvláštní soubor (roura nebo zařízení).)"
            << "soubor %1 nelze zapsat: na jeho místě je složka nebo zvláštní soubor";
        QTest::newRow("an encoding the program does not read")
            << "UTF-32"
            << "Soubor nelze načíst: %1.\r(Je zapsán v kódování UTF-32, které program nečte.)"
            << "";
        QTest::newRow("damaged") << "damaged"
                                 << "Soubor nemá platný formát XML a nelze jej načíst: %1"
                                 << "";
        QTest::newRow("UTF-16, big-endian") << "UTF-16BE"
                                            << ""
                                            << "";
    }
    void duvodNecitelnosti()
    {
        QFETCH(QString, soubor);
        QFETCH(QString, hlaseni);
        QFETCH(QString, ulozeni);
        NacistJazyk();
        QTemporaryDir slozka;
        const QString cesta = slozka.filePath(QStringLiteral("rychlostis.xml"));
        const QString deklarace = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>");
        const QByteArray seznam = platform::ListFile::toBytes(Radky(2));
        if (soubor == QLatin1String("too large")) {
            QFile velky(cesta);
            QVERIFY(velky.open(QIODevice::WriteOnly));
            QVERIFY(velky.write(seznam) == seznam.size());
            // blanks after the root, as far as one byte over the limit
            QVERIFY(velky.resize(platform::ListFile::LargestFile + 1));
        } else if (soubor == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(cesta));
        } else if (soubor == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(cesta).constData(), 0600), 0);
        } else if (soubor == QLatin1String("UTF-32")) {
            testsupport::writeFile(cesta, deklarace.arg(soubor).toLatin1() + "<Polozky/>");
        } else if (soubor == QLatin1String("damaged")) {
            testsupport::writeFile(cesta, "<Polozky><P0>");
        } else if (soubor == QLatin1String("UTF-16BE")) {
            QStringEncoder utf16(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
            const QString text
                = QString::fromLatin1(seznam).replace(QLatin1String("windows-1250"), QLatin1String("UTF-16"));
            testsupport::writeFile(cesta, utf16.encode(text));
        } else {
            testsupport::writeFile(cesta, seznam);
        }
        const QByteArray predtim = QFileInfo(cesta).isFile() ? testsupport::readFile(cesta) : QByteArray();
        std::optional<testsupport::WithoutPermissions> necitelny;
        if (soubor == QLatin1String("no read permission"))
            necitelny.emplace(cesta, testsupport::NoRead);

        QList<ListRow> nactene;
        QString zprava;
        SouborSeznamu::Nacist(cesta, nactene, zprava);
        QCOMPARE(zprava, QString(hlaseni).arg(cesta));
        if (hlaseni.isEmpty())
            QCOMPARE(nactene, Radky(2));
        QVERIFY2(testsupport::englishWords(QString(zprava).remove(cesta)).isEmpty(), qPrintable(zprava));
        if (soubor == QLatin1String("too large"))
            return;
        QString chyba;
        const bool kopie = !hlaseni.isEmpty() && ulozeni.isEmpty();
        if (kopie)
            testsupport::modals().expectBox();
        try {
            SouborSeznamu::Ulozit(cesta, Radky(3));
        } catch (const platform::Exception &e) {
            chyba = e.message();
        }
        QCOMPARE(chyba, QString(ulozeni).arg(cesta));
        necitelny.reset();
        QCOMPARE(QFile::exists(cesta + QStringLiteral(".unreadable")), kopie);
        if (!ulozeni.isEmpty() && QFileInfo(cesta).isFile())
            QCOMPARE(testsupport::readFile(cesta), predtim);
        QCOMPARE(FChybejiciKlice, QStringList());
    }

    // A changed list that cannot be saved where its window closes: the box says why and lets the
    // user choose. Yes saves the rows to a copy in the first folder that takes one (beside the
    // list, else in the home folder, else in the temporary folder; a name that is taken gets a
    // number), and the next box names it; the window may close. No lets it close without them;
    // Cancel keeps it open. With no folder to take a copy (a full disk), a box says so and the
    // window stays open. The list's file keeps every byte it had.
    void nelzeUlozitNabidneKopii_data()
    {
        QTest::addColumn<QString>("prekazka");
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<QString>("duvod"); // %1 the list, %2 its folder
        QTest::addColumn<QString>("kde"); // the copy's folder: "list", "home", "temp"; empty: none
        QTest::addColumn<QString>("kopie"); // its name
        QTest::addColumn<bool>("zavrit");
        using namespace platform::mb;
        const QString slozkaJeSoubor
            = QStringLiteral("složku %2 nelze vytvořit: v cestě stojí soubor tam, kde má být složka");
        const QString nazev = QStringLiteral("rychlostis.neulozeno.xml");
        QTest::newRow("folder is a file, Yes")
            << "folder is a file" << IdYes << slozkaJeSoubor << "home" << nazev << true;
        QTest::newRow("folder is a file, No") << "folder is a file" << IdNo << slozkaJeSoubor << ""
                                              << "" << true;
        QTest::newRow("folder is a file, Cancel") << "folder is a file" << IdCancel << slozkaJeSoubor << ""
                                                  << "" << false;
        QTest::newRow("folder is a file, the copy's name taken")
            << "name taken" << IdYes << slozkaJeSoubor << "home"
            << "rychlostis.neulozeno.2.xml" << true;
        QTest::newRow("folder and home are files")
            << "home is a file" << IdYes << slozkaJeSoubor << "temp" << nazev << true;
        QTest::newRow("read-only folder, writable list")
            << "read-only folder" << IdYes
            << "soubor %1 nelze zapsat: do složky %2 nelze zapisovat a program ukládá seznam přes dočasný "
               "soubor v téže složce; povolte zápis do této složky"
            << "home" << nazev << true;
        QTest::newRow("list the user may not read")
            << "unreadable list" << IdYes
            << "soubor %1 nelze přečíst, a tak ani uschovat jeho obsah: program nemá oprávnění jej číst"
            << "list" << nazev << true;
        QTest::newRow("full disk") << "full disk" << IdYes
                                   << "soubor %1 nelze zapsat: na disku není pro soubor dost místa"
                                   << ""
                                   << "" << false;
    }
    void nelzeUlozitNabidneKopii()
    {
        QFETCH(QString, prekazka);
        QFETCH(int, odpoved);
        QFETCH(QString, duvod);
        QFETCH(QString, kde);
        QFETCH(QString, kopie);
        QFETCH(bool, zavrit);
        NacistJazyk();
        testsupport::modals().takeBoxes();
        const testsupport::OwnFolders vlastni;
        QTemporaryDir docasna;
        const QString slozka = docasna.filePath(QStringLiteral("Pelvantor 8"));
        const QString soubor = slozka + QStringLiteral("/rychlostis.xml");
        if (prekazka == QLatin1String("home is a file")) {
            QVERIFY(QDir(vlastni.home()).removeRecursively());
            testsupport::writeFile(vlastni.home(), "");
        }
        if (prekazka == QLatin1String("name taken"))
            testsupport::writeFile(
                vlastni.home() + QStringLiteral("/rychlostis.neulozeno.xml"), "jiný soubor");
        if (prekazka == QLatin1String("folder is a file") || prekazka == QLatin1String("name taken")
            || prekazka == QLatin1String("home is a file"))
            testsupport::writeFile(slozka, "");
        else
            testsupport::writeFile(soubor, platform::ListFile::toBytes(Radky(2)));
        const QByteArray predtim = testsupport::readFile(soubor);
        const SouborSeznamu::TObsah obsah { soubor, Radky(3) };

        QString chyba;
        bool zavreno = false;
        {
            std::optional<testsupport::FullDisk> disk;
            std::optional<testsupport::WithoutPermissions> bezPrava;
            if (prekazka == QLatin1String("full disk"))
                disk.emplace(8);
            else if (prekazka == QLatin1String("read-only folder"))
                bezPrava.emplace(slozka, testsupport::NoWrite);
            else if (prekazka == QLatin1String("unreadable list"))
                bezPrava.emplace(soubor, testsupport::NoRead);
            try {
                SouborSeznamu::Ulozit(obsah);
            } catch (const platform::Exception &e) {
                chyba = e.message();
            }
            QCOMPARE(chyba,
                QString(duvod).replace(QLatin1String("%1"), soubor).replace(QLatin1String("%2"), slozka));
            testsupport::modals().expectBox(odpoved);
            if (odpoved == platform::mb::IdYes)
                testsupport::modals().expectBox();
            zavreno = SouborSeznamu::NabidnoutKopii(obsah, chyba);
        }
        QCOMPARE(zavreno, zavrit);
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), odpoved == platform::mb::IdYes ? 2 : 1);
        QCOMPARE(boxy[0].style, platform::mb::YesNoCancel | platform::mb::IconWarning);
        QCOMPARE(boxy[0].text,
            QStringLiteral("Nelze uložit soubor: rychlostis.xml.\r(%1.)\r"
                           "Ano: uložit řádky seznamu do kopie v jiné složce.\r"
                           "Ne: neukládat, změny seznamu se ztratí.\r"
                           "Zrušit: nechat okno otevřené, řádky v něm zůstanou.")
                .arg(chyba));
        if (QFileInfo(soubor).isFile())
            QCOMPARE(testsupport::readFile(soubor), predtim);
        QStringList kopieVsude;
        for (const QString &slozkaKopie : { slozka, vlastni.home(), vlastni.temp() }) {
            for (const QString &jmeno :
                QDir(slozkaKopie).entryList({ QStringLiteral("rychlostis.neulozeno*") }))
                kopieVsude << QDir(slozkaKopie).filePath(jmeno);
        }
        if (prekazka == QLatin1String("name taken"))
            kopieVsude.removeOne(vlastni.home() + QStringLiteral("/rychlostis.neulozeno.xml"));
        if (kde.isEmpty()) {
            QCOMPARE(kopieVsude, QStringList());
            if (odpoved == platform::mb::IdYes) {
                QVERIFY2(boxy[1].text.startsWith(
                             QStringLiteral("Řádky seznamu rychlostis.xml nelze uložit ani do kopie.\r(")),
                    qPrintable(boxy[1].text));
                QVERIFY2(
                    boxy[1].text.endsWith(QStringLiteral(".)\rOkno zůstává otevřené i s řádky seznamu.")),
                    qPrintable(boxy[1].text));
                QCOMPARE(boxy[1].style, platform::mb::IconError);
            }
            return;
        }
        const QString cesta = (kde == QLatin1String("list")          ? slozka
                                      : kde == QLatin1String("home") ? vlastni.home()
                                                                     : vlastni.temp())
            + QLatin1Char('/') + kopie;
        QCOMPARE(kopieVsude, QStringList { cesta });
        QCOMPARE(boxy[1].text,
            QStringLiteral("Řádky seznamu rychlostis.xml jsou uloženy v souboru %1.").arg(cesta));
        QCOMPARE(boxy[1].style, platform::mb::IconInformation);
        // The rows as the program reads the copy, and as another XML parser does.
        QList<ListRow> nactene;
        QCOMPARE(platform::ListFile::read(cesta, nactene), platform::ListFile::Status::Loaded);
        QCOMPARE(nactene, obsah.Radky);
        const testsupport::ReadList python = testsupport::readListWithPython(cesta);
        QVERIFY2(python.error.isEmpty(), qPrintable(python.error));
        QVERIFY(python.read);
        QCOMPARE(python.rows, testsupport::rowTexts(obsah.Radky));
        QCOMPARE(FChybejiciKlice, QStringList());
    }

private:
    // The language file read as at the program's start (until the test's end); the keys a lookup
    // of its texts did not find go to FChybejiciKlice.
    void NacistJazyk()
    {
        QVERIFY(JazykXML.Nacist(QStringLiteral("lng/pelvant.xml")));
        JazykXML.setChybejiciKlic([this](const QString &sekce, const QString &klic) {
            FChybejiciKlice << sekce + QLatin1Char('/') + klic;
        });
    }

    QStringList FChybejiciKlice;
};

PELVANT_TEST(tst_SouborSeznamu)
#include "tst_SouborSeznamu.moc"

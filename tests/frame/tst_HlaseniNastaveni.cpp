#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "frame/convar_duvody.h"
#include "platform/RegistryStore.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WithoutPermissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>
#include <tuple>

using platform::RegistryStore;

namespace {

const QString Klic = QStringLiteral("Software\\Kwerta\\Pelvantor 8");

QString SlozkaNastaveni()
{
    return QFileInfo(RegistryStore::defaultFilePath()).absolutePath();
}

QString SlozkaDat()
{
    return convar::SlozkaDatAplikace() + QStringLiteral("/Pelvantor 8");
}

// Collects the keys of the language file that a lookup of the loaded texts did not find.
class ChybejiciKlice
{
public:
    ChybejiciKlice()
    {
        QVERIFY(JazykXML.Nacist(QStringLiteral("lng/pelvant.xml")));
        JazykXML.setChybejiciKlic([this](const QString &sekce, const QString &klic) {
            m_klice << sekce + QLatin1Char('/') + klic;
        });
    }
    ~ChybejiciKlice()
    {
        JazykXML.setChybejiciKlic({});
        JazykXML.setDokument(nullptr);
    }
    QStringList Klice() const { return m_klice; }

private:
    QStringList m_klice;
};

// Why the settings cannot be written.
enum class Prekazka { PlnyDisk, SlozkaJenProCteni, SouborMistoSlozky, SlozkaMistoSouboru };

// The one box shown since the last call, or "" when there was none or more.
QString JedinyBox()
{
    const auto boxy = testsupport::modals().takeBoxes();
    return boxy.size() == 1 ? boxy[0].text : QString();
}

} // namespace

// The boxes of the program's settings: each says in Czech what failed (its first line) and why
// (the reason in parentheses), before the language file is read as well as after.
class tst_HlaseniNastaveni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        convar::NastavitVychoziHodnoty();
        for (const QString &slozka : { SlozkaNastaveni(), SlozkaDat() }) {
            QDir(slozka).removeRecursively();
            QFile::remove(slozka); // a file the test put in its place
        }
    }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Settings that cannot be written at the close (the language file read then): the file
    // keeps every byte it had.
    void zapisNastaveni_data()
    {
        QTest::addColumn<Prekazka>("prekazka");
        QTest::addColumn<QString>("duvod");
        QTest::newRow("full disk") << Prekazka::PlnyDisk << "na disku není pro soubor dost místa";
        QTest::newRow("read-only folder") << Prekazka::SlozkaJenProCteni << "program k tomu nemá oprávnění";
        QTest::newRow("a file where the folder should be")
            << Prekazka::SouborMistoSlozky << "v cestě stojí soubor tam, kde má být složka";
        // as the start says of it
        QTest::newRow("a folder where the file should be")
            << Prekazka::SlozkaMistoSouboru << "na jeho místě je složka nebo zvláštní soubor";
    }
    void zapisNastaveni()
    {
        QFETCH(Prekazka, prekazka);
        QFETCH(QString, duvod);
        convar::ZapisRegistr(convar::TNastaveniOkna());
        const QString soubor = RegistryStore::defaultFilePath();
        if (prekazka == Prekazka::SouborMistoSlozky) {
            QVERIFY(QDir(SlozkaNastaveni()).removeRecursively());
            testsupport::writeFile(SlozkaNastaveni(), "");
        } else if (prekazka == Prekazka::SlozkaMistoSouboru) {
            QVERIFY(QFile::remove(soubor));
            QVERIFY(QDir().mkpath(soubor));
        }
        const QByteArray predtim = testsupport::readFile(soubor);
        testsupport::modals().expectBox();
        {
            ChybejiciKlice klice;
            std::optional<testsupport::FullDisk> disk;
            std::optional<testsupport::WithoutPermissions> slozka;
            if (prekazka == Prekazka::PlnyDisk)
                disk.emplace(100);
            else if (prekazka == Prekazka::SlozkaJenProCteni)
                slozka.emplace(SlozkaNastaveni(), testsupport::NoWrite);
            convar::ZapisRegistr(convar::TNastaveniOkna());
            QCOMPARE(klice.Klice(), QStringList());
        }
        QCOMPARE(JedinyBox(),
            QStringLiteral("Nastavení programu nelze uložit do registru pod klíč %1.\r"
                           "Název klíče: %1.\r(Soubor %2 nelze zapsat: %3.)")
                .arg(Klic, soubor, duvod));
        QCOMPARE(testsupport::readFile(soubor), predtim);
    }

    // The user data folder that cannot be made at start, before the language file is read: its
    // own box, not the one of settings that cannot be read, and the settings are read.
    void slozkaDat_data()
    {
        QTest::addColumn<bool>("souborNaMiste");
        QTest::addColumn<QString>("duvod");
        QTest::newRow("a file in its place") << true << "V cestě stojí soubor tam, kde má být složka";
        QTest::newRow("in a read-only folder") << false << "Program k tomu nemá oprávnění";
    }
    void slozkaDat()
    {
        QFETCH(bool, souborNaMiste);
        QFETCH(QString, duvod);
        convar::PosledniPrikaz = QStringLiteral("C08");
        convar::ZapisRegistr(convar::TNastaveniOkna());
        convar::NastavitVychoziHodnoty();
        QVERIFY(QDir().mkpath(convar::SlozkaDatAplikace()));
        if (souborNaMiste)
            testsupport::writeFile(SlozkaDat(), "");
        QVERIFY(!JazykXML.Nacteny());
        testsupport::modals().expectBox();
        {
            std::optional<testsupport::WithoutPermissions> slozka;
            if (!souborNaMiste)
                slozka.emplace(convar::SlozkaDatAplikace(), testsupport::NoWrite);
            convar::TNastaveniOkna okno;
            convar::CtiRegistr(okno);
        }
        QCOMPARE(JedinyBox(),
            QStringLiteral("Složku pro data programu nelze vytvořit: %1.\r(%2.)").arg(SlozkaDat(), duvod));
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C08"));
        QCOMPARE(convar::SlozkaDat, SlozkaDat());
    }

    // A settings file that cannot be read, at start before the language file is read, and with
    // no language file at all (the program's own Czech words).
    void necitelnyRegistr_data()
    {
        QTest::addColumn<QByteArray>("obsah"); // null: a folder in the file's place
        QTest::addColumn<bool>("souborJazyka");
        QTest::addColumn<QString>("duvod");
        const QString neniJson = QStringLiteral("Jeho obsah není platný zápis JSON, chyba je na 16. bajtu");
        QTest::newRow("not JSON") << QByteArray(R"({"Kalkulacka": ?})") << true << neniJson;
        QTest::newRow("not JSON, no language file")
            << QByteArray(R"({"Kalkulacka": ?})") << false << neniJson;
        QTest::newRow("JSON, not an object")
            << QByteArray("[]") << true << "Jeho obsah je platný zápis JSON, ale bez klíčů nastavení";
        QTest::newRow("a folder in its place")
            << QByteArray() << true << "Na jeho místě je složka nebo zvláštní soubor";
    }
    void necitelnyRegistr()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(bool, souborJazyka);
        QFETCH(QString, duvod);
        const QString soubor = RegistryStore::defaultFilePath();
        if (obsah.isNull())
            QVERIFY(QDir().mkpath(soubor));
        else
            testsupport::writeFile(soubor, obsah);
        QTemporaryDir bezJazyka;
        const QString puvodni = QDir::currentPath();
        const auto zpet = qScopeGuard([&] { QDir::setCurrent(puvodni); });
        if (!souborJazyka)
            QVERIFY(QDir::setCurrent(bezJazyka.path()));
        testsupport::modals().expectBox();
        convar::TNastaveniOkna okno;
        convar::CtiRegistr(okno);
        const QString kopie = obsah.isNull()
            ? QStringLiteral("Soubor nebylo možné zkopírovat.")
            : QStringLiteral("Jeho obsah je uschován v souboru %1.unreadable.").arg(soubor);
        QCOMPARE(JedinyBox(),
            QStringLiteral("Soubor s nastavením programu nelze přečíst: %1.\r(%2.)\r%3\r"
                           "Program pokračuje s výchozím nastavením a při ukončení jím soubor přepíše.")
                .arg(soubor, duvod, kopie));
        QFile::remove(soubor + QStringLiteral(".unreadable"));
    }

    // Settings damaged again and again, each start followed by the close that writes them: every
    // damaged version stays in a copy of its own, which the start's box names; a version kept
    // already is named, not copied again.
    void kazdaPoskozenaVerzeNastaveniZustane()
    {
        const QString soubor = RegistryStore::defaultFilePath();
        const QString uschovano = QStringLiteral("Jeho obsah je uschován v souboru %1.");
        const QString uzUschovano = QStringLiteral("Tentýž obsah je už uschován v souboru %1.");
        const QList<std::tuple<QByteArray, QString, QString>> verze = {
            { R"({"Kalkulacka": ?})", uschovano, soubor + QStringLiteral(".unreadable") },
            { R"({"Kalkulacka": !})", uschovano, soubor + QStringLiteral(".unreadable.2") },
            { R"({"Kalkulacka": ?})", uzUschovano, soubor + QStringLiteral(".unreadable") },
        };
        for (const auto &[obsah, veta, kopie] : verze) {
            testsupport::writeFile(soubor, obsah);
            testsupport::modals().expectBox();
            convar::TNastaveniOkna okno;
            convar::CtiRegistr(okno);
            const QString box = JedinyBox();
            QVERIFY2(box.contains(QLatin1Char('\r') + veta.arg(kopie) + QLatin1Char('\r')), qPrintable(box));
            convar::ZapisRegistr(okno);
            QVERIFY(!RegistryStore(soubor).readFailure());
        }
        QCOMPARE(testsupport::readFile(soubor + QStringLiteral(".unreadable")), std::get<0>(verze[0]));
        QCOMPARE(testsupport::readFile(soubor + QStringLiteral(".unreadable.2")), std::get<0>(verze[1]));
        QCOMPARE(QDir(SlozkaNastaveni()).entryList(QDir::Files).size(), 3);
    }

    // The settings file damaged while the window runs (the language file read then): the close
    // keeps each version the user has not been told of, as the start keeps it, says so in the
    // start's box with what the close does instead of its last sentence, and writes the window's
    // settings, which the next start reads without a word. A version the start told of is not
    // told again.
    void poskozeniZaBehu_data()
    {
        QTest::addColumn<QByteArray>("priStartu"); // null: the file is whole at start
        QTest::addColumn<QByteArray>("zaBehu"); // null: the file stays as it was; empty: unreadable
        QTest::addColumn<QString>("duvodAKopie"); // what the box says between its first and last line
        const QString soubor = RegistryStore::defaultFilePath();
        QTest::newRow("damaged while it ran")
            << QByteArray() << QByteArray("[1, 2")
            << QStringLiteral("(Jeho obsah není platný zápis JSON, chyba je na 6. bajtu.)\r"
                              "Jeho obsah je uschován v souboru %1.unreadable.")
                   .arg(soubor);
        QTest::newRow("damaged again, other bytes")
            << QByteArray("[1, 2") << QByteArray("[]")
            << QStringLiteral("(Jeho obsah je platný zápis JSON, ale bez klíčů nastavení.)\r"
                              "Jeho obsah je uschován v souboru %1.unreadable.2.")
                   .arg(soubor);
        QTest::newRow("the damage the start told of") << QByteArray("[1, 2") << QByteArray() << QString();
        QTest::newRow("unreadable")
            << QByteArray() << QByteArray("")
            << QStringLiteral("(Program k tomu nemá oprávnění.)\rSoubor nebylo možné zkopírovat.");
    }
    void poskozeniZaBehu()
    {
        QFETCH(QByteArray, priStartu);
        QFETCH(QByteArray, zaBehu);
        QFETCH(QString, duvodAKopie);
        const QString soubor = RegistryStore::defaultFilePath();
        convar::ZapisRegistr(convar::TNastaveniOkna());
        if (!priStartu.isNull()) {
            testsupport::writeFile(soubor, priStartu);
            testsupport::modals().expectBox();
        }
        convar::NastavitVychoziHodnoty();
        convar::TNastaveniOkna okno;
        convar::CtiRegistr(okno);
        testsupport::modals().takeBoxes();
        convar::THodnotyNastaveni nactene = convar::HodnotyNastaveni(okno);
        const QStringList kopiePredtim
            = QDir(SlozkaNastaveni()).entryList({ QStringLiteral("*.unreadable*") });
        convar::PosledniPrikaz = QStringLiteral("C08");

        if (!duvodAKopie.isEmpty())
            testsupport::modals().expectBox();
        {
            ChybejiciKlice klice;
            std::optional<testsupport::WithoutPermissions> necitelny;
            if (zaBehu.isEmpty() && !zaBehu.isNull())
                necitelny.emplace(soubor, testsupport::NoRead);
            else if (!zaBehu.isNull())
                testsupport::writeFile(soubor, zaBehu);
            convar::ZapisRegistr(okno, nactene);
            QCOMPARE(klice.Klice(), QStringList());
        }
        const QString box = JedinyBox();
        if (duvodAKopie.isEmpty()) {
            QCOMPARE(box, QString());
        } else {
            QCOMPARE(box,
                QStringLiteral("Soubor s nastavením programu nelze přečíst: %1.\r%2\r"
                               "Program jej nyní přepíše nastavením, se kterým běžel.")
                    .arg(soubor, duvodAKopie));
        }
        const QStringList kopie = QDir(SlozkaNastaveni()).entryList({ QStringLiteral("*.unreadable*") });
        if (!zaBehu.isEmpty()) {
            QCOMPARE(kopie.size(), kopiePredtim.size() + 1);
            QCOMPARE(testsupport::readFile(SlozkaNastaveni() + QLatin1Char('/') + kopie.last()), zaBehu);
        } else {
            QCOMPARE(kopie, kopiePredtim);
        }

        convar::NastavitVychoziHodnoty();
        convar::TNastaveniOkna znovu;
        convar::CtiRegistr(znovu); // no box
        QVERIFY(convar::NastaveniNactena);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C08"));
        QCOMPARE(convar::HodnotyNepocitane, 0x008080FFu); // unchanged by the window, written all the same
        QCOMPARE(RegistryStore(soubor).readFailure().has_value(), false);
    }

    // A settings file with parts not of their form (a key or a value holding another JSON
    // type), found at start or by the close: the box names the parts and the copy that keeps the
    // file byte for byte, the rest is read, and the file is written without those parts, so the
    // next start reads it without a word.
    void castiBezPodobyNastaveni_data()
    {
        QTest::addColumn<bool>("priStartu");
        QTest::addColumn<QStringList>("casti"); // subkey "|" value name (none: the key itself)
        QTest::addColumn<QByteArray>("obsah"); // what each part holds
        QTest::addColumn<QString>("vypis"); // the box's lines that name them
        const QString k = Klic.toLower();
        QTest::newRow("colours key holds an array")
            << true << QStringList { "barvy" } << QByteArray("[1, 2]") << k + QStringLiteral("\\barvy");
        QTest::newRow("a value of the main key is a number")
            << true << QStringList { "|StylMenu" } << QByteArray("5") << k + QStringLiteral("\\StylMenu");
        QTest::newRow("text in dword, number in sz")
            << true << QStringList { "|Kalkulacka", "pozice|PosledniPrikaz" }
            << QByteArray(R"({"dword":"1","sz":1})")
            << k + QStringLiteral("\\Kalkulacka\r") + k + QStringLiteral("\\pozice\\PosledniPrikaz");
        QStringList dvanact;
        QString deset;
        for (const char *nazev : { "DesetinnychMist", "DesetinnychMistG", "DoSeznamu",
                 "DobaSkryvaniPolozekMenu", "DobaTrvaniAnimaceMenu", "DruhAnimaceMenu", "JednotkyNadpisy",
                 "Kalkulacka", "KoncoveNuly", "Poprve860", "PrepocetUhlu", "SkryvatPolozkyMenu" }) {
            if (dvanact.size() < 10)
                deset += k + QLatin1Char('\\') + QLatin1String(nazev) + QLatin1Char('\r');
            dvanact << QLatin1Char('|') + QLatin1String(nazev);
        }
        QTest::newRow("more than a box lists")
            << true << dvanact << QByteArray("null") << deset + "(a dalších 2)";
        QTest::newRow("position key made a text while it ran")
            << false << QStringList { "pozice" } << QByteArray(R"("C08")") << k + QStringLiteral("\\pozice");
    }
    void castiBezPodobyNastaveni()
    {
        QFETCH(bool, priStartu);
        QFETCH(QStringList, casti);
        QFETCH(QByteArray, obsah);
        QFETCH(QString, vypis);
        const QString soubor = RegistryStore::defaultFilePath();
        const QString kopie = soubor + QStringLiteral(".unreadable");
        convar::PosledniPrikaz = QStringLiteral("C08");
        convar::ZapisRegistr(convar::TNastaveniOkna());
        QByteArray poskozeny;
        const auto poskodit = [&] {
            QJsonObject klice = QJsonDocument::fromJson(testsupport::readFile(soubor)).object();
            const QJsonValue hodnota = QJsonDocument::fromJson("[" + obsah + "]").array().at(0);
            for (const QString &cast : casti) {
                const QString podklic = cast.section(QLatin1Char('|'), 0, 0);
                const QString nazev = cast.section(QLatin1Char('|'), 1);
                const QString klic
                    = (podklic.isEmpty() ? Klic : Klic + QLatin1Char('\\') + podklic).toLower();
                QVERIFY2(klice.contains(klic), qPrintable(klic));
                if (nazev.isEmpty()) {
                    klice.insert(klic, hodnota);
                    continue;
                }
                QJsonObject hodnoty = klice.value(klic).toObject();
                QVERIFY2(hodnoty.contains(nazev), qPrintable(nazev));
                hodnoty.insert(nazev, hodnota);
                klice.insert(klic, hodnoty);
            }
            poskozeny = QJsonDocument(klice).toJson();
            testsupport::writeFile(soubor, poskozeny);
        };
        convar::NastavitVychoziHodnoty();
        if (priStartu) {
            poskodit();
            QVERIFY(!poskozeny.isEmpty());
            testsupport::modals().expectBox();
        }
        convar::TNastaveniOkna okno;
        QString box;
        {
            ChybejiciKlice klice;
            convar::CtiRegistr(okno);
            box = JedinyBox();
            if (!priStartu) {
                QCOMPARE(box, QString());
                poskodit();
                QVERIFY(!poskozeny.isEmpty());
                testsupport::modals().expectBox();
                convar::THodnotyNastaveni nactene = convar::HodnotyNastaveni(okno);
                convar::ZapisRegistr(okno, nactene);
                box = JedinyBox();
            }
            QCOMPARE(klice.Klice(), QStringList());
        }
        QCOMPARE(box,
            QStringLiteral("Soubor s nastavením programu nelze přečíst celý: %1.\r"
                           "Tyto jeho části nemají podobu nastavení programu a program je vynechá:\r%2\r"
                           "Jeho obsah je uschován v souboru %3.\r%4")
                .arg(soubor, vypis, kopie,
                    priStartu ? QStringLiteral(
                        "Ostatní nastavení program použije a soubor přepíše bez těchto částí.")
                              : QStringLiteral("Program jej nyní přepíše nastavením, se kterým běžel.")));
        QCOMPARE(testsupport::readFile(kopie), poskozeny);
        // The rest read: the last command unless the start found it damaged.
        const bool prikazPoskozen = priStartu && casti.contains(QStringLiteral("pozice|PosledniPrikaz"));
        const QString prikaz = prikazPoskozen ? QString() : QStringLiteral("C08");
        QCOMPARE(convar::PosledniPrikaz, prikaz);
        QVERIFY(convar::NastaveniNactena);

        convar::NastavitVychoziHodnoty();
        convar::TNastaveniOkna znovu;
        convar::CtiRegistr(znovu); // no box
        QCOMPARE(convar::PosledniPrikaz, prikaz);
        QCOMPARE(QDir(SlozkaNastaveni()).entryList({ QStringLiteral("*.unreadable*") }),
            QStringList { QFileInfo(kopie).fileName() });
    }

    // Every reason the boxes can give comes from section "Obecne" of the language file.
    void duvodyJsouVSouboruJazyka()
    {
        ChybejiciKlice klice;
        convar::TTextyObecne texty;
        QStringList duvody;
        for (int chyba :
            { ENOSPC, EACCES, EROFS, ENOTDIR, ENOENT, EIO, 0, EMFILE, ENAMETOOLONG, ENOMEM, ELIBACC })
            duvody << convar::DuvodSystemu(texty, chyba);
        using C = RegistryStore::Cause;
        for (C pricina : { C::NotRegular, C::TooLarge, C::NotJson, C::NotObject })
            duvody << convar::DuvodNecitelnosti(texty, { pricina });
        duvody << convar::DuvodZapisu(texty, platform::RegistryWriteError(QStringLiteral("/x"), {}, EFBIG));
        QCOMPARE(klice.Klice(), QStringList());
        QCOMPARE(duvody.size(), QSet<QString>(duvody.begin(), duvody.end()).size()); // each its own
        QCOMPARE(
            duvody.last(), QStringLiteral("soubor /x nelze zapsat: na disku není pro soubor dost místa"));
        QCOMPARE(duvody[7], QStringLiteral("systém ohlásil chybu číslo %1").arg(EMFILE));
        // A folder in the settings file's place: what the close says is what the start says.
        QCOMPARE(convar::DuvodSystemu(texty, EISDIR), duvody[11]);
    }
};

PELVANT_TEST(tst_HlaseniNastaveni)
#include "tst_HlaseniNastaveni.moc"

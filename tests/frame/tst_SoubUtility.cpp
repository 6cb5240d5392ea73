#include "frame/SoubUtility.h"
#include "frame/VersionBlock.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <functional>

namespace {

QString Data(const QString &nazev)
{
    return QStringLiteral(PELVANT_SOURCE_DIR "/tests/frame/data/") + nazev;
}

// The fixture holds a damaged block (checksum off) before the real one: file version 8.7.1.15,
// product version 8.7.0.0, debug and pre-release flags, Win32-on-NT target, a Czech table first
// and an English one second.
const QString Fixture = Data(QStringLiteral("verze-8.7.0.0.bin"));
const QString BezVerze = Data(QStringLiteral("bez-verze.txt"));

constexpr versionblock::Text CeskeTexty[] = { { "CompanyName", "Kwerta" }, { "Comments", "64-bit" } };
constexpr versionblock::Table CeskaTabulka[] = { { "040504e2", CeskeTexty } };
constexpr quint32 CeskyPreklad[] = { 0x04E20405 };

// Words of a fixed block for 8.7.0.0 with the given flags and flag mask.
std::array<quint32, versionblock::FixedWords> Fix(
    quint32 priznaky = 0, quint32 maska = versionblock::FlagMaskAll)
{
    auto fix = versionblock::fixedBlock({ 8, 7, 0, 0 }, { 8, 7, 0, 0 }, priznaky, 0);
    fix[6] = maska;
    return fix;
}

// A file with some bytes around the block, as in a program file.
QString Zapis(const QTemporaryDir &slozka, const QByteArray &blok)
{
    const QString nazev = slozka.filePath(QStringLiteral("program.bin"));
    QFile f(nazev);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(nazev));
    f.write(QByteArray(100, '\x90') + blok + QByteArray(50, '\0'));
    return nazev;
}

QString ZapisObsah(const QTemporaryDir &slozka, std::span<const quint32> fix,
    std::span<const quint32> preklady = CeskyPreklad)
{
    return Zapis(slozka, versionblock::encode({ fix, preklady, CeskaTabulka }));
}

// A block that passes its checksum but whose tables run past its end.
QByteArray PoskozenaStruktura()
{
    const auto fix = Fix();
    QByteArray blok = versionblock::encode({ fix, CeskyPreklad, CeskaTabulka });
    const qsizetype pocetTabulek = versionblock::HeaderSize + 4 + fix.size() * 4 + 4 + 4;
    blok[pocetTabulek] = 5;
    const quint32 soucet = versionblock::detail::fnv1a(
        reinterpret_cast<const unsigned char *>(blok.constData()) + versionblock::HeaderSize,
        std::size_t(blok.size() - versionblock::HeaderSize));
    for (int i = 0; i < 4; ++i)
        blok[12 + i] = char(soucet >> (8 * i));
    return blok;
}

} // namespace

class tst_SoubUtility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verze_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("ocekavano");
        QTest::newRow("build") << int(vtSestaveni) << "8.7.0.0";
        QTest::newRow("major") << int(vtHlavniVerze) << "8";
        QTest::newRow("minor") << int(vtVedlejsiVerze) << "8.7";
        QTest::newRow("release") << int(vtOprava) << "8.7.0";
    }

    // The product version, not the file version, and the real block behind the damaged one.
    void verze()
    {
        QFETCH(int, typ);
        QFETCH(QString, ocekavano);
        QCOMPARE(SouboroveInfo.Verze(Fixture, TVerTyp(typ)), ocekavano);
    }

    void readerOfTheFixture()
    {
        const TVerInfoZdroj zdroj(Fixture);
        QCOMPARE(zdroj.VerzeSouboru(), QStringLiteral("8.7.1.15"));
        QCOMPARE(zdroj.VerzeProduktu(), QStringLiteral("8.7.0.0"));
        QCOMPARE(zdroj.SouborOS(), QStringLiteral("Vytvořeno pro Win32 API, běžící na Windows/NT"));
        QCOMPARE(zdroj.ZiskejUziDefRet(QStringLiteral("ProductVersion")), QStringLiteral("8.7.0.0"));
        QCOMPARE(zdroj.ZiskejUziDefRet(QStringLiteral("productname")), QStringLiteral("Pelvantor 8"));
        QCOMPARE(zdroj.ZiskejUziDefRet(QStringLiteral("Nothing")), QString());
        QCOMPARE(SouboroveInfo.VerzeSouboru(Fixture), QStringLiteral("8.7.1.15"));
        QCOMPARE(SouboroveInfo.VerzeProduktu(Fixture), QStringLiteral("8.7.0.0"));
        QCOMPARE(SouboroveInfo.PriznakyKompilace(Fixture), QStringLiteral("Zkušební, Debug"));
    }

    void souborovaInformace_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("ocekavano");
        QTest::newRow("company") << int(viSpolecnost) << "Kwerta";
        QTest::newRow("description with accents") << int(viPopis) << "Strojírenské výpočty";
        QTest::newRow("copyright") << int(viAutorskaPrava) << "© 2026 Kwerta";
        QTest::newRow("comments of the first translation") << int(viKomentare) << "64-bit";
        QTest::newRow("missing trademarks") << int(viOchranneZnamky) << "";
        QTest::newRow("missing original name") << int(viPuvodniNazev) << "";
    }

    void souborovaInformace()
    {
        QFETCH(int, druh);
        QFETCH(QString, ocekavano);
        QCOMPARE(SouboroveInfo.SouborovaInformace(Fixture, TVerInfoTyp(druh)), ocekavano);
    }

    // Verze never throws; the reader throws by what is missing.
    void damagedOrMissingBlocks_data()
    {
        QTest::addColumn<std::function<QString(const QTemporaryDir &)>>("soubor");
        QTest::addColumn<QString>("verze");
        QTest::addColumn<QString>("vyjimka");
        QTest::addColumn<QString>("zprava");

        using Soubor = std::function<QString(const QTemporaryDir &)>;
        const QString neniVerInfo = QStringLiteral("Informace o verzi nejsou dostupné.");
        QTest::newRow("file without block") << Soubor([](const QTemporaryDir &) { return BezVerze; }) << ""
                                            << "ENeniVerInfo" << neniVerInfo;
        QTest::newRow("missing file")
            << Soubor([](const QTemporaryDir &d) { return d.filePath(QStringLiteral("chybi.exe")); }) << ""
            << "ENeniVerInfo" << neniVerInfo;
        QTest::newRow("empty file") << Soubor([](const QTemporaryDir &d) { return Zapis(d, {}); }) << ""
                                    << "ENeniVerInfo" << neniVerInfo;
        QTest::newRow("only a damaged block") << Soubor([](const QTemporaryDir &d) {
            QFile f(Fixture);
            f.open(QIODevice::ReadOnly);
            const QByteArray vse = f.readAll();
            const qsizetype druhy = vse.lastIndexOf(QByteArrayLiteral("PLVVER"));
            return Zapis(d, vse.left(druhy));
        }) << ""
                                              << "ENeniVerInfo" << neniVerInfo;
        QTest::newRow("block cut short") << Soubor([](const QTemporaryDir &d) {
            const auto fix = Fix();
            return Zapis(d, versionblock::encode({ fix, CeskyPreklad, CeskaTabulka }).chopped(3));
        }) << ""
                                         << "ENeniVerInfo" << neniVerInfo;
        QTest::newRow("tables beyond the block")
            << Soubor([](const QTemporaryDir &d) { return Zapis(d, PoskozenaStruktura()); }) << ""
            << "EVerInfo"
            << "Nelze získat informace o verzi.";
        QTest::newRow("no translation") << Soubor([](const QTemporaryDir &d) {
            const auto fix = Fix();
            return ZapisObsah(d, fix, {});
        }) << "8.7.0"
                                        << "EVerInfo"
                                        << "Neexistuje jazyková informace.";
        QTest::newRow("no fixed block")
            << Soubor([](const QTemporaryDir &d) { return ZapisObsah(d, {}); }) << ""
            << "ENeniFixVerInfo"
            << "Neexistuje informace o souboru.";
        QTest::newRow("fixed block of 48 bytes") << Soubor([](const QTemporaryDir &d) {
            const auto fix = Fix();
            return ZapisObsah(d, std::span(fix).first(12));
        }) << ""
                                                 << "ENeniFixVerInfo"
                                                 << "Neexistuje informace o souboru.";
    }

    void damagedOrMissingBlocks()
    {
        QFETCH(std::function<QString(const QTemporaryDir &)>, soubor);
        QFETCH(QString, verze);
        QFETCH(QString, vyjimka);
        QFETCH(QString, zprava);
        const QTemporaryDir slozka;
        const QString nazev = soubor(slozka);

        QCOMPARE(SouboroveInfo.Verze(nazev, vtOprava), verze);
        QString chycena, text;
        try {
            SouboroveInfo.SouborovaInformace(nazev, viSpolecnost);
        } catch (const ENeniVerInfo &e) {
            chycena = QStringLiteral("ENeniVerInfo");
            text = e.message();
        } catch (const EVerInfo &e) {
            chycena = QStringLiteral("EVerInfo");
            text = e.message();
        } catch (const ENeniFixVerInfo &e) {
            chycena = QStringLiteral("ENeniFixVerInfo");
            text = e.message();
        }
        QCOMPARE(chycena, vyjimka);
        QCOMPARE(text, zprava);
    }

    void priznakyKompilace_data()
    {
        QTest::addColumn<quint32>("priznaky");
        QTest::addColumn<quint32>("maska");
        QTest::addColumn<QString>("ocekavano");
        using namespace versionblock;
        QTest::newRow("debug and pre-release in order")
            << (FlagDebug | FlagPreRelease) << FlagMaskAll << "Zkušební, Debug";
        QTest::newRow("all four") << (FlagDebug | FlagPreRelease | FlagPrivateBuild | FlagSpecialBuild)
                                  << FlagMaskAll << "Zkušební, Soukromé, Speciální, Debug";
        QTest::newRow("set but masked out") << (FlagDebug | FlagPreRelease) << FlagPreRelease << "Zkušební";
        QTest::newRow("patched and inferred are not listed") << quint32(0x4 | 0x10) << FlagMaskAll << "";
        QTest::newRow("none") << quint32(0) << FlagMaskAll << "";
    }

    void priznakyKompilace()
    {
        QFETCH(quint32, priznaky);
        QFETCH(quint32, maska);
        QFETCH(QString, ocekavano);
        const QTemporaryDir slozka;
        const auto fix = Fix(priznaky, maska);
        QCOMPARE(SouboroveInfo.PriznakyKompilace(ZapisObsah(slozka, fix)), ocekavano);
    }

    void vyzadovanyOS_data()
    {
        QTest::addColumn<quint32>("os");
        QTest::addColumn<QString>("ocekavano");
        QTest::newRow("32-bit Windows") << quint32(0x4) << "Vytvořeno pro 32-bit Windows";
        QTest::newRow("MS-DOS") << quint32(0x10000) << "Vytvořeno pro MS-DOS";
        QTest::newRow("PM on OS/2") << quint32(0x30003) << "Vytvořeno pro 32-bit PM, běžící na 32-bit OS/2";
        QTest::newRow("Windows NT") << quint32(0x40000) << "Vytvořeno pro Windows NT";
        QTest::newRow("unknown zero") << quint32(0) << "Neznámé";
        QTest::newRow("unknown combination") << quint32(0x40001) << "Neznámé";
    }

    void vyzadovanyOS()
    {
        QFETCH(quint32, os);
        QFETCH(QString, ocekavano);
        const QTemporaryDir slozka;
        auto fix = Fix();
        fix[8] = os;
        QCOMPARE(SouboroveInfo.VyzadovanyOS(ZapisObsah(slozka, fix)), ocekavano);
    }

    // The build embeds the project version in the program.
    void programCarriesTheProjectVersion()
    {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/pelvant");
        if (!QFile::exists(program))
            QSKIP("the program is not built");
        QFile cmake(QStringLiteral(PELVANT_SOURCE_DIR "/CMakeLists.txt"));
        QVERIFY(cmake.open(QIODevice::ReadOnly));
        const auto shoda
            = QRegularExpression(QStringLiteral(R"(project\(Pelvantor VERSION (\d+)\.(\d+)\.(\d+))"))
                  .match(QString::fromUtf8(cmake.readAll()));
        QVERIFY(shoda.hasMatch());
        const QString verze = shoda.captured(1) + '.' + shoda.captured(2) + '.' + shoda.captured(3);

        QCOMPARE(SouboroveInfo.Verze(program, vtOprava), verze);
        QCOMPARE(SouboroveInfo.SouborovaInformace(program, viNazevProduktu), QStringLiteral("Pelvantor 8"));
        QCOMPARE(SouboroveInfo.SouborovaInformace(program, viKomentare),
            QString::number(QSysInfo::WordSize) + QStringLiteral("-bit"));
        QVERIFY(!SouboroveInfo.SouborovaInformace(program, viAutorskaPrava).isEmpty());
        // the test program itself carries no block
        QCOMPARE(SouboroveInfo.Verze(QCoreApplication::applicationFilePath(), vtOprava), QString());
    }

    // The running program answers queries of its own file from the block it embeds, without
    // reading the file; any other file is still read.
    void ownFileAnswersFromTheOwnBlock()
    {
        const QByteArray blok = versionblock::encode({ Fix(), CeskyPreklad, CeskaTabulka });
        versionblock::registerOwn(reinterpret_cast<const unsigned char *>(blok.constData()), blok.size());
        const auto konec = qScopeGuard([] { versionblock::registerOwn(nullptr, 0); });
        QCOMPARE(SouboroveInfo.Verze(QCoreApplication::applicationFilePath(), vtOprava), QStringLiteral("8.7.0"));
        QCOMPARE(SouboroveInfo.SouborovaInformace(QCoreApplication::applicationFilePath(), viSpolecnost),
            QStringLiteral("Kwerta"));
        QCOMPARE(SouboroveInfo.Verze(BezVerze, vtOprava), QString());
    }

    void casSouboru_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("ocekavano");
        QTest::newRow("last write") << int(csUpraveno) << 45366.5; // 15 March 2024, 12:00
        QTest::newRow("last access") << int(csNaposledyOtevreno) << 45108.25; // 1 July 2023, 6:00
    }

    void casSouboru()
    {
        QFETCH(int, typ);
        QFETCH(double, ocekavano);
        const QTemporaryDir slozka;
        const QString nazev = slozka.filePath(QStringLiteral("a.txt"));
        QFile f(nazev);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        QVERIFY(f.flush()); // a later flush would write the time again
        QVERIFY(
            f.setFileTime(QDateTime(QDate(2024, 3, 15), QTime(12, 0)), QFileDevice::FileModificationTime));
        QVERIFY(f.setFileTime(QDateTime(QDate(2023, 7, 1), QTime(6, 0)), QFileDevice::FileAccessTime));
        f.close();
        QCOMPARE(SouboroveInfo.CasSouboru(nazev, TCasSouboru(typ)), ocekavano);
    }

    void casSouboruCreationIsRecent()
    {
        const QTemporaryDir slozka;
        QFile f(slozka.filePath(QStringLiteral("novy.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const double ted = DenniCislo(QDateTime::currentDateTime());
        const double vytvoreno = SouboroveInfo.CasSouboru(f.fileName(), csVytvoreno);
        QVERIFY2(qAbs(vytvoreno - ted) < 1.0 / 24 / 60, qPrintable(QString::number(vytvoreno, 'f', 6)));
    }

    void casSouboruOfAMissingFile()
    {
        TSouboroveInfo info;
        QCOMPARE(info.ZakladniDatum(), 0.0);
        const QTemporaryDir slozka;
        QCOMPARE(info.CasSouboru(slozka.filePath(QStringLiteral("chybi.txt")), csUpraveno), 2.75);
        QCOMPARE(info.ZakladniDatum(), 2.75);
        QCOMPARE(ZDennihoCisla(2.75), QDateTime(QDate(1900, 1, 1), QTime(18, 0)));
        // a folder is not a file
        QCOMPARE(info.CasSouboru(slozka.path(), csUpraveno), 2.75);
    }

    void casSlozky()
    {
        const QTemporaryDir slozka;
        const double ted = DenniCislo(QDateTime::currentDateTime());
        QVERIFY(qAbs(SouboroveInfo.CasSlozky(slozka.path(), csUpraveno) - ted) < 1.0 / 24 / 60);
        QCOMPARE(SouboroveInfo.CasSlozky(slozka.filePath(QStringLiteral("chybi")), csUpraveno), 0.0);
    }

    void velikostSouboru()
    {
        const QTemporaryDir slozka;
        QFile f(slozka.filePath(QStringLiteral("soubor.bin")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(123, 'x'));
        f.close();
        QCOMPARE(SouboroveInfo.VelikostSouboru(f.fileName()), 123);
        QCOMPARE(SouboroveInfo.VelikostSouboru(slozka.filePath(QStringLiteral("chybi.bin"))), -1);
        const QString puvodni = QDir::currentPath();
        QDir::setCurrent(slozka.path());
        const qint64 relativne = SouboroveInfo.VelikostSouboru(QStringLiteral("soubor.bin"));
        QDir::setCurrent(puvodni);
        QCOMPARE(relativne, 123);
    }

    void typSouboru()
    {
        QCOMPARE(SouboroveInfo.TypSouboru(QStringLiteral("/nonexistent/soubor.txt")), QStringLiteral("?"));
        const QString typ = SouboroveInfo.TypSouboru(BezVerze);
        QVERIFY(!typ.isEmpty());
        QVERIFY(typ != QStringLiteral("?"));
    }
};

PELVANT_TEST(tst_SoubUtility)
#include "tst_SoubUtility.moc"

#include "frame/convar.h"
#include "platform/RegistryStore.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using platform::RegistryStore;

namespace {
const QString mainKey = QStringLiteral("Software\\Kwerta\\Pelvantor 8");
const QString positionKey = mainKey + QStringLiteral("\\Pozice");
const QString coloursKey = mainKey + QStringLiteral("\\Barvy");

void writeValues(const QString &key, const QList<std::pair<const char *, QVariant>> &values)
{
    RegistryStore reg;
    reg.openKey(key, true);
    for (const auto &[name, value] : values) {
        if (value.typeId() == QMetaType::QString)
            reg.writeString(QString::fromLatin1(name), value.toString());
        else
            reg.writeInteger(QString::fromLatin1(name), value.toUInt());
    }
    reg.closeKey();
}
} // namespace

class tst_convar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        convar::NastavitVychoziHodnoty();
        QFile::remove(RegistryStore::defaultFilePath());
        QDir(convar::SlozkaDatAplikace() + QStringLiteral("/Pelvantor 8")).removeRecursively();
    }

    void cleanup() { testsupport::modals().verifyAllUsed(); }

    void firstStart()
    {
        convar::TNastaveniOkna okno;
        convar::CtiRegistr(okno);
        QVERIFY(!convar::NastaveniNactena);
        QVERIFY(!okno.Maximalni.has_value());
        QCOMPARE(convar::SlozkaDat, convar::SlozkaDatAplikace() + QStringLiteral("/Pelvantor 8"));
        QVERIFY(QDir(convar::SlozkaDat).exists());

        okno.Sirka = 900;
        convar::PosledniPrikaz = QStringLiteral("C01");
        convar::ZapisRegistr(okno);
        RegistryStore reg;
        QVERIFY(reg.openKey(mainKey, false));
        for (const char *name : {"StylMenu", "StinyMenu", "DruhAnimaceMenu", "DobaTrvaniAnimaceMenu",
                                 "SkryvatPolozkyMenu", "DobaSkryvaniPolozekMenu", "Kalkulacka", "DesetinnychMist",
                                 "DesetinnychMistG", "JednotkyNadpisy", "ZaokrouhlovatJS", "TiskVypocitane",
                                 "VyberPolozek", "VsechnaDesetinnaMista851", "KoncoveNuly", "Poprve860", "DoSeznamu",
                                 "PrepocetUhlu", "ZaklUchPoleIdx", "ZaklUchStupenIdx"})
            QVERIFY2(reg.valueExists(QString::fromLatin1(name)), name);
        QCOMPARE(reg.readString(QStringLiteral("FormatDesetinnychMist")), QStringLiteral(",0.000"));
        QCOMPARE(reg.readString(QStringLiteral("FormatDesetinnychMistG")), QStringLiteral("0.00000"));
        QVERIFY(reg.readBool(QStringLiteral("Poprve860")));
        QVERIFY(reg.openKey(positionKey, false));
        QCOMPARE(reg.readString(QStringLiteral("PosledniPrikaz")), QStringLiteral("C01"));
        QCOMPARE(reg.readInteger(QStringLiteral("Sirka")), 900u);
        QVERIFY(!reg.readBool(QStringLiteral("Maximalni")));
        QVERIFY(reg.openKey(coloursKey, false));
        QCOMPARE(reg.readInteger(QStringLiteral("HodnotyVstupu")), 0xFF000005u);
        QCOMPARE(reg.readInteger(QStringLiteral("RadekSeznamu")), 0x00F0FBFFu);
    }

    void storeOfAnOlderVersionIsResetOnce()
    {
        writeValues(mainKey, {{"VsechnaDesetinnaMista851", 1}, {"DesetinnychMist", 7}, {"DesetinnychMistG", 9},
                              {"KoncoveNuly", 1}, {"VyberPolozek", 1}, {"Kalkulacka", 1}});
        writeValues(coloursKey, {{"HodnotySpocitane", 0x123}, {"HodnotyNepocitane", 0x456},
                                 {"JenProCteni", 0x789}, {"Kurzor", 0xABC}});
        convar::TNastaveniOkna okno;
        convar::CtiRegistr(okno);
        QVERIFY(convar::NastaveniNactena);
        QCOMPARE(convar::VsechnaDesetinnaMista, false);
        QCOMPARE(convar::DesetinnychMist, quint8(3));
        QCOMPARE(convar::DesetinnychMistG, quint8(5));
        QCOMPARE(convar::KoncoveNuly, false);
        QCOMPARE(convar::VyberPolozek, false);
        QCOMPARE(convar::HodnotySpocitane, 0x0080FF80u);
        QCOMPARE(convar::HodnotyNepocitane, 0x008080FFu);
        QCOMPARE(convar::JenProCteni, 0x00C0C0C0u);
        QCOMPARE(convar::Kalkulacka, true); // not part of the reset
        QCOMPARE(convar::Kurzor, 0xABCu);

        convar::DesetinnychMist = 6;
        convar::ZapisRegistr(okno);
        convar::NastavitVychoziHodnoty();
        convar::CtiRegistr(okno);
        QCOMPARE(convar::DesetinnychMist, quint8(6)); // Poprve860 written: no second reset
    }

    void stringWhereNumberExpectedStopsReading()
    {
        writeValues(mainKey, {{"Poprve860", 1}, {"TiskVypocitane", 0}, {"DesetinnychMist", QStringLiteral("3")},
                              {"JednotkyNadpisy", 0}});
        writeValues(coloursKey, {{"Obarvovat", 0}});
        testsupport::modals().expectBox();
        convar::TNastaveniOkna okno;
        convar::CtiRegistr(okno);
        const auto boxes = testsupport::modals().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Nastavení programu nelze načíst z registru.\r"
                                               "Název klíče: Software\\Kwerta\\Pelvantor 8.\r"
                                               "(Invalid data type for 'DesetinnychMist'.)"));
        QCOMPARE(boxes[0].title, QString());
        QCOMPARE(boxes[0].style, 0x10);
        QCOMPARE(convar::TiskVypocitane, false); // read before the failure
        QCOMPARE(convar::JednotkyNadpisy, true); // after it: initial value
        QCOMPARE(convar::Obarvovat, quint8(1)); // later keys are not read
        QVERIFY(!convar::NastaveniNactena);
        QVERIFY(QDir(convar::SlozkaDat).exists()); // the user folder is made all the same
    }

    void positionAndMaximised_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }

    void positionAndMaximised()
    {
        QFETCH(bool, maximised);
        writeValues(positionKey, {{"Maximalni", maximised ? 1 : 0}, {"Vlevo", 10}, {"Nahore", 20}, {"Vyska", 500},
                                  {"Sirka", 800}, {"PosledniPrikaz", QStringLiteral("E14")}, {"RezneRychlosti", 2}});
        convar::TNastaveniOkna okno;
        convar::CtiRegistr(okno);
        QCOMPARE(okno.Maximalni.value_or(false), maximised);
        QCOMPARE(okno.Vlevo.has_value(), !maximised);
        QCOMPARE(okno.Sirka.value_or(0), maximised ? 0 : 800);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E14"));
        QCOMPARE(okno.RezneRychlosti.value_or(-1), 2);
    }

    void decimalMask_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<bool>("trailingZeros");
        QTest::addColumn<QString>("mask");
        QTest::newRow("3 optional") << 3 << false << ",0.###";
        QTest::newRow("3 zeros") << 3 << true << ",0.000";
        QTest::newRow("0 optional") << 0 << false << ",0.";
        QTest::newRow("0 zeros") << 0 << true << ",0.";
        QTest::newRow("15 optional") << 15 << false << ",0.###############";
    }

    void decimalMask()
    {
        QFETCH(int, places);
        QFETCH(bool, trailingZeros);
        QFETCH(QString, mask);
        convar::KoncoveNuly = trailingZeros;
        QCOMPARE(convar::MaskaDesetinnychMist(static_cast<quint8>(places)), mask);
    }
};

PELVANT_TEST(tst_convar)
#include "tst_convar.moc"

/*
 * Tests how the settings, kept partly in convar globals and partly in a window's TNastaveniOkna,
 * travel to the settings file and back. NastavitVychoziHodnoty() sets the initial values,
 * CtiRegistr() reads the file, HodnotyNastaveni() records what a window has read, and
 * ZapisRegistr() uses that record to write only what the window changed. The file is reached
 * through RegistryStore, or as raw JSON where entries are damaged or the whole content is
 * compared. Globals and file are shared, so init() resets both, and a test that reads back
 * restores the initial values first.
 */
#include "frame/convar.h"
#include "platform/RegistryStore.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

using platform::RegistryStore;

namespace {
// Written with the capitals the program uses. The JSON file holds its keys in lower case, so
// helpers that look into it directly convert them first.
const QString mainKey = QStringLiteral("Software\\Kwerta\\Pelvantor 8");
const QString positionKey = mainKey + QStringLiteral("\\Pozice");
const QString coloursKey = mainKey + QStringLiteral("\\Barvy");

// The type of the QVariant decides how a value is stored: a QString goes in as text and anything
// else as an unsigned integer, so 1 and 1u give the same entry.
void writeValues(const QString &key, const QList<std::pair<const char *, QVariant>> &values)
{
    RegistryStore reg;
    // Tests call this when no settings file exists yet, so opening has to create the key.
    reg.openKey(key, true);
    for (const auto &[name, value] : values) {
        if (value.typeId() == QMetaType::QString)
            reg.writeString(QString::fromLatin1(name), value.toString());
        else
            reg.writeInteger(QString::fromLatin1(name), value.toUInt());
    }
    reg.closeKey();
}

// Every setting of the two sequences set off its initial value; returns the window's part.
convar::TNastaveniOkna everySettingOffItsDefault()
{
    // The globals change at once and only the window's part is returned. A caller that wants to
    // see values come from the file must therefore restore the initial ones after writing.
    convar::PouzivatBarvy = false;
    convar::Obarvovat = 0;
    // The colours are all different numbers, so two value names swapped between writing and
    // reading would show up.
    convar::HodnotyVstupu = 0x11;
    convar::HodnotySpocitane = 0x22;
    convar::HodnotyNepocitane = 0x33;
    convar::Kurzor = 0x44;
    convar::JenProCteni = 0x55;
    convar::BarvitRadkySeznamu = false;
    convar::RadekSeznamu = 0x66;
    convar::Kalkulacka = true;
    convar::VsechnaDesetinnaMista = true;
    convar::KoncoveNuly = true;
    convar::DesetinnychMist = 7;
    convar::DesetinnychMistG = 9;
    convar::JednotkyNadpisy = false;
    convar::ZaokrouhlovatJS = false;
    convar::DoSeznamu = false;
    convar::PrepocetUhlu = false;
    convar::TiskVypocitane = false;
    convar::VyberPolozek = true;
    convar::PosledniPrikaz = QStringLiteral("B03");
    convar::TNastaveniOkna okno;
    okno.StylMenu = 1;
    okno.StinyMenu = false;
    okno.DruhAnimaceMenu = 4;
    okno.DobaTrvaniAnimaceMenu = 300;
    okno.SkryvatPolozkyMenu = true;
    okno.DobaSkryvaniPolozekMenu = 2000;
    okno.Maximalni = false;
    okno.Vlevo = 5;
    okno.Nahore = 6;
    okno.Vyska = 700;
    okno.Sirka = 1000;
    okno.RezneRychlosti = 2;
    // Both base indexes are written from the window's part but come back in the globals
    // ZaklUchPoleIdx and ZaklUchStupenIdx, which is where readSettings() looks for them.
    okno.ZaklUchPole = 12;
    okno.ZaklUchStupen = 4;
    return okno;
}

// Every setting the reading sequence fills, by its value name relative to the main key, as the
// reading box names it; a window value that was not read is an invalid QVariant.
QVariantMap readSettings(const convar::TNastaveniOkna &okno)
{
    // An empty optional becomes an invalid QVariant, so a value that was not read differs from one
    // read as 0 or false.
    const auto read = [](const auto &value) { return value ? QVariant::fromValue(*value) : QVariant(); };
    // The two masks have no entry here, because reading does not fill them. The names are spelt as
    // the error box spells them, so a test can use one list of names both to look up values and to
    // build the expected text.
    return {
        { "StylMenu", read(okno.StylMenu) },
        { "StinyMenu", read(okno.StinyMenu) },
        { "DruhAnimaceMenu", read(okno.DruhAnimaceMenu) },
        { "DobaTrvaniAnimaceMenu", read(okno.DobaTrvaniAnimaceMenu) },
        { "SkryvatPolozkyMenu", read(okno.SkryvatPolozkyMenu) },
        { "DobaSkryvaniPolozekMenu", read(okno.DobaSkryvaniPolozekMenu) },
        { "Kalkulacka", convar::Kalkulacka },
        { "ZaokrouhlovatJS", convar::ZaokrouhlovatJS },
        { "TiskVypocitane", convar::TiskVypocitane },
        { "VsechnaDesetinnaMista851", convar::VsechnaDesetinnaMista },
        { "DesetinnychMist", int(convar::DesetinnychMist) },
        { "DesetinnychMistG", int(convar::DesetinnychMistG) },
        { "JednotkyNadpisy", convar::JednotkyNadpisy },
        { "VyberPolozek", convar::VyberPolozek },
        { "KoncoveNuly", convar::KoncoveNuly },
        { "DoSeznamu", convar::DoSeznamu },
        { "PrepocetUhlu", convar::PrepocetUhlu },
        { "ZaklUchPoleIdx", convar::ZaklUchPoleIdx },
        { "ZaklUchStupenIdx", convar::ZaklUchStupenIdx },
        { "Pozice\\Maximalni", read(okno.Maximalni) },
        { "Pozice\\Vlevo", read(okno.Vlevo) },
        { "Pozice\\Nahore", read(okno.Nahore) },
        { "Pozice\\Vyska", read(okno.Vyska) },
        { "Pozice\\Sirka", read(okno.Sirka) },
        { "Pozice\\PosledniPrikaz", convar::PosledniPrikaz },
        { "Pozice\\RezneRychlosti", read(okno.RezneRychlosti) },
        { "Barvy\\PouzivatBarvy", convar::PouzivatBarvy },
        { "Barvy\\Obarvovat", int(convar::Obarvovat) },
        { "Barvy\\HodnotyVstupu", convar::HodnotyVstupu },
        { "Barvy\\HodnotySpocitane", convar::HodnotySpocitane },
        { "Barvy\\HodnotyNepocitane", convar::HodnotyNepocitane },
        { "Barvy\\Kurzor", convar::Kurzor },
        { "Barvy\\JenProCteni", convar::JenProCteni },
        { "Barvy\\BarvitRadkySeznamu", convar::BarvitRadkySeznamu },
        { "Barvy\\RadekSeznamu", convar::RadekSeznamu },
    };
}

// Puts raw JSON in place of stored values, named as readSettings names them.
void damageValues(const QStringList &names, const QByteArrayList &entries)
{
    QFile file(RegistryStore::defaultFilePath());
    // QVERIFY leaves only this helper when it fails. The test is marked as failed, but the caller
    // continues with its next line.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QJsonObject keys = QJsonDocument::fromJson(file.readAll()).object();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Splits at the last backslash: Barvy\Kurzor gives the subkey Barvy and the name Kurzor,
        // while DesetinnychMist has no backslash and gives an empty subkey, meaning the main key.
        const QString subkey = names[i].section(QLatin1Char('\\'), 0, -2);
        const QString name = names[i].section(QLatin1Char('\\'), -1);
        const QString key = (subkey.isEmpty() ? mainKey : mainKey + QLatin1Char('\\') + subkey).toLower();
        QJsonObject values = keys.value(key).toObject();
        // The value must be in the file already. A misspelt name fails here and does not slip in
        // as an extra entry that no reading would notice.
        QVERIFY2(values.contains(name), qPrintable(names[i]));
        // A JSON document has an array or an object at its top, so the entry is wrapped in
        // brackets for parsing and taken out again as the first element.
        values.insert(name, QJsonDocument::fromJson("[" + entries[i] + "]").array().at(0));
        keys.insert(key, values);
    }
    // The file is emptied before writing, otherwise a shorter text would leave the tail of the old
    // one behind it.
    file.resize(0);
    file.write(QJsonDocument(keys).toJson());
}

// The values of the settings file as the next start reads them, named as readSettings names
// them: a DWORD as uint, a string as QString.
QVariantMap storedValues()
{
    // Reads the JSON itself and not through CtiRegistr(), so it also sees what no variable takes
    // over, such as the masks, and it does not disturb the globals under test.
    QVariantMap stored;
    const QJsonObject keys
        = QJsonDocument::fromJson(testsupport::readFile(RegistryStore::defaultFilePath())).object();
    for (const QString &subkey : { QString(), QStringLiteral("Pozice"), QStringLiteral("Barvy") }) {
        const QString key = subkey.isEmpty() ? mainKey : mainKey + QLatin1Char('\\') + subkey;
        const QJsonObject values = keys.value(key.toLower()).toObject();
        for (auto value = values.begin(); value != values.end(); ++value) {
            const QJsonObject entry = value->toObject();
            const QString name = subkey.isEmpty() ? value.key() : subkey + QLatin1Char('\\') + value.key();
            stored[name] = entry.contains(QLatin1String("sz"))
                ? QVariant(entry.value(QLatin1String("sz")).toString())
                : QVariant(uint(entry.value(QLatin1String("dword")).toDouble()));
        }
    }
    return stored;
}

// Stores values as another window's close stores them, named as readSettings names them.
void storeAsAnotherWindow(const QVariantMap &values)
{
    // Only the values given are written and the rest of the file stays. The globals are not
    // touched, since in this process they stand for the window under test.
    for (auto value = values.begin(); value != values.end(); ++value) {
        const QString subkey = value.key().section(QLatin1Char('\\'), 0, -2);
        // Needs a variable of its own, because the list passed below holds just a pointer to these
        // characters until writeValues() has used them.
        const QByteArray name = value.key().section(QLatin1Char('\\'), -1).toLatin1();
        writeValues(subkey.isEmpty() ? mainKey : mainKey + QLatin1Char('\\') + subkey,
            { { name.constData(), value.value() } });
    }
}

// One value of the settings file: a change of this window's value, what that change stores (an
// invalid QVariant: it is stored only with the rest of its group), and what another window
// stored meanwhile.
struct Setting
{
    // Spelt as in readSettings(), with the subkey before a backslash, and compared with the names
    // that storedValues() returns.
    const char *name;
    // Sets a field of the window's part or a global, depending on where the setting lives. In the
    // second case the argument is not used.
    std::function<void(convar::TNastaveniOkna &)> change;
    QVariant here;
    // Must differ from the initial value, which closeKeepsWhatAnotherWindowSaved() checks. It may
    // equal the value set here, as it does for flags, which have just one other value.
    QVariant there;
};

// Every value of the settings file that a window or the options change.
const QList<Setting> &everySetting()
{
    using O = convar::TNastaveniOkna;
    // Built once, so an index stored by a data function means the same entry when the test fetches
    // it. A negative position is covered too: Vlevo set to -20 is stored as the unsigned number
    // 4294967276.
    static const QList<Setting> settings = {
        { "StylMenu", [](O &o) { o.StylMenu = 1; }, 1u, 2u },
        { "StinyMenu", [](O &o) { o.StinyMenu = false; }, 0u, 0u },
        { "DruhAnimaceMenu", [](O &o) { o.DruhAnimaceMenu = 3; }, 3u, 4u },
        { "DobaTrvaniAnimaceMenu", [](O &o) { o.DobaTrvaniAnimaceMenu = 500; }, 500u, 300u },
        { "SkryvatPolozkyMenu", [](O &o) { o.SkryvatPolozkyMenu = true; }, 1u, 1u },
        { "DobaSkryvaniPolozekMenu", [](O &o) { o.DobaSkryvaniPolozekMenu = 8000; }, 8000u, 2000u },
        { "Kalkulacka", [](O &) { convar::Kalkulacka = true; }, 1u, 1u },
        { "DesetinnychMist", [](O &) { convar::DesetinnychMist = 4; }, 4u, 6u },
        { "FormatDesetinnychMist", [](O &) { convar::DesetinnyFormat = QStringLiteral(",0.#"); }, {},
            QStringLiteral(",0.######") },
        { "DesetinnychMistG", [](O &) { convar::DesetinnychMistG = 8; }, 8u, 9u },
        { "FormatDesetinnychMistG", [](O &) { convar::DesetinnyFormatG = QStringLiteral(",0.#"); }, {},
            QStringLiteral(",0.#########") },
        { "JednotkyNadpisy", [](O &) { convar::JednotkyNadpisy = false; }, 0u, 0u },
        { "ZaokrouhlovatJS", [](O &) { convar::ZaokrouhlovatJS = false; }, 0u, 0u },
        { "TiskVypocitane", [](O &) { convar::TiskVypocitane = false; }, 0u, 0u },
        { "VyberPolozek", [](O &) { convar::VyberPolozek = true; }, 1u, 1u },
        { "VsechnaDesetinnaMista851", [](O &) { convar::VsechnaDesetinnaMista = true; }, 1u, 1u },
        { "KoncoveNuly", [](O &) { convar::KoncoveNuly = true; }, 1u, 1u },
        { "DoSeznamu", [](O &) { convar::DoSeznamu = false; }, 0u, 0u },
        { "PrepocetUhlu", [](O &) { convar::PrepocetUhlu = false; }, 0u, 0u },
        { "ZaklUchPoleIdx", [](O &o) { o.ZaklUchPole = 12; }, 12u, 7u },
        { "ZaklUchStupenIdx", [](O &o) { o.ZaklUchStupen = 4; }, 4u, 9u },
        { "Pozice\\Maximalni", [](O &o) { o.Maximalni = true; }, 1u, 1u },
        { "Pozice\\Vlevo", [](O &o) { o.Vlevo = -20; }, uint(-20), 300u },
        { "Pozice\\Nahore", [](O &o) { o.Nahore = 40; }, 40u, 200u },
        { "Pozice\\Vyska", [](O &o) { o.Vyska = 650; }, 650u, 750u },
        { "Pozice\\Sirka", [](O &o) { o.Sirka = 950; }, 950u, 1100u },
        { "Pozice\\PosledniPrikaz", [](O &) { convar::PosledniPrikaz = QStringLiteral("A07"); },
            QStringLiteral("A07"), QStringLiteral("D04") },
        { "Pozice\\RezneRychlosti", [](O &o) { o.RezneRychlosti = 1; }, 1u, 2u },
        { "Barvy\\PouzivatBarvy", [](O &) { convar::PouzivatBarvy = false; }, 0u, 0u },
        { "Barvy\\Obarvovat", [](O &) { convar::Obarvovat = 0; }, 0u, 0u },
        { "Barvy\\HodnotyVstupu", [](O &) { convar::HodnotyVstupu = 0x11; }, 0x11u, 0x12u },
        { "Barvy\\HodnotySpocitane", [](O &) { convar::HodnotySpocitane = 0x22; }, 0x22u, 0x23u },
        { "Barvy\\HodnotyNepocitane", [](O &) { convar::HodnotyNepocitane = 0x33; }, 0x33u, 0x34u },
        { "Barvy\\Kurzor", [](O &) { convar::Kurzor = 0x44; }, 0x44u, 0x45u },
        { "Barvy\\JenProCteni", [](O &) { convar::JenProCteni = 0x55; }, 0x55u, 0x56u },
        { "Barvy\\BarvitRadkySeznamu", [](O &) { convar::BarvitRadkySeznamu = false; }, 0u, 0u },
        { "Barvy\\RadekSeznamu", [](O &) { convar::RadekSeznamu = 0x66; }, 0x66u, 0x67u },
    };
    return settings;
}

// A window that read the settings file: the window's part, and its record of what it read.
struct ReadWindow
{
    convar::TNastaveniOkna okno;
    // What ZapisRegistr() compares with to find this window's changes. Writing brings it up to
    // date, so it is passed as a variable that is kept for the next close.
    convar::THodnotyNastaveni read;
};

// The order is that of a start: initial values first, so a setting absent from the file has a
// known value, then the file, and the record last. The record must be taken before a test changes
// anything, or the change would pass as something that was read.
ReadWindow readAsAWindow()
{
    convar::NastavitVychoziHodnoty();
    ReadWindow window;
    convar::CtiRegistr(window.okno);
    window.read = convar::HodnotyNastaveni(window.okno);
    return window;
}
} // namespace

class tst_convar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The data folder is removed as well as the settings file, so firstStart() can see that
    // reading creates it.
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
        // Without a settings file the reading reports that nothing was loaded and leaves the
        // window's values empty, but it still sets up the data folder.
        QVERIFY(!convar::NastaveniNactena);
        QVERIFY(!okno.Maximalni.has_value());
        QCOMPARE(convar::SlozkaDat, convar::SlozkaDatAplikace() + QStringLiteral("/Pelvantor 8"));
        QVERIFY(QDir(convar::SlozkaDat).exists());

        okno.Sirka = 900;
        convar::PosledniPrikaz = QStringLiteral("C01");
        // There is no record of values read, so everything is written. Just the width was set in
        // okno, yet all the names below must exist, which means that empty window values get a
        // stored value as well.
        convar::ZapisRegistr(okno);
        RegistryStore reg;
        QVERIFY(reg.openKey(mainKey, false));
        for (const char *name : { "StylMenu", "StinyMenu", "DruhAnimaceMenu", "DobaTrvaniAnimaceMenu",
                 "SkryvatPolozkyMenu", "DobaSkryvaniPolozekMenu", "Kalkulacka", "DesetinnychMist",
                 "DesetinnychMistG", "JednotkyNadpisy", "ZaokrouhlovatJS", "TiskVypocitane", "VyberPolozek",
                 "VsechnaDesetinnaMista851", "KoncoveNuly", "Poprve860", "DoSeznamu", "PrepocetUhlu",
                 "ZaklUchPoleIdx", "ZaklUchStupenIdx" })
            QVERIFY2(reg.valueExists(QString::fromLatin1(name)), name);
        // These are the initial masks and not ones built from the counts: with trailing zeros off,
        // MaskaDesetinnychMist(3) would give ,0.### here.
        QCOMPARE(reg.readString(QStringLiteral("FormatDesetinnychMist")), QStringLiteral(",0.000"));
        QCOMPARE(reg.readString(QStringLiteral("FormatDesetinnychMistG")), QStringLiteral("0.00000"));
        QVERIFY(reg.readBool(QStringLiteral("Poprve860")));
        QVERIFY(reg.openKey(positionKey, false));
        for (const char *name : { "Maximalni", "Vlevo", "Nahore", "Vyska", "Sirka", "RezneRychlosti" })
            QVERIFY2(reg.valueExists(QString::fromLatin1(name)), name);
        QCOMPARE(reg.readString(QStringLiteral("PosledniPrikaz")), QStringLiteral("C01"));
        QCOMPARE(reg.readInteger(QStringLiteral("Sirka")), 900u);
        QVERIFY(!reg.readBool(QStringLiteral("Maximalni")));
        QVERIFY(reg.openKey(coloursKey, false));
        for (const char *name : { "PouzivatBarvy", "Obarvovat", "HodnotySpocitane", "HodnotyNepocitane",
                 "Kurzor", "JenProCteni", "BarvitRadkySeznamu" })
            QVERIFY2(reg.valueExists(QString::fromLatin1(name)), name);
        QCOMPARE(reg.readInteger(QStringLiteral("HodnotyVstupu")), 0xFF000005u);
        QCOMPARE(reg.readInteger(QStringLiteral("RadekSeznamu")), 0x00F0FBFFu);
    }

    // What the close writes, the next start reads back: the value names of both sequences agree.
    void closeThenStartKeepsEverySetting()
    {
        const convar::TNastaveniOkna zapsano = everySettingOffItsDefault();
        convar::ZapisRegistr(zapsano);

        // Without this step the globals would still hold what was just written, and a value name
        // missed by the reading would go unnoticed.
        convar::NastavitVychoziHodnoty();
        convar::TNastaveniOkna precteno;
        convar::CtiRegistr(precteno);
        QVERIFY(convar::NastaveniNactena);
        QCOMPARE(convar::PouzivatBarvy, false);
        QCOMPARE(convar::Obarvovat, quint8(0));
        QCOMPARE(convar::HodnotyVstupu, 0x11u);
        QCOMPARE(convar::HodnotySpocitane, 0x22u);
        QCOMPARE(convar::HodnotyNepocitane, 0x33u);
        QCOMPARE(convar::Kurzor, 0x44u);
        QCOMPARE(convar::JenProCteni, 0x55u);
        QCOMPARE(convar::BarvitRadkySeznamu, false);
        QCOMPARE(convar::RadekSeznamu, 0x66u);
        QCOMPARE(convar::Kalkulacka, true);
        QCOMPARE(convar::VsechnaDesetinnaMista, true);
        QCOMPARE(convar::KoncoveNuly, true);
        QCOMPARE(convar::DesetinnychMist, quint8(7));
        QCOMPARE(convar::DesetinnychMistG, quint8(9));
        QCOMPARE(convar::JednotkyNadpisy, false);
        QCOMPARE(convar::ZaokrouhlovatJS, false);
        QCOMPARE(convar::DoSeznamu, false);
        QCOMPARE(convar::PrepocetUhlu, false);
        QCOMPARE(convar::TiskVypocitane, false);
        QCOMPARE(convar::VyberPolozek, true);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("B03"));
        QCOMPARE(convar::ZaklUchPoleIdx, 12); // the combo indexes come back as the variables
        QCOMPARE(convar::ZaklUchStupenIdx, 4);
        QCOMPARE(convar::DesetinnyFormat, QStringLiteral(",0.000")); // masks are not read
        QCOMPARE(precteno.StylMenu, std::optional<int>(1));
        QCOMPARE(precteno.StinyMenu, std::optional<bool>(false));
        QCOMPARE(precteno.DruhAnimaceMenu, std::optional<int>(4));
        QCOMPARE(precteno.DobaTrvaniAnimaceMenu, std::optional<int>(300));
        QCOMPARE(precteno.SkryvatPolozkyMenu, std::optional<bool>(true));
        QCOMPARE(precteno.DobaSkryvaniPolozekMenu, std::optional<int>(2000));
        QCOMPARE(precteno.Maximalni, std::optional<bool>(false));
        QCOMPARE(precteno.Vlevo, std::optional<int>(5));
        QCOMPARE(precteno.Nahore, std::optional<int>(6));
        QCOMPARE(precteno.Vyska, std::optional<int>(700));
        QCOMPARE(precteno.Sirka, std::optional<int>(1000));
        QCOMPARE(precteno.RezneRychlosti, std::optional<int>(2));
    }

    // A window's close over a file another window saved meanwhile, for every value: the other
    // window's value stays unless this window changed it too, and every other value stays as the
    // file held it. A mask changed alone is not written: it follows its count.
    void closeKeepsWhatAnotherWindowSaved_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("changedHere");
        for (qsizetype i = 0; i < everySetting().size(); ++i) {
            const char *name = everySetting()[i].name;
            QTest::addRow("%s, changed there", name) << int(i) << false;
            QTest::addRow("%s, changed there and here", name) << int(i) << true;
        }
    }
    void closeKeepsWhatAnotherWindowSaved()
    {
        QFETCH(int, setting);
        QFETCH(bool, changedHere);
        const Setting &s = everySetting()[setting];
        // Writes every value once, so the file has an entry for each setting and the maps below
        // can be compared as a whole.
        convar::ZapisRegistr(convar::TNastaveniOkna());
        ReadWindow window = readAsAWindow();
        QVariantMap expected = storedValues();
        QVERIFY(expected.contains(QLatin1String(s.name)));
        // If the other window stored what is already in the file, keeping its value could not be
        // told from writing the old one back.
        QVERIFY(expected.value(QLatin1String(s.name)) != s.there);

        // The moment matters: the other window saves after this one took its record and before
        // this one closes, so the record no longer matches the file.
        storeAsAnotherWindow({ { QLatin1String(s.name), s.there } });
        if (changedHere)
            s.change(window.okno);
        convar::ZapisRegistr(window.okno, window.read);
        // Kurzor as an example: the other window stores 0x45, which stays if nothing changed here,
        // while a change here makes it 0x44. A mask has no value of its own to store, so the other
        // window's text stays in both cases.
        expected[QLatin1String(s.name)] = changedHere && s.here.isValid() ? s.here : s.there;
        QCOMPARE(storedValues(), expected);
    }

    // A window that changed nothing leaves the file another window wrote byte for byte, and no
    // lock beside it; so does a second close of one that did.
    void closeWithoutChangesLeavesTheFileAlone()
    {
        convar::ZapisRegistr(convar::TNastaveniOkna());
        ReadWindow window = readAsAWindow();
        // what the first show builds from the counts read
        convar::DesetinnyFormat = convar::MaskaDesetinnychMist(convar::DesetinnychMist);
        // The mask built above is ,0.### while the record was taken with the initial ,0.000. That
        // difference comes from showing the window and must not count as a change.
        const ReadWindow before = window;
        convar::TNastaveniOkna other = everySettingOffItsDefault();
        // Written without a record, so all the values of the other window reach the file.
        convar::ZapisRegistr(other);
        const QByteArray stored = testsupport::readFile(RegistryStore::defaultFilePath());
        // Preparing the other window's values changed the globals that also stand for this window.
        // They go back to what this window had, mask included, or its close would find changes it
        // never made.
        convar::NastavitVychoziHodnoty();
        convar::DesetinnyFormat = convar::MaskaDesetinnychMist(convar::DesetinnychMist);
        convar::ZapisRegistr(before.okno, window.read);
        QCOMPARE(testsupport::readFile(RegistryStore::defaultFilePath()), stored);

        convar::Kurzor = 0x123;
        // The only difference from the record is now Kurzor, so that value is written and the
        // record takes it over. The close after the next store therefore finds nothing changed and
        // leaves 0x456 in place.
        convar::ZapisRegistr(before.okno, window.read);
        QCOMPARE(storedValues().value(QStringLiteral("Barvy\\Kurzor")), QVariant(0x123u));
        storeAsAnotherWindow({ { QStringLiteral("Barvy\\Kurzor"), 0x456u } });
        convar::ZapisRegistr(before.okno, window.read); // what it wrote is what it read now
        QCOMPARE(storedValues().value(QStringLiteral("Barvy\\Kurzor")), QVariant(0x456u));
        QCOMPARE(QDir(QFileInfo(RegistryStore::defaultFilePath()).absolutePath()).entryList(QDir::Files),
            QStringList { QStringLiteral("registry.json") });
    }

    // The window's place and a count of decimal places with its mask are written whole: a window
    // that moved writes its whole place over the one another window saved, and a changed count
    // its mask.
    void groupIsWrittenWhole()
    {
        writeValues(positionKey,
            { { "Maximalni", 0 }, { "Vlevo", 10 }, { "Nahore", 20 }, { "Vyska", 500 }, { "Sirka", 800 } });
        ReadWindow window = readAsAWindow();
        storeAsAnotherWindow({ { QStringLiteral("Pozice\\Nahore"), 300u },
            { QStringLiteral("Pozice\\Maximalni"), 1u }, { QStringLiteral("DesetinnychMist"), 6u },
            { QStringLiteral("FormatDesetinnychMist"), QStringLiteral(",0.######") } });
        // One changed value brings the whole place with it: Nahore goes back from 300 to 20 and
        // Maximalni from 1 to 0, as this window knew them.
        window.okno.Vlevo = 15;
        // Only the second count changes here, so the first keeps the other window's 6 together
        // with the mask that belongs to it.
        convar::DesetinnychMistG = 2;
        convar::DesetinnyFormatG = QStringLiteral("0.00");
        convar::ZapisRegistr(window.okno, window.read);
        QVariantMap stored = storedValues();
        const QVariantMap expected = { { "Pozice\\Maximalni", 0u }, { "Pozice\\Vlevo", 15u },
            { "Pozice\\Nahore", 20u }, { "Pozice\\Vyska", 500u }, { "Pozice\\Sirka", 800u },
            { "DesetinnychMist", 6u }, { "FormatDesetinnychMist", ",0.######" }, { "DesetinnychMistG", 2u },
            { "FormatDesetinnychMistG", "0.00" } };
        for (auto value = expected.begin(); value != expected.end(); ++value)
            QCOMPARE(stored.value(value.key()), value.value());
    }

    // The file does not hold the window's own style number but 0, 1 or 2: style 5 has to be stored
    // as 2.
    void menuStyleIsWrittenAsZeroOneOrTwo_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<uint>("stored");
        QTest::newRow("platform default") << 0 << 0u;
        QTest::newRow("XP") << 1 << 1u;
        QTest::newRow("standard") << 5 << 2u;
    }

    void menuStyleIsWrittenAsZeroOneOrTwo()
    {
        QFETCH(int, style);
        QFETCH(uint, stored);
        convar::TNastaveniOkna okno;
        okno.StylMenu = style;
        convar::ZapisRegistr(okno);
        RegistryStore reg;
        QVERIFY(reg.openKey(mainKey, false));
        QCOMPARE(reg.readInteger(QStringLiteral("StylMenu")), stored);
    }

    void storeOfAnOlderVersionIsResetOnce()
    {
        // The value Poprve860 is left out, and its absence is what marks the store as one to be
        // reset. The stored numbers differ from the initial ones, so a value that escaped the
        // reset would be seen.
        writeValues(mainKey,
            { { "VsechnaDesetinnaMista851", 1 }, { "DesetinnychMist", 7 }, { "DesetinnychMistG", 9 },
                { "KoncoveNuly", 1 }, { "VyberPolozek", 1 }, { "Kalkulacka", 1 } });
        writeValues(coloursKey,
            { { "HodnotySpocitane", 0x123 }, { "HodnotyNepocitane", 0x456 }, { "JenProCteni", 0x789 },
                { "Kurzor", 0xABC } });
        convar::TNastaveniOkna okno;
        convar::CtiRegistr(okno);
        QVERIFY(convar::NastaveniNactena);
        QCOMPARE(convar::VsechnaDesetinnaMista, false);
        // The stored 7 must give way to the initial 3, and below it 9 to 5. Loading still counts
        // as successful, because the file was there.
        QCOMPARE(convar::DesetinnychMist, quint8(3));
        QCOMPARE(convar::DesetinnychMistG, quint8(5));
        QCOMPARE(convar::KoncoveNuly, false);
        QCOMPARE(convar::VyberPolozek, false);
        QCOMPARE(convar::HodnotySpocitane, 0x0080FF80u);
        QCOMPARE(convar::HodnotyNepocitane, 0x008080FFu);
        QCOMPARE(convar::JenProCteni, 0x00C0C0C0u);
        QCOMPARE(convar::Kalkulacka, true); // not part of the reset
        QCOMPARE(convar::Kurzor, 0xABCu);

        {
            // Opened anew so that the check sees the stored state. The block ends this store
            // before the settings are written again.
            RegistryStore reg; // the reset is in the store too, not only in the variables
            QVERIFY(reg.openKey(mainKey, false));
            QVERIFY(!reg.valueExists(QStringLiteral("DesetinnychMist")));
            QVERIFY(reg.valueExists(QStringLiteral("Kalkulacka")));
            QVERIFY(reg.openKey(coloursKey, false));
            QVERIFY(!reg.valueExists(QStringLiteral("JenProCteni")));
            QVERIFY(reg.valueExists(QStringLiteral("Kurzor")));
        }

        // 6 is neither the old 7 nor the initial 3, so reading it back can only mean that this
        // write was kept and no reset followed.
        convar::DesetinnychMist = 6;
        convar::ZapisRegistr(okno);
        convar::NastavitVychoziHodnoty();
        convar::CtiRegistr(okno);
        QCOMPARE(convar::DesetinnychMist, quint8(6)); // Poprve860 written: no second reset
    }

    // A value of the wrong type or out of range keeps its initial value; every other value is
    // read, one box names the bad ones, and the close writes the good ones back unchanged.
    void badValueKeepsItsDefaultOnly_data()
    {
        // Each entry breaks one rule: the wrong kind of value, a number below zero, a fraction, or
        // one too large. 4294967296 is one more than the largest value 32 bits can hold.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArrayList>("entries");
        QTest::newRow("text for a number")
            << QStringList { "DesetinnychMist" } << QByteArrayList { R"({"sz":"3"})" };
        QTest::newRow("number for a text")
            << QStringList { "Pozice\\PosledniPrikaz" } << QByteArrayList { R"({"dword":5})" };
        QTest::newRow("colour of 1e300")
            << QStringList { "Barvy\\Kurzor" } << QByteArrayList { R"({"dword":1e300})" };
        QTest::newRow("negative height")
            << QStringList { "Pozice\\Vyska" } << QByteArrayList { R"({"dword":-1})" };
        QTest::newRow("fractional index")
            << QStringList { "ZaklUchPoleIdx" } << QByteArrayList { R"({"dword":2.5})" };
        QTest::newRow("flag of 2^32")
            << QStringList { "StinyMenu" } << QByteArrayList { R"({"dword":4294967296})" };
        // a type of a later version
        QTest::newRow("another type")
            << QStringList { "Barvy\\RadekSeznamu" } << QByteArrayList { R"({"qword":1})" };
        // The names stand in the order in which the box must list them: main key, then Pozice,
        // then Barvy.
        QTest::newRow("one in each key") << QStringList { "StylMenu", "Pozice\\PosledniPrikaz",
            "Barvy\\JenProCteni" } << QByteArrayList { R"({"sz":"1"})", R"({"qword":1})", R"({"dword":-7})" };
    }

    void badValueKeepsItsDefaultOnly()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArrayList, entries);
        // Taken first, while the globals are still as init() left them. The empty window part
        // makes each window value an invalid QVariant, which is also how one that could not be
        // read appears later.
        const QVariantMap defaults = readSettings({});
        convar::ZapisRegistr(everySettingOffItsDefault());
        convar::NastavitVychoziHodnoty();
        convar::TNastaveniOkna ulozene;
        convar::CtiRegistr(ulozene);
        // The reference is what a clean reading returns and not what was set, so any conversion
        // made by writing and reading is already in it.
        const QVariantMap stored = readSettings(ulozene);
        // A value whose stored content equals its initial one could not show whether it fell back,
        // so such a row would prove nothing.
        for (const QString &name : names)
            QVERIFY2(stored.value(name) != defaults.value(name), qPrintable(name));

        damageValues(names, entries);
        // Puts the globals back before the damaged file is read, otherwise a bad value would keep
        // the number from the clean reading.
        convar::NastavitVychoziHodnoty();
        testsupport::modals().expectBox();
        convar::TNastaveniOkna okno;
        convar::CtiRegistr(okno);
        const auto boxes = testsupport::modals().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text,
            QStringLiteral("Tyto hodnoty nastavení jsou chybné a platí pro ně výchozí hodnoty:\r")
                + names.join(QLatin1Char('\r'))
                + QStringLiteral("\rNázev klíče: Software\\Kwerta\\Pelvantor 8."));
        QCOMPARE(boxes[0].title, QStringLiteral("Chyba")); // built in: no language loaded yet
        QCOMPARE(boxes[0].style, 0x10);
        // Starts from the clean reading and replaces just the damaged names, so the comparison
        // also fails if one bad value stops the others from being read.
        QVariantMap expected = stored;
        for (const QString &name : names)
            expected[name] = defaults.value(name);
        QCOMPARE(readSettings(okno), expected);
        QVERIFY(convar::NastaveniNactena);
        QVERIFY(QDir(convar::SlozkaDat).exists());

        // closed as the window closes, nothing changed: what the file holds unusable is written
        convar::THodnotyNastaveni nactene = convar::HodnotyNastaveni(okno);
        // Nothing changed since the record was taken, yet the unusable entries must be replaced,
        // or the next reading would show the box again.
        convar::ZapisRegistr(okno, nactene);
        convar::NastavitVychoziHodnoty();
        convar::TNastaveniOkna znovu;
        convar::CtiRegistr(znovu); // no box: everything written is readable
        QVariantMap reread = readSettings(znovu);
        // The damaged names leave both maps, since they need not match: a window value that was
        // not read is invalid in one map, but after the close the file may hold a number for it.
        for (const QString &name : names) {
            expected.remove(name);
            reread.remove(name);
        }
        QCOMPARE(reread, expected);
    }

    // Closing on a full disk: the settings file keeps every byte it had and the writing box
    // says so, once; the next close with room writes the settings.
    void fullDiskKeepsTheSettingsFile()
    {
        convar::ZapisRegistr(everySettingOffItsDefault());
        const QByteArray stored = testsupport::readFile(RegistryStore::defaultFilePath());
        // Makes sure that the file really contains the settings, so that unchanged bytes below
        // mean something.
        QVERIFY(stored.size() > 1000);
        // The next write carries initial values over a file full of changed ones. Had it gone
        // through, the bytes would differ, and the last check of this test relies on the same
        // difference.
        convar::NastavitVychoziHodnoty();
        testsupport::modals().expectBox();
        {
            // Covers the one failing close. After the block there is room again, and the same call
            // has to succeed.
            testsupport::FullDisk full(100);
            convar::ZapisRegistr(convar::TNastaveniOkna());
        }
        const auto boxes = testsupport::modals().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Nastavení programu nelze uložit do registru")),
            qPrintable(boxes[0].text));
        QCOMPARE(testsupport::readFile(RegistryStore::defaultFilePath()), stored);
        // The failed write may leave neither a partial copy nor a lock beside the settings file.
        QCOMPARE(QDir(QFileInfo(RegistryStore::defaultFilePath()).absolutePath()).entryList(QDir::Files),
            QStringList { QStringLiteral("registry.json") });
        convar::ZapisRegistr(convar::TNastaveniOkna());
        QVERIFY(testsupport::readFile(RegistryStore::defaultFilePath()) != stored);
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
        // The file holds a full place in both cases. For a maximised window it must be ignored, so
        // Vlevo stays empty and Sirka falls to 0 in the check, while the last code and
        // RezneRychlosti are read either way.
        writeValues(positionKey,
            { { "Maximalni", maximised ? 1 : 0 }, { "Vlevo", 10 }, { "Nahore", 20 }, { "Vyska", 500 },
                { "Sirka", 800 }, { "PosledniPrikaz", QStringLiteral("E14") }, { "RezneRychlosti", 2 } });
        convar::TNastaveniOkna okno;
        convar::CtiRegistr(okno);
        QCOMPARE(okno.Maximalni.value_or(false), maximised);
        QCOMPARE(okno.Vlevo.has_value(), !maximised);
        QCOMPARE(okno.Sirka.value_or(0), maximised ? 0 : 800);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E14"));
        QCOMPARE(okno.RezneRychlosti.value_or(-1), 2);
    }

    // A mask is a comma, 0 and a point, followed by one character for each place: # for an
    // optional digit, or 0 when trailing zeros are wanted. With no places the point remains, so
    // both settings give the same mask.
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
        // The mask depends on this global as well as on the argument, so it is set before the
        // call. init() puts it back for the next test.
        convar::KoncoveNuly = trailingZeros;
        QCOMPARE(convar::MaskaDesetinnychMist(static_cast<quint8>(places)), mask);
    }
};

PELVANT_TEST(tst_convar)
#include "tst_convar.moc"

/*
 * Checks the chip-mass model of turning at three points: the formulas and their refusals, the list
 * of materials, and the density looked up for a material. Formula tests are tables: a data method
 * gives the method under test, a variant, the inputs and the field to read, and the test body runs
 * that row on a model filled beforehand. File tests write small XML files into a temporary folder
 * that is made the current one before every test, because the lookup uses relative names. Expected
 * messages come from the language document, which must be loaded before any data method asks for a
 * text.
 */
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "machining/chip_mass/HmoTrisek.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using HmoTrisek::THmotnostTrisek;

namespace {

using M = THmotnostTrisek;
using Metoda = pripravek::TMetoda<M>;
using Pole = pripravek::TPole<M>;
using THodnoty = pripravek::THodnoty<M>;

// The formula test presets every field listed here, so a new field of the model belongs in this
// list too; otherwise a formula that wrongly reads it would go unnoticed.
const QList<Pole> VsechnaPole
    = { &M::PrumerVnejsi, &M::PrumerVnitrni, &M::Delka, &M::HloubkaRezu, &M::Hustota, &M::HmotnostTrisek };

// Longitudinal turning of D 100, ap 2 along L 200 and facing of the ring D 100 / d 40, ap 2, in
// steel of 7850 kg/m³.
constexpr double HmotnostPodelne = 0.966730891362651;
// Ring area π / 4 · (100² − 40²) = 6597,3 mm², times the depth 2 and 7850 kg/m³ · 10⁻⁹ gives
// 0,10358 kg. The longitudinal mass above is π · (100 − 2) · 2 · 200 mm³ at the same density.
constexpr double HmotnostCelni = 0.10357830978885547;
// The inner diameter is left out on purpose: it then keeps the filler value in the formula test,
// and a longitudinal formula that used it would give a wrong result.
const THodnoty Podelne = { { &M::PrumerVnejsi, 100 }, { &M::HloubkaRezu, 2 }, { &M::Delka, 200 },
    { &M::Hustota, 7850 }, { &M::HmotnostTrisek, HmotnostPodelne } };
// Here the length is the one left out, as facing does not use it.
const THodnoty Celni = { { &M::PrumerVnejsi, 100 }, { &M::PrumerVnitrni, 40 }, { &M::HloubkaRezu, 2 },
    { &M::Hustota, 7850 }, { &M::HmotnostTrisek, HmotnostCelni } };

// A data file with records "P0", "P1", ... of the given elements.
QString Soubor(const QStringList &Prvky, const QList<QStringList> &Zaznamy)
{
    // Texts go into the XML unescaped, so test values must not hold characters such as < or &. A
    // record shorter than the element list gets empty elements for the rest, and no records at all
    // still give a valid file with an empty root.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Polozky>\n");
    for (int i = 0; i < Zaznamy.size(); ++i) {
        xml += QStringLiteral("<P%1>").arg(i);
        for (int j = 0; j < Prvky.size(); ++j)
            xml += QStringLiteral("<%1>%2</%1>").arg(Prvky[j], Zaznamy[i].value(j));
        xml += QStringLiteral("</P%1>\n").arg(i);
    }
    return xml + QStringLiteral("</Polozky>\n");
}

// Name, designation, kind.
QString Materialy(const QList<QStringList> &Zaznamy)
{
    return Soubor({ QStringLiteral("Nazev"), QStringLiteral("Znacka"), QStringLiteral("Druh") }, Zaznamy);
}

// Designation, whole part, decimal digits.
QString Hustoty(const QList<QStringList> &Zaznamy)
{
    return Soubor(
        { QStringLiteral("Znacka"), QStringLiteral("HustotaC"), QStringLiteral("HustotaD") }, Zaznamy);
}

QString Text(const char *Klic)
{
    // Works only between initTestCase() and cleanupTestCase(), while the language document is
    // attached. Data methods may call it, since Qt Test runs them after initTestCase().
    return JazykXML.Retezec(QStringLiteral("Obecne"), QLatin1String(Klic));
}

// Handed in as the message before a call, so that a lookup which leaves the message alone can be
// told from one which clears it.
const QString Predchozi = QStringLiteral("předchozí zpráva");

} // namespace

Q_DECLARE_METATYPE(Metoda)
Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(THodnoty)

class tst_HmoTrisek : public QObject
{
    Q_OBJECT

private:
    // JazykXML is given the address of this document, so it has to stay alive until
    // cleanupTestCase() detaches it.
    platform::XmlDocument FJazyk;
    std::unique_ptr<QTemporaryDir> FSlozka;

    // Writes the two data files into the current folder; a null text leaves its file out.
    void Zapsat(const QString &materialy, const QString &hustoty)
    {
        // Both names are relative and one lies in the lng subfolder, which init() must have
        // created: QFile makes no folders. Null and empty differ here, as an empty but non-null
        // text would still create a file.
        const std::pair<QString, QString> soubory[]
            = { { M::SouborMaterialu(), materialy }, { M::SouborHustot(), hustoty } };
        for (const auto &[nazev, obsah] : soubory) {
            if (obsah.isNull())
                continue;
            // Declared inside the loop so that each file is flushed and closed before the model
            // reads it.
            QFile soubor(nazev);
            QVERIFY(soubor.open(QIODevice::WriteOnly));
            // UTF-8 matches the encoding declared in Soubor(); kinds such as "Měď" depend on it.
            soubor.write(obsah.toUtf8());
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(FJazyk.load(testsupport::sourceDataDir() + QStringLiteral("/lng/pelvant.xml")));
        JazykXML.setDokument(&FJazyk);
    }
    void cleanupTestCase() { JazykXML.setDokument(nullptr); }
    void init()
    {
        pripravek::ZacitModel();
        // Set anew for every test because desetinnaCast() switches the format and does not put it
        // back.
        convar::FormatCisel = QLocale(QLocale::Czech, QLocale::Czechia);
        // The lookup reads the current folder: each test gets its own.
        FSlozka = std::make_unique<QTemporaryDir>();
        QVERIFY(FSlozka->isValid());
        QVERIFY(QDir().mkpath(FSlozka->filePath(QStringLiteral("lng"))));
        QDir::setCurrent(FSlozka->path());
    }
    void cleanup()
    {
        // Leave the temporary folder before deleting it: Windows does not remove a folder that is
        // the current one of a running process.
        QDir::setCurrent(testsupport::sourceDataDir());
        FSlozka.reset();
        testsupport::modals().verifyAllUsed();
    }

    // Each formula in the written order of operations; the examples go round trip.
    void vzorce_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("vysledek");
        QTest::addColumn<double>("ocekavano");
        QTest::newRow("longitudinal mass") << Metoda(&M::VypocetHmotnostTrisek) << quint16(1) << Podelne
                                           << Pole(&M::HmotnostTrisek) << HmotnostPodelne;
        // Going back from the mass: 0,96673 · 10⁹ / (π · 2 · 200 · 7850) = 98 is the mean
        // diameter, and adding the depth 2 gives 100.
        QTest::newRow("longitudinal outer diameter")
            << Metoda(&M::VypocetPrumerVnejsi) << quint16(1) << Podelne << Pole(&M::PrumerVnejsi) << 100.0;
        QTest::newRow("longitudinal length")
            << Metoda(&M::VypocetDelka) << quint16(1) << Podelne << Pole(&M::Delka) << 200.0;
        QTest::newRow("longitudinal density")
            << Metoda(&M::VypocetHustota) << quint16(1) << Podelne << Pole(&M::Hustota) << 7850.0;
        QTest::newRow("facing mass") << Metoda(&M::VypocetHmotnostTrisek) << quint16(2) << Celni
                                     << Pole(&M::HmotnostTrisek) << HmotnostCelni;
        QTest::newRow("facing outer diameter")
            << Metoda(&M::VypocetPrumerVnejsi) << quint16(2) << Celni << Pole(&M::PrumerVnejsi) << 100.0;
        // Variants are numbered per quantity, not per kind of turning. The inner diameter exists
        // only in facing, so its facing formula is variant 1, while the other facing rows use 2.
        // In numbers: √(100² − 8400) = 40.
        QTest::newRow("facing inner diameter")
            << Metoda(&M::VypocetPrumerVnitrni) << quint16(1) << Celni << Pole(&M::PrumerVnitrni) << 40.0;
        QTest::newRow("facing depth of cut")
            << Metoda(&M::VypocetHloubkaRezu) << quint16(2) << Celni << Pole(&M::HloubkaRezu) << 2.0;
        QTest::newRow("facing density")
            << Metoda(&M::VypocetHustota) << quint16(2) << Celni << Pole(&M::Hustota) << 7850.0;
        // This variant counts as served: the method returns true and writes −1. That differs from
        // the variants in neobslouzeneVarianty(), which write nothing.
        QTest::newRow("longitudinal depth of cut has no formula")
            << Metoda(&M::VypocetHloubkaRezu) << quint16(1) << Podelne << Pole(&M::HloubkaRezu) << -1.0;
    }
    void vzorce()
    {
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, vysledek);
        QFETCH(double, ocekavano);
        // The field of the other kind holds a value the formula must not read.
        M m;
        for (Pole p : VsechnaPole)
            m.*p = 33;
        // The examples contain the result as well, so it is replaced by 0 here. In the length row
        // the field starts at 0, not 200, and only the formula can bring the 200 back.
        for (const auto &[pole, hodnota] : vstupy)
            m.*pole = pole == vysledek ? 0 : hodnota;
        QVERIFY((m.*metoda)(odSoustruzeni, varianta));
        PRESNE(m.*vysledek, ocekavano);
    }

    // Other disciplines and variants the model does not serve write nothing and show nothing.
    void neobslouzeneVarianty_data()
    {
        // Each row must follow the columns this helper declares: discipline, method, variant,
        // field.
        pripravek::SloupceNeobslouzenych<M>();
        QTest::newRow("milling mass")
            << odFrezovani << Metoda(&M::VypocetHmotnostTrisek) << quint16(1) << Pole(&M::HmotnostTrisek);
        // The same method and variant write −1 under turning, so this row catches a method that
        // looks at the variant but not at the discipline.
        QTest::newRow("drilling depth of cut, variant 1")
            << odVrtani << Metoda(&M::VypocetHloubkaRezu) << quint16(1) << Pole(&M::HloubkaRezu);
        QTest::newRow("length of facing")
            << odSoustruzeni << Metoda(&M::VypocetDelka) << quint16(2) << Pole(&M::Delka);
        QTest::newRow("inner diameter, variant 2")
            << odSoustruzeni << Metoda(&M::VypocetPrumerVnitrni) << quint16(2) << Pole(&M::PrumerVnitrni);
        // Density has a formula for variants 1 and 2; 3 is the first number past them.
        QTest::newRow("density, variant 3")
            << odSoustruzeni << Metoda(&M::VypocetHustota) << quint16(3) << Pole(&M::Hustota);
    }
    void neobslouzeneVarianty() { pripravek::Neobslouzena(pripravek::Model(VsechnaPole, 7)); }

    // Geometry no chips have shows the model's box with the reason of the broken condition and
    // keeps the field: a cut 2 deep into a bar of 2 (deeper than its radius 1); 0,001 kg from a
    // length of 100 cut 2 deep, less than the solid bar of diameter 4 weighs (π · 2² · 100 mm³
    // at 7850 kg/m³ = 0,00986 kg); a face ring between 50 and 50 (no area) or between 40 and 50;
    // 5 kg, above the whole face of 100 cut 2 deep (π · 100² / 4 · 2 mm³ at 7850 kg/m³ = 0,123 kg).
    void chybaVypoctu_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("pole");
        // Holds the key of the reason, not its text; the test body looks it up.
        QTest::addColumn<QString>("duvod");
        // The mean diameter D − ap is 0 here, and the length would be divided by it.
        QTest::newRow("length with D equal to ap")
            << Metoda(&M::VypocetDelka) << quint16(1)
            << THodnoty { { &M::PrumerVnejsi, 2 }, { &M::HloubkaRezu, 2 }, { &M::Hustota, 7850 },
                   { &M::HmotnostTrisek, 1 } }
            << Pole(&M::Delka) << "rsHLOUBKANADPOLOMEREM";
        // The mass leads to 0,001 · 10⁹ / (π · 2 · 100 · 7850) + 2 = 2,20, below the 4 that a cut
        // 2 deep needs.
        QTest::newRow("outer diameter of a mass below the solid bar's")
            << Metoda(&M::VypocetPrumerVnejsi) << quint16(1)
            << THodnoty { { &M::Delka, 100 }, { &M::HloubkaRezu, 2 }, { &M::Hustota, 7850 },
                   { &M::HmotnostTrisek, 0.001 } }
            << Pole(&M::PrumerVnejsi) << "rsHMOTNOSTPODTYCI";
        // With no area the volume is 0, so there is nothing to divide the mass by. Equal diameters
        // have a reason of their own, apart from d above D in the next row.
        QTest::newRow("facing density with D equal to d")
            << Metoda(&M::VypocetHustota) << quint16(2)
            << THodnoty { { &M::PrumerVnejsi, 50 }, { &M::PrumerVnitrni, 50 }, { &M::HloubkaRezu, 2 },
                   { &M::HmotnostTrisek, 1 } }
            << Pole(&M::Hustota) << "rsVNITRNIKVNEJSIMU";
        // 40² − 50² = −900 would give a negative mass of about −0,011 kg.
        QTest::newRow("facing mass with d above D")
            << Metoda(&M::VypocetHmotnostTrisek) << quint16(2)
            << THodnoty { { &M::PrumerVnejsi, 40 }, { &M::PrumerVnitrni, 50 }, { &M::HloubkaRezu, 2 },
                   { &M::Hustota, 7850 } }
            << Pole(&M::HmotnostTrisek) << "rsVNITRNINADVNEJSIM";
        // Under the root stands 100² − 5 · 4 · 10⁹ / (π · 2 · 7850), about −395 000.
        QTest::newRow("inner diameter of a mass larger than the ring")
            << Metoda(&M::VypocetPrumerVnitrni) << quint16(1)
            << THodnoty { { &M::PrumerVnejsi, 100 }, { &M::HloubkaRezu, 2 }, { &M::Hustota, 7850 },
                   { &M::HmotnostTrisek, 5 } }
            << Pole(&M::PrumerVnitrni) << "rsHMOTNOSTNADCELEM";
    }
    void chybaVypoctu()
    {
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, pole);
        QFETCH(QString, duvod);
        // The result field starts at 12,5, a value none of the rows uses as an input, so a change
        // to it can be seen.
        M m = pripravek::Model({ pole }, 12.5, vstupy);
        const platform::MessageBoxRequest box = pripravek::Chyba(m, metoda, odSoustruzeni, varianta, pole);
        QCOMPARE(box.text,
            Text("rsVYJIMKA") + QStringLiteral("\rCHYBA: ") + Text(qPrintable(duvod)) + QLatin1Char('.'));
    }

    // The list: an empty entry for no material, then the names in file order.
    void seznamMaterialu()
    {
        // No density file is written, so loading the list must not depend on it. The names are
        // deliberately out of alphabetical order, which would show any sorting.
        Zapsat(Materialy({ { QStringLiteral("Ocel C45"), QStringLiteral("1.0503"), QStringLiteral("Ocel") },
                   { QStringLiteral("Mosaz CuZn37"), QStringLiteral("CW508L"), QStringLiteral("Měď") },
                   { QStringLiteral("Titan Grade 2"), QStringLiteral("3.7035"), QStringLiteral("Titan") } }),
            QString());
        // The stale item must be gone afterwards: loading replaces the list instead of appending
        // to it.
        QStringList seznam { QStringLiteral("staré") };
        QString hlaseni = Predchozi;
        QVERIFY(M::NactiMaterialy(seznam, hlaseni));
        QCOMPARE(seznam,
            QStringList({ QString(), QStringLiteral("Ocel C45"), QStringLiteral("Mosaz CuZn37"),
                QStringLiteral("Titan Grade 2") }));
        QCOMPARE(hlaseni, Predchozi);
    }

    // A missing or broken list file keeps the list's items and says why.
    void seznamBezSouboru_data()
    {
        QTest::addColumn<QString>("obsah");
        QTest::addColumn<QString>("hlaseni");
        QTest::newRow("missing") << QString() << Text("rsNENISOUBOR") + QStringLiteral(" lng/materialy.xml");
        QTest::newRow("no XML") << QStringLiteral("<Polozky><P0>")
                                << Text("rsCHYBNYSOUBOR") + QStringLiteral(" lng/materialy.xml");
        // The tags are balanced, so the text is well-formed XML and only its depth can be the
        // cause of the refusal. It must end in the same message as a broken file.
        constexpr int hloubka = 200000;
        QTest::newRow("nested 200000 deep")
            << QStringLiteral("<Polozky><P0><Nazev>") + QStringLiteral("<a>").repeated(hloubka)
                + QStringLiteral("</a>").repeated(hloubka) + QStringLiteral("</Nazev></P0></Polozky>")
            << Text("rsCHYBNYSOUBOR") + QStringLiteral(" lng/materialy.xml");
    }
    void seznamBezSouboru()
    {
        QFETCH(QString, obsah);
        QFETCH(QString, hlaseni);
        Zapsat(obsah, QString());
        QStringList seznam { QString(), QStringLiteral("Ocel C45") };
        QString zprava;
        QVERIFY(!M::NactiMaterialy(seznam, zprava));
        QCOMPARE(seznam, QStringList({ QString(), QStringLiteral("Ocel C45") }));
        QCOMPARE(zprava, hlaseni);
    }

    // The density of a material and the message the lookup leaves (the previous one when none).
    void hustota_data()
    {
        QTest::addColumn<QString>("materialy");
        QTest::addColumn<QString>("hustoty");
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("hustota");
        QTest::addColumn<QString>("hlaseni");
        // The lookup goes from the name to the designation and from there to the density. "Vzorek"
        // has no kind, and the kind decides whether a missing density is reported or passed over
        // in silence.
        const QString ocel
            = Materialy({ { QStringLiteral("Ocel C45"), QStringLiteral("1.0503"), QStringLiteral("Ocel") },
                { QStringLiteral("Vzorek"), QStringLiteral("V1"), QString() } });
        const QString hustotaOceli
            = Hustoty({ { QStringLiteral("1.0503"), QStringLiteral("7850"), QStringLiteral("0") } });
        const QString vyjimka = Text("rsVYJIMKA");
        QTest::newRow("steel") << ocel << hustotaOceli << QStringLiteral("Ocel C45") << 7850.0 << Predchozi;
        QTest::newRow("no material: the empty name") << ocel << hustotaOceli << QString() << 0.0 << Predchozi;
        QTest::newRow("names match exactly")
            << ocel << hustotaOceli << QStringLiteral("ocel C45") << 0.0 << Predchozi;
        QTest::newRow("no kind and no density")
            << ocel << hustotaOceli << QStringLiteral("Vzorek") << 0.0 << Predchozi;
        QTest::newRow("a kind and no density")
            << ocel << Hustoty({ { QStringLiteral("1.0038"), QStringLiteral("7850"), QStringLiteral("0") } })
            << QStringLiteral("Ocel C45") << 0.0 << vyjimka;
        // A stored 0 is treated like a missing record.
        QTest::newRow("a density of 0 with a kind")
            << ocel << Hustoty({ { QStringLiteral("1.0503"), QStringLiteral("0"), QStringLiteral("0") } })
            << QStringLiteral("Ocel C45") << 0.0 << vyjimka;
        QTest::newRow("the later record of a name wins")
            << Materialy({ { QStringLiteral("Bronz"), QStringLiteral("CW453K"), QStringLiteral("Měď") },
                   { QStringLiteral("Bronz"), QStringLiteral("CW307G"), QStringLiteral("Měď") } })
            << Hustoty({ { QStringLiteral("CW453K"), QStringLiteral("8800"), QStringLiteral("0") },
                   { QStringLiteral("CW307G"), QStringLiteral("7600"), QStringLiteral("0") } })
            << QStringLiteral("Bronz") << 7600.0 << Predchozi;
        QTest::newRow("the later density of a designation wins")
            << ocel
            << Hustoty({ { QStringLiteral("1.0503"), QStringLiteral("7850"), QStringLiteral("0") },
                   { QStringLiteral("1.0503"), QStringLiteral("7860"), QStringLiteral("0") } })
            << QStringLiteral("Ocel C45") << 7860.0 << Predchozi;
        // The bad record does not wipe out the good one: 7850 stays, but the message tells of the
        // bad input.
        QTest::newRow("a bad record after a good one")
            << ocel
            << Hustoty({ { QStringLiteral("1.0503"), QStringLiteral("7850"), QStringLiteral("0") },
                   { QStringLiteral("1.0503"), QStringLiteral("x"), QStringLiteral("0") } })
            << QStringLiteral("Ocel C45") << 7850.0 << Text("rsCHVSTUP");
        // With no good record left the density is 0, and the message about the missing density
        // takes the place of the one about the bad input.
        QTest::newRow("only a bad record, with a kind")
            << ocel << Hustoty({ { QStringLiteral("1.0503"), QStringLiteral("x"), QStringLiteral("0") } })
            << QStringLiteral("Ocel C45") << 0.0 << vyjimka;
        QTest::newRow("density file missing, with a kind")
            << ocel << QString() << QStringLiteral("Ocel C45") << 0.0 << vyjimka;
        // With no material there is no kind that calls for a density, so the message about the
        // file remains; in the row above it is replaced.
        QTest::newRow("density file missing, no material")
            << ocel << QString() << QString() << 0.0
            << Text("rsNENISOUBOR") + QStringLiteral(" datamaterialu.xml");
        QTest::newRow("density file broken, no kind")
            << ocel << QStringLiteral("<Polozky>") << QStringLiteral("Vzorek") << 0.0
            << Text("rsCHYBNYSOUBOR") + QStringLiteral(" datamaterialu.xml");
        // The designation cannot be found without this file, so the density is 0 although the
        // density file has the record.
        QTest::newRow("material file missing")
            << QString() << hustotaOceli << QStringLiteral("Ocel C45") << 0.0
            << Text("rsNENISOUBOR") + QStringLiteral(" lng/materialy.xml");
    }
    void hustota()
    {
        QFETCH(QString, materialy);
        QFETCH(QString, hustoty);
        QFETCH(QString, material);
        QFETCH(double, hustota);
        QFETCH(QString, hlaseni);
        Zapsat(materialy, hustoty);
        QString zprava = Predchozi;
        PRESNE(M::HustotaMaterialu(material, zprava), hustota);
        QCOMPARE(zprava, hlaseni);
    }

    // The two parts are joined by the separator the conversion expects, in any locale.
    void desetinnaCast_data()
    {
        QTest::addColumn<QLocale>("format");
        QTest::newRow("decimal comma") << QLocale(QLocale::Czech, QLocale::Czechia);
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void desetinnaCast()
    {
        QFETCH(QLocale, format);
        // The parts "7850" and "5" must give 7850,5 under both formats. The rows of hustota() all
        // have 0 as decimals and would not show a wrong separator.
        convar::FormatCisel = format;
        Zapsat(Materialy({ { QStringLiteral("Ocel"), QStringLiteral("1.0503"), QStringLiteral("Ocel") } }),
            Hustoty({ { QStringLiteral("1.0503"), QStringLiteral("7850"), QStringLiteral("5") } }));
        QString zprava;
        PRESNE(M::HustotaMaterialu(QStringLiteral("Ocel"), zprava), 7850.5);
        QVERIFY(zprava.isEmpty());
    }

    // The program's own files: every material of the list has its density.
    void dodaneMaterialy()
    {
        // Replaces the temporary folder set by init(), so the relative names now lead to the real
        // data.
        QDir::setCurrent(testsupport::sourceDataDir());
        QStringList seznam;
        QString zprava;
        QVERIFY(M::NactiMaterialy(seznam, zprava));
        QVERIFY(seznam.size() > 30);
        QCOMPARE(seznam.first(), QString());
        // Names have to be unique, because the lookup takes the later record of a repeated name
        // and the earlier one could never be reached.
        QCOMPARE(QSet<QString>(seznam.begin(), seznam.end()).size(), seznam.size());
        // The first entry is skipped: it stands for no material and its density of 0 would fail
        // the lower bound.
        for (const QString &material : seznam.mid(1)) {
            const double hustota = M::HustotaMaterialu(material, zprava);
            // The wide bounds in kg/m³ catch a value entered in another unit, such as 7,85 for
            // steel.
            QVERIFY2(hustota > 500 && hustota < 20000 && zprava.isEmpty(), qPrintable(material));
        }
    }
};

// The class has Q_OBJECT and is defined in a .cpp, so the moc output must be included after it.
PELVANT_TEST(tst_HmoTrisek)
#include "tst_HmoTrisek.moc"

/*
 * Tests the calculations behind the wheel tables without any window: inputs are written into the
 * global gear and chain instances, a calculation is run, and the result fields are read back.
 * VysledneRozmery() takes the kind of wheel and fills the instance of that kind, while the smaller
 * helpers are called on an instance directly. Since the instances are shared by all tests, init()
 * resets them through Vychozi() before each data row. Data rows name the field to read by a
 * pointer to member, so one test body serves a whole table of dimensions. The last test covers
 * calculations that raise an error and the fields they leave untouched.
 */
#include "frame/ChranenyVypocet.h"
#include "frame/convar.h"
#include "libs/redukce/redukce.h"
#include "platform/Exception.h"
#include "tables/transmission_wheels/PrevodKola.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <functional>

using namespace PrevodKola;

using TPrime = double TCelniPrime::*;
using TSikme = double TCelniSikme::*;
using TSvar = double TSvarovane::*;

namespace {

// Every double field of the gear instances at 7, so a row that reads a field it should not, or
// a failure that writes a field it should keep, shows.
void Vychozi()
{
    // New objects clear what the previous test left, including inputs that a row does not set. The
    // two rows of chyby_data() for chain wheels without teeth depend on this: they set nothing and
    // expect a tooth count of 0.
    CelniPrime = TCelniPrime();
    CelniSikme = TCelniSikme();
    Svarovane = TSvarovane();
    Valeckove = TValeckove();
    OzubeneKolo = TOzubeneKolo();
    // These fields get 7 as a mark; a field not listed keeps the value of a new object. That is
    // why the checks in chyby_data() expect 7 for some untouched fields and 0 for PrevodoveCislo.
    for (TPrime p : std::initializer_list<TPrime> { &TCelniPrime::RoztecZubu, &TCelniPrime::HlavovaVule,
             &TCelniPrime::PatniKruzHnaci, &TCelniPrime::PatniKruzHnana, &TCelniPrime::VzdalenostOs,
             &TCelniPrime::SoucinitelZaberu })
        CelniPrime.*p = 7;
    for (TSikme p :
        std::initializer_list<TSikme> { &TCelniSikme::UhelSklonuNaValci, &TCelniSikme::PatniKruzHnana,
            &TCelniSikme::StoupSroubHnaci, &TCelniSikme::StoupSroubHnane, &TCelniSikme::VzdalenostOs })
        CelniSikme.*p = 7;
    Svarovane.RoztecnaKruznice = 7;
    Svarovane.HlavovaKruznice = 7;
    Valeckove.RoztecnaKruznice = 7;
}

// Sets the four inputs that spur and helical gears share, through the common type TOzubeneKolo.
// The helix angle and the centre distance of a helical gear are not touched, so callers set them
// separately.
void Ozubeni(TOzubeneKolo &Kolo, double Modul, int Z1, int Z2, double Alfa)
{
    Kolo.Modul = Modul;
    Kolo.HnaciZuby = Z1;
    Kolo.HnaneZuby = Z2;
    Kolo.UhelZaberu = Alfa;
}

} // namespace

// The wheel dimensions exact to the last bit, the gear helpers with their rounding, and the
// failures that keep the fields of the rows not reached.
class tst_PrevodKola : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Vychozi(); }

    void prime_data()
    {
        QTest::addColumn<int>("z1");
        QTest::addColumn<int>("z2");
        QTest::addColumn<TPrime>("pole");
        QTest::addColumn<double>("hodnota");
        using K = TCelniPrime;
        // For module 2, 20 and 40 teeth and 20° the rows can be followed by hand: c = 0.25 · 2 =
        // 0.5, hf = 2 + 0.5 = 2.5, d1 = 2 · 20 = 40, da1 = 40 + 2 · 2 = 44, df1 = 40 − 2 · 2.5 =
        // 35 and a = (40 + 80) / 2 = 60. The base pitch is pb = 2π · cos 20° = 5.904.
        const QList<std::tuple<const char *, TPrime, double>> radky = {
            { "i", &K::PrevodoveCislo, 2.0 },
            { "c", &K::HlavovaVule, 0.5 },
            { "p", &K::RoztecZubu, 6.283185307179586 },
            { "pb", &K::ZakladniRoztecZubu, 5.904262868187098 },
            { "s", &K::TloustkaZubu, 3.141592653589793 },
            { "h", &K::VyskaZubu, 4.5 },
            { "hf", &K::VyskaPatyZubu, 2.5 },
            { "d1", &K::RoztecnaKruzHnaci, 40.0 },
            { "d2", &K::RoztecnaKruzHnana, 80.0 },
            { "O1", &K::ObvodRozKruzHnaci, 125.66370614359172 },
            { "O2", &K::ObvodRozKruzHnane, 251.32741228718345 },
            { "db1", &K::ZakladniKruzHnaci, 37.58770483143634 },
            { "db2", &K::ZakladniKruzHnana, 75.17540966287268 },
            { "da1", &K::HlavovaKruzHnaci, 44.0 },
            { "da2", &K::HlavovaKruzHnana, 84.0 },
            { "df1", &K::PatniKruzHnaci, 35.0 },
            { "df2", &K::PatniKruzHnana, 75.0 },
            { "a", &K::VzdalenostOs, 60.0 },
            { "contact ratio", &K::SoucinitelZaberu, 1.6351859635714583 },
        };
        for (const auto &[nazev, pole, hodnota] : radky)
            QTest::addRow("20/40 %s", nazev) << 20 << 40 << pole << hodnota;
        // The cast gives the value exactly the type of the column, which QTest requires. The
        // address of a field inherited from a base class would otherwise have the pointer type of
        // that base.
        QTest::newRow("10/10 contact ratio")
            << 10 << 10 << TPrime(&K::SoucinitelZaberu) << 1.3694827093546733;
        QTest::newRow("12/12 contact ratio")
            << 12 << 12 << TPrime(&K::SoucinitelZaberu) << 1.4203415535875847;
    }
    void prime()
    {
        QFETCH(int, z1);
        QFETCH(int, z2);
        QFETCH(TPrime, pole);
        QFETCH(double, hodnota);
        Ozubeni(CelniPrime, 2, z1, z2, 20);
        PrevodovaKola.VysledneRozmery(TDruhPrevodovychKol::OzubeneCelniPrime);
        // PRESNE is used because QCOMPARE lets two doubles differ by about one part in 10^12,
        // which would hide a changed order of operations. The expected numbers carry enough digits
        // to name a single double.
        PRESNE(CelniPrime.*pole, hodnota);
    }

    void sikme_data()
    {
        QTest::addColumn<TSikme>("pole");
        QTest::addColumn<double>("hodnota");
        using K = TCelniSikme;
        // With a helix angle of 15° the module across the face is mt = 2 / cos 15° = 2.0706, and
        // the rest follows from it: d1 = 20 · mt = 41.411, pt = π · mt = 6.505, a = (20 + 40) / 2
        // · mt = 62.117. The lead is L1 = π · d1 / tan 15° = 485.53.
        QTest::newRow("base helix angle") << TSikme(&K::UhelSklonuNaValci) << 14.076095421662489;
        QTest::newRow("transverse pressure angle") << TSikme(&K::CelniUhel) << 20.64689648704647;
        QTest::newRow("mt") << TSikme(&K::CelniModul) << 2.070552360820166;
        QTest::newRow("pn") << TSikme(&K::RoztecZubu) << 6.283185307179586;
        QTest::newRow("pt") << TSikme(&K::CelniRoztec) << 6.504832085625636;
        QTest::newRow("ptb") << TSikme(&K::ZakladniRoztecZubu) << 6.087034789988284;
        QTest::newRow("sn") << TSikme(&K::NormalovaTloustka) << 3.141592653589793;
        QTest::newRow("d1") << TSikme(&K::RoztecnaKruzHnaci) << 41.41104721640332;
        QTest::newRow("L1") << TSikme(&K::StoupSroubHnaci) << 485.52727676518197;
        QTest::newRow("a") << TSikme(&K::VzdalenostOs) << 62.11657082460498;
        QTest::newRow("contact ratio") << TSikme(&K::SoucinitelZaberu) << 1.5609327896092127;
    }
    void sikme()
    {
        QFETCH(TSikme, pole);
        QFETCH(double, hodnota);
        Ozubeni(CelniSikme, 2, 20, 40, 20);
        CelniSikme.UhelSklonu = 15;
        PrevodovaKola.VysledneRozmery(TDruhPrevodovychKol::OzubeneCelniSikme);
        PRESNE(CelniSikme.*pole, hodnota);
    }

    // Straight teeth on the helical sheet are a spur gear: every row as the straight-teeth
    // formulas give it, the rows after the leads included, and leads without a finite length.
    void sikmeBezSklonu()
    {
        Ozubeni(CelniSikme, 2, 20, 40, 20);
        // tan 0° is 0, so the leads divide by zero. Here that has to give +infinity without
        // raising an error, or the centre distance, which comes later, would keep its mark of 7
        // instead of becoming 60.
        CelniSikme.UhelSklonu = 0;
        PrevodovaKola.VysledneRozmery(TDruhPrevodovychKol::OzubeneCelniSikme);
        PRESNE(CelniSikme.UhelSklonuNaValci, 0.0);
        PRESNE(CelniSikme.CelniModul, 2.0);
        PRESNE(CelniSikme.RoztecnaKruzHnana, 80.0);
        PRESNE(CelniSikme.PatniKruzHnana, 75.0);
        QVERIFY(std::isinf(CelniSikme.StoupSroubHnaci) && CelniSikme.StoupSroubHnaci > 0);
        QVERIFY(std::isinf(CelniSikme.StoupSroubHnane) && CelniSikme.StoupSroubHnane > 0);
        PRESNE(CelniSikme.VzdalenostOs, 60.0);
        // A small tolerance, since the helical formulas reach the spur gear's contact ratio by
        // other steps and may differ from it in the last bits.
        QVERIFY(qAbs(CelniSikme.SoucinitelZaberu - 1.6351859635714583) < 1e-12);
    }

    void svarovane_data()
    {
        QTest::addColumn<TSvar>("pole");
        QTest::addColumn<double>("hodnota");
        using K = TSvarovane;
        // The numbers fit together for thickness 5, pitch 18.5, width 17 and 6 teeth. With 90° / 6
        // = 15°, D is the root of (18.5 / sin 15°)² + (5 / cos 15°)², which is 71.666. D1 adds 1.5
        // · 5 = 7.5 to it, and D2 = 2 · 31.3516 − 17 = 45.703.
        QTest::newRow("D") << TSvar(&K::RoztecnaKruznice) << 71.66569943009631;
        QTest::newRow("D1") << TSvar(&K::HlavovaKruznice) << 79.16569943009631;
        QTest::newRow("k") << TSvar(&K::LuzkoOdStredu) << 31.35159698893431;
        QTest::newRow("D2") << TSvar(&K::PatniPrumer) << 45.70319397786862;
        QTest::newRow("h") << TSvar(&K::StredOblouku) << 11.5;
        QTest::newRow("v") << TSvar(&K::VuleLuzka) << 0.5;
        QTest::newRow("c") << TSvar(&K::SirkaDrazky) << 6.25;
        QTest::newRow("s") << TSvar(&K::SirkaVence) << 23.0;
        QTest::newRow("R1") << TSvar(&K::PolomerOblouku) << 6.5;
        QTest::newRow("R2") << TSvar(&K::PatniPolomer) << 2.5;
        QTest::newRow("R3") << TSvar(&K::HlavovyPolomer) << 10.262036236997066;
    }
    void svarovane()
    {
        QFETCH(TSvar, pole);
        QFETCH(double, hodnota);
        Svarovane.TloustkaRetezu = 5;
        Svarovane.Roztec = 18.5;
        Svarovane.SirkaClanku = 17;
        Svarovane.PocetZubu = 6;
        PrevodovaKola.VysledneRozmery(TDruhPrevodovychKol::SvarenyRetez);
        PRESNE(Svarovane.*pole, hodnota);
    }

    // The tip circle takes 0.6 × d1 above 16 teeth, the tooth width 0.95 × b1 above a pitch of
    // 12.7; the rounding is a text of two numbers in the program's number format.
    void valeckove_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("hlava");
        QTest::addColumn<double>("sirka");
        // The two rows stand on either side of both limits: exactly 16 teeth and exactly 12.7
        // still take the lower factors 0.5 and 0.93. With a roller of 10 and a width of 8 the tip
        // circle lies 5 or 6 above the pitch circle, and the tooth is 7.44 or 7.6 wide.
        QTest::newRow("16 teeth, pitch 12.7") << 16 << 12.7 << 0.5 << 0.93;
        QTest::newRow("17 teeth, pitch 12.71") << 17 << 12.71 << 0.6 << 0.95;
    }
    void valeckove()
    {
        QFETCH(int, z);
        QFETCH(double, p);
        QFETCH(double, hlava);
        QFETCH(double, sirka);
        // The rounding is a finished text, so the decimals and the separator are set before the
        // calculation: three places and a comma give 1,000 - 1,500.
        convar::DesetinnychMist = 3;
        convar::FormatCisel = QLocale(QLocale::Czech, QLocale::CzechRepublic);
        Valeckove.PrumerValecku = 10;
        Valeckove.Roztec = p;
        Valeckove.SirkaClanku = 8;
        Valeckove.PocetZubu = z;
        PrevodovaKola.VysledneRozmery(TDruhPrevodovychKol::ValeckovyRetez);
        // The tip and root circles are compared with the pitch circle just calculated, so these
        // lines check only the amounts added and taken away.
        PRESNE(Valeckove.HlavovaKruznice, Valeckove.RoztecnaKruznice + hlava * 10);
        PRESNE(Valeckove.SirkaZubu, sirka * 8);
        PRESNE(Valeckove.PatniKruznice, Valeckove.RoztecnaKruznice - 2 * 5.05);
        QCOMPARE(Valeckove.HodnotaZaobleni, QStringLiteral("1,000 - 1,500"));
        // init() resets the wheels but not these program-wide settings, so they are put back here.
        convar::NastavitVychoziHodnoty();
    }

    // Every chain of the standard tables, on a wheel of the fewest and of the most teeth the page
    // takes, gives a wheel that exists: no dimension below zero, so the page shows them all.
    void normalizovaneRetezy_data()
    {
        QTest::addColumn<TDruhRetezu>("druh");
        QTest::newRow("welded short-link") << TDruhRetezu::SvarovanyKratky;
        QTest::newRow("welded long-link") << TDruhRetezu::SvarovanyDlouhy;
        QTest::newRow("roller") << TDruhRetezu::Valeckovy;
    }
    void normalizovaneRetezy()
    {
        QFETCH(TDruhRetezu, druh);
        const bool svarovany = druh != TDruhRetezu::Valeckovy;
        QStringList retezy;
        (svarovany ? DataSvarovanychRetezu : DataValeckovychRetezu)(static_cast<unsigned char>(druh), retezy);
        // Without chains the loops below would check nothing and still pass.
        QVERIFY(!retezy.isEmpty());
        // Reads numbers by the default locale, not by convar::FormatCisel. Text that cannot be
        // read becomes 0.
        const auto cislo = [](const QString &Text) { return QLocale().toDouble(Text); };
        for (const QString &retez : retezy) {
            const QStringList p = retez.split(QLatin1Char(';'));
            for (int zubu : { 4, 99 }) {
                QList<double> rozmery;
                if (svarovany) {
                    Svarovane.TloustkaRetezu = cislo(p[0]);
                    Svarovane.Roztec = cislo(p[1]);
                    Svarovane.SirkaClanku = cislo(p[2]);
                    Svarovane.PocetZubu = zubu;
                    PrevodovaKola.VysledneRozmery(TDruhPrevodovychKol::SvarenyRetez);
                    const TSvarovane &k = Svarovane;
                    rozmery = { k.RoztecnaKruznice, k.HlavovaKruznice, k.PatniPrumer, k.LuzkoOdStredu,
                        k.StredOblouku, k.VuleLuzka, k.SirkaDrazky, k.SirkaVence, k.PolomerOblouku,
                        k.PatniPolomer, k.HlavovyPolomer };
                } else {
                    // The fields of a roller chain lie differently from those of a welded one:
                    // pitch, width and roller diameter are 1, 2 and 3, and field 0 is not used.
                    Valeckove.Roztec = cislo(p[1]);
                    Valeckove.SirkaClanku = cislo(p[2]);
                    Valeckove.PrumerValecku = cislo(p[3]);
                    Valeckove.PocetZubu = zubu;
                    PrevodovaKola.VysledneRozmery(TDruhPrevodovychKol::ValeckovyRetez);
                    const TValeckove &k = Valeckove;
                    rozmery = { k.RoztecnaKruznice, k.PatniKruznice, k.HlavovaKruznice, k.StredPolomeru,
                        k.DnoPrechod, k.PolomerDna, k.PolomerPrechodu, k.PolomerZaobleni, k.SirkaZubu };
                }
                // A dimension that is not a number fails too, as NaN > 0 is false. The message
                // gives the position in rozmery, counted from 0, so 3 for a welded chain is
                // LuzkoOdStredu.
                for (int i = 0; i < rozmery.size(); ++i)
                    QVERIFY2(rozmery[i] > 0,
                        qPrintable(QStringLiteral("%1, %2 teeth: dimension %3 is %4")
                                       .arg(retez)
                                       .arg(zubu)
                                       .arg(i)
                                       .arg(rozmery[i])));
            }
        }
    }

    void hnaneZuby_data()
    {
        QTest::addColumn<int>("z1");
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("n2");
        QTest::addColumn<int>("z2");
        // Halves go to the even neighbour: 3 · 1 / 2 = 1.5 and 5 · 1 / 2 = 2.5 both give 2, while
        // 3.5 gives 4. Rounding halves up would turn the second into 3.
        QTest::newRow("1.5 to the even 2") << 3 << 1 << 2 << 2;
        QTest::newRow("2.5 to the even 2") << 5 << 1 << 2 << 2;
        QTest::newRow("3.5 to the even 4") << 7 << 1 << 2 << 4;
        // 1440 / 700 = 2.057, times 20 is 41.14, so 41. A whole-number division would make the
        // quotient 2 and the result 40.
        QTest::newRow("speeds divided before the ratio") << 20 << 1440 << 700 << 41;
    }
    void hnaneZuby()
    {
        QFETCH(int, z1);
        QFETCH(int, n1);
        QFETCH(int, n2);
        QFETCH(int, z2);
        OzubeneKolo.HnaciZuby = z1;
        OzubeneKolo.HnaciOtacky = n1;
        OzubeneKolo.HnaneOtacky = n2;
        OzubeneKolo.VypocetHnanychZubu();
        QCOMPARE(OzubeneKolo.HnaneZuby, z2);
    }

    void hnaneOtacky_data()
    {
        QTest::addColumn<int>("z1");
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("z2");
        QTest::addColumn<int>("n2");
        QTest::newRow("1.5 to the even 2") << 3 << 1 << 2 << 2;
        QTest::newRow("2.5 to the even 2") << 5 << 1 << 2 << 2;
        // 999 · 9999 / 1 = 9989001, which an int of 32 bits holds easily.
        QTest::newRow("largest fields") << 999 << 9999 << 1 << 9989001;
    }
    void hnaneOtacky()
    {
        QFETCH(int, z1);
        QFETCH(int, n1);
        QFETCH(int, z2);
        QFETCH(int, n2);
        OzubeneKolo.HnaciZuby = z1;
        OzubeneKolo.HnaciOtacky = n1;
        OzubeneKolo.HnaneZuby = z2;
        OzubeneKolo.VypocetHnanychOtacek();
        QCOMPARE(OzubeneKolo.HnaneOtacky, n2);
    }

    void modulAUhel()
    {
        OzubeneKolo.RoztecZubu = 6.283;
        OzubeneKolo.VypocetModulu();
        // The module is kept as calculated, about 1.99994, and not rounded to 2.
        PRESNE(OzubeneKolo.Modul, 6.283 / 3.141592653589793);
        Ozubeni(CelniSikme, 2, 20, 40, 20);
        CelniSikme.VzdalenostOs = 60;
        CelniSikme.VypocetUhluSklonu();
        PRESNE(CelniSikme.UhelSklonu, 0.0);
        // The centre distance that sikme_data() expects for 15°, so this helper has to undo that
        // calculation: 120 / (2 · 62.1166) = 0.9659, the cosine of 15°. The distance of 60 above
        // gives a cosine of exactly 1, hence 0°. The tolerance allows for rounding in the arc
        // cosine.
        CelniSikme.VzdalenostOs = 62.11657082460498;
        CelniSikme.VypocetUhluSklonu();
        QVERIFY(qAbs(CelniSikme.UhelSklonu - 15) < 1e-9);
    }

    // Straight teeth of z1 20, z2 40 and m 2 stand (20 + 40) · 2 / 2 = 60 apart, helical ones
    // further. At 59 the cosine would be 120 / 118: inside a press the condition keeps its margin
    // 1 − 120 / 118 and the angle goes on from 0°; called directly the formula fails, the angle
    // kept.
    void uhelSklonuBlizOsy()
    {
        Ozubeni(CelniSikme, 2, 20, 40, 20);
        CelniSikme.VzdalenostOs = 59;
        CelniSikme.UhelSklonu = 7;
        {
            // The inner block sets how long meze lives, and so which of the two calls has its
            // condition recorded rather than raised as an error. The second call has to stay
            // outside it.
            const modely::TMeze meze;
            CelniSikme.VypocetUhluSklonu();
            QCOMPARE(meze.Okraje().keys(), QList<QByteArray> { "rsOSYBLIZ" });
            // The margin is negative, about −0.017, because the cosine would exceed 1 by that
            // much.
            QCOMPARE(meze.Okraj("rsOSYBLIZ"), 1 - 120.0 / 118);
            PRESNE(CelniSikme.UhelSklonu, 0.0);
        }
        CelniSikme.UhelSklonu = 7;
        QVERIFY_THROWS_EXCEPTION(platform::Exception, CelniSikme.VypocetUhluSklonu());
        PRESNE(CelniSikme.UhelSklonu, 7.0);
    }

    // A failing row raises the platform's error; the rows before it hold their new values, the
    // failing row and those after it their old ones (7, or the value of the first run).
    void chyby_data()
    {
        QTest::addColumn<std::function<void()>>("vypocet");
        QTest::addColumn<QString>("chyba");
        QTest::addColumn<std::function<bool()>>("pole");
        const QString nula = QStringLiteral("Floating point division by zero");
        const QString neplatna = QStringLiteral("Invalid floating point operation");
        using D = TDruhPrevodovychKol;
        // The calculation and the check are both columns. Their lambdas capture nothing and work
        // on the global instances, and each is wrapped in std::function so that it has the type of
        // its column. With module 0 the rows up to HlavovaKruzHnana come out as 0, and from
        // PatniKruzHnaci on the checked fields still hold 7.
        QTest::newRow("spur gears, module 0") << std::function<void()>([] {
            Ozubeni(CelniPrime, 0, 20, 40, 20);
            PrevodovaKola.VysledneRozmery(D::OzubeneCelniPrime);
        }) << neplatna << std::function<bool()>([] {
            return CelniPrime.HlavovaVule == 0 && CelniPrime.RoztecZubu == 0
                && CelniPrime.HlavovaKruzHnana == 0 && CelniPrime.PatniKruzHnaci == 7
                && CelniPrime.VzdalenostOs == 7 && CelniPrime.SoucinitelZaberu == 7;
        });
        // The ratio 40 / 0 is the first row and fails at once, so even the clearance after it
        // keeps its 7.
        QTest::newRow("spur gears, no driving teeth") << std::function<void()>([] {
            Ozubeni(CelniPrime, 2, 0, 40, 20);
            PrevodovaKola.VysledneRozmery(D::OzubeneCelniPrime);
        }) << nula << std::function<bool()>([] {
            return CelniPrime.PrevodoveCislo == 0 && CelniPrime.HlavovaVule == 7;
        });
        QTest::newRow("welded chain wheel, no teeth")
            << std::function<void()>([] { PrevodovaKola.VysledneRozmery(D::SvarenyRetez); }) << nula
            << std::function<bool()>([] { return Svarovane.RoztecnaKruznice == 7; });
        QTest::newRow("roller chain wheel, no teeth")
            << std::function<void()>([] { PrevodovaKola.VysledneRozmery(D::ValeckovyRetez); }) << nula
            << std::function<bool()>([] { return Valeckove.RoztecnaKruznice == 7; });
        // At distance 0 the cosine itself is a division by zero, unlike the distance of 59 in
        // uhelSklonuBlizOsy(), where the quotient exists but lies above 1.
        QTest::newRow("helix angle, centre distance 0") << std::function<void()>([] {
            Ozubeni(CelniSikme, 2, 20, 40, 20);
            CelniSikme.UhelSklonu = 7;
            CelniSikme.VzdalenostOs = 0;
            CelniSikme.VypocetUhluSklonu();
        }) << nula << std::function<bool()>([] { return CelniSikme.UhelSklonu == 7; });
        QTest::newRow("driven teeth, driven speed 0") << std::function<void()>([] {
            OzubeneKolo.HnaciZuby = 20;
            OzubeneKolo.HnaciOtacky = 100;
            OzubeneKolo.HnaneOtacky = 0;
            OzubeneKolo.HnaneZuby = 7;
            OzubeneKolo.VypocetHnanychZubu();
        }) << nula << std::function<bool()>([] { return OzubeneKolo.HnaneZuby == 7; });
        QTest::newRow("driven speed, no driven teeth") << std::function<void()>([] {
            OzubeneKolo.HnaciZuby = 20;
            OzubeneKolo.HnaciOtacky = 100;
            OzubeneKolo.HnaneZuby = 0;
            OzubeneKolo.HnaneOtacky = 7;
            OzubeneKolo.VypocetHnanychOtacek();
        }) << nula << std::function<bool()>([] { return OzubeneKolo.HnaneOtacky == 7; });
    }
    void chyby()
    {
        QFETCH(std::function<void()>, vypocet);
        QFETCH(QString, chyba);
        QFETCH(std::function<bool()>, pole);
        QString zprava;
        // If nothing is raised, zprava stays empty and the comparison below fails, so a
        // calculation that wrongly succeeds is noticed. The fields are checked after the catch, in
        // the state the failure left them.
        try {
            vypocet();
        } catch (const platform::Exception &e) {
            zprava = e.message();
        }
        QCOMPARE(zprava, chyba);
        QVERIFY(pole());
    }
};

PELVANT_TEST(tst_PrevodKola)
#include "tst_PrevodKola.moc"

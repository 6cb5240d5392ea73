/*
 * Checks the turning calculations for cones in three layers: the formula variants that fill one
 * field of a model from others, the reading of a taper designation into a taper or an angle, and
 * the loading of the taper table into a list and an overview. Most tests come as a pair, where the
 * _data slot fills rows and the slot of the same name runs once for each row. Number format,
 * locale and data folder are process-wide state shared by the tests. The slots around each test
 * reset the locale, while a test that loads the table sets convar::SlozkaDat itself, because
 * nothing puts that folder back.
 */
#include "frame/convar.h"
#include "machining/taper/Kuzelovitost.h"
#include "platform/ListFile.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using Kuzelovitost::TKuzelovitost;
using platform::ListFile::Status;

namespace {

using M = TKuzelovitost;
using Metoda = pripravek::TMetoda<M>;
using Pole = pripravek::TPole<M>;
using Pole7 = QList<Pole>;

// The seven quantities of one cone: D 20, d 10, L 100.
const QList<std::pair<Pole, double>> Kuzel = { { &M::PrumerVelky, 20 }, { &M::PrumerMaly, 10 },
    { &M::Delka, 100 }, { &M::Sklon, 100.12492197250393 }, { &M::Kuzelovitost, 0.1 },
    { &M::UhelKuzelu, 5.724810452223496 }, { &M::UhelSklonu, 2.862405226111748 } };

const QList<Pole> Vsechna = { &M::PrumerVelky, &M::PrumerMaly, &M::Delka, &M::Sklon, &M::Kuzelovitost,
    &M::UhelKuzelu, &M::UhelSklonu };

// Pointers to members can be compared for equality but not ordered, so the value is found by a
// linear search instead of a sorted map.
double HodnotaKuzele(Pole p)
{
    for (const auto &[pole, hodnota] : Kuzel)
        if (pole == p)
            return hodnota;
    // Reached only for a field that Kuzel does not list. All seven fields used in the rows are
    // there, so a new field must be added to Kuzel as well, or its expected value would quietly be
    // 0.
    return 0;
}

// A failed QVERIFY returns from this helper only: the failure is recorded, but the calling test
// goes on. The file is closed when soubor goes out of scope, so the content is on disk before the
// caller loads it.
void Zapsat(const QString &Cesta, const QByteArray &Obsah)
{
    QFile soubor(Cesta);
    // WriteOnly truncates an existing file. souborTabulky() relies on this when it writes a short
    // broken text over a longer table, whose tail would otherwise remain.
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(Obsah);
}

// The smallest table with one row: ratio 1:2, series 1. Only the name varies, so a test can tell
// from the loaded name which file was read. The name must be UTF-8, as the XML header declares.
QByteArray Tabulka(const QByteArray &Nazev)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Polozky><P0><Nazev>" + Nazev
        + "</Nazev><KuzelC>2</KuzelC><KuzelD>0</KuzelD><Rada>1</Rada></P0></Polozky>";
}

} // namespace

// Test columns store their values by metatype, so both pointer types are declared here, at global
// scope and before the class that uses them. A list of Pole needs no declaration of its own once
// its element type has one.
Q_DECLARE_METATYPE(Metoda)
Q_DECLARE_METATYPE(Pole)

class tst_Kuzelovitost : public QObject
{
    Q_OBJECT

    QLocale m_formatCisel;

private Q_SLOTS:
    // Runs once before all tests. The expected texts further down have a decimal comma, so the
    // number format is fixed to Czech whatever the machine uses, and the former one is kept for
    // cleanupTestCase().
    void initTestCase()
    {
        m_formatCisel = convar::FormatCisel;
        convar::FormatCisel = QLocale(QLocale::Czech, QLocale::Czechia);
    }
    void cleanupTestCase() { convar::FormatCisel = m_formatCisel; }
    void init() { pripravek::ZacitModel(); }
    void cleanup()
    {
        // Runs after each data row, also after a failed one, so a row that switched to English
        // cannot affect the next.
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
        testsupport::modals().verifyAllUsed();
    }

    // Every variant of the cone D 20, d 10, L 100 gives the quantity back from its inputs alone
    // (the other fields hold 3, so a formula that reads one of them is caught), to 12 digits;
    // the values the cone is described by come out exactly.
    void vzorce_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<Pole7>("vstupy");
        QTest::addColumn<Pole>("vysledek");
        QTest::addColumn<bool>("presne");
        // The quantities hang together as C = (D - d) / L, here 10 / 100 = 0.1; l is the root of
        // L² + ((D - d) / 2)², here of 10000 + 25, about 100.125; and the tangent of alpha/2 is 5
        // / 100, which gives about 2.862°.
        const Pole D = &M::PrumerVelky, d = &M::PrumerMaly, L = &M::Delka, l = &M::Sklon,
                   C = &M::Kuzelovitost, a = &M::UhelKuzelu, a2 = &M::UhelSklonu;
        // The typed struct turns each method pointer into a Metoda and each number into a quint16,
        // so the loop below can stream them without casts. The result field is never among its own
        // inputs. Example for the first row: D = d + L · C = 10 + 100 · 0.1 = 20.
        const struct
        {
            const char *nazev;
            Metoda metoda;
            quint16 varianta;
            Pole7 vstupy;
            Pole vysledek;
            bool presne;
        } radky[] = {
            { "D from d, L, C", &M::VypocetPrumerVelky, 1, { d, L, C }, D, true },
            { "D from d, L, l", &M::VypocetPrumerVelky, 2, { d, L, l }, D, false },
            { "D from d, L, alpha", &M::VypocetPrumerVelky, 3, { d, L, a }, D, false },
            { "D from d, L, alpha/2", &M::VypocetPrumerVelky, 4, { d, L, a2 }, D, false },
            { "D from d, l, alpha", &M::VypocetPrumerVelky, 5, { d, l, a }, D, false },
            { "D from d, l, alpha/2", &M::VypocetPrumerVelky, 6, { d, l, a2 }, D, false },
            { "d from D, L, C", &M::VypocetPrumerMaly, 1, { D, L, C }, d, true },
            { "d from D, L, l", &M::VypocetPrumerMaly, 2, { D, L, l }, d, false },
            { "d from D, L, alpha", &M::VypocetPrumerMaly, 3, { D, L, a }, d, false },
            { "d from D, L, alpha/2", &M::VypocetPrumerMaly, 4, { D, L, a2 }, d, false },
            { "d from D, l, alpha", &M::VypocetPrumerMaly, 5, { D, l, a }, d, false },
            { "d from D, l, alpha/2", &M::VypocetPrumerMaly, 6, { D, l, a2 }, d, false },
            { "L from D, d, C", &M::VypocetDelka, 1, { D, d, C }, L, true },
            { "L from D, d, l", &M::VypocetDelka, 2, { D, d, l }, L, false },
            { "L from D, d, alpha", &M::VypocetDelka, 3, { D, d, a }, L, false },
            { "L from D, d, alpha/2", &M::VypocetDelka, 4, { D, d, a2 }, L, false },
            { "l from D, d, L", &M::VypocetSklon, 1, { D, d, L }, l, true },
            { "l from D, d, alpha", &M::VypocetSklon, 2, { D, d, a }, l, false },
            { "l from D, d, alpha/2", &M::VypocetSklon, 3, { D, d, a2 }, l, false },
            { "C from D, d, L", &M::VypocetKuzelovitost, 1, { D, d, L }, C, true },
            { "C from alpha", &M::VypocetKuzelovitost, 2, { a }, C, true },
            { "C from alpha/2", &M::VypocetKuzelovitost, 3, { a2 }, C, false },
            { "alpha from C", &M::VypocetUhelKuzelu, 1, { C }, a, true },
            { "alpha from alpha/2", &M::VypocetUhelKuzelu, 2, { a2 }, a, true },
            { "alpha from D, d, L", &M::VypocetUhelKuzelu, 3, { D, d, L }, a, true },
            { "alpha from D, d, l", &M::VypocetUhelKuzelu, 4, { D, d, l }, a, false },
            { "alpha/2 from C", &M::VypocetUhelSklonu, 1, { C }, a2, true },
            { "alpha/2 from alpha", &M::VypocetUhelSklonu, 2, { a }, a2, true },
            { "alpha/2 from D, d, L", &M::VypocetUhelSklonu, 3, { D, d, L }, a2, true },
            { "alpha/2 from D, d, l", &M::VypocetUhelSklonu, 4, { D, d, l }, a2, false },
        };
        for (const auto &r : radky)
            QTest::newRow(r.nazev) << r.metoda << r.varianta << r.vstupy << r.vysledek << r.presne;
    }
    void vzorce()
    {
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(Pole7, vstupy);
        QFETCH(Pole, vysledek);
        QFETCH(bool, presne);
        pripravek::THodnoty<M> hodnoty;
        // Only the inputs of this variant get their cone values. The result field starts at 3 like
        // the other unused ones, so a method that returned true without storing anything would
        // fail the comparison.
        for (Pole p : vstupy)
            hodnoty.append({ p, HodnotaKuzele(p) });
        M m = pripravek::Model<M>(Vsechna, 3, hodnoty);
        QVERIFY((m.*metoda)(odSoustruzeni, varianta));
        const double ocekavano = HodnotaKuzele(vysledek);
        if (presne)
            PRESNE(m.*vysledek, ocekavano);
        else
            QVERIFY2(std::fabs(m.*vysledek - ocekavano) <= 1e-12 * ocekavano,
                qPrintable(QString::number(m.*vysledek, 'g', 17)));
    }

    // Inputs outside the domain of a root or an arc sine, or a zero divisor: the error box, and
    // the field keeps its value.
    void bezReseni_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<Pole>("pole");
        // The casts are needed because a column accepts only a value of exactly its declared type:
        // a bare 2 would be an int, not a quint16. With the model built in bezReseni(), the root
        // here would be taken of 40² - 50² = -900.
        QTest::newRow("D from l shorter than L")
            << Metoda(&M::VypocetPrumerVelky) << quint16(2) << Pole(&M::PrumerVelky);
        // Half the difference of the diameters is (100 - 10) / 2 = 45, more than l = 40, so the
        // root would be of 1600 - 2025 = -425.
        QTest::newRow("L from l shorter than (D - d) / 2")
            << Metoda(&M::VypocetDelka) << quint16(2) << Pole(&M::Delka);
        // The sine of the slope angle would be 45 / 40 = 1.125, which no angle has.
        QTest::newRow("alpha from l shorter than (D - d) / 2")
            << Metoda(&M::VypocetUhelKuzelu) << quint16(4) << Pole(&M::UhelKuzelu);
        // This row and the two after it use the fields the model leaves at 0.
        QTest::newRow("L from C = 0") << Metoda(&M::VypocetDelka) << quint16(1) << Pole(&M::Delka);
        QTest::newRow("l from alpha = 0") << Metoda(&M::VypocetSklon) << quint16(2) << Pole(&M::Sklon);
        QTest::newRow("C from alpha = 0")
            << Metoda(&M::VypocetKuzelovitost) << quint16(2) << Pole(&M::Kuzelovitost);
    }
    void bezReseni()
    {
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(Pole, pole);
        M m = pripravek::Model<M>(Vsechna, 0,
            { { &M::PrumerVelky, 100 }, { &M::PrumerMaly, 10 }, { &M::Delka, 50 }, { &M::Sklon, 40 } });
        // Set after the model is built, so the field differs from the 0 it was filled with and a
        // method that cleared it on failure would be noticed. None of the rows reads the field it
        // calculates, so the 9 does not disturb the inputs.
        m.*pole = 9;
        pripravek::Chyba(m, metoda, odSoustruzeni, varianta, pole);
    }

    // A cone angle of 180° (a slope angle of 90°) has no tangent: the division-by-zero box, as
    // for 0°, never a huge D or C nor a length of rounding residue.
    void polTangenty_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<Pole>("pole");
        QTest::newRow("D from alpha")
            << Metoda(&M::VypocetPrumerVelky) << quint16(3) << Pole(&M::PrumerVelky);
        QTest::newRow("D from alpha/2")
            << Metoda(&M::VypocetPrumerVelky) << quint16(4) << Pole(&M::PrumerVelky);
        QTest::newRow("L from alpha") << Metoda(&M::VypocetDelka) << quint16(3) << Pole(&M::Delka);
        QTest::newRow("L from alpha/2") << Metoda(&M::VypocetDelka) << quint16(4) << Pole(&M::Delka);
        QTest::newRow("C from alpha")
            << Metoda(&M::VypocetKuzelovitost) << quint16(2) << Pole(&M::Kuzelovitost);
    }
    void polTangenty()
    {
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(Pole, pole);
        // Both angles are given so that the same model serves the variants with alpha and with
        // alpha/2. In doubles the tangent of 90° is not infinite but about 1.6e16, so a plain
        // formula would raise no error: D would come out near 1.6e18 and L near 3e-15.
        M m = pripravek::Model<M>(Vsechna, 0,
            { { &M::PrumerVelky, 100 }, { &M::PrumerMaly, 10 }, { &M::Delka, 50 }, { &M::UhelKuzelu, 180 },
                { &M::UhelSklonu, 90 } });
        m.*pole = 9;
        // Chyba() hands back the box, and its whole text is compared, including the leading
        // carriage return and the closing full stop.
        QCOMPARE(pripravek::Chyba(m, metoda, odSoustruzeni, varianta, pole).text,
            QStringLiteral("\rCHYBA: Floating point division by zero."));
    }

    // Inconsistent inputs are not checked: C · L above D gives a negative d without a box.
    void zapornyPrumer()
    {
        // d = D - L · C = 10 - 100 · 0.2 = -10, and the method still returns true.
        M m = pripravek::Model<M>(
            Vsechna, 0, { { &M::PrumerVelky, 10 }, { &M::Delka, 100 }, { &M::Kuzelovitost, 0.2 } });
        QVERIFY(m.VypocetPrumerMaly(odSoustruzeni, 1));
        PRESNE(m.PrumerMaly, -10.0);
    }

    // Other disciplines and variant numbers outside the tables change nothing and show nothing.
    void neobslouzene_data()
    {
        // Declares the columns, so the rows below must stream discipline, method, variant and
        // field in just this order.
        pripravek::SloupceNeobslouzenych<M>();
        QTest::newRow("milling D") << odFrezovani << Metoda(&M::VypocetPrumerVelky) << quint16(1)
                                   << Pole(&M::PrumerVelky);
        QTest::newRow("drilling alpha")
            << odVrtani << Metoda(&M::VypocetUhelKuzelu) << quint16(1) << Pole(&M::UhelKuzelu);
        // Variants count from 1, so 0 lies below the table. The rows after this one take the first
        // number past the end: D and d have variants 1 to 6, L and alpha/2 have 1 to 4, l and C
        // have 1 to 3. A new variant in one of them means moving its row here.
        QTest::newRow("D variant 0") << odSoustruzeni << Metoda(&M::VypocetPrumerVelky) << quint16(0)
                                     << Pole(&M::PrumerVelky);
        QTest::newRow("d variant 7") << odSoustruzeni << Metoda(&M::VypocetPrumerMaly) << quint16(7)
                                     << Pole(&M::PrumerMaly);
        QTest::newRow("L variant 5") << odSoustruzeni << Metoda(&M::VypocetDelka) << quint16(5)
                                     << Pole(&M::Delka);
        QTest::newRow("l variant 4") << odSoustruzeni << Metoda(&M::VypocetSklon) << quint16(4)
                                     << Pole(&M::Sklon);
        QTest::newRow("C variant 4") << odSoustruzeni << Metoda(&M::VypocetKuzelovitost) << quint16(4)
                                     << Pole(&M::Kuzelovitost);
        QTest::newRow("alpha/2 variant 5")
            << odSoustruzeni << Metoda(&M::VypocetUhelSklonu) << quint16(5) << Pole(&M::UhelSklonu);
    }
    // Neobslouzena() is given only the model; the discipline, method, variant and field come from
    // the columns of the current row.
    void neobslouzene() { pripravek::Neobslouzena(pripravek::Model<M>(Vsechna, 3)); }

    // Designations: a ratio, a cone angle (the rest after the sign ignored) or C itself, the
    // decimal separator "." or "," in any locale.
    void prepocet_data()
    {
        // A ratio is divided out, 1:20 giving 1 / 20 = 0.05. An angle gives twice the tangent of
        // its half, 30° giving 2 · tan 15° = 0.5358983848622454. A plain number is taken as C
        // unchanged.
        QTest::addColumn<QString>("oznaceni");
        QTest::addColumn<bool>("anglicky");
        QTest::addColumn<double>("C");
        QTest::newRow("1:20") << "1:20" << false << 0.05;
        QTest::newRow("30 degrees") << "30°" << false << 0.5358983848622454;
        QTest::newRow("30 degrees, minutes after the sign ignored")
            << "30°15'" << false << 0.5358983848622454;
        // A text with no number in it is no taper, as an empty one: 0 and no box.
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank only") << " " << false << 0.0;
        QTest::newRow("separator only") << "," << false << 0.0;
        QTest::newRow("sign only") << "-" << true << 0.0;
        QTest::newRow("plain number, comma") << "0,05" << false << 0.05;
        QTest::newRow("plain number, point, Czech locale") << "0.05" << false << 0.05;
        // This row and the next cross separator and locale on purpose: each has the separator that
        // is foreign to the locale in force.
        QTest::newRow("Morse 0 with a comma, English locale") << "1:19,212" << true << 1 / 19.212;
        QTest::newRow("Morse 0 with a point, Czech locale") << "1:19.212" << false << 1 / 19.212;
        // The expected value is written with 24.0 because 7 / 24 in integers would be 0.
        QTest::newRow("7:24") << "7:24" << false << 7 / 24.0;
        QTest::newRow("angle with a comma, English locale") << "7,5°" << true << 0.13108692563047644;
        QTest::newRow("blanks around the numbers") << " 1 : 50 " << false << 0.02;
    }
    void prepocet()
    {
        QFETCH(QString, oznaceni);
        QFETCH(bool, anglicky);
        QFETCH(double, C);
        // Switched for this row only; cleanup() sets Czech again.
        if (anglicky)
            testsupport::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        PRESNE(M::PrepocetKuzelovitosti(oznaceni), C);
    }

    // The cone angle of a designation given by its angle, read as its taper is read; nothing for
    // any other text. No box: the page refuses an angle no cone has.
    void uhelOznaceni_data()
    {
        // In rows where uhel is false, alfa is a filler that is never compared. It cannot stand
        // for "no angle" itself, since 0° is an angle with the value 0.
        QTest::addColumn<QString>("oznaceni");
        QTest::addColumn<bool>("uhel");
        QTest::addColumn<double>("alfa");
        QTest::newRow("30°") << "30°" << true << 30.0;
        QTest::newRow("minutes after the sign ignored") << "7,5°15'" << true << 7.5;
        QTest::newRow("beyond a cone: 200.5°") << "200.5°" << true << 200.5;
        QTest::newRow("zero angle") << "0°" << true << 0.0;
        QTest::newRow("ratio") << "1:20" << false << 0.0;
        // The colon decides: a text with a ratio is not an angle, even when a degree sign follows.
        QTest::newRow("ratio and degree sign") << "1:20°" << false << 0.0;
        QTest::newRow("plain number") << "0,05" << false << 0.0;
        QTest::newRow("no number before the sign") << "°" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
    }
    void uhelOznaceni()
    {
        QFETCH(QString, oznaceni);
        QFETCH(bool, uhel);
        QFETCH(double, alfa);
        const std::optional<double> a = M::UhelOznaceni(oznaceni);
        QCOMPARE(a.has_value(), uhel);
        // An empty optional must not be dereferenced. The comparison above has already ended the
        // test if the two disagree, so a true uhel means that a holds a value.
        if (uhel)
            PRESNE(*a, alfa);
    }

    // Texts that hold no taper: the error box with the reason, and 0.
    void prepocetChyba_data()
    {
        QTest::addColumn<QString>("oznaceni");
        QTest::addColumn<QString>("duvod");
        // Starts with the closing quote, as each row puts the opening quote and the rejected text
        // before it.
        const QString zadneCislo = QStringLiteral("' is not a valid floating point value");
        QTest::newRow("zero denominator") << "1:0"
                                          << "Floating point division by zero";
        QTest::newRow("zero angle") << "0°"
                                    << "Floating point division by zero";
        // The tangent is taken of half the angle, so 180° is where it has no value.
        QTest::newRow("straight angle: no tangent of 90°") << "180°"
                                                           << "Floating point division by zero";
        // The message quotes only the part that could not be read: here the denominator "20°", not
        // the whole designation. Without a colon, as in "1.000,5", the whole text is quoted.
        QTest::newRow("ratio and degree sign") << "1:20°" << QString("'20°" + zadneCislo);
        // Blanks around a number are accepted, but one inside it is not.
        QTest::newRow("grouped thousands") << "1:1 000" << QString("'1 000" + zadneCislo);
        QTest::newRow("both separators") << "1.000,5" << QString("'1.000,5" + zadneCislo);
        QTest::newRow("text") << "Morse" << QString("'Morse" + zadneCislo);
    }
    void prepocetChyba()
    {
        QFETCH(QString, oznaceni);
        QFETCH(QString, duvod);
        // The box has to be announced before the call that raises it; takeBoxes() then hands over
        // what was shown.
        testsupport::modals().expectBox();
        PRESNE(M::PrepocetKuzelovitosti(oznaceni), 0.0);
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, QStringLiteral("\rCHYBA: ") + duvod + QLatin1Char('.'));
    }

    // One overview row from one row of the table, in the user's number format.
    void radekPrehledu_data()
    {
        QTest::addColumn<QStringList>("polozka"); // Nazev, KuzelC, KuzelD, Rada
        QTest::addColumn<QStringList>("texty"); // the four columns
        QTest::addColumn<int>("skupina");
        QTest::addColumn<int>("obrazek");
        // KuzelC and KuzelD are the whole and decimal part of x in 1:x. A decimal part of "0" is
        // left out of the text, while "00" in the next row is kept. C is 1 / 20 with seven
        // decimals, and the angle is twice the arc tangent of 0.025, about 2.864°.
        QTest::newRow("ratio 1:20") << QStringList { "1:20", "20", "0", "1" }
                                    << QStringList { "1:20", "1:20 (0,0500000)",
                                           "2,86419237 (2° 51' 51,0925\")", "1,43209618 (1° 25' 55,5463\")" }
                                    << 0 << 0;
        QTest::newRow("decimals \"00\" are shown")
            << QStringList { "1:20", "20", "00", "2" }
            << QStringList { "1:20", "1:20,00 (0,0500000)", "2,86419237 (2° 51' 51,0925\")",
                   "1,43209618 (1° 25' 55,5463\")" }
            << 0 << 1;
        // The two sources show apart here: C comes from the stored ratio, 1 / 1.866025 =
        // 0.5358985, while 30° itself would give 0.5358984. The angles come from the designation
        // and so stay at exactly 30 and 15.
        QTest::newRow("angle 30 degrees from its designation")
            << QStringList { "30°", "1", "866025", "1" }
            << QStringList { "30°", "1:1,866025 (0,5358985)", "30,00000000 (30° 0' 0,0000\")",
                   "15,00000000 (15° 0' 0,0000\")" }
            << 1 << 0;
        QTest::newRow("angle 120 degrees: ten significant digits")
            << QStringList { "120°", "0", "288675", "3" }
            << QStringList { "120°", "1:0,288675 (3,4641032)", "120,00000000 (120° 0' 0,0000\")",
                   "60,00000000 (60° 0' 0,0000\")" }
            << 1 << 2;
        // With nothing before the degree sign the designation is no angle, so the group is 0 and
        // the angles are calculated from the ratio.
        QTest::newRow("degree sign first: a ratio taper")
            << QStringList { "°1:20", "20", "0", "1" }
            << QStringList { "°1:20", "1:20 (0,0500000)", "2,86419237 (2° 51' 51,0925\")",
                   "1,43209618 (1° 25' 55,5463\")" }
            << 0 << 0;
        QTest::newRow("ratio 0: no C, no angles")
            << QStringList { "1:0", "0", "0", "1" } << QStringList { "1:0", "1:0 (?)", "?", "?" } << 0 << 0;
        // The stored parts are copied into the ratio text as they are, even when they are not
        // numbers; only the calculated values turn into question marks.
        QTest::newRow("unreadable ratio")
            << QStringList { "x", "a", "b", "1" } << QStringList { "x", "1:a,b (?)", "?", "?" } << 0 << 0;
        QTest::newRow("negative ratio: C without angles")
            << QStringList { "-1:20", "-20", "0", "1" }
            << QStringList { "-1:20", "1:-20 (-0,0500000)", "?", "?" } << 0 << 0;
        // The degree sign alone puts the row in group 1. The angles are not taken from the ratio
        // instead, although C can still be calculated from it.
        QTest::newRow("unreadable angle: C without angles")
            << QStringList { "a°", "1", "866025", "1" }
            << QStringList { "a°", "1:1,866025 (0,5358985)", "?", "?" } << 1 << 0;
        // Obrazek is the series less one, so series 1 to 3 give 0 to 2, and a series that cannot
        // be read gives 0 as well.
        QTest::newRow("series not a number: first marker")
            << QStringList { "1:20", "20", "0", "II" }
            << QStringList { "1:20", "1:20 (0,0500000)", "2,86419237 (2° 51' 51,0925\")",
                   "1,43209618 (1° 25' 55,5463\")" }
            << 0 << 0;
    }
    void radekPrehledu()
    {
        QFETCH(QStringList, polozka);
        QFETCH(QStringList, texty);
        QFETCH(int, skupina);
        QFETCH(int, obrazek);
        const Kuzelovitost::TRadekPrehledu r = M::RadekPrehledu(
            { { QStringLiteral("Nazev"), polozka[0] }, { QStringLiteral("KuzelC"), polozka[1] },
                { QStringLiteral("KuzelD"), polozka[2] }, { QStringLiteral("Rada"), polozka[3] } });
        // The order of the fields must match the order of the strings in texty.
        QCOMPARE(QStringList({ r.Nazev, r.Kuzelovitost, r.UhelKuzelu, r.UhelSklonu }), texty);
        QCOMPARE(r.Skupina, skupina);
        QCOMPARE(r.Obrazek, obrazek);
    }

    // The delivered table: every designation reads without a box and agrees with its ratio 1:x
    // to the six decimals stored; series 1 to 3 only; both loaders give the rows in file order,
    // each designation as the table writes it with the decimal separator of the user's number
    // format (the Morse tapers "1:19,212" in Czech, "1:19.212" in English) in the list and the
    // overview alike.
    void dodanaTabulka_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::newRow("cs") << QLocale(QLocale::Czech, QLocale::Czechia);
        QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void dodanaTabulka()
    {
        QFETCH(QLocale, jazyk);
        testsupport::setLocale(jazyk);
        convar::FormatCisel = jazyk;
        // A failed check returns from the test at once, so the number format is put back by a
        // guard; a plain line at the end would be skipped and later tests would run with the
        // English format.
        const auto zpet
            = qScopeGuard([] { convar::FormatCisel = QLocale(QLocale::Czech, QLocale::Czechia); });
        // The decimal separator that must not turn up in a name under this locale.
        const QString cizi
            = jazyk.decimalPoint() == QLatin1Char(',') ? QStringLiteral(".") : QStringLiteral(",");
        // A folder that should not exist, so no user's copy is found and the loaders fall back to
        // the delivered table.
        convar::SlozkaDat = QDir::tempPath() + QStringLiteral("/nic-tu-neni");
        QList<platform::ListRow> radky;
        // The raw rows are read separately and serve as the reference for both loaders.
        QCOMPARE(platform::ListFile::read(QStringLiteral("kuzelovitost.xml"), radky), Status::Loaded);
        QCOMPARE(radky.size(), 32);
        QString hlaseni;
        const Kuzelovitost::TNazvyKuzelu nazvy = M::NactiSeznam(hlaseni);
        const Kuzelovitost::TPrehledKuzelu prehled = M::NactiSeznamPrehledu(hlaseni);
        // Both loaders were given the same message, so one check covers them.
        QVERIFY(hlaseni.isEmpty());
        QCOMPARE(nazvy.Stav, Status::Loaded);
        QCOMPARE(prehled.Stav, Status::Loaded);
        QCOMPARE(nazvy.Nazvy.size(), radky.size());
        QCOMPARE(prehled.Radky.size(), radky.size());
        for (int i = 0; i < radky.size(); ++i) {
            const platform::ListRow &r = radky[i];
            const QString nazev = nazvy.Nazvy[i];
            // The table stores the comma, so the name is turned back to it before it is compared
            // with the raw text.
            QCOMPARE(QString(nazev).replace(jazyk.decimalPoint(), QStringLiteral(",")), r.text(u"Nazev"));
            QVERIFY2(!nazev.contains(cizi), qPrintable(nazev));
            QCOMPARE(prehled.Radky[i].Nazev, nazev);
            const double C = M::PrepocetKuzelovitosti(nazev);
            const QString desetinna = r.text(u"KuzelD");
            const double x = (r.text(u"KuzelC") + QLatin1Char('.') + desetinna).toDouble();
            // Half a unit of the sixth decimal is 5e-7, and the factor leaves a little room for
            // rounding in the doubles. For 30°, 1 / C is 1.8660254 against the stored 1.866025, a
            // difference of about 4e-7. A C of 0 would give infinity and fail too.
            QVERIFY2(std::fabs(1 / C - x) <= 5e-7 * (1 + 1e-9), qPrintable(nazev));
            QVERIFY2(QStringList({ "1", "2", "3" }).contains(r.text(u"Rada")), qPrintable(nazev));
            QCOMPARE(prehled.Radky[i].Obrazek, r.text(u"Rada").toInt() - 1);
            // When no angle can be given, both angle columns show the question mark, so looking at
            // one is enough.
            QVERIFY2(!prehled.Radky[i].UhelSklonu.contains(QLatin1Char('?')), qPrintable(nazev));
        }
    }

    // The cone angles of the ratio tapers of ISO 1119 as the standard prints them.
    void uhlyNormy_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("uhel");
        // The strings stop before the seconds sign, which the test adds together with the closing
        // bracket. They have a decimal comma, so they fit the Czech number format only.
        const char *const uhly[][2] = { { "1:3", "18° 55' 28,7199" }, { "1:4", "14° 15' 0,1177" },
            { "1:5", "11° 25' 16,2706" }, { "1:6", "9° 31' 38,2202" }, { "1:7", "8° 10' 16,4408" },
            { "1:8", "7° 9' 9,6075" }, { "1:10", "5° 43' 29,3176" }, { "1:12", "4° 46' 18,7970" },
            { "1:15", "3° 49' 5,8975" }, { "1:20", "2° 51' 51,0925" }, { "1:30", "1° 54' 34,8570" },
            { "1:40", "1° 25' 56,3516" }, { "1:50", "1° 8' 45,1586" }, { "1:100", "0° 34' 22,6309" },
            { "1:200", "0° 17' 11,3219" }, { "1:500", "0° 6' 52,5295" } };
        for (const auto &u : uhly)
            QTest::newRow(u[0]) << QString::fromUtf8(u[0]) << QString::fromUtf8(u[1]);
    }
    void uhlyNormy()
    {
        QFETCH(QString, nazev);
        QFETCH(QString, uhel);
        convar::SlozkaDat = QDir::tempPath() + QStringLiteral("/nic-tu-neni");
        QString hlaseni;
        const Kuzelovitost::TPrehledKuzelu prehled = M::NactiSeznamPrehledu(hlaseni);
        // The load state needs no check of its own: a table that failed to load gives an empty
        // list, and the loop then ends in the failure below it.
        for (const Kuzelovitost::TRadekPrehledu &r : prehled.Radky)
            if (r.Nazev == nazev) {
                // Only the bracketed degrees, minutes and seconds are compared; the decimal angle
                // before them may be anything. The blank and bracket in front keep "1° 8'" from
                // matching the end of a longer number such as "11° 8'".
                QVERIFY2(r.UhelKuzelu.endsWith(QStringLiteral(" (") + uhel + QStringLiteral("\")")),
                    qPrintable(r.UhelKuzelu));
                QCOMPARE(r.Skupina, 0);
                return;
            }
        QFAIL("no such taper in the table");
    }

    // The user's copy comes before the table beside the program; a missing table leaves the
    // message naming the bare file name and nothing to show; one that is not XML its own
    // message and an empty list.
    void souborTabulky()
    {
        // Two separate folders: one acts as the user's data folder, the other as the current
        // directory, where the table beside the program is looked for.
        QTemporaryDir uzivatel, program;
        convar::SlozkaDat = uzivatel.path();
        const QString puvodni = QDir::currentPath();
        QVERIFY(QDir::setCurrent(program.path()));
        // A text left from before, without the file name, so the check on the ending can pass only
        // if the failed load has written its message.
        QString hlaseni = QStringLiteral("dřívější");
        const Kuzelovitost::TNazvyKuzelu zadna = M::NactiSeznam(hlaseni);
        const QString chybi = hlaseni;
        Zapsat(program.filePath(QStringLiteral("kuzelovitost.xml")), Tabulka("program"));
        const Kuzelovitost::TNazvyKuzelu programu = M::NactiSeznam(hlaseni);
        Zapsat(uzivatel.filePath(QStringLiteral("kuzelovitost.xml")), Tabulka("uživatel"));
        const Kuzelovitost::TPrehledKuzelu uzivatele = M::NactiSeznamPrehledu(hlaseni);
        // Taken after two successful loads, to show below that success leaves an earlier message
        // as it was.
        const QString poNacteni = hlaseni;
        // The readable table in the program folder is still there, so the unreadable state also
        // shows that a broken user's copy is not replaced by it.
        Zapsat(uzivatel.filePath(QStringLiteral("kuzelovitost.xml")), "<neni xml");
        const Kuzelovitost::TPrehledKuzelu necitelny = M::NactiSeznamPrehledu(hlaseni);
        // The results are collected first and compared only after the directory is restored. A
        // failed comparison returns at once and would leave the process in a temporary folder that
        // is about to be removed.
        QVERIFY(QDir::setCurrent(puvodni));
        QCOMPARE(zadna.Stav, Status::Missing);
        QVERIFY(zadna.Nazvy.isEmpty());
        // The blank before the name shows that no path precedes it; the message for the unreadable
        // file, checked last, ends with the full path instead.
        QVERIFY2(chybi.endsWith(QStringLiteral(" kuzelovitost.xml")), qPrintable(chybi));
        QCOMPARE(programu.Nazvy, QStringList { "program" });
        QCOMPARE(uzivatele.Radky.size(), 1);
        QCOMPARE(uzivatele.Radky[0].Nazev, QStringLiteral("uživatel"));
        QCOMPARE(poNacteni, chybi);
        QCOMPARE(necitelny.Stav, Status::Unreadable);
        QVERIFY(necitelny.Radky.isEmpty());
        QVERIFY(hlaseni.endsWith(uzivatel.filePath(QStringLiteral("kuzelovitost.xml"))));
    }
};

// The .moc file is included after this because the class with Q_OBJECT is defined in a .cpp file;
// without it the generated meta-object code would be missing at link time.
PELVANT_TEST(tst_Kuzelovitost)
#include "tst_Kuzelovitost.moc"

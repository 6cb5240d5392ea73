/*
 * Checks the chip thickness model through Qt Test: forward formulas, their inversions, cases with
 * no closed solution, unlisted variants and rejected inputs. Most tests are table driven, a row
 * naming the discipline, a pointer to the calculating method, the variant number and a pointer to
 * the field that receives the result. The test body builds a fresh model from the row, calls the
 * method through its pointer and inspects the field. Error rows compare the message with texts
 * from the language file, so that document has to be loaded and attached before they run.
 */
#include "frame/JazykXML.h"
#include "machining/chip_thickness/TloTrisky.h"
#include "platform/XmlDocument.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>

using TloTrisky::TTloustkaTrisky;

namespace {

using M = TTloustkaTrisky;
using Metoda = pripravek::TMetoda<M>;
using Pole = pripravek::TPole<M>;
using THodnoty = pripravek::THodnoty<M>;

// The ten fields that get the filler value before a row's inputs are applied. A quantity added to
// the model belongs here too, otherwise a formula that wrongly reads it would not meet the 7.
const QList<Pole> Vsechna
    = { &M::PrumerFrezy, &M::UhelSpicky, &M::UhelNastaveni, &M::PosuvNaOtacku, &M::PosuvNaZub,
          &M::PrumerDesticky, &M::HloubkaRezu, &M::SirkaRezu, &M::TloustkaMaximalni, &M::TloustkaStredni };

// Every quantity at 7 (a formula that reads a field it should not gives a wrong result), then
// the given inputs.
M Model(const THodnoty &Hodnoty)
{
    // An empty list of inputs leaves all ten fields at 7, which the tests calling Model({}) rely
    // on.
    return pripravek::Model(Vsechna, 7, Hodnoty);
}

// Sine of half the 118 degree drill point angle, with degrees turned into radians; about 0.857, so
// f 0.2 gives h of about 0.171.
const double Sin59 = std::sin(59 * 0.017453292519943295);
// R² = 4 · ap / d − 4 · (ap / d)² = 4/12 − 4/144 = 11/36, hence √11 / 6, about 0.553.
const double R12 = std::sqrt(11.0) / 6; // the round-insert factor of d 12, ap 1

} // namespace

// Lets the pointer and list types travel through QVariant, which addColumn and QFETCH need. The
// macro specialises a Qt template, so it has to stand at global scope, outside the anonymous
// namespace and ahead of the first use in a test table.
Q_DECLARE_METATYPE(Metoda)
Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(THodnoty)

class tst_TloTrisky : public QObject
{
    Q_OBJECT

private:
    // JazykXML is handed a pointer to this document, so it has to live as long as the tests that
    // look up texts.
    platform::XmlDocument FJazyk;

private Q_SLOTS:
    // The reasons of the conditions a formula states are the language file's.
    void initTestCase()
    {
        // A failed load returns here, before the document is attached, and Qt Test then skips the
        // test functions instead of letting them fail one by one on missing texts.
        QVERIFY(FJazyk.load(testsupport::sourceDataDir() + QStringLiteral("/lng/pelvant.xml")));
        JazykXML.setDokument(&FJazyk);
    }
    // Detaches the document before the test object, and FJazyk with it, is destroyed.
    void cleanupTestCase() { JazykXML.setDokument(nullptr); }
    // Qt Test runs init and cleanup around each data row, not just once per test function, so the
    // fixture is started anew for each row.
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Each formula in its written order of operations; the pairs that invert each other give
    // back their inputs.
    void vzorce_data()
    {
        // Values are streamed into a row in the order of these columns, and Qt checks their types
        // against them. That is why the rows spell out quint16(1), Metoda(...) and Pole(...): a
        // plain int or a bare member pointer need not have the column's type.
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("vysledek");
        QTest::addColumn<double>("ocekavano");

        // One consistent set: hm = fz · √(ae / D) · sin κ = 0.2 · √(25 / 100) · 1 = 0.1. The rows
        // sharing it differ only in which quantity is the result, so changing one number means
        // recalculating the others.
        const THodnoty valcova = { { &M::PrumerFrezy, 100 }, { &M::SirkaRezu, 25 }, { &M::PosuvNaZub, 0.2 },
            { &M::UhelNastaveni, 90 }, { &M::TloustkaStredni, 0.1 } };
        // Consistent for the face cutter: φ = arcsin(50 / 80) ≈ 38.68°, and hm = 180 · sin 45° ·
        // 50 · 0.15 / (π · 80 · 38.68) ≈ 0.0982.
        const THodnoty celni = { { &M::PrumerFrezy, 80 }, { &M::SirkaRezu, 50 }, { &M::PosuvNaZub, 0.15 },
            { &M::UhelNastaveni, 45 }, { &M::TloustkaStredni, 0.09819014147932223 } };
        // Feed per revolution and feed per tooth are equal on purpose: turning and milling rows
        // can share the set and expect the same thickness, 0.2 · R12.
        const THodnoty kulata = { { &M::PrumerDesticky, 12 }, { &M::HloubkaRezu, 1 },
            { &M::PosuvNaOtacku, 0.2 }, { &M::PosuvNaZub, 0.2 }, { &M::TloustkaMaximalni, 0.2 * R12 } };

        QTest::newRow("turning h: kappa 90, f 0.2")
            << odSoustruzeni << Metoda(&M::VypocetTloustkaMaximalni) << quint16(1)
            << THodnoty { { &M::UhelNastaveni, 90 }, { &M::PosuvNaOtacku, 0.2 } }
            << Pole(&M::TloustkaMaximalni) << 0.2;
        QTest::newRow("turning h: kappa 45, f 0.3")
            << odSoustruzeni << Metoda(&M::VypocetTloustkaMaximalni) << quint16(1)
            << THodnoty { { &M::UhelNastaveni, 45 }, { &M::PosuvNaOtacku, 0.3 } }
            << Pole(&M::TloustkaMaximalni) << 0.21213203435596426;
        // arcsin(0.2121 / 0.3) is 45 degrees; the trailing 1 in the expected value is the rounding
        // of double arithmetic. Similar tails below have the same origin and should not be tidied
        // to round numbers.
        QTest::newRow("turning kappa back from that h")
            << odSoustruzeni << Metoda(&M::VypocetUhelNastaveni) << quint16(1)
            << THodnoty { { &M::TloustkaMaximalni, 0.21213203435596426 }, { &M::PosuvNaOtacku, 0.3 } }
            << Pole(&M::UhelNastaveni) << 45.00000000000001;
        QTest::newRow("turning f back from that h")
            << odSoustruzeni << Metoda(&M::VypocetPosuvNaOtacku) << quint16(1)
            << THodnoty { { &M::TloustkaMaximalni, 0.21213203435596426 }, { &M::UhelNastaveni, 45 } }
            << Pole(&M::PosuvNaOtacku) << 0.3;
        // With ap / d = 0.5 the factor is √(4 · 0.5 − 4 · 0.25) = 1, its largest value, so the
        // thickness equals the feed.
        QTest::newRow("round insert d 10, ap 5: R 1, h = f")
            << odSoustruzeni << Metoda(&M::VypocetTloustkaMaximalni) << quint16(2)
            << THodnoty { { &M::PrumerDesticky, 10 }, { &M::HloubkaRezu, 5 }, { &M::PosuvNaOtacku, 0.25 } }
            << Pole(&M::TloustkaMaximalni) << 0.25;
        QTest::newRow("round insert d 12, ap 1, turning")
            << odSoustruzeni << Metoda(&M::VypocetTloustkaMaximalni) << quint16(2) << kulata
            << Pole(&M::TloustkaMaximalni) << 0.11055415967851333;
        // The variant number counts within a discipline and a method: the round insert is variant
        // 2 for turning thickness but 4 for milling thickness, and 2 again for the milling feed.
        QTest::newRow("round insert d 12, ap 1, milling")
            << odFrezovani << Metoda(&M::VypocetTloustkaMaximalni) << quint16(4) << kulata
            << Pole(&M::TloustkaMaximalni) << 0.11055415967851333;
        QTest::newRow("round insert: turning f back")
            << odSoustruzeni << Metoda(&M::VypocetPosuvNaOtacku) << quint16(2) << kulata
            << Pole(&M::PosuvNaOtacku) << 0.2;
        QTest::newRow("round insert: milling fz back") << odFrezovani << Metoda(&M::VypocetPosuvNaZub)
                                                       << quint16(2) << kulata << Pole(&M::PosuvNaZub) << 0.2;
        // Two depths give the same thickness, ap = d / 2 · (1 ± √(1 − R²)). Here √(1 − 11/36) =
        // 5/6, so the roots are 1 and 11, and the smaller is expected.
        QTest::newRow("round insert: milling depth back (the shallower root)")
            << odFrezovani << Metoda(&M::VypocetHloubkaRezu) << quint16(2) << kulata << Pole(&M::HloubkaRezu)
            << 0.9999999999999998;
        // h / fz = 1 makes the root zero, so both solutions meet at 12 / 2 = 6. This is the limit
        // that is still accepted; a larger h is an error, tested in chybaVypoctu.
        QTest::newRow("round insert: h equal to fz is the depth d / 2")
            << odFrezovani << Metoda(&M::VypocetHloubkaRezu) << quint16(2)
            << THodnoty { { &M::PrumerDesticky, 12 }, { &M::PosuvNaZub, 0.2 },
                   { &M::TloustkaMaximalni, 0.2 } }
            << Pole(&M::HloubkaRezu) << 6.0;
        QTest::newRow("milling h: kappa 90, fz 0.2")
            << odFrezovani << Metoda(&M::VypocetTloustkaMaximalni) << quint16(3)
            << THodnoty { { &M::UhelNastaveni, 90 }, { &M::PosuvNaZub, 0.2 } } << Pole(&M::TloustkaMaximalni)
            << 0.2;
        // arcsin(0.15 / 0.2) = arcsin(0.75), about 48.59 degrees.
        QTest::newRow("milling kappa from h 0.15, fz 0.2")
            << odFrezovani << Metoda(&M::VypocetUhelNastaveni) << quint16(2)
            << THodnoty { { &M::TloustkaMaximalni, 0.15 }, { &M::PosuvNaZub, 0.2 } }
            << Pole(&M::UhelNastaveni) << 48.59037789072914;
        QTest::newRow("drilling h: sigma 118, f 0.2")
            << odVrtani << Metoda(&M::VypocetTloustkaMaximalni) << quint16(5)
            << THodnoty { { &M::UhelSpicky, 118 }, { &M::PosuvNaOtacku, 0.2 } } << Pole(&M::TloustkaMaximalni)
            << 0.2 * Sin59;
        // The arc sine gives half the point angle, 59 degrees, and the result is its double.
        QTest::newRow("drilling sigma back")
            << odVrtani << Metoda(&M::VypocetUhelSpicky) << quint16(1)
            << THodnoty { { &M::TloustkaMaximalni, 0.2 * Sin59 }, { &M::PosuvNaOtacku, 0.2 } }
            << Pole(&M::UhelSpicky) << 118.00000000000004;
        QTest::newRow("drilling f back")
            << odVrtani << Metoda(&M::VypocetPosuvNaOtacku) << quint16(3)
            << THodnoty { { &M::TloustkaMaximalni, 0.2 * Sin59 }, { &M::UhelSpicky, 118 } }
            << Pole(&M::PosuvNaOtacku) << 0.20000000000000004;
        QTest::newRow("cylindrical cutter hm: D 100, ae 25, fz 0.2, kappa 90")
            << odFrezovani << Metoda(&M::VypocetTloustkaStredni) << quint16(1) << valcova
            << Pole(&M::TloustkaStredni) << 0.1;
        // Solved for D the formula is ae · (fz · sin κ / hm)² = 25 · 2² = 100; solved for ae it is
        // 100 · 0.5² = 25.
        QTest::newRow("cylindrical cutter D back") << odFrezovani << Metoda(&M::VypocetPrumerFrezy)
                                                   << quint16(1) << valcova << Pole(&M::PrumerFrezy) << 100.0;
        QTest::newRow("cylindrical cutter ae back") << odFrezovani << Metoda(&M::VypocetSirkaRezu)
                                                    << quint16(1) << valcova << Pole(&M::SirkaRezu) << 25.0;
        QTest::newRow("cylindrical cutter kappa back")
            << odFrezovani << Metoda(&M::VypocetUhelNastaveni) << quint16(3) << valcova
            << Pole(&M::UhelNastaveni) << 90.0;
        QTest::newRow("cylindrical cutter fz back") << odFrezovani << Metoda(&M::VypocetPosuvNaZub)
                                                    << quint16(3) << valcova << Pole(&M::PosuvNaZub) << 0.2;
        // At full width arcsin(ae / D) is 90 degrees, so hm = 180 · 0.2 / (π · 90) = 0.4 / π.
        QTest::newRow("face cutter with ae = D: phi 90, hm = 0.4 / pi")
            << odFrezovani << Metoda(&M::VypocetTloustkaStredni) << quint16(2)
            << THodnoty { { &M::PrumerFrezy, 100 }, { &M::SirkaRezu, 100 }, { &M::PosuvNaZub, 0.2 },
                   { &M::UhelNastaveni, 90 } }
            << Pole(&M::TloustkaStredni) << 0.4 / 3.141592653589793;
        QTest::newRow("face cutter hm: kappa 45, fz 0.15, D 80, ae 50")
            << odFrezovani << Metoda(&M::VypocetTloustkaStredni) << quint16(2) << celni
            << Pole(&M::TloustkaStredni) << 0.09819014147932223;
        QTest::newRow("face cutter kappa back")
            << odFrezovani << Metoda(&M::VypocetUhelNastaveni) << quint16(4) << celni
            << Pole(&M::UhelNastaveni) << 44.99999999999999;
        QTest::newRow("face cutter fz back") << odFrezovani << Metoda(&M::VypocetPosuvNaZub) << quint16(4)
                                             << celni << Pole(&M::PosuvNaZub) << 0.15;
    }
    void vzorce()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, vysledek);
        QFETCH(double, ocekavano);
        M m = Model(vstupy);
        // The method has to report the variant as handled as well as fill the field; the number is
        // compared only after that.
        QVERIFY((m.*metoda)(disciplina, varianta));
        PRESNE(m.*vysledek, ocekavano);
    }

    // No closed solution: -1, whatever the fields hold.
    void bezVzorce_data()
    {
        // There is no column of inputs, because the result must not depend on them.
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<Pole>("pole");
        QTest::newRow("face cutter diameter")
            << odFrezovani << Metoda(&M::VypocetPrumerFrezy) << quint16(2) << Pole(&M::PrumerFrezy);
        QTest::newRow("face cutter width")
            << odFrezovani << Metoda(&M::VypocetSirkaRezu) << quint16(2) << Pole(&M::SirkaRezu);
        QTest::newRow("turning depth")
            << odSoustruzeni << Metoda(&M::VypocetHloubkaRezu) << quint16(1) << Pole(&M::HloubkaRezu);
        QTest::newRow("turning insert diameter")
            << odSoustruzeni << Metoda(&M::VypocetPrumerDesticky) << quint16(1) << Pole(&M::PrumerDesticky);
        QTest::newRow("milling insert diameter")
            << odFrezovani << Metoda(&M::VypocetPrumerDesticky) << quint16(2) << Pole(&M::PrumerDesticky);
    }
    void bezVzorce()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(Pole, pole);
        // The fields start at 7, so a method that wrote nothing would be told apart from one that
        // wrote -1.
        M m = Model({});
        // A quantity without a closed solution still counts as a handled variant: the call returns
        // true and the -1 carries the message.
        QVERIFY((m.*metoda)(disciplina, varianta));
        PRESNE(m.*pole, -1.0);
    }

    // A variant the table does not list for the discipline writes nothing and shows nothing.
    void neobslouzeneVarianty_data()
    {
        // The shared fixture declares the columns, so the rows have to follow its order:
        // discipline, method, variant, field.
        pripravek::SloupceNeobslouzenych<M>();
        QTest::newRow("turning kappa, variant 2")
            << odSoustruzeni << Metoda(&M::VypocetUhelNastaveni) << quint16(2) << Pole(&M::UhelNastaveni);
        QTest::newRow("milling h, variant 1") << odFrezovani << Metoda(&M::VypocetTloustkaMaximalni)
                                              << quint16(1) << Pole(&M::TloustkaMaximalni);
        QTest::newRow("drilling h, variant 3")
            << odVrtani << Metoda(&M::VypocetTloustkaMaximalni) << quint16(3) << Pole(&M::TloustkaMaximalni);
        QTest::newRow("milling f") << odFrezovani << Metoda(&M::VypocetPosuvNaOtacku) << quint16(1)
                                   << Pole(&M::PosuvNaOtacku);
        QTest::newRow("turning sigma")
            << odSoustruzeni << Metoda(&M::VypocetUhelSpicky) << quint16(1) << Pole(&M::UhelSpicky);
        QTest::newRow("turning hm") << odSoustruzeni << Metoda(&M::VypocetTloustkaStredni) << quint16(1)
                                    << Pole(&M::TloustkaStredni);
        // Variant 1 of the same method is listed and gives -1 in bezVzorce; variant 2 is not
        // listed at all. The two outcomes must stay distinct.
        QTest::newRow("turning depth, variant 2")
            << odSoustruzeni << Metoda(&M::VypocetHloubkaRezu) << quint16(2) << Pole(&M::HloubkaRezu);
        // One past the highest variant of this method used in vzorce, which is 4.
        QTest::newRow("milling fz, variant 5")
            << odFrezovani << Metoda(&M::VypocetPosuvNaZub) << quint16(5) << Pole(&M::PosuvNaZub);
    }
    void neobslouzeneVarianty() { pripravek::Neobslouzena(Model({})); }

    // Inputs no chip has end in the model's box with the reason of the broken condition; the
    // field keeps its value. A round insert of 10 cut 12 deep (R² = 4,8 − 5,76 < 0) or 10 deep
    // (R = 0: no thickness to divide by); h 0,3 above f 0,2 (the arc sine of 1,5); ae 60 wider
    // than D 50; hm 0,2 above fz · √(25 / 100) = 0,1 at any setting angle; D from hm 0,2 above
    // fz · sin 90° = 0,1 (D = 25 · 0,25 below ae 25).
    void chybaVypoctu_data()
    {
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("pole");
        // Holds the key of a text in the language file, not the text itself, so rewording a
        // message does not touch the table.
        QTest::addColumn<QString>("duvod");
        QTest::newRow("round insert with ap above d")
            << odSoustruzeni << Metoda(&M::VypocetTloustkaMaximalni) << quint16(2)
            << THodnoty { { &M::PrumerDesticky, 10 }, { &M::HloubkaRezu, 12 }, { &M::PosuvNaOtacku, 0.2 } }
            << Pole(&M::TloustkaMaximalni) << "rsHLOUBKANADDESTICKOU";
        QTest::newRow("round-insert feed with ap equal to d")
            << odSoustruzeni << Metoda(&M::VypocetPosuvNaOtacku) << quint16(2)
            << THodnoty { { &M::PrumerDesticky, 10 }, { &M::HloubkaRezu, 10 },
                   { &M::TloustkaMaximalni, 0.1 } }
            << Pole(&M::PosuvNaOtacku) << "rsHLOUBKAKDESTICCE";
        QTest::newRow("turning kappa from h above f")
            << odSoustruzeni << Metoda(&M::VypocetUhelNastaveni) << quint16(1)
            << THodnoty { { &M::TloustkaMaximalni, 0.3 }, { &M::PosuvNaOtacku, 0.2 } }
            << Pole(&M::UhelNastaveni) << "rsTLOUSTKANADPOSUVEM";
        QTest::newRow("drill point from h above f")
            << odVrtani << Metoda(&M::VypocetUhelSpicky) << quint16(1)
            << THodnoty { { &M::TloustkaMaximalni, 0.3 }, { &M::PosuvNaOtacku, 0.2 } } << Pole(&M::UhelSpicky)
            << "rsTLOUSTKANADPOSUVEM";
        QTest::newRow("face cutter with ae above D")
            << odFrezovani << Metoda(&M::VypocetTloustkaStredni) << quint16(2)
            << THodnoty { { &M::PrumerFrezy, 50 }, { &M::SirkaRezu, 60 } } << Pole(&M::TloustkaStredni)
            << "rsSIRKANADPRUMEREM";
        // √(60 / 50) is an ordinary number, about 1.095, so the arithmetic alone would not stop
        // here; the width has to be compared with the diameter.
        QTest::newRow("cylindrical cutter with ae above D")
            << odFrezovani << Metoda(&M::VypocetTloustkaStredni) << quint16(1)
            << THodnoty { { &M::PrumerFrezy, 50 }, { &M::SirkaRezu, 60 } } << Pole(&M::TloustkaStredni)
            << "rsSIRKANADPRUMEREM";
        // The sine would have to be 0.2 / 0.1 = 2, which no angle has.
        QTest::newRow("cylindrical kappa from hm above fz W")
            << odFrezovani << Metoda(&M::VypocetUhelNastaveni) << quint16(3)
            << THodnoty { { &M::PrumerFrezy, 100 }, { &M::SirkaRezu, 25 }, { &M::PosuvNaZub, 0.2 },
                   { &M::TloustkaStredni, 0.2 } }
            << Pole(&M::UhelNastaveni) << "rsSTREDNINADPOSUVEM";
        QTest::newRow("cylindrical D from hm above fz")
            << odFrezovani << Metoda(&M::VypocetPrumerFrezy) << quint16(1)
            << THodnoty { { &M::UhelNastaveni, 90 }, { &M::SirkaRezu, 25 }, { &M::PosuvNaZub, 0.1 },
                   { &M::TloustkaStredni, 0.2 } }
            << Pole(&M::PrumerFrezy) << "rsSTREDNINADPOSUVEM";
        // h / fz = 1.25 would put 1 − 1.5625, a negative number, under the root.
        QTest::newRow("round-insert depth from h above fz")
            << odFrezovani << Metoda(&M::VypocetHloubkaRezu) << quint16(2)
            << THodnoty { { &M::PrumerDesticky, 12 }, { &M::PosuvNaZub, 0.2 },
                   { &M::TloustkaMaximalni, 0.25 } }
            << Pole(&M::HloubkaRezu) << "rsTLOUSTKANADPOSUVEM";
        // Any positive width exceeds a zero diameter, so the expected reason is the width
        // condition and not a division by zero.
        QTest::newRow("zero cutter diameter")
            << odFrezovani << Metoda(&M::VypocetTloustkaStredni) << quint16(1)
            << THodnoty { { &M::PrumerFrezy, 0 }, { &M::SirkaRezu, 25 } } << Pole(&M::TloustkaStredni)
            << "rsSIRKANADPRUMEREM";
    }
    void chybaVypoctu()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, pole);
        QFETCH(QString, duvod);
        M m = Model(vstupy);
        // The expected message is the general exception text, a carriage return, the CHYBA label,
        // the reason and a full stop. The pointer from qPrintable is valid only until the end of
        // the full expression, so it is used directly in the call and not stored.
        QCOMPARE(pripravek::Chyba(m, metoda, disciplina, varianta, pole).text,
            pripravek::Obecne("rsVYJIMKA") + QStringLiteral("\rCHYBA: ")
                + pripravek::Obecne(qPrintable(duvod)) + QLatin1Char('.'));
    }

    // An angle above 180 degrees gives a negative sine: the negative thickness is returned.
    void uhelNad180()
    {
        // sin 200° ≈ −0.342, so h ≈ −0.068. Unlike the rows of chybaVypoctu, this input is
        // accepted: the call returns true and the sign is left for the caller to see.
        M m = Model({ { &M::UhelNastaveni, 200 }, { &M::PosuvNaOtacku, 0.2 } });
        QVERIFY(m.VypocetTloustkaMaximalni(odSoustruzeni, 1));
        QVERIFY(m.TloustkaMaximalni < 0);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class, under this file's own name.
PELVANT_TEST(tst_TloTrisky)
#include "tst_TloTrisky.moc"

/*
 * Checks the arithmetic of the chip cross-section model directly on a model object, with no sheet
 * involved. Data tables choose a discipline, a calculation method as a member pointer, a variant
 * number and input fields; the test function builds a fresh model from them, calls the method and
 * reads one field back. Four outcomes are kept apart: a computed number, -1 where there is no
 * formula, nothing written for an unlisted pair, and a message box for inputs that no cut has. The
 * reasons shown in the boxes come from the language document, so it has to be loaded before the
 * first row runs.
 */
#include "frame/JazykXML.h"
#include "machining/chip_cross_section/PruTrisky.h"
#include "platform/XmlDocument.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using PruTrisky::TPrurezTrisky;

namespace {

using M = TPrurezTrisky;
using Metoda = pripravek::TMetoda<M>;
using Pole = pripravek::TPole<M>;
using THodnoty = pripravek::THodnoty<M>;

// A model with every quantity at 7 (so a formula that reads a field it should not gives a
// wrong result), then the given inputs.
M Model(const THodnoty &Hodnoty, quint8 Zubu)
{
    // The 7s go in first and the given inputs overwrite them. Turning with ap 2 and f 0.25 must
    // give 2 · 0.25 = 0.5; a formula that took the untouched diameter instead of ap would give 7 ·
    // 0.25 = 1.75 and fail.
    M m = pripravek::Model<M>({ &M::PrumerNastroje, &M::PredvrtanyPrumer, &M::HloubkaRezu, &M::SirkaRezu,
                                  &M::PosuvNaOtacku, &M::PosuvNaZub, &M::PrurezTrisky },
        7, Hodnoty);
    // The cutting edges are an index, not one of the quantities preset to 7, so they are set on
    // their own: 0 stands for one edge (k 4) and 1 for two edges (k 2).
    m.PocetZubuIdx = Zubu;
    return m;
}

} // namespace

// QTest keeps the cells of a data row by meta-type, so the types used in addColumn and QFETCH are
// declared to Qt. The macro specialises a Qt template and therefore has to stand at global scope,
// after the unnamed namespace that holds the aliases.
Q_DECLARE_METATYPE(Metoda)
Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(THodnoty)

class tst_PruTrisky : public QObject
{
    Q_OBJECT

private:
    // JazykXML gets only a pointer to this document, so the document must outlive its use. That is
    // why it is a member of the test class and why the pointer is reset to null in
    // cleanupTestCase, before the member is destroyed.
    platform::XmlDocument FJazyk;

private Q_SLOTS:
    // The reasons of the conditions a formula states are the language file's.
    void initTestCase()
    {
        // Loading comes before setDokument, and QVERIFY leaves the function on failure, so a
        // document that did not load is never handed over.
        QVERIFY(FJazyk.load(testsupport::sourceDataDir() + QStringLiteral("/lng/pelvant.xml")));
        JazykXML.setDokument(&FJazyk);
    }
    void cleanupTestCase() { JazykXML.setDokument(nullptr); }
    void init() { pripravek::ZacitModel(); }
    // QTest runs this after each data row, not once per test function, so the check on message
    // boxes is tied to the row that has just run.
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Each formula in its written order of operations; a simplified one would miss the last
    // digits of the milling width and of the pre-drilled results.
    void vzorce_data()
    {
        // Cells are streamed in the order of these columns, and QTest insists that each cell has
        // exactly the type of its column. Hence the explicit Metoda(...), Pole(...), quint16(...)
        // and quint8(...) in the rows: a plain 1 would be an int and would not match.
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<quint8>("zubu");
        QTest::addColumn<Pole>("vysledek");
        QTest::addColumn<double>("ocekavano");

        // With these inputs x = ap / D = 10 / 50 = 0.2, s = √(0.2 − 0.04) = 0.4 and A = 2 · s · fz
        // · b = 2 · 0.4 · 0.1 · 20 = 1.6. The rows that calculate back append A 1.6 to a copy of
        // the list, so the shared list stays as it is.
        const THodnoty frezovani = { { &M::PrumerNastroje, 50 }, { &M::HloubkaRezu, 10 },
            { &M::SirkaRezu, 20 }, { &M::PosuvNaZub, 0.1 } };
        const THodnoty predvrtany = { { &M::PrumerNastroje, 10 }, { &M::PredvrtanyPrumer, 4 },
            { &M::PosuvNaOtacku, 0.2 }, { &M::PrurezTrisky, 0.6000000000000001 } };

        // The variant number counts the formulas of one method across the disciplines. For the
        // cross-section, 1 is turning, 2 milling, 3 drilling into solid and 4 drilling a
        // pre-drilled hole; for the feed per revolution, 1 is turning, and 2 and 3 are the two
        // kinds of drilling.
        QTest::newRow("turning: A from ap 2 and f 0.25")
            << odSoustruzeni << Metoda(&M::VypocetPrurezTrisky) << quint16(1)
            << THodnoty { { &M::HloubkaRezu, 2 }, { &M::PosuvNaOtacku, 0.25 } } << quint8(0)
            << Pole(&M::PrurezTrisky) << 0.5;
        QTest::newRow("turning: ap from A 0.5 and f 0.25")
            << odSoustruzeni << Metoda(&M::VypocetHloubkaRezu) << quint16(1)
            << THodnoty { { &M::PrurezTrisky, 0.5 }, { &M::PosuvNaOtacku, 0.25 } } << quint8(0)
            << Pole(&M::HloubkaRezu) << 2.0;
        QTest::newRow("turning: f from A 0.5 and ap 2")
            << odSoustruzeni << Metoda(&M::VypocetPosuvNaOtacku) << quint16(1)
            << THodnoty { { &M::PrurezTrisky, 0.5 }, { &M::HloubkaRezu, 2 } } << quint8(0)
            << Pole(&M::PosuvNaOtacku) << 0.25;
        QTest::newRow("milling: A from D 50, ap 10, b 20, fz 0.1 (s = 0.4)")
            << odFrezovani << Metoda(&M::VypocetPrurezTrisky) << quint16(2) << frezovani << quint8(0)
            << Pole(&M::PrurezTrisky) << 1.6;
        QTest::newRow("milling: b back from A 1.6")
            << odFrezovani << Metoda(&M::VypocetSirkaRezu) << quint16(1)
            << (THodnoty(frezovani) << std::pair(Pole(&M::PrurezTrisky), 1.6)) << quint8(0)
            << Pole(&M::SirkaRezu) << 19.999999999999996;
        QTest::newRow("milling: fz back from A 1.6")
            << odFrezovani << Metoda(&M::VypocetPosuvNaZub) << quint16(1)
            << (THodnoty(frezovani) << std::pair(Pole(&M::PrurezTrisky), 1.6)) << quint8(0)
            << Pole(&M::PosuvNaZub) << 0.1;
        // Into solid, A = D · f / k: one edge gives 10 · 0.2 / 4 = 0.5 and two edges give 10 · 0.2
        // / 2 = 1. The rows for D and f with two edges turn the same relation round, for example D
        // = 1 · 2 / 0.2 = 10.
        QTest::newRow("drilling into solid, one edge (k 4): A from D 10, f 0.2")
            << odVrtani << Metoda(&M::VypocetPrurezTrisky) << quint16(3)
            << THodnoty { { &M::PrumerNastroje, 10 }, { &M::PosuvNaOtacku, 0.2 } } << quint8(0)
            << Pole(&M::PrurezTrisky) << 0.5;
        QTest::newRow("drilling into solid, two edges (k 2): A from D 10, f 0.2")
            << odVrtani << Metoda(&M::VypocetPrurezTrisky) << quint16(3)
            << THodnoty { { &M::PrumerNastroje, 10 }, { &M::PosuvNaOtacku, 0.2 } } << quint8(1)
            << Pole(&M::PrurezTrisky) << 1.0;
        QTest::newRow("drilling into solid, two edges: D from A 1, f 0.2")
            << odVrtani << Metoda(&M::VypocetPrumerNastroje) << quint16(2)
            << THodnoty { { &M::PrurezTrisky, 1 }, { &M::PosuvNaOtacku, 0.2 } } << quint8(1)
            << Pole(&M::PrumerNastroje) << 10.0;
        QTest::newRow("drilling into solid, two edges: f from A 1, D 10")
            << odVrtani << Metoda(&M::VypocetPosuvNaOtacku) << quint16(2)
            << THodnoty { { &M::PrurezTrisky, 1 }, { &M::PrumerNastroje, 10 } } << quint8(1)
            << Pole(&M::PosuvNaOtacku) << 0.2;
        // A pre-drilled hole leaves only the ring, so D − d replaces D: (10 − 4) · 0.2 / 2 = 0.6.
        // The stray last digit belongs to the double arithmetic and is fed on into the next row,
        // where d = 10 − A · 2 / f ends just under 4.
        QTest::newRow("pre-drilled, two edges: A from D 10, d 4, f 0.2")
            << odVrtani << Metoda(&M::VypocetPrurezTrisky) << quint16(4) << predvrtany << quint8(1)
            << Pole(&M::PrurezTrisky) << 0.6000000000000001;
        QTest::newRow("pre-drilled, two edges: d back from that A")
            << odVrtani << Metoda(&M::VypocetPredvrtanyPrumer) << quint16(1) << predvrtany << quint8(1)
            << Pole(&M::PredvrtanyPrumer) << 3.999999999999999;
        // One edge means k 4 here as well: D = 4 + 0.6 · 4 / 0.2 = 16, and in the next row f = 0.3
        // · 4 / (10 − 4) = 0.2, both up to the last digit.
        QTest::newRow("pre-drilled, one edge: D from d 4, A 0.6, f 0.2")
            << odVrtani << Metoda(&M::VypocetPrumerNastroje) << quint16(3)
            << THodnoty { { &M::PredvrtanyPrumer, 4 }, { &M::PrurezTrisky, 0.6 }, { &M::PosuvNaOtacku, 0.2 } }
            << quint8(0) << Pole(&M::PrumerNastroje) << 15.999999999999998;
        QTest::newRow("pre-drilled, one edge: f from D 10, d 4, A 0.3")
            << odVrtani << Metoda(&M::VypocetPosuvNaOtacku) << quint16(3)
            << THodnoty { { &M::PrumerNastroje, 10 }, { &M::PredvrtanyPrumer, 4 }, { &M::PrurezTrisky, 0.3 } }
            << quint8(0) << Pole(&M::PosuvNaOtacku) << 0.19999999999999998;
    }
    void vzorce()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(quint8, zubu);
        QFETCH(Pole, vysledek);
        QFETCH(double, ocekavano);
        M m = Model(vstupy, zubu);
        // The method returns true when it handles the pair of discipline and variant. The number
        // itself is left in the model's field, so it has to be read from there afterwards.
        QVERIFY((m.*metoda)(disciplina, varianta));
        PRESNE(m.*vysledek, ocekavano);
    }

    // Quantities without a formula store -1: the milling diameter and depth always, every
    // drilling formula for an edge index other than 0 and 1.
    void bezVzorce_data()
    {
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<quint8>("zubu");
        QTest::addColumn<Pole>("pole");
        QTest::newRow("milling cutter diameter") << odFrezovani << Metoda(&M::VypocetPrumerNastroje)
                                                 << quint16(1) << quint8(0) << Pole(&M::PrumerNastroje);
        QTest::newRow("milling depth") << odFrezovani << Metoda(&M::VypocetHloubkaRezu) << quint16(2)
                                       << quint8(1) << Pole(&M::HloubkaRezu);
        // The drilling formulas are listed once and combined with the edge indexes below. The
        // members already have the column types, so the rows built from them need no casts.
        const struct
        {
            Metoda metoda;
            quint16 varianta;
            Pole pole;
            const char *nazev;
        } vrtani[] = {
            { &M::VypocetPrumerNastroje, 2, &M::PrumerNastroje, "D solid" },
            { &M::VypocetPrumerNastroje, 3, &M::PrumerNastroje, "D pre-drilled" },
            { &M::VypocetPredvrtanyPrumer, 1, &M::PredvrtanyPrumer, "d" },
            { &M::VypocetPosuvNaOtacku, 2, &M::PosuvNaOtacku, "f solid" },
            { &M::VypocetPosuvNaOtacku, 3, &M::PosuvNaOtacku, "f pre-drilled" },
            { &M::VypocetPrurezTrisky, 3, &M::PrurezTrisky, "A solid" },
            { &M::VypocetPrurezTrisky, 4, &M::PrurezTrisky, "A pre-drilled" },
        };
        for (const auto &v : vrtani) {
            // 2 is the first index past the two valid ones and 255 the largest a quint8 holds,
            // which is also what -1 turns into when it is stored in one. Seven formulas with two
            // indexes make fourteen rows.
            for (quint8 zubu : { quint8(2), quint8(255) })
                QTest::addRow("drilling %s, edge index %d", v.nazev, zubu)
                    << odVrtani << v.metoda << v.varianta << zubu << v.pole;
        }
    }
    void bezVzorce()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(quint8, zubu);
        QFETCH(Pole, pole);
        // With no inputs given, all quantities are 7, so D equals d. With a valid edge index the
        // pre-drilled feed would end in an error box on that; the -1 expected here means that the
        // edge index is decided first.
        M m = Model({}, zubu);
        // Having no formula still counts as handled: the method returns true and stores -1, unlike
        // the unlisted pairs of the next test.
        QVERIFY((m.*metoda)(disciplina, varianta));
        PRESNE(m.*pole, -1.0);
    }

    // A pair the table does not list writes nothing and shows nothing.
    void neobslouzeneVarianty_data()
    {
        pripravek::SloupceNeobslouzenych<M>();
        // Each row takes a variant number that the same method does know, but for another
        // discipline: variant 1 of the cross-section belongs to turning, variant 2 to milling. A
        // method that looked at the number alone would calculate here.
        QTest::newRow("turning width")
            << odSoustruzeni << Metoda(&M::VypocetSirkaRezu) << quint16(1) << Pole(&M::SirkaRezu);
        QTest::newRow("drilling A, variant 1")
            << odVrtani << Metoda(&M::VypocetPrurezTrisky) << quint16(1) << Pole(&M::PrurezTrisky);
        QTest::newRow("turning A, variant 2")
            << odSoustruzeni << Metoda(&M::VypocetPrurezTrisky) << quint16(2) << Pole(&M::PrurezTrisky);
        QTest::newRow("turning diameter")
            << odSoustruzeni << Metoda(&M::VypocetPrumerNastroje) << quint16(2) << Pole(&M::PrumerNastroje);
        QTest::newRow("milling pre-drilled diameter")
            << odFrezovani << Metoda(&M::VypocetPredvrtanyPrumer) << quint16(1) << Pole(&M::PredvrtanyPrumer);
        QTest::newRow("milling feed per revolution")
            << odFrezovani << Metoda(&M::VypocetPosuvNaOtacku) << quint16(1) << Pole(&M::PosuvNaOtacku);
        QTest::newRow("drilling feed per tooth")
            << odVrtani << Metoda(&M::VypocetPosuvNaZub) << quint16(1) << Pole(&M::PosuvNaZub);
        QTest::newRow("drilling depth")
            << odVrtani << Metoda(&M::VypocetHloubkaRezu) << quint16(1) << Pole(&M::HloubkaRezu);
    }
    void neobslouzeneVarianty() { pripravek::Neobslouzena(Model({}, 1)); }

    // Inputs no cut has end in the model's box with the reason of the broken condition; the
    // field keeps its value. A depth of 60 in a cutter of 50 (x = 1,2: x − x² = −0,24 under the
    // root), a depth equal to the diameter (s = 0: no section to divide by), a pre-drilled hole of
    // 10 in a drill of 4 or of 10.
    void chybaVypoctu_data()
    {
        // The method comes before the discipline in this table, the other way round from
        // vzorce_data, so rows cannot be copied between the two without swapping the first cells.
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("pole");
        QTest::addColumn<QString>("duvod");
        QTest::newRow("milling A with ap 60 above D 50")
            << Metoda(&M::VypocetPrurezTrisky) << odFrezovani << quint16(2)
            << THodnoty { { &M::PrumerNastroje, 50 }, { &M::HloubkaRezu, 60 } } << Pole(&M::PrurezTrisky)
            << "rsHLOUBKANADPRUMEREM";
        // The width and the feed per tooth divide by s, so a depth equal to the diameter is
        // refused as well as a greater one, with the same reason. The cross-section only
        // multiplies by s and has a reason of its own for a depth above the diameter.
        QTest::newRow("milling width with ap equal to D: s = 0")
            << Metoda(&M::VypocetSirkaRezu) << odFrezovani << quint16(1)
            << THodnoty { { &M::PrumerNastroje, 50 }, { &M::HloubkaRezu, 50 } } << Pole(&M::SirkaRezu)
            << "rsHLOUBKAKPRUMERU";
        QTest::newRow("milling fz with ap 60 above D 50")
            << Metoda(&M::VypocetPosuvNaZub) << odFrezovani << quint16(1)
            << THodnoty { { &M::PrumerNastroje, 50 }, { &M::HloubkaRezu, 60 } } << Pole(&M::PosuvNaZub)
            << "rsHLOUBKAKPRUMERU";
        // The arithmetic alone would not stop here: (4 − 10) · 0.2 / 2 = −0.6 is an ordinary
        // number, so the condition has to be tested explicitly.
        QTest::newRow("pre-drilled A with d 10 above D 4")
            << Metoda(&M::VypocetPrurezTrisky) << odVrtani << quint16(4)
            << THodnoty { { &M::PrumerNastroje, 4 }, { &M::PredvrtanyPrumer, 10 },
                   { &M::PosuvNaOtacku, 0.2 } }
            << Pole(&M::PrurezTrisky) << "rsPREDVRTANYNADVRTAKEM";
        // A keeps its preset 7, and the feed would be 7 · 2 / (10 − 10), a division by zero.
        QTest::newRow("pre-drilled feed with D equal to d")
            << Metoda(&M::VypocetPosuvNaOtacku) << odVrtani << quint16(3)
            << THodnoty { { &M::PrumerNastroje, 10 }, { &M::PredvrtanyPrumer, 10 } }
            << Pole(&M::PosuvNaOtacku) << "rsPREDVRTANYKVRTAKU";
    }
    void chybaVypoctu()
    {
        QFETCH(Metoda, metoda);
        QFETCH(TDisciplina, disciplina);
        QFETCH(quint16, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, pole);
        QFETCH(QString, duvod);
        M m = Model(vstupy, 1);
        const platform::MessageBoxRequest box = pripravek::Chyba(m, metoda, disciplina, varianta, pole);
        // The expected text is assembled from the same language entries the program uses, so
        // rewording the language file does not break the test. Only the frame is fixed here: the
        // carriage return, the word before the reason and the closing full stop.
        QCOMPARE(box.text,
            pripravek::Obecne("rsVYJIMKA") + QStringLiteral("\rCHYBA: ")
                + pripravek::Obecne(qPrintable(duvod)) + QLatin1Char('.'));
    }
};

// The generated .moc has to be included after the class, because a class with Q_OBJECT that is
// declared in a .cpp gets its meta-object code compiled in through that include.
PELVANT_TEST(tst_PruTrisky)
#include "tst_PruTrisky.moc"

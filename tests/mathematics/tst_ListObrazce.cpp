#include "frame/ChranenyVypocet.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "mathematics/ListObrazce.h"
#include "mathematics/VzorecObrazce.h"
#include "platform/Exception.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/mathematics/PripravekObrazce.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

// A formula of a row of the guard's test.
using TVzorecTestu = std::function<double(double)>;
Q_DECLARE_METATYPE(TVzorecTestu)

namespace {

// A figure of three quantities to press: X from the angle Y by variant 1, and from Z by the line
// tried last (variant 9). The model computes what it is told and refuses on demand.
enum class TVelicina : quint8 { X, Y, Z };

struct TModel
{
    double X = 0, Y = 0, Z = 0;
    // What variant 1 gives (0: a result to try the last line after) and whether each refuses.
    double Vysledek1 = 0;
    bool Odmitnout1 = false, Odmitnout9 = false;
    QList<quint16> Volane;

    bool VypocetX(quint16 Cislo)
    {
        Volane.append(Cislo);
        const bool odmitnout = Cislo == 1 ? Odmitnout1 : Odmitnout9;
        return modely::VypocitatIEEE(X, [&]() -> double {
            if (odmitnout)
                throw platform::ConversionError(QStringLiteral("x"));
            return Cislo == 1 ? Vysledek1 : 5;
        });
    }
    bool VypocetY(quint16) { return false; }
    bool VypocetZ(quint16) { return false; }
};

struct TStranka
{
    bool SpravnyVysledek = false;
    QList<quint16> Oznaceno;
    void ObarveniX(quint16 Cislo) { Oznaceno.append(Cislo); }
    void ObarveniJine(quint16) { }
    void Vypocty() const { }
};

using TZaklad = TListObrazce<TVelicina, TModel, TStranka>;

const obrazec::TPopisObrazce<TVelicina, TModel, TStranka> &Popis()
{
    using V = TVelicina;
    static const obrazec::TPopisObrazce<V, TModel, TStranka> popis {
        .Akce = "aZkouska",
        .Kod = "Z01",
        .Kontext = 0,
        .Zkratka = "Zk",
        .Hlaseni = "lblHlaseniZkouska",
        .Obrazek = "imgZkousky",
        .Obrazky = {},
        .Ikona = "imgZkouska",
        .IkonaSoubor = "",
        .Radky = {
            { V::X, { "bbZkX", "X", "jvceZkX", "sbZkX", "mm" } },
            { V::Y, { "bbZkY", "Y", "jvceZkY", "sbZkY", "mm" } },
            { V::Z, { "bbZkZ", "Z", "jvceZkZ", "sbZkZ", "mm" } },
        },
        .Vazby = {
            { V::X, &TModel::X, obrazec::Metoda(&TModel::VypocetX), &TStranka::ObarveniX, &TStranka::Vypocty },
            { V::Y, &TModel::Y, obrazec::Metoda(&TModel::VypocetY), &TStranka::ObarveniJine, &TStranka::Vypocty },
            { V::Z, &TModel::Z, obrazec::Metoda(&TModel::VypocetZ), &TStranka::ObarveniJine, &TStranka::Vypocty },
        },
        .Poradi = { { V::X, obrazec::KazdyTyp, 1, { V::Y } } },
        .Posledni = { { V::X, obrazec::KazdyTyp, 9, { V::Z } } },
        .Neexistuje = { "rsNENIKRUH" },
        // Y is not 90°; X with Y is below 1000.
        .Existence = {
            { obrazec::KazdyTyp, { V::Y }, [](const TModel &m) { return m.Y != 90; }, "rsPODMTRISTRANY" },
            { obrazec::KazdyTyp, { V::X, V::Y }, [](const TModel &m) { return m.X < 1000; }, "rsPODMOBLOUKOBVOD" },
        },
        .Uhly = { { V::Y, 180 } },
    };
    return popis;
}

class TListZkouska : public TZaklad
{
public:
    TListZkouska(TModel &Model, TStranka &Stranka)
        : TZaklad("tsZkouska", "Zkouška", Popis(), Model, Stranka)
    { }
    using TZaklad::Vypocitat;
    platform::NumericEdit *Cislo(TVelicina Velicina) const { return RadekVeliciny(Velicina).Cislo(); }
};

// A figure to check relations within the rounding of the fields: X from Y and Z by variant 1
// (Y + Z, or the arc sine of Z / Y in degrees), and from Y, Z and W by variant 2 alike. Which
// relation holds depends on Vztah, so that each row meets one of them.
enum class TVelicinaS : quint8 { X, Y, Z, W };
enum class TVztah : quint8 { Vstupy, SVysledkem, Nerovnost, CelyPocet };

struct TModelS
{
    double X = 0, Y = 0, Z = 0, W = 0;
    TVztah Vztah = TVztah::Vstupy;
    bool Arcsin = false;

    bool VypocetX(quint16)
    {
        return obrazec::Vypocitat(
            X, [this] { return Arcsin ? std::asin(Z / Y) * 180 / std::numbers::pi : Y + Z; });
    }
    bool VypocetJine(quint16) { return false; }
};

using TZakladS = TListObrazce<TVelicinaS, TModelS, TStranka>;

const obrazec::TPopisObrazce<TVelicinaS, TModelS, TStranka> &PopisS()
{
    using V = TVelicinaS;
    using M = TModelS;
    static const obrazec::TPopisObrazce<V, M, TStranka> popis {
        .Akce = "aZkouskaS",
        .Kod = "Z02",
        .Kontext = 0,
        .Zkratka = "ZkS",
        .Hlaseni = "lblHlaseniZkouskaS",
        .Obrazek = "imgZkouskyS",
        .Obrazky = {},
        .Ikona = "imgZkouskaS",
        .IkonaSoubor = "",
        .Radky = {
            { V::X, { "bbZkSX", "X", "jvceZkSX", "sbZkSX", "mm" } },
            { V::Y, { "bbZkSY", "Y", "jvceZkSY", "sbZkSY", "mm" } },
            { V::Z, { "bbZkSZ", "Z", "jvceZkSZ", "sbZkSZ", "mm" } },
            { V::W, { "bbZkSW", "W", "jvceZkSW", "sbZkSW", "mm" } },
        },
        .Vazby = {
            { V::X, &M::X, obrazec::Metoda(&M::VypocetX), &TStranka::ObarveniX, &TStranka::Vypocty },
            { V::Y, &M::Y, obrazec::Metoda(&M::VypocetJine), &TStranka::ObarveniJine, &TStranka::Vypocty },
            { V::Z, &M::Z, obrazec::Metoda(&M::VypocetJine), &TStranka::ObarveniJine, &TStranka::Vypocty },
            { V::W, &M::W, obrazec::Metoda(&M::VypocetJine), &TStranka::ObarveniJine, &TStranka::Vypocty },
        },
        .Poradi = {
            { V::X, obrazec::KazdyTyp, 2, { V::Y, V::Z, V::W } },
            { V::X, obrazec::KazdyTyp, 1, { V::Y, V::Z } },
        },
        .Neexistuje = { "rsNENIKRUH" },
        // Z equals Y, but not with W; X is twice Y; Z is at most Y; 2000·Z / Y + 0.4 is a whole
        // count of three at least.
        .Shoda = {
            { obrazec::KazdyTyp, { V::Y, V::Z },
                [](const M &m) { return m.Vztah == TVztah::Vstupy ? m.Z - m.Y : 0; }, nullptr, V::W },
            { obrazec::KazdyTyp, { V::X, V::Y },
                [](const M &m) { return m.Vztah == TVztah::SVysledkem ? m.X - 2 * m.Y : 0; },
                "rsPODMCELYPOCETSTRAN" },
            { obrazec::KazdyTyp, { V::Y, V::Z },
                [](const M &m) { return m.Vztah == TVztah::Nerovnost ? obrazec::Presah(m.Z, m.Y) : 0; },
                "rsPODMVYSKASTRANA" },
            { obrazec::KazdyTyp, { V::Y, V::Z },
                [](const M &m) { return m.Vztah == TVztah::CelyPocet ? 2000 * m.Z / m.Y + 0.4 : 3; },
                "rsPODMCELYPOCETSTRAN", std::nullopt, true },
        },
    };
    return popis;
}

class TListZkouskaS : public TZakladS
{
public:
    TListZkouskaS(TModelS &Model, TStranka &Stranka)
        : TZakladS("tsZkouskaS", "Zkouška", PopisS(), Model, Stranka)
    { }
    using TZakladS::Vypocitat;
    platform::NumericEdit *Cislo(TVelicinaS Velicina) const { return RadekVeliciny(Velicina).Cislo(); }
};

} // namespace

// What the figure toolkit does apart from a figure: the shapes a table line serves, a press from
// its priority lists to the result, and the angle rows of the report.
class tst_ListObrazce : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // A press: the first matching line, the line tried last while the field still reads 0, and a
    // model that refuses ending the press with the field empty, unmarked and no valid result.
    // A result is written only when the values form the figure: else the field stays empty and
    // unmarked, no box opens, and unless the last line gives a result, the message line says why,
    // in this order: an input angle at its bound, a condition of the inputs, a result that is no
    // number, a condition with the result, a result not above zero. A result beyond its field's
    // range (X takes up to 500) is not written either. The press returns the variant whose result
    // is shown.
    void stisk_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("vysledek1");
        QTest::addColumn<bool>("odmitnout1");
        QTest::addColumn<bool>("odmitnout9");
        QTest::addColumn<bool>("barvy");
        QTest::addColumn<QList<quint16>>("volane");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zprava");
        using L = QList<quint16>;
        const QString kruh = pripravek::Obecne("rsNENIKRUH") + QLatin1Char(' ');
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("first line") << 2.0 << 1.0 << 4.0 << false << false << true << L { 1 } << quint16(1)
                                    << QStringLiteral("4") << QString();
        QTest::newRow("first line refused: no last line")
            << 2.0 << 1.0 << 4.0 << true << false << true << L { 1 } << quint16(0) << QString() << QString();
        QTest::newRow("first line gives 0: the last line")
            << 2.0 << 1.0 << 0.0 << false << false << true << L { 1, 9 } << quint16(9) << QStringLiteral("5")
            << QString();
        QTest::newRow("nothing filled: the last line")
            << 0.0 << 1.0 << 4.0 << false << false << true << L { 9 } << quint16(9) << QStringLiteral("5")
            << QString();
        QTest::newRow("last line refused")
            << 0.0 << 1.0 << 4.0 << false << true << true << L { 9 } << quint16(0) << QString() << QString();
        QTest::newRow("no figure: the last line, no message")
            << 2.0 << 1.0 << -3.0 << false << false << true << L { 1, 9 } << quint16(9) << QStringLiteral("5")
            << QString();
        QTest::newRow("input angle at its bound")
            << 180.0 << 0.0 << 4.0 << false << false << true << L { 1 } << quint16(0) << QString()
            << kruh + pripravek::Obecne("rsOBRAZECUHEL").arg(QStringLiteral("Y"), QStringLiteral("180"));
        QTest::newRow("condition of the input broken")
            << 90.0 << 0.0 << 4.0 << false << false << true << L { 1 } << quint16(0) << QString()
            << kruh + pripravek::Obecne("rsPODMTRISTRANY");
        QTest::newRow("NaN, and the condition it breaks not tried")
            << 2.0 << 0.0 << nan << false << false << true << L { 1 } << quint16(0) << QString()
            << pripravek::Obecne("rsNENIKRUH");
        QTest::newRow("infinity") << 2.0 << 0.0 << inf << false << false << true << L { 1 } << quint16(0)
                                  << QString() << pripravek::Obecne("rsNENIKRUH");
        QTest::newRow("condition with the result broken")
            << 2.0 << 0.0 << 1000.0 << false << false << true << L { 1 } << quint16(0) << QString()
            << kruh + pripravek::Obecne("rsPODMOBLOUKOBVOD");
        QTest::newRow("result below zero")
            << 2.0 << 0.0 << -3.0 << false << false << true << L { 1 } << quint16(0) << QString()
            << kruh + pripravek::Obecne("rsOBRAZECNEKLADNY").arg(QStringLiteral("X"));
        QTest::newRow("result beyond the field's range")
            << 2.0 << 0.0 << 500.0006 << false << false << true << L { 1 } << quint16(0) << QString()
            << pripravek::Obecne("rsOBRAZECMIMOPOLE").arg(QStringLiteral("X"), QStringLiteral("500"));
        QTest::newRow("result at the range's bound as the field shows it")
            << 2.0 << 0.0 << 500.0004 << false << false << true << L { 1 } << quint16(1)
            << QStringLiteral("500") << QString();
        QTest::newRow("colouring off: the valid result unmarked")
            << 2.0 << 0.0 << 4.0 << false << false << false << L { 1 } << quint16(1) << QStringLiteral("4")
            << QString();
    }
    void stisk()
    {
        QFETCH(double, y);
        QFETCH(double, z);
        QFETCH(double, vysledek1);
        QFETCH(bool, odmitnout1);
        QFETCH(bool, odmitnout9);
        QFETCH(bool, barvy);
        QFETCH(QList<quint16>, volane);
        QFETCH(quint16, varianta);
        QFETCH(QString, text);
        QFETCH(QString, zprava);
        convar::PouzivatBarvy = barvy;
        TModel model;
        model.Vysledek1 = vysledek1;
        model.Odmitnout1 = odmitnout1;
        model.Odmitnout9 = odmitnout9;
        TStranka stranka;
        TListZkouska list(model, stranka);
        auto *x = qobject_cast<platform::NumericEdit *>(list.Pole(TVelicina::X));
        x->setDecimalPlaces(3);
        x->setRange(0, 500);
        x->setValue(7);
        QCOMPARE(list.Cislo(TVelicina::Y)->maxValue(), 180.0);
        pripravek::Zadat(list.Pole(TVelicina::Y), y);
        pripravek::Zadat(list.Pole(TVelicina::Z), z);
        if (odmitnout1 || odmitnout9)
            testsupport::modals().expectBox();
        QCOMPARE(list.Vypocitat(TVelicina::X), varianta);
        convar::PouzivatBarvy = true;
        QCOMPARE(testsupport::modals().takeBoxes().size(), odmitnout1 || odmitnout9 ? 1 : 0);
        QCOMPARE(model.Volane, volane);
        QCOMPARE(x->displayText(), text);
        QCOMPARE(list.Hlaseni()->text(), zprava);
        const bool platny = varianta != 0 && x->value() > 0;
        QCOMPARE(stranka.SpravnyVysledek, platny && !barvy);
        QCOMPARE(stranka.Oznaceno, platny && barvy ? QList<quint16> { varianta } : QList<quint16> {});
    }

    // Relations checked within the rounding of the fields (three decimals, or one): values that
    // meet one as far as that rounding can tell give their result; values further off give none,
    // and the message line names the inputs the relation depends on, in the generic sentence or
    // the relation's own text. A relation is left out where its excluded quantity takes part.
    // Inputs that break an inequality within their rounding and make the formula give no number
    // are moved, within it, to where it holds: the arc sine of Z / Y at Z a rounding above Y is
    // 90°. A count that must be whole holds where the rounding moves it as far as the nearest
    // whole count (three at least), even by a whole count or more.
    void vztahy_data()
    {
        QTest::addColumn<int>("vztah");
        QTest::addColumn<bool>("arcsin");
        QTest::addColumn<int>("mista");
        QTest::addColumn<QList<double>>("yzw");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zprava");
        using L = QList<double>;
        const QString kruh = pripravek::Obecne("rsNENIKRUH") + QLatin1Char(' ');
        const QString yz = QStringLiteral("„Y“ a „Z“");
        const int vstupy = int(TVztah::Vstupy), vysledek = int(TVztah::SVysledkem),
                  nerovnost = int(TVztah::Nerovnost), pocet = int(TVztah::CelyPocet);
        QTest::newRow("equal") << vstupy << false << 3 << L { 2, 2, 0 } << QStringLiteral("4") << QString();
        QTest::newRow("a last digit apart")
            << vstupy << false << 3 << L { 2, 2.001, 0 } << QStringLiteral("4,001") << QString();
        QTest::newRow("two last digits apart") << vstupy << false << 3 << L { 2, 2.002, 0 } << QString()
                                               << kruh + pripravek::Obecne("rsOBRAZECNESHODA").arg(yz);
        QTest::newRow("one decimal: a last digit apart")
            << vstupy << false << 1 << L { 2, 2.1, 0 } << QStringLiteral("4,1") << QString();
        QTest::newRow("one decimal: two last digits apart")
            << vstupy << false << 1 << L { 2, 2.2, 0 } << QString()
            << kruh + pripravek::Obecne("rsOBRAZECNESHODA").arg(yz);
        QTest::newRow("left out with W")
            << vstupy << false << 3 << L { 2, 3, 1 } << QStringLiteral("5") << QString();
        QTest::newRow("with the result, a last digit apart")
            << vysledek << false << 3 << L { 2, 2.001, 0 } << QStringLiteral("4,001") << QString();
        QTest::newRow("with the result, two last digits apart")
            << vysledek << false << 3 << L { 2, 2.002, 0 } << QString()
            << kruh + pripravek::Obecne("rsPODMCELYPOCETSTRAN").arg(yz);
        QTest::newRow("inequality held")
            << nerovnost << true << 3 << L { 2, 1, 0 } << QStringLiteral("30") << QString();
        QTest::newRow("inequality broken within the rounding: moved to it")
            << nerovnost << true << 3 << L { 2, 2.001, 0 } << QStringLiteral("90") << QString();
        QTest::newRow("inequality broken beyond the rounding")
            << nerovnost << true << 3 << L { 2, 2.002, 0 } << QString()
            << kruh + pripravek::Obecne("rsPODMVYSKASTRANA");
        // 2000.4, the rounding of Y moving it by two whole counts, of Z by one.
        QTest::newRow("count a whole count within the rounding, moved past whole counts")
            << pocet << false << 3 << L { 1, 1, 0 } << QStringLiteral("2") << QString();
        // 3.4, 3.0 and 1.4, the rounding moving them by a thousandth.
        QTest::newRow("count further from a whole count than the rounding")
            << pocet << false << 3 << L { 1000, 1.5, 0 } << QString()
            << kruh + pripravek::Obecne("rsPODMCELYPOCETSTRAN").arg(yz);
        QTest::newRow("count whole") << pocet << false << 3 << L { 1000, 1.3, 0 }
                                     << QStringLiteral("1\u00A0001,3") << QString();
        QTest::newRow("count below three") << pocet << false << 3 << L { 1000, 0.5, 0 } << QString()
                                           << kruh + pripravek::Obecne("rsPODMCELYPOCETSTRAN").arg(yz);
    }
    void vztahy()
    {
        QFETCH(int, vztah);
        QFETCH(bool, arcsin);
        QFETCH(int, mista);
        QFETCH(QList<double>, yzw);
        QFETCH(QString, text);
        QFETCH(QString, zprava);
        TModelS model;
        model.Vztah = TVztah(vztah);
        model.Arcsin = arcsin;
        TStranka stranka;
        TListZkouskaS list(model, stranka);
        const QList<TVelicinaS> vstupy = { TVelicinaS::Y, TVelicinaS::Z, TVelicinaS::W };
        for (TVelicinaS v :
            QList<TVelicinaS> { TVelicinaS::X, TVelicinaS::Y, TVelicinaS::Z, TVelicinaS::W }) {
            list.Cislo(v)->setDecimalPlaces(mista);
            list.Cislo(v)->setDisplayFormat(QStringLiteral(",0.###"));
        }
        for (qsizetype i = 0; i < vstupy.size(); ++i)
            pripravek::Zadat(list.Pole(vstupy[i]), yzw[i]);
        list.Vypocitat(TVelicinaS::X);
        QCOMPARE(list.Cislo(TVelicinaS::X)->displayText(), text);
        QCOMPARE(list.Hlaseni()->text(), zprava);
        QCOMPARE(stranka.Oznaceno.isEmpty(), text.isEmpty());
        // The fields keep what was typed, whatever the model computed from.
        QCOMPARE(list.Cislo(TVelicinaS::Z)->value(), yzw[1]);
    }

    // Half the last digit a field shows: by its decimal places or its display mask, whichever
    // shows fewer; three significant digits for a value that would round to 0; none for a spin
    // field's whole numbers; never below a trillionth of the value.
    void pulKroku_data()
    {
        QTest::addColumn<int>("mista"); // -1: a spin field
        QTest::addColumn<QString>("maska");
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<double>("krok");
        QTest::newRow("three places") << 3 << QStringLiteral(",0.###") << 2.0 << 0.0005;
        QTest::newRow("all places, the mask shows three") << 15 << QStringLiteral(",0.###") << 2.0 << 0.0005;
        QTest::newRow("trailing zeros") << 15 << QStringLiteral(",0.00000") << 2.0 << 0.000005;
        QTest::newRow("two places, no mask") << 2 << QString() << 2.0 << 0.005;
        QTest::newRow("a mask without decimals") << 3 << QStringLiteral(",0") << 2.0 << 0.5;
        QTest::newRow("three significant digits") << 3 << QStringLiteral(",0.###") << 6.28e-5 << 5e-8;
        QTest::newRow("a trillionth of a large value") << 3 << QStringLiteral(",0.###") << 1e15 << 1000.0;
        QTest::newRow("spin field") << -1 << QString() << 6.0 << 6e-12;
    }
    void pulKroku()
    {
        QFETCH(int, mista);
        QFETCH(QString, maska);
        QFETCH(double, hodnota);
        QFETCH(double, krok);
        platform::NumericEdit cislo;
        platform::SpinEdit spin;
        cislo.setDecimalPlaces(std::max(mista, 0));
        cislo.setDisplayFormat(maska);
        const QWidget *pole = mista < 0 ? static_cast<QWidget *>(&spin) : &cislo;
        QVERIFY(qAbs(varianty::PulKroku(pole, hodnota) - krok) <= krok * 1e-9);
    }

    // The guard of the figure models' formulas: values that form no figure are written as IEEE
    // doubles give them, without a box; an overflow, also inside a formula whose result is
    // finite, shows the box and leaves the field as it was.
    void vzorec_data()
    {
        QTest::addColumn<TVzorecTestu>("vzorec");
        QTest::addColumn<bool>("zapsano");
        QTest::addColumn<double>("pole");
        QTest::newRow("root of a negative number: NaN")
            << TVzorecTestu([](double x) { return std::sqrt(-x); }) << true
            << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("division by zero: infinity") << TVzorecTestu([](double x) { return x / (x - 2); })
                                                    << true << std::numeric_limits<double>::infinity();
        QTest::newRow("overflow: the box")
            << TVzorecTestu([](double x) { return x * 1e308; }) << false << 7.0;
        QTest::newRow("overflow inside a finite result: the box")
            << TVzorecTestu([](double x) { return 1 / (x * 1e308); }) << false << 7.0;
    }
    void vzorec()
    {
        QFETCH(TVzorecTestu, vzorec);
        QFETCH(bool, zapsano);
        QFETCH(double, pole);
        double x = 2, hodnota = 7;
        if (!zapsano) {
            obrazec_test::OveritChybuVzorce(
                [&] { return obrazec::Vypocitat(hodnota, [&] { return vzorec(x); }); },
                modely::TextChyby(platform::OverflowError().message()));
        } else {
            QVERIFY(obrazec::Vypocitat(hodnota, [&] { return vzorec(x); }));
            QVERIFY(testsupport::modals().takeBoxes().isEmpty());
        }
        QCOMPARE(std::isnan(hodnota), std::isnan(pole));
        if (!std::isnan(pole))
            QCOMPARE(hodnota, pole);
    }

    void platiPro_data()
    {
        QTest::addColumn<quint32>("typy");
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("plati");
        QTest::newRow("own shape") << obrazec::Typ(1) << 1 << true;
        QTest::newRow("other shape") << obrazec::Typ(1) << 0 << false;
        QTest::newRow("both shapes, no choice") << (obrazec::Typ(0) | obrazec::Typ(1)) << -1 << false;
        QTest::newRow("every shape, no choice") << obrazec::KazdyTyp << -1 << true;
        QTest::newRow("every shape, an index beyond the items") << obrazec::KazdyTyp << 40 << true;
    }
    void platiPro()
    {
        QFETCH(quint32, typy);
        QFETCH(int, typ);
        QFETCH(bool, plati);
        QCOMPARE(obrazec::PlatiPro(typy, typ), plati);
    }

    // The text of an angle row: what stands before the blank before the first "(".
    void bezSymbolu_data()
    {
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QString>("text");
        QTest::newRow("angle") << QStringLiteral("Úhel (α)") << QStringLiteral("Úhel");
        QTest::newRow("blanks around")
            << QStringLiteral("  Středový úhel  (α)") << QStringLiteral("Středový úhel");
        QTest::newRow("no blank before it") << QStringLiteral("Úhel(α)") << QStringLiteral("Úhe");
        QTest::newRow("first character") << QStringLiteral("(α) úhel") << QString();
        QTest::newRow("second character") << QStringLiteral("Ú(α)") << QString();
        QTest::newRow("no parenthesis") << QStringLiteral("Úhel") << QString();
        QTest::newRow("two of them") << QStringLiteral("Úhel (α) (°)") << QStringLiteral("Úhel");
    }
    void bezSymbolu()
    {
        QFETCH(QString, titulek);
        QFETCH(QString, text);
        QCOMPARE(obrazec::BezSymbolu(titulek), text);
    }

    // A report row: the text, the symbol of an angle row, the value in the field's style, the
    // unit.
    void radekSestavy()
    {
        QWidget rodic;
        TRadekVeliciny r;
        r.Tlacitko = new platform::ResultButton(QStringLiteral("Úhel (β)"), &rodic);
        auto *pole = new platform::NumericEdit(&rodic);
        pole->setDecimalPlaces(3);
        pole->setDisplayFormat(QStringLiteral(",0.###"));
        pole->setValue(120.5);
        platform::setFontStyle(pole, platform::FontStyleFlag::Bold);
        r.Pole = pole;
        r.JednotkaTlacitko = new QToolButton(&rodic);
        r.JednotkaTlacitko->setText(QStringLiteral("°"));
        ReportForm->VycistitReport();
        obrazec::RadekSestavy(4, r, QStringLiteral("(b)"));
        obrazec::RadekSestavy(5, r, QString());
        QCOMPARE(ReportForm->rllblText(4)->caption(), QStringLiteral("Úhel"));
        QCOMPARE(ReportForm->rllblSymbolRadku(4)->caption(), QStringLiteral("(b)"));
        QCOMPARE(ReportForm->rllblHodnota(4)->caption(), pole->displayText());
        QCOMPARE(ReportForm->rllblHodnota(4)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QCOMPARE(ReportForm->rllblJednotka(4)->caption(), QStringLiteral("°"));
        // Without a symbol the caption stands whole.
        QCOMPARE(ReportForm->rllblText(5)->caption(), QStringLiteral("Úhel (β)"));
        QCOMPARE(ReportForm->rllblSymbolRadku(5)->caption(), QString());
    }
};

PELVANT_TEST(tst_ListObrazce)
#include "tst_ListObrazce.moc"

#include "frame/ChranenyVypocet.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "mathematics/ListObrazce.h"
#include "platform/Exception.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <QToolButton>

namespace {

// A figure of two quantities to press: X from Y by variant 1, and whatever is filled by the line
// tried last (variant 9). The model computes what it is told and refuses on demand.
enum class TVelicina : quint8 { X, Y };

struct TModel
{
    double X = 0, Y = 0;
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
};

struct TStranka
{
    bool SpravnyVysledek = false;
    QList<quint16> Oznaceno;
    void ObarveniX(quint16 Cislo) { Oznaceno.append(Cislo); }
    void ObarveniY(quint16) { }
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
        },
        .Vazby = {
            { V::X, &TModel::X, obrazec::Metoda(&TModel::VypocetX), &TStranka::ObarveniX, &TStranka::Vypocty },
            { V::Y, &TModel::Y, obrazec::Metoda(&TModel::VypocetY), &TStranka::ObarveniY, &TStranka::Vypocty },
        },
        .Poradi = { { V::X, obrazec::KazdyTyp, 1, { V::Y } } },
        .Posledni = { { V::X, obrazec::KazdyTyp, 9, {} } },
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

    // A press: the first matching line, the line tried last while the field reads 0, and a model
    // that refuses ending the press with the field empty, unmarked and no valid result. The press
    // returns the variant whose result is shown.
    void stisk_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("vysledek1");
        QTest::addColumn<bool>("odmitnout1");
        QTest::addColumn<bool>("odmitnout9");
        QTest::addColumn<bool>("barvy");
        QTest::addColumn<QList<quint16>>("volane");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<QString>("text");
        using L = QList<quint16>;
        QTest::newRow("first line") << 2.0 << 4.0 << false << false << true << L { 1 } << quint16(1)
                                    << QStringLiteral("4");
        QTest::newRow("first line refused: no last line")
            << 2.0 << 4.0 << true << false << true << L { 1 } << quint16(0) << QString();
        QTest::newRow("first line gives 0: the last line")
            << 2.0 << 0.0 << false << false << true << L { 1, 9 } << quint16(9) << QStringLiteral("5");
        QTest::newRow("nothing filled: the last line")
            << 0.0 << 4.0 << false << false << true << L { 9 } << quint16(9) << QStringLiteral("5");
        QTest::newRow("last line refused")
            << 0.0 << 4.0 << false << true << true << L { 9 } << quint16(0) << QString();
        QTest::newRow("result below zero: shown, not marked")
            << 2.0 << -3.0 << false << false << true << L { 1 } << quint16(1) << QStringLiteral("-3");
        QTest::newRow("colouring off: the valid result unmarked")
            << 2.0 << 4.0 << false << false << false << L { 1 } << quint16(1) << QStringLiteral("4");
    }
    void stisk()
    {
        QFETCH(double, y);
        QFETCH(double, vysledek1);
        QFETCH(bool, odmitnout1);
        QFETCH(bool, odmitnout9);
        QFETCH(bool, barvy);
        QFETCH(QList<quint16>, volane);
        QFETCH(quint16, varianta);
        QFETCH(QString, text);
        convar::PouzivatBarvy = barvy;
        TModel model;
        model.Vysledek1 = vysledek1;
        model.Odmitnout1 = odmitnout1;
        model.Odmitnout9 = odmitnout9;
        TStranka stranka;
        TListZkouska list(model, stranka);
        auto *x = qobject_cast<platform::NumericEdit *>(list.Pole(TVelicina::X));
        x->setDecimalPlaces(3);
        x->setValue(7);
        pripravek::Zadat(list.Pole(TVelicina::Y), y);
        if (odmitnout1 || odmitnout9)
            testsupport::modals().expectBox();
        QCOMPARE(list.Vypocitat(TVelicina::X), varianta);
        convar::PouzivatBarvy = true;
        QCOMPARE(testsupport::modals().takeBoxes().size(), odmitnout1 || odmitnout9 ? 1 : 0);
        QCOMPARE(model.Volane, volane);
        QCOMPARE(x->displayText(), text);
        const bool platny = varianta != 0 && x->value() > 0;
        QCOMPARE(stranka.SpravnyVysledek, platny && !barvy);
        QCOMPARE(stranka.Oznaceno, platny && barvy ? QList<quint16> { varianta } : QList<quint16> {});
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

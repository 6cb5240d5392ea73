#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/goniometric_functions/GoniometrickeFunkceL.h"
#include "mathematics/goniometric_functions/GrafGonioFunkce.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using L = TListGoniometrickeFunkce;
using Matematika::StrankaGonFunkce;
using platform::FontStyleFlag;

namespace {

enum TFunkce { Sin, Cos, Tg, Cotg, Sec, Cosec };
constexpr convar::TColor Spocitana = 0x0080FF80;
constexpr convar::TColor Vstup = 0x00FFC080;

} // namespace

// The goniometric sheet in the real main window: the table and curve per function, both
// buttons with poles and undefined inverses, marks, the row selection and the report.
class tst_GoniometrickeFunkceL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    void Funkce(int Typ) { FList->rgpGonioFunkce->setItemIndex(Typ); }
    QList<QPointF> Bod() const { return FList->chGonioFunkce->Body(TGrafGonioFunkce::Vypocet); }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno(true);
        QVERIFY(FOkno);
        convar::PouzivatBarvy = true;
        convar::Obarvovat = 1;
        convar::HodnotySpocitane = Spocitana;
        convar::HodnotyVstupu = Vstup;
        FList = pripravek::Otevrit<L>(*FOkno, "aGoniometrickeFunkce", "tsGoniometrickeFunkce");
        QVERIFY(FList);
    }
    void cleanup() { pripravek::Zavrit(FOkno); }

    void tabulka_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QList<int>>("poly");
        QTest::addColumn<QString>("vzorec");
        QTest::newRow("sine") << int(Sin) << QList<int> {} << QStringLiteral("sin α = a / c");
        QTest::newRow("tangent") << int(Tg) << QList<int> { 90, 270 } << QStringLiteral("tg α = a / b");
        QTest::newRow("cotangent") << int(Cotg) << QList<int> { 0, 180, 360 }
                                   << QStringLiteral("cotg α = b / a");
        QTest::newRow("cosecant") << int(Cosec) << QList<int> { 0, 180, 360 }
                                  << QStringLiteral("cosec α = c / a");
    }

    // 361 rows "0" to "360", "N/A" at the poles, a curve point for every other row.
    void tabulka()
    {
        QFETCH(int, typ);
        QFETCH(QList<int>, poly);
        QFETCH(QString, vzorec);
        Funkce(typ);
        QCOMPARE(FList->lblGonioFunkce->text(), vzorec);
        QCOMPARE(FList->lvGonioFunkce->itemCount(), 361);
        QCOMPARE(FList->lvGonioFunkce->item(360)->caption(), QStringLiteral("360"));
        for (int pol : poly)
            QCOMPARE(FList->lvGonioFunkce->item(pol)->subItem(0), QStringLiteral("N/A"));
        QCOMPARE(FList->chGonioFunkce->Body(TGrafGonioFunkce::Krivka).size(), 361 - poly.size());
        if (typ == Sin)
            QCOMPARE(FList->lvGonioFunkce->item(30)->subItem(0), QStringLiteral("0,50000"));
    }

    void hodnota_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("uhel");
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<QList<QPointF>>("bod");
        QTest::addColumn<bool>("vysledek");
        QTest::newRow("tangent pole 90") << int(Tg) << 90.0 << 0.0 << QList<QPointF> {} << false;
        QTest::newRow("tangent 90.5 negative")
            << int(Tg) << 90.5 << -114.58865 << QList<QPointF> { { 90.5, -114.5886501293088 } } << false;
        QTest::newRow("sine 30") << int(Sin) << 30.0 << 0.5 << QList<QPointF> { { 30, 0.49999999999999994 } }
                                 << true;
        QTest::newRow("cosine 360: no point") << int(Cos) << 360.0 << 1.0 << QList<QPointF> {} << true;
    }

    // The value button: the value, the point for 0 < angle < 360, the flag and marks only above 0.
    void hodnota()
    {
        QFETCH(int, typ);
        QFETCH(double, uhel);
        QFETCH(double, hodnota);
        QFETCH(QList<QPointF>, bod);
        QFETCH(bool, vysledek);
        Funkce(typ);
        pripravek::Zadat(FList->jvceGfUhel, uhel);
        FList->btnGfHodnota->click();
        PRESNE(FList->jvceGfHodnota->value(), hodnota);
        QCOMPARE(Bod(), bod);
        QCOMPARE(StrankaGonFunkce.SpravnyVysledek, vysledek);
        QCOMPARE(platform::fieldBackground(FList->jvceGfHodnota) == platform::toQColor(Spocitana), vysledek);
        QCOMPARE(platform::fontStyle(FList->jvceGfHodnota).testFlag(FontStyleFlag::Bold), vysledek);
        if (hodnota == 0.0) {
            QVERIFY(FList->jvceGfUhel->displayText().isEmpty());
            QVERIFY(FList->jvceGfHodnota->displayText().isEmpty());
        }
    }

    void uhel_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<QString>("text"); // the angle field's text; empty: its value is 90
        QTest::addColumn<bool>("vysledek");
        QTest::newRow("sine 1") << int(Sin) << 1.0 << QString() << true;
        QTest::newRow("sine 1.5 undefined") << int(Sin) << 1.5 << QStringLiteral("NAN") << false;
        QTest::newRow("cotangent 0") << int(Cotg) << 0.0 << QString() << true;
        QTest::newRow("secant 0 undefined") << int(Sec) << 0.0 << QStringLiteral("NAN") << false;
    }

    // The angle button: 90 with its point and marks, "NAN" without point, flag or marks.
    void uhel()
    {
        QFETCH(int, typ);
        QFETCH(double, hodnota);
        QFETCH(QString, text);
        QFETCH(bool, vysledek);
        Funkce(typ);
        pripravek::Zadat(FList->jvceGfHodnota, hodnota);
        FList->btnGfUhel->click();
        if (text.isEmpty()) {
            PRESNE(FList->jvceGfUhel->value(), 90.0);
            QCOMPARE(Bod(), QList<QPointF>({ QPointF(90, hodnota) }));
        } else {
            QCOMPARE(FList->jvceGfUhel->displayText(), text);
            QVERIFY(Bod().isEmpty());
        }
        QCOMPARE(StrankaGonFunkce.SpravnyVysledek, vysledek);
        QCOMPARE(platform::fieldBackground(FList->jvceGfUhel) == platform::toQColor(Spocitana), vysledek);
    }

    // A negative value is not inverted: the angle stays, no point.
    void zapornaHodnota()
    {
        pripravek::Zadat(FList->jvceGfUhel, 30);
        FList->btnGfHodnota->click();
        pripravek::Zadat(FList->jvceGfHodnota, -0.5);
        FList->btnGfUhel->click();
        PRESNE(FList->jvceGfUhel->value(), 30.0);
        QVERIFY(Bod().isEmpty());
        QVERIFY(!StrankaGonFunkce.SpravnyVysledek);
    }

    // Row 45 gives its point as shown; an "N/A" row clears it.
    void vyberRadku()
    {
        FList->lvGonioFunkce->setSelectedItem(FList->lvGonioFunkce->item(45));
        QCOMPARE(
            FList->chGonioFunkce->Body(TGrafGonioFunkce::Vyber), QList<QPointF>({ QPointF(45, 0.70711) }));
        Funkce(Tg);
        FList->lvGonioFunkce->setSelectedItem(FList->lvGonioFunkce->item(45));
        FList->lvGonioFunkce->setSelectedItem(FList->lvGonioFunkce->item(90));
        QVERIFY(FList->chGonioFunkce->Body(TGrafGonioFunkce::Vyber).isEmpty());
    }

    // A change of function keeps the values but clears the flag and the marks.
    void zmenaFunkce()
    {
        pripravek::Zadat(FList->jvceGfUhel, 30);
        FList->btnGfHodnota->click();
        QVERIFY(StrankaGonFunkce.SpravnyVysledek);
        Funkce(Cos);
        QVERIFY(!StrankaGonFunkce.SpravnyVysledek);
        PRESNE(FList->jvceGfUhel->value(), 30.0);
        QVERIFY(!platform::fontStyle(FList->jvceGfHodnota).testFlag(FontStyleFlag::Bold));
        QVERIFY(platform::fieldBackground(FList->jvceGfHodnota) != platform::toQColor(Spocitana));
    }

    // The cotangent's report: function, angle and value rows, the formula split at "=", both
    // pictures.
    void sestava()
    {
        Funkce(Cotg);
        pripravek::Zadat(FList->jvceGfUhel, 45);
        FList->btnGfHodnota->click();
        const TReportForm &r = pripravek::Sestava("C02");
        QCOMPARE(r.rllblPolozka->caption(), FList->caption());
        QCOMPARE(r.rllblHodnota(1)->caption(), QStringLiteral("Kotangens (cotg)"));
        QCOMPARE(r.rllblText(2)->caption(), QStringLiteral("Úhel"));
        QCOMPARE(r.rllblJednotka(2)->caption(), FList->sbGfUhel->text());
        QCOMPARE(r.rllblHodnota(3)->caption(), FList->jvceGfHodnota->displayText());
        QCOMPARE(r.rllblFn->caption(), QStringLiteral("cotg"));
        QCOMPARE(r.rllblSymbol->caption(), QStringLiteral("a"));
        QCOMPARE(r.rllblVzorec->caption(), QStringLiteral("= b / a"));
        QVERIFY(!r.rlimgZaklad->isEmpty());
        QVERIFY(!r.rlimgTvorba->isEmpty());
    }
};

PELVANT_TEST(tst_GoniometrickeFunkceL)
#include "tst_GoniometrickeFunkceL.moc"

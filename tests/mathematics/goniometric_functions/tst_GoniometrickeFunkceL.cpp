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
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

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
    // The labels of the chart's X axis (the lowest row of texts), left to right, with their
    // rectangles in the chart widget.
    static QList<std::pair<QString, QRect>> PopiskyOsyX(const QGraphicsView *Pohled)
    {
        QList<const QGraphicsTextItem *> texty;
        double spodek = 0;
        for (const QGraphicsItem *i : Pohled->scene()->items()) {
            const auto *t = dynamic_cast<const QGraphicsTextItem *>(i);
            if (t && t->isVisible() && !t->toPlainText().isEmpty()) {
                texty.append(t);
                spodek = std::max(spodek, t->sceneBoundingRect().top());
            }
        }
        QList<std::pair<QString, QRect>> popisky;
        std::sort(texty.begin(), texty.end(), [](const auto *x, const auto *y) {
            return x->sceneBoundingRect().left() < y->sceneBoundingRect().left();
        });
        for (const QGraphicsTextItem *t : texty) {
            if (t->sceneBoundingRect().top() > spodek - 1)
                popisky.append(
                    { t->toPlainText(), Pohled->mapFromScene(t->sceneBoundingRect()).boundingRect() });
        }
        return popisky;
    }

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
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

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
        QTest::addColumn<QString>("text");
        QTest::newRow("tangent 90.5 negative")
            << int(Tg) << 90.5 << -114.58865 << QList<QPointF> { { 90.5, -114.5886501293088 } }
            << QStringLiteral("-114,58865");
        QTest::newRow("sine 30") << int(Sin) << 30.0 << 0.5 << QList<QPointF> { { 30, 0.5 } }
                                 << QStringLiteral("0,5");
        QTest::newRow("cosine 360: no point")
            << int(Cos) << 360.0 << 1.0 << QList<QPointF> {} << QStringLiteral("1");
        // An exact zero shows 0, never the residue of pi/180 rounded ("1,22E-16").
        QTest::newRow("sine 180 is 0")
            << int(Sin) << 180.0 << 0.0 << QList<QPointF> { { 180, 0 } } << QStringLiteral("0");
        QTest::newRow("sine 360 is 0")
            << int(Sin) << 360.0 << 0.0 << QList<QPointF> {} << QStringLiteral("0");
        QTest::newRow("cosine 90 is 0")
            << int(Cos) << 90.0 << 0.0 << QList<QPointF> { { 90, 0 } } << QStringLiteral("0");
        QTest::newRow("cotangent 270 is 0")
            << int(Cotg) << 270.0 << 0.0 << QList<QPointF> { { 270, 0 } } << QStringLiteral("0");
    }

    // The value button: the value, the point for 0 < angle < 360; every value the function has,
    // 0 and below too, is a result: the flag and the marks.
    void hodnota()
    {
        QFETCH(int, typ);
        QFETCH(double, uhel);
        QFETCH(double, hodnota);
        QFETCH(QList<QPointF>, bod);
        QFETCH(QString, text);
        Funkce(typ);
        pripravek::Zadat(FList->jvceGfUhel, uhel);
        FList->btnGfHodnota->click();
        PRESNE(FList->jvceGfHodnota->value(), hodnota);
        QCOMPARE(FList->jvceGfHodnota->text(), text);
        QCOMPARE(Bod(), bod);
        QVERIFY(StrankaGonFunkce.SpravnyVysledek);
        QCOMPARE(platform::fieldBackground(FList->jvceGfHodnota), platform::toQColor(Spocitana));
        QVERIFY(platform::fontStyle(FList->jvceGfHodnota).testFlag(FontStyleFlag::Bold));
        QCOMPARE(FList->lblHlaseniGonioFunkce->text(), QString());
    }

    void uhel_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("hodnota");
        QTest::newRow("sine 1") << int(Sin) << 1.0;
        QTest::newRow("cotangent 0") << int(Cotg) << 0.0;
    }

    // The angle button: 90 with its point, the flag and the marks.
    void uhel()
    {
        QFETCH(int, typ);
        QFETCH(double, hodnota);
        Funkce(typ);
        pripravek::Zadat(FList->jvceGfHodnota, hodnota);
        FList->btnGfUhel->click();
        PRESNE(FList->jvceGfUhel->value(), 90.0);
        QCOMPARE(Bod(), QList<QPointF>({ QPointF(90, hodnota) }));
        QVERIFY(StrankaGonFunkce.SpravnyVysledek);
        QCOMPARE(platform::fieldBackground(FList->jvceGfUhel), platform::toQColor(Spocitana));
        QCOMPARE(FList->lblHlaseniGonioFunkce->text(), QString());
    }

    // A pole of the function (value button) or a value no angle has (angle button), typed key
    // by key with either decimal separator: the typed field keeps its text, the other one is
    // emptied, no point, no valid result, no marks, and the message label says why until the
    // next change.
    void nedefinovano_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("zUhlu"); // the value button, from the angle typed
        QTest::addColumn<QString>("zapis"); // typed, with a point for the decimal separator
        QTest::addColumn<QString>("klic");
        const QString pol = QStringLiteral("rsFUNKCENEDEFINOVANA");
        const QString obor = QStringLiteral("rsMIMODEFINICNIOBOR");
        for (const QLocale &locale :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const QByteArray j = locale.name().toLatin1();
            QTest::addRow("%s: tan 90", j.constData()) << locale << int(Tg) << true << "90" << pol;
            QTest::addRow("%s: sec 270", j.constData()) << locale << int(Sec) << true << "270" << pol;
            QTest::addRow("%s: cotg 180", j.constData()) << locale << int(Cotg) << true << "180" << pol;
            QTest::addRow("%s: cosec 360", j.constData()) << locale << int(Cosec) << true << "360" << pol;
            QTest::addRow("%s: asin 1.5", j.constData()) << locale << int(Sin) << false << "1.5" << obor;
            QTest::addRow("%s: acos 1.00001", j.constData())
                << locale << int(Cos) << false << "1.00001" << obor;
            QTest::addRow("%s: asec 0.5", j.constData()) << locale << int(Sec) << false << "0.5" << obor;
            QTest::addRow("%s: acosec 0.25", j.constData())
                << locale << int(Cosec) << false << "0.25" << obor;
            QTest::addRow("%s: asec 0", j.constData()) << locale << int(Sec) << false << "0" << obor;
            QTest::addRow("%s: acosec 0", j.constData()) << locale << int(Cosec) << false << "0" << obor;
        }
    }
    void nedefinovano()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, typ);
        QFETCH(bool, zUhlu);
        QFETCH(QString, zapis);
        QFETCH(QString, klic);
        testsupport::setLocale(locale);
        Funkce(typ);
        platform::NumericEdit *vstup = zUhlu ? FList->jvceGfUhel : FList->jvceGfHodnota;
        platform::NumericEdit *vysledek = zUhlu ? FList->jvceGfHodnota : FList->jvceGfUhel;
        // A result of an earlier press stands in the field the press empties.
        pripravek::Zadat(vysledek, 0.75);
        const QString text = zapis.replace(QLatin1Char('.'), locale.decimalPoint());
        QVERIFY(testsupport::showFocused(*FOkno, vstup));
        QTest::keyClicks(vstup, text);
        QTest::mouseClick(zUhlu ? FList->btnGfHodnota : FList->btnGfUhel, Qt::LeftButton);
        // The typed value stays as typed, 0 included.
        QCOMPARE(vstup->value(), locale.toDouble(text));
        QCOMPARE(vstup->displayText(), text);
        QCOMPARE(vysledek->displayText(), QString());
        PRESNE(vysledek->value(), 0.0);
        QVERIFY(Bod().isEmpty());
        QVERIFY(!StrankaGonFunkce.SpravnyVysledek);
        for (platform::NumericEdit *pole : { vstup, vysledek }) {
            QVERIFY(platform::fieldBackground(pole) != platform::toQColor(Spocitana));
            QVERIFY(!platform::fontStyle(pole).testFlag(FontStyleFlag::Bold));
        }
        QCOMPARE(FList->lblHlaseniGonioFunkce->text(), pripravek::Obecne(klic.toLatin1().constData()));
        QVERIFY(FList->lblHlaseniGonioFunkce->isVisible());

        // A preview is refused; a new function and any change remove the message.
        testsupport::modals().expectBox();
        FOkno->aNahledExecute(nullptr);
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text, pripravek::Obecne("rsNENIVYPOCITANO"));
        QTest::mouseClick(zUhlu ? FList->btnGfHodnota : FList->btnGfUhel, Qt::LeftButton);
        Funkce((typ + 1) % 6);
        QCOMPARE(FList->lblHlaseniGonioFunkce->text(), QString());
        Funkce(typ);
        QTest::mouseClick(zUhlu ? FList->btnGfHodnota : FList->btnGfUhel, Qt::LeftButton);
        QVERIFY(testsupport::showFocused(*FOkno, vstup));
        QTest::keyClick(vstup, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(vstup, QStringLiteral("1"));
        QCOMPARE(FList->lblHlaseniGonioFunkce->text(), QString());
    }

    // A press without its input (the field empty or holding a lone decimal separator, which is
    // no number) or with a value below 0, typed key by key under either decimal separator: the
    // typed text stays, the result of an earlier press goes, and the message line says what the
    // press needs, by the caption of the input's button, until the next change.
    void bezVstupu_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("zUhlu"); // the value button, from the angle
        QTest::addColumn<QString>("zapis"); // typed, with a point for the decimal separator
        QTest::addColumn<QString>("zprava");
        const QString uhel = QStringLiteral("Potřebná pole pro vyplnění: Úhel");
        const QString hodnota = QStringLiteral("Potřebná pole pro vyplnění: Hodnota");
        for (const QLocale &locale :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const QByteArray j = locale.name().toLatin1();
            QTest::addRow("%s: value, no angle", j.constData()) << locale << true << "" << uhel;
            QTest::addRow("%s: value, angle a lone separator", j.constData())
                << locale << true << "." << uhel;
            QTest::addRow("%s: angle, no value", j.constData()) << locale << false << "" << hodnota;
            QTest::addRow("%s: angle, value a lone separator", j.constData())
                << locale << false << "." << hodnota;
            QTest::addRow("%s: angle, value below 0", j.constData())
                << locale << false << "-0.5" << QStringLiteral("Úhel se počítá jen z hodnoty 0 nebo větší.");
        }
    }
    void bezVstupu()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, zUhlu);
        QFETCH(QString, zapis);
        QFETCH(QString, zprava);
        testsupport::setLocale(locale);
        platform::NumericEdit *vstup = zUhlu ? FList->jvceGfUhel : FList->jvceGfHodnota;
        platform::NumericEdit *vysledek = zUhlu ? FList->jvceGfHodnota : FList->jvceGfUhel;
        QPushButton *tlacitko = zUhlu ? FList->btnGfHodnota : FList->btnGfUhel;
        pripravek::Zadat(vysledek, 0.75);
        const QString text = zapis.replace(QLatin1Char('.'), locale.decimalPoint());
        QVERIFY(testsupport::showFocused(*FOkno, vstup));
        QTest::keyClicks(vstup, text);
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        QCOMPARE(vstup->displayText(), text);
        QCOMPARE(vysledek->displayText(), QString());
        QVERIFY(Bod().isEmpty());
        QVERIFY(!StrankaGonFunkce.SpravnyVysledek);
        QCOMPARE(FList->lblHlaseniGonioFunkce->text(), zprava);
        QVERIFY(FList->lblHlaseniGonioFunkce->isVisible());

        // The input typed takes the message away; its press computes.
        QVERIFY(testsupport::showFocused(*FOkno, vstup));
        QTest::keyClick(vstup, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(vstup, QStringLiteral("1"));
        QCOMPARE(FList->lblHlaseniGonioFunkce->text(), QString());
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        QVERIFY(!vysledek->displayText().isEmpty());
        QCOMPARE(FList->lblHlaseniGonioFunkce->text(), QString());
    }

    // A typed or computed 0 shows as "0" in both fields, typed key by key with either decimal
    // separator: a valid result, marked and printable like any other.
    void nula_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("zUhlu"); // the value button, from the angle typed
        QTest::addColumn<QString>("zapis");
        for (const QLocale &locale :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const QByteArray j = locale.name().toLatin1();
            QTest::addRow("%s: sin 0", j.constData()) << locale << int(Sin) << true << "0";
            QTest::addRow("%s: tan 0.0", j.constData()) << locale << int(Tg) << true << "0.0";
            QTest::addRow("%s: asin 0", j.constData()) << locale << int(Sin) << false << "0";
        }
    }
    void nula()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, typ);
        QFETCH(bool, zUhlu);
        QFETCH(QString, zapis);
        testsupport::setLocale(locale);
        Funkce(typ);
        platform::NumericEdit *vstup = zUhlu ? FList->jvceGfUhel : FList->jvceGfHodnota;
        platform::NumericEdit *vysledek = zUhlu ? FList->jvceGfHodnota : FList->jvceGfUhel;
        pripravek::Zadat(vysledek, 0.75);
        QVERIFY(testsupport::showFocused(*FOkno, vstup));
        QTest::keyClicks(vstup, zapis.replace(QLatin1Char('.'), locale.decimalPoint()));
        QTest::mouseClick(zUhlu ? FList->btnGfHodnota : FList->btnGfUhel, Qt::LeftButton);
        QCOMPARE(vysledek->displayText(), QStringLiteral("0"));
        QCOMPARE(vstup->displayText(), QStringLiteral("0"));
        QCOMPARE(FList->lblHlaseniGonioFunkce->text(), QString());
        QVERIFY(StrankaGonFunkce.SpravnyVysledek);
        QVERIFY(platform::fontStyle(vysledek).testFlag(FontStyleFlag::Bold));
        QVERIFY(!platform::fontStyle(vstup).testFlag(FontStyleFlag::Bold));
    }

    // The X axis after a calculation typed key by key (a result turns its field bold, a large
    // value widens the Y labels): its labels are the seven multiples of 60 whole, not shortened
    // with "…", and each lies inside the chart.
    void popiskyOsyX_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("uhel");
        for (const QLocale &locale :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const QByteArray j = locale.name().toLatin1();
            QTest::addRow("%s: sin 30", j.constData()) << locale << int(Sin) << "30";
            QTest::addRow("%s: tan 90.5, wider Y labels", j.constData()) << locale << int(Tg) << "90.5";
        }
    }
    void popiskyOsyX()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, typ);
        QFETCH(QString, uhel);
        testsupport::setLocale(locale);
        Funkce(typ);
        QVERIFY(testsupport::showFocused(*FOkno, FList->jvceGfUhel));
        QTest::keyClicks(FList->jvceGfUhel, uhel.replace(QLatin1Char('.'), locale.decimalPoint()));
        QTest::mouseClick(FList->btnGfHodnota, Qt::LeftButton);
        auto *pohled = FList->chGonioFunkce->findChild<QGraphicsView *>();
        QVERIFY(pohled);
        const QStringList cele = { "0", "60", "120", "180", "240", "300", "360" };
        const auto texty = [pohled] {
            QStringList texty;
            for (const auto &[text, misto] : PopiskyOsyX(pohled))
                texty.append(text);
            return texty;
        };
        // The page lays itself out again (posted layout requests, nested a few levels deep).
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(texty(), cele);
        for (const auto &[text, misto] : PopiskyOsyX(pohled))
            QVERIFY2(pohled->rect().contains(misto), qPrintable(text));
    }

    // A negative value is not inverted: the angle shows no number, neither the one before, and
    // no point.
    void zapornaHodnota()
    {
        pripravek::Zadat(FList->jvceGfUhel, 30);
        FList->btnGfHodnota->click();
        pripravek::Zadat(FList->jvceGfHodnota, -0.5);
        FList->btnGfUhel->click();
        QCOMPARE(FList->jvceGfUhel->text(), QString());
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

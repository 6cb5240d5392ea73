#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "platform/report/Report.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tables/Prevod.h"
#include "tables/coordinates/SouradniceL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using L = TListSouradnice;
using platform::FontStyle;
using platform::FontStyleFlag;
using Prevod::StrankaSouradnice;

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;

} // namespace

// The coordinates page driven as a user does: typing a point, converting it either way, the
// marking, the valid-result flag, the report and the refusals of the shell.
class tst_SouradniceL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    // Empties the field and types Text into it as a user does.
    static void Napsat(platform::NumericEdit *Pole, const QString &Text)
    {
        Pole->setFocus();
        Pole->selectAll();
        QTest::keyClick(Pole, Qt::Key_Delete);
        QTest::keyClicks(Pole, Text);
    }
    static bool Spocitano(const platform::NumericEdit *Pole)
    {
        return platform::fontStyle(Pole) == FontStyle(FontStyleFlag::Bold)
            && platform::fieldBackground(Pole) == platform::toQColor(Spocitana);
    }
    static bool Neoznaceno(const platform::NumericEdit *Pole)
    {
        return platform::fontStyle(Pole) == FontStyle()
            && platform::fieldBackground(Pole) != platform::toQColor(Spocitana);
    }
private Q_SLOTS:
    void init()
    {
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aSouradnice", "tsSouradnice");
        QVERIFY(FList);
        StrankaSouradnice.SpravnyVysledek = false;
    }
    void cleanup()
    {
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        pripravek::Zavrit(FOkno);
    }

    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("D07"));
        QCOMPARE(FOkno->Vypocty(TOblast::Prevody)->activePage(), FList);
        QCOMPARE(FList->imgSoPolarni->size(), QSize(273, 249));
        QVERIFY(FList->imgSoPolarni->hasPicture());
        QVERIFY(FList->imgSoKartezske->hasPicture());
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aNahledExecute(FOkno.get()); }),
            pripravek::Obecne("rsNENIVYPOCITANO"));
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aExportExecute(FOkno.get()); }),
            pripravek::Obecne("rsNENIEXPORT"));
    }

    void naPolarni_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("uhel");
        const QLocale cs(QLocale::Czech, QLocale::CzechRepublic);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("3, 4") << cs << "3"
                              << "4" << 5.0 << 53.13010235415598;
        QTest::newRow("decimal comma") << cs << "1,5"
                                       << "2" << 2.5 << 53.13010235415598;
        QTest::newRow("decimal point") << en << "1.5"
                                       << "2" << 2.5 << 53.13010235415598;
        QTest::newRow("-3, -4") << cs << "-3"
                                << "-4" << 5.0 << 233.13010235415598;
        QTest::newRow("0, -5") << cs << "0"
                               << "-5" << 5.0 << 270.0;
        QTest::newRow("origin") << cs << "0"
                                << "0" << 0.0 << 0.0;
    }
    void naPolarni()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(double, r);
        QFETCH(double, uhel);
        testsupport::setLocale(jazyk);
        Napsat(FList->jvceSoVzdalenostX, x);
        Napsat(FList->jvceSoVzdalenostY, y);
        FList->bbtnSoKartezske->click();
        PRESNE(FList->jvceSoPruvodic->value(), r);
        PRESNE(FList->jvceSoAmplituda->value(), uhel);
        QVERIFY(StrankaSouradnice.SpravnyVysledek);
        QVERIFY(VystupyStranek::Najit(QStringLiteral("D07"))->SpravnyVysledek());
        QVERIFY(Spocitano(FList->jvceSoPruvodic));
        QVERIFY(Spocitano(FList->jvceSoAmplituda));
        QVERIFY(Neoznaceno(FList->jvceSoVzdalenostX));
        QVERIFY(Neoznaceno(FList->jvceSoVzdalenostY));
    }

    // A conversion whose group holds no number in one of its fields (empty, a lone minus or
    // separator, both) converts nothing: the other group's fields show no number of the
    // conversion before, there is no valid result, and the hint below the page names the two
    // fields of the group; a key typed takes the hint away. "-" in X with 4 in Y is no point on
    // the y axis (r 4, θ 90°).
    void bezCisla_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<bool>("kartezske"); // the cartesian group converted, else the polar one
        QTest::addColumn<QString>("prvni");
        QTest::addColumn<QString>("druhe");
        QTest::addColumn<QString>("napoveda");
        const QLocale cs(QLocale::Czech, QLocale::CzechRepublic);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QString xy = QStringLiteral("Vzdálenost X+Vzdálenost Y");
        const QString polarni = QStringLiteral("Průvodič+Amplituda");
        // clang-format off
        QTest::newRow("cs: X minus, Y 4") << cs << true << "-" << "4" << xy;
        QTest::newRow("en: X minus, Y 4") << en << true << "-" << "4" << xy;
        QTest::newRow("cs: X 3, Y comma") << cs << true << "3" << "," << xy;
        QTest::newRow("en: X minus and point, Y 4") << en << true << "-." << "4" << xy;
        QTest::newRow("cs: X empty, Y 4") << cs << true << "" << "4" << xy;
        QTest::newRow("cs: radius minus and comma, angle 30") << cs << false << "-," << "30" << polarni;
        QTest::newRow("en: radius 2, angle point") << en << false << "2" << "." << polarni;
        QTest::newRow("en: nothing typed") << en << false << "" << "" << polarni;
        // clang-format on
    }
    void bezCisla()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(bool, kartezske);
        QFETCH(QString, prvni);
        QFETCH(QString, druhe);
        testsupport::setLocale(jazyk);
        platform::NumericEdit *x = FList->jvceSoVzdalenostX, *y = FList->jvceSoVzdalenostY;
        platform::NumericEdit *r = FList->jvceSoPruvodic, *uhel = FList->jvceSoAmplituda;
        // A conversion before, whose numbers must go.
        Napsat(kartezske ? x : r, QStringLiteral("1"));
        Napsat(kartezske ? y : uhel, QStringLiteral("1"));
        QTest::mouseClick(kartezske ? FList->bbtnSoKartezske : FList->bbtnSoPolarni, Qt::LeftButton);
        QVERIFY(StrankaSouradnice.SpravnyVysledek);

        Napsat(kartezske ? x : r, prvni);
        Napsat(kartezske ? y : uhel, druhe);
        QCOMPARE((kartezske ? x : r)->text(), prvni);
        QCOMPARE((kartezske ? y : uhel)->text(), druhe);
        QTest::mouseClick(kartezske ? FList->bbtnSoKartezske : FList->bbtnSoPolarni, Qt::LeftButton);
        for (platform::NumericEdit *vysledek : kartezske ? QList { r, uhel } : QList { x, y }) {
            QCOMPARE(vysledek->text(), QString());
            QVERIFY(Neoznaceno(vysledek));
        }
        QVERIFY(!StrankaSouradnice.SpravnyVysledek);
        QVERIFY(FList->lblSoVyplnit->isVisible());
        QVERIFY(FList->lblSoCoVyplnit->isVisible());
        QTEST(FList->lblSoCoVyplnit->text(), "napoveda");

        QTest::keyClick(kartezske ? x : r, Qt::Key_End);
        QTest::keyClicks(kartezske ? x : r, QStringLiteral("5"));
        QVERIFY(!FList->lblSoVyplnit->isVisible());
        QVERIFY(!FList->lblSoCoVyplnit->isVisible());
    }

    // A radius beyond a double: the overflow box in Czech, the radius as it was, nothing marked.
    void polomerZaDouble()
    {
        Napsat(FList->jvceSoVzdalenostX, QStringLiteral("3"));
        Napsat(FList->jvceSoVzdalenostY, QStringLiteral("4"));
        FList->bbtnSoKartezske->click();
        const QString velke = QLatin1Char('1') + QString(200, QLatin1Char('0'));
        Napsat(FList->jvceSoVzdalenostX, velke);
        Napsat(FList->jvceSoVzdalenostY, velke);
        QCOMPARE(pripravek::Spustit([this] { FList->bbtnSoKartezske->click(); }),
            QStringList { QStringLiteral("Přetečení čísla s plovoucí čárkou") });
        PRESNE(FList->jvceSoPruvodic->value(), 5.0);
        QVERIFY(!StrankaSouradnice.SpravnyVysledek);
        QVERIFY(Neoznaceno(FList->jvceSoPruvodic));
    }

    // Polar to cartesian; a later change of any field drops the result and every mark.
    void naKartezskeAZmena()
    {
        Napsat(FList->jvceSoPruvodic, QStringLiteral("2"));
        Napsat(FList->jvceSoAmplituda, QStringLiteral("30"));
        FList->bbtnSoPolarni->click();
        // The fields keep 15 decimal places.
        PRESNE(FList->jvceSoVzdalenostX->value(), 1.732050807568877);
        PRESNE(FList->jvceSoVzdalenostY->value(), 1.0);
        QVERIFY(Spocitano(FList->jvceSoVzdalenostX));
        QVERIFY(Spocitano(FList->jvceSoVzdalenostY));
        QVERIFY(StrankaSouradnice.SpravnyVysledek);

        Napsat(FList->jvceSoPruvodic, QStringLiteral("3"));
        QVERIFY(!StrankaSouradnice.SpravnyVysledek);
        QVERIFY(Neoznaceno(FList->jvceSoVzdalenostX));
        QVERIFY(Neoznaceno(FList->jvceSoVzdalenostY));
        QCOMPARE(platform::fieldBackground(FList->jvceSoPruvodic), platform::toQColor(convar::Kurzor));
    }

    // Without colours the results are only bold; the flag is set all the same.
    void bezBarev()
    {
        convar::PouzivatBarvy = false;
        const auto konec = qScopeGuard([] { convar::PouzivatBarvy = true; });
        Napsat(FList->jvceSoVzdalenostX, QStringLiteral("3"));
        Napsat(FList->jvceSoVzdalenostY, QStringLiteral("4"));
        FList->bbtnSoKartezske->click();
        QVERIFY(StrankaSouradnice.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(FList->jvceSoPruvodic), FontStyle());
        QVERIFY(platform::fieldBackground(FList->jvceSoPruvodic) != platform::toQColor(Spocitana));
    }

    void sestava()
    {
        Napsat(FList->jvceSoVzdalenostX, QStringLiteral("3"));
        Napsat(FList->jvceSoVzdalenostY, QStringLiteral("4"));
        FList->bbtnSoKartezske->click();
        ReportForm->rllblText(1)->setCaption(QStringLiteral("ze standardní sestavy"));
        const TReportForm &r = pripravek::Sestava("D07");
        QCOMPARE(r.rllblText(1)->caption(), QString());
        QCOMPARE(r.rllblPolozkaSo->caption(), FList->caption());
        QCOMPARE(r.rllblTextSo(1)->caption(), FList->gbSoPolarni->title());
        QCOMPARE(r.rllblTextSo(2)->caption(), FList->lblSoPruvodic->text());
        QCOMPARE(r.rllblHodnotaSo(2)->caption(), QStringLiteral("5"));
        QCOMPARE(r.rllblHodnotaSo(2)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblTextSo(3)->caption(), FList->lblSoAmplituda->text());
        QCOMPARE(r.rllblHodnotaSo(3)->caption(), FList->jvceSoAmplituda->displayText());
        QCOMPARE(r.rllblTextSo(4)->caption(), FList->gbSoKartezske->title());
        QCOMPARE(r.rllblTextSo(5)->caption(), FList->lblSoVzdalenostX->text());
        QCOMPARE(r.rllblHodnotaSo(5)->caption(), QStringLiteral("3"));
        QCOMPARE(r.rllblHodnotaSo(5)->fontStyle(), report::FontStyles());
        QCOMPARE(r.rllblTextSo(6)->caption(), FList->lblSoVzdalenostY->text());
        QCOMPARE(r.rllblHodnotaSo(6)->caption(), QStringLiteral("4"));
        QVERIFY(!r.rlimgPolarniSo->isEmpty());
        QVERIFY(!r.rlimgKartezskeSo->isEmpty());
        QCOMPARE(r.rllblInfoSo->caption(), pripravek::Obecne("rsINFODATA"));
    }
};

PELVANT_TEST(tst_SouradniceL)
#include "tst_SouradniceL.moc"

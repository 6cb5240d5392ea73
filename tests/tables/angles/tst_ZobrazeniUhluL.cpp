#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "platform/report/Report.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tables/Prevod.h"
#include "tables/angles/ZobrazeniUhluL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using L = TListZobrazeniUhlu;
using platform::FontStyle;
using platform::FontStyleFlag;
using Prevod::StrankaZobrazeniUhlu;

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;

QString Polozky(const char *Klic)
{
    return pripravek::Text(QStringLiteral("Polozky"), QLatin1String(Klic));
}

bool Spocitano(const QWidget *Pole)
{
    return platform::fontStyle(Pole) == FontStyle(FontStyleFlag::Bold)
        && platform::fieldBackground(Pole) == platform::toQColor(Spocitana);
}

bool Vstup(const QWidget *Pole)
{
    return platform::fontStyle(Pole) == FontStyle()
        && platform::fieldBackground(Pole) == platform::toQColor(pripravek::Vstup);
}

} // namespace

// The angle page driven as a user does: both conversions with their marking, class name and
// picture, the list of converted angles, the report and the refusals of the shell.
class tst_ZobrazeniUhluL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    // Empties the field and types Text into it as a user does.
    static void Napsat(QWidget *Pole, const QString &Text)
    {
        Pole->setFocus();
        QTest::keyClick(Pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Pole, Qt::Key_Delete);
        QTest::keyClicks(Pole, Text);
    }
    void Stupne(const QString &S, const QString &M, const QString &V)
    {
        Napsat(FList->jvseZuStupne, S);
        Napsat(FList->jvseZuMinuty, M);
        Napsat(FList->jvceZuVteriny, V);
    }
private Q_SLOTS:
    void init()
    {
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        convar::DoSeznamu = false;
        FList = pripravek::Otevrit<L>(*FOkno, "aZobrazeniUhlu", "tsZobrazeniUhlu");
        QVERIFY(FList);
        StrankaZobrazeniUhlu.SpravnyVysledek = false;
    }
    void cleanup()
    {
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        pripravek::Zavrit(FOkno);
        convar::DoSeznamu = false;
    }

    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("D06"));
        QCOMPARE(FOkno->Vypocty(TOblast::Prevody)->activePage(), FList);
        QCOMPARE(FList->imgObrazekUhlu->size(), QSize(268, 265));
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aNahledExecute(FOkno.get()); }),
            pripravek::Obecne("rsNENIVYPOCITANO"));
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aExportExecute(FOkno.get()); }),
            pripravek::Obecne("rsNENIEXPORT"));
    }

    void naDesetinne()
    {
        Stupne(QStringLiteral("30"), QStringLiteral("30"), QStringLiteral("0"));
        FList->btnZuDekadicky->click();
        PRESNE(FList->jvceZuDekadicky->value(), 30.5);
        QVERIFY(StrankaZobrazeniUhlu.SpravnyVysledek);
        QVERIFY(VystupyStranek::Najit(QStringLiteral("D06"))->SpravnyVysledek());
        QVERIFY(Spocitano(FList->jvceZuDekadicky));
        QVERIFY(Vstup(FList->jvseZuStupne));
        QVERIFY(Vstup(FList->jvseZuMinuty));
        QVERIFY(Vstup(FList->jvceZuVteriny));
        QCOMPARE(FList->lblZuNazevTypuUhlu->text(), Polozky("Uhel090"));
        QCOMPARE(FList->Obrazek().size(), QSize(268, 265));
        QVERIFY(!FList->imgObrazekUhlu->pixmap().isNull());
    }

    void naStupne_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("uhel");
        QTest::addColumn<int>("stupne");
        QTest::addColumn<int>("minuty");
        QTest::addColumn<double>("vteriny");
        QTest::addColumn<QString>("trida");
        const QLocale cs(QLocale::Czech, QLocale::CzechRepublic);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("30,5") << cs << "30,5" << 30 << 30 << 0.0 << "Uhel090";
        QTest::newRow("30.5") << en << "30.5" << 30 << 30 << 0.0 << "Uhel090";
        QTest::newRow("10,1 keeps its seconds") << cs << "10,1" << 10 << 5 << 59.99999999999872 << "Uhel090";
        QTest::newRow("90") << cs << "90" << 90 << 0 << 0.0 << "Uhel90";
        QTest::newRow("90,5") << cs << "90,5" << 90 << 30 << 0.0 << "Uhel90180";
        QTest::newRow("359,999") << cs << "359,999" << 359 << 59 << 56.40000000008513 << "Uhel360";
    }
    void naStupne()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, uhel);
        QFETCH(int, stupne);
        QFETCH(int, minuty);
        QFETCH(double, vteriny);
        QFETCH(QString, trida);
        testsupport::setLocale(jazyk);
        Napsat(FList->jvceZuDekadicky, uhel);
        FList->btnZuStupne->click();
        QCOMPARE(FList->jvseZuStupne->value(), double(stupne));
        QCOMPARE(FList->jvseZuMinuty->value(), double(minuty));
        PRESNE(FList->jvceZuVteriny->value(), vteriny);
        for (const QWidget *pole : { static_cast<const QWidget *>(FList->jvseZuStupne),
                 static_cast<const QWidget *>(FList->jvseZuMinuty),
                 static_cast<const QWidget *>(FList->jvceZuVteriny) })
            QVERIFY(Spocitano(pole));
        QVERIFY(Vstup(FList->jvceZuDekadicky));
        QCOMPARE(FList->lblZuNazevTypuUhlu->text(), Polozky(trida.toLatin1()));
        QVERIFY(StrankaZobrazeniUhlu.SpravnyVysledek);
    }

    // A conversion back writes the numbers its fields hold already: the fields that were the
    // result before and are its input now are marked as inputs, not bold, on screen and in the
    // report, and its result is bold; either way, in either locale.
    void zpetStejneHodnoty_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<bool>("zDesetinnych"); // first to degrees, minutes and seconds
        const QLocale cs(QLocale::Czech, QLocale::CzechRepublic);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("cs: to degrees and back") << cs << true;
        QTest::newRow("en: to degrees and back") << en << true;
        QTest::newRow("cs: to decimal and back") << cs << false;
        QTest::newRow("en: to decimal and back") << en << false;
    }
    void zpetStejneHodnoty()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(bool, zDesetinnych);
        testsupport::setLocale(jazyk);
        if (zDesetinnych)
            Napsat(FList->jvceZuDekadicky, QStringLiteral("30") + jazyk.decimalPoint() + QStringLiteral("5"));
        else
            Stupne(QStringLiteral("30"), QStringLiteral("30"), QStringLiteral("0"));
        QTest::mouseClick(zDesetinnych ? FList->btnZuStupne : FList->btnZuDekadicky, Qt::LeftButton);
        QTest::mouseClick(zDesetinnych ? FList->btnZuDekadicky : FList->btnZuStupne, Qt::LeftButton);
        PRESNE(FList->jvceZuDekadicky->value(), 30.5);
        QCOMPARE(FList->jvseZuStupne->value(), 30.0);
        QCOMPARE(FList->jvseZuMinuty->value(), 30.0);
        PRESNE(FList->jvceZuVteriny->value(), 0.0);
        const QList<const QWidget *> stupne { FList->jvseZuStupne, FList->jvseZuMinuty,
            FList->jvceZuVteriny };
        // The second conversion's input: degrees, minutes and seconds after the first to them.
        for (const QWidget *pole : stupne)
            QVERIFY(zDesetinnych ? Vstup(pole) : Spocitano(pole));
        QVERIFY(zDesetinnych ? Spocitano(FList->jvceZuDekadicky) : Vstup(FList->jvceZuDekadicky));
        QVERIFY(StrankaZobrazeniUhlu.SpravnyVysledek);

        const TReportForm &r = pripravek::Sestava("D06");
        const report::FontStyles tucne(report::FontStyle::Bold);
        QCOMPARE(r.rllblHodnota(1)->fontStyle(), zDesetinnych ? tucne : report::FontStyles());
        for (int radek : { 3, 4, 5 })
            QCOMPARE(r.rllblHodnota(radek)->fontStyle(), zDesetinnych ? report::FontStyles() : tucne);
    }

    // A change drops the result, the class name, the picture and every mark.
    void zmena()
    {
        Napsat(FList->jvceZuDekadicky, QStringLiteral("45"));
        FList->btnZuStupne->click();
        Napsat(FList->jvseZuMinuty, QStringLiteral("7"));
        QVERIFY(!StrankaZobrazeniUhlu.SpravnyVysledek);
        QCOMPARE(FList->lblZuNazevTypuUhlu->text(), QString());
        QVERIFY(FList->Obrazek().isNull());
        QCOMPARE(platform::fontStyle(FList->jvseZuStupne), FontStyle());
        QCOMPARE(platform::fieldBackground(FList->jvseZuMinuty), platform::toQColor(convar::Kurzor));
    }

    // With DoSeznamu every positive conversion adds a row, the same angle twice too; 0 never.
    void seznam()
    {
        convar::DoSeznamu = true;
        Napsat(FList->jvceZuDekadicky, QStringLiteral("30,5"));
        FList->btnZuStupne->click();
        FList->btnZuStupne->click();
        QCOMPARE(FList->lvZuStupne->itemCount(), 2);
        const platform::ListItem *radek = FList->lvZuStupne->item(1);
        QCOMPARE(radek->caption(), FList->jvceZuDekadicky->displayText() + QStringLiteral("°"));
        QCOMPARE(radek->subItem(0), QStringLiteral("30° 30' ") + FList->jvceZuVteriny->displayText() + "\"");
        Napsat(FList->jvceZuDekadicky, QStringLiteral("0"));
        FList->btnZuStupne->click();
        QVERIFY(StrankaZobrazeniUhlu.SpravnyVysledek);
        QCOMPARE(FList->lblZuNazevTypuUhlu->text(), Polozky("Uhel0"));
        QCOMPARE(FList->lvZuStupne->itemCount(), 2);
        FList->aZuPridat->trigger();
        QCOMPARE(FList->lvZuStupne->itemCount(), 2);
    }

    void mazani()
    {
        Napsat(FList->jvceZuDekadicky, QStringLiteral("12"));
        FList->btnZuStupne->click();
        FList->aZuPridat->trigger();
        FList->lvZuStupne->setSelectedItem(nullptr);
        QCOMPARE(testsupport::onlyBoxText([this] { FList->aZuSmazat->trigger(); }),
            pripravek::Obecne("rsNENIVYBPOLOZKA"));

        FList->lvZuStupne->setSelectedItem(FList->lvZuStupne->item(0));
        testsupport::modals().expectBox(platform::mb::IdNo);
        FList->aZuSmazat->trigger();
        auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsSMAZATVYBPOLOZKU"));
        QVERIFY(boxy[0].style & platform::mb::IconWarning);
        QCOMPARE(FList->lvZuStupne->itemCount(), 1);
        testsupport::modals().expectBox(platform::mb::IdYes);
        FList->aZuSmazat->trigger();
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        QCOMPARE(FList->lvZuStupne->itemCount(), 0);
    }

    void sestava()
    {
        Stupne(QStringLiteral("90"), QStringLiteral("30"), QStringLiteral("0"));
        FList->btnZuDekadicky->click();
        const TReportForm &r = pripravek::Sestava("D06");
        QCOMPARE(r.rllblPolozka->caption(), FList->caption());
        QCOMPARE(r.rllblText(1)->caption(), FList->btnZuDekadicky->text());
        QCOMPARE(r.rllblHodnota(1)->caption(), QStringLiteral("90,5"));
        QCOMPARE(r.rllblHodnota(1)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblJednotka(1)->caption(), QStringLiteral("°"));
        QCOMPARE(r.rllblText(2)->caption(), QString());
        QCOMPARE(r.rllblText(3)->caption(), FList->lblZuStupne->text());
        QCOMPARE(r.rllblHodnota(3)->caption(), QStringLiteral("90"));
        QCOMPARE(r.rllblJednotka(4)->caption(), QStringLiteral("'"));
        QCOMPARE(r.rllblHodnota(5)->caption(), QStringLiteral("0"));
        QCOMPARE(r.rllblJednotka(5)->caption(), QStringLiteral("\""));
        QCOMPARE(r.rllblText_Obr->caption(), Polozky("Uhel90180"));
        QVERIFY(!r.rlimgZaklad->isEmpty());
        QCOMPARE(r.rllblInfo->caption(), pripravek::Obecne("rsINFODATA"));
    }
};

PELVANT_TEST(tst_ZobrazeniUhluL)
#include "tst_ZobrazeniUhluL.moc"

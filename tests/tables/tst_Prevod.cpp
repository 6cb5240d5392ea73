#include "frame/ReportF.h"
#include "platform/report/ReportItems.h"
#include "tables/Prevod.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QTest>

// The conversions page-logic base: the page objects' flag and the emptying of the standard
// report.
class tst_Prevod : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }

    void strankyBezVysledku()
    {
        QVERIFY(!Prevod::StrankaCiselneSoustavy.SpravnyVysledek);
        QVERIFY(!Prevod::StrankaCislice.SpravnyVysledek);
        QVERIFY(!Prevod::StrankaZobrazeniUhlu.SpravnyVysledek);
        QVERIFY(!Prevod::StrankaSouradnice.SpravnyVysledek);
    }

    // The content of the standard layout is emptied; its header and footer and the other
    // layouts keep their texts.
    void vycistitReport()
    {
        TReportForm &r = *ReportForm;
        QImage obrazek(4, 4, QImage::Format_RGB32);
        obrazek.fill(Qt::red);
        r.rlimgZaklad->setImage(obrazek);
        r.rlimgTvorba->setImage(obrazek);
        r.rllblText(1)->setCaption(QStringLiteral("text"));
        r.rllblHodnota(23)->setCaption(QStringLiteral("1,5"));
        r.rllblVzorec->setCaption(QStringLiteral("x"));
        r.rllblPolozka->setCaption(QStringLiteral("položka"));
        r.rllblInfo->setCaption(QStringLiteral("info"));
        r.rllblTextUz(1)->setCaption(QStringLiteral("soustava"));
        r.rllblTextSo(2)->setCaption(QStringLiteral("průvodič"));

        Prevod::StrankaSouradnice.VycistitReport();

        QVERIFY(r.rlimgZaklad->isEmpty());
        QVERIFY(r.rlimgTvorba->isEmpty());
        QCOMPARE(r.rllblText(1)->caption(), QString());
        QCOMPARE(r.rllblHodnota(23)->caption(), QString());
        QCOMPARE(r.rllblVzorec->caption(), QString());
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("položka"));
        QCOMPARE(r.rllblInfo->caption(), QStringLiteral("info"));
        QCOMPARE(r.rllblTextUz(1)->caption(), QStringLiteral("soustava"));
        QCOMPARE(r.rllblTextSo(2)->caption(), QStringLiteral("průvodič"));
    }
};

PELVANT_TEST(tst_Prevod)
#include "tst_Prevod.moc"

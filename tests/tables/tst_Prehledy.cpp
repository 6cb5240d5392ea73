#include "frame/ReportF.h"
#include "platform/report/ReportItems.h"
#include "tables/Prehledy.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QTest>

// The reference page-logic base: the page objects' flag and the emptying of the standard report.
class tst_Prehledy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }

    void strankyBezVysledku()
    {
        QVERIFY(!Prehledy::FormatyPapiru.SpravnyVysledek);
        QVERIFY(!Prehledy::BritoveDesticky.SpravnyVysledek);
        QVERIFY(!Prehledy::HmotnostiMaterialu.SpravnyVysledek);
    }

    // The content of the standard layout is emptied; its header and footer and the other
    // layouts (the hole-pattern band among them) keep their texts.
    void vycistitReport()
    {
        TReportForm &r = *ReportForm;
        QImage obrazek(4, 4, QImage::Format_RGB32);
        obrazek.fill(Qt::red);
        r.rlimgZaklad->setImage(obrazek);
        r.rlimgTvorba->setImage(obrazek);
        r.rllblText(1)->setCaption(QStringLiteral("Formát"));
        r.rllblHodnota(23)->setCaption(QStringLiteral("500"));
        r.rllblJednotka(4)->setCaption(QStringLiteral("ks"));
        r.rllblText_Obr->setCaption(QStringLiteral("obrázek"));
        r.rllblPolozka->setCaption(QStringLiteral("položka"));
        r.rllblInfo->setCaption(QStringLiteral("info"));
        r.rllblTextPa(1)->setCaption(QStringLiteral("Počet otvorů"));
        r.rllblTextUz(1)->setCaption(QStringLiteral("soustava"));

        Prehledy::HmotnostiMaterialu.VycistitReport();

        QVERIFY(r.rlimgZaklad->isEmpty());
        QVERIFY(r.rlimgTvorba->isEmpty());
        QCOMPARE(r.rllblText(1)->caption(), QString());
        QCOMPARE(r.rllblHodnota(23)->caption(), QString());
        QCOMPARE(r.rllblJednotka(4)->caption(), QString());
        QCOMPARE(r.rllblText_Obr->caption(), QString());
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("položka"));
        QCOMPARE(r.rllblInfo->caption(), QStringLiteral("info"));
        QCOMPARE(r.rllblTextPa(1)->caption(), QStringLiteral("Počet otvorů"));
        QCOMPARE(r.rllblTextUz(1)->caption(), QStringLiteral("soustava"));
    }
};

PELVANT_TEST(tst_Prehledy)
#include "tst_Prehledy.moc"

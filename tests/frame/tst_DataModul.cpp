#include "frame/DataModul.h"
#include "frame/JazykXML.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <memory>

class tst_DataModul : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imageListsInTheirOrder()
    {
        Tdm modul;
        QStringList nazvy;
        for (const QObject *dite : modul.children()) {
            if (qobject_cast<const platform::ImageList *>(dite))
                nazvy << dite->objectName();
        }
        const QStringList ocekavane = { "ilBd1", "ilBd2", "ilBd4", "ilBd8", "ilBd9", "ilFormatyPapiru",
            "ilHlavniMenu", "ilReckaAbeceda", "ilNastroje", "ilRezneMaterialy", "ilHmotnostiMaterialu",
            "ilModuly", "ilTsProfil", "ilTsSvary", "ilTsToleranceTaP", "ilTsValLoziska",
            "ilPorovnaniMaterialu", "ilPorMatVlajky", "ilVseUchylky", "ilZavity", "ilTsPotrubi",
            "ilTsKinemSchem", "ilTsHydrPneuSchem", "ilJakostPovrchuZnaceni", "ilRady" };
        QCOMPARE(nazvy, ocekavane);
        QCOMPARE(modul.ilNastroje->imageSize(), QSize(32, 32));
        QCOMPARE(modul.ilHlavniMenu->imageSize(), QSize(16, 16));
        QCOMPARE(modul.ilPorovnaniMaterialu->count(), 0);
    }

    void themePicturesAreThere_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::newRow("main menu") << "ilHlavniMenu" << 90;
        QTest::newRow("tool bar") << "ilNastroje" << 8;
        QTest::newRow("thread families") << "ilZavity" << 7;
    }

    void themePicturesAreThere()
    {
        QFETCH(QString, list);
        QFETCH(int, count);
        Tdm modul;
        const auto *seznam = modul.findChild<platform::ImageList *>(list);
        QVERIFY(seznam);
        QCOMPARE(seznam->count(), count);
        for (int i = 0; i < count; ++i) {
            const QImage obraz = seznam->pixmap(i).toImage();
            QVERIFY2(!obraz.isNull(), qPrintable(QStringLiteral("picture %1 is missing").arg(i)));
        }
        // Index -1 means no picture.
        QVERIFY(seznam->icon(-1).isNull());
    }

    void drawnPictures()
    {
        Tdm modul;
        QCOMPARE(modul.ilRady->count(), 3);
        // Green, yellow and red markers for the series 1 to 3.
        const QImage zelena = modul.ilRady->pixmap(0).toImage();
        const QImage cervena = modul.ilRady->pixmap(2).toImage();
        QVERIFY(zelena.pixelColor(8, 8).green() > zelena.pixelColor(8, 8).red());
        QVERIFY(cervena.pixelColor(8, 8).red() > cervena.pixelColor(8, 8).green());
        QCOMPARE(modul.ilReckaAbeceda->count(), 48);
        // Alpha and omega differ, and so do a capital and its small letter.
        const auto obraz = [&](int i) { return modul.ilReckaAbeceda->pixmap(i).toImage(); };
        QVERIFY(obraz(0) != obraz(23));
        QVERIFY(obraz(0) != obraz(24));
    }

    // Fine, medium, coarse, very coarse: the tolerance band drawn about the nominal line grows.
    void generalToleranceClassPictures()
    {
        Tdm modul;
        QCOMPARE(modul.ilVseUchylky->count(), 4);
        QList<int> vysky;
        for (int i = 0; i < 4; ++i) {
            const QImage obraz = modul.ilVseUchylky->pixmap(i).toImage();
            QCOMPARE(obraz.size(), QSize(16, 16));
            int vyska = 0;
            for (int y = 0; y < 16; ++y)
                vyska += obraz.pixelColor(4, y).alpha() > 0 ? 1 : 0;
            vysky << vyska;
        }
        QVERIFY2(vysky[0] < vysky[1] && vysky[1] < vysky[2] && vysky[2] < vysky[3],
            qPrintable(QStringLiteral("band heights %1 %2 %3 %4")
                           .arg(vysky[0])
                           .arg(vysky[1])
                           .arg(vysky[2])
                           .arg(vysky[3])));
    }

    void languageDocumentLoadsFromTheDataFolder()
    {
        QVERIFY(QFile::exists(Tdm::SouborJazyka()));
        QVERIFY(JazykXML.Nacist(Tdm::SouborJazyka()));
        QCOMPARE(
            JazykXML.Retezec(QStringLiteral("Obecne"), QStringLiteral("rsCHYBA")), QStringLiteral("Chyba"));
        JazykXML.setDokument(nullptr);
    }

    void balloonHint()
    {
        Tdm modul;
        QVERIFY(modul.jvbhNapoveda);
        QCOMPARE(modul.jvbhNapoveda->objectName(), QStringLiteral("jvbhNapoveda"));
        QVERIFY(!modul.jvbhNapoveda->isShowing());
    }
};

PELVANT_TEST(tst_DataModul)
#include "tst_DataModul.moc"

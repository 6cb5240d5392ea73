#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/ObrazekF.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "platform/report/PageLayout.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/cuboid/PripravekHranolu.h"
#include "tests/support/ReportInk.h"
#include "tests/support/SpreadsheetReader.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QTemporaryDir>
#include <QTest>

using namespace hranol_test;
using Matematika::StrankaHranol;

// What the cube and cuboid sheet puts out and shows besides its fields: the controls as the
// language file and the shell know them, the report, the RTF print set and the picture window.
class tst_HranolSestava : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // Names, tags, help context, the unit conversions, the translated captions, the caption
    // colours and the bars of the groups.
    void prvky()
    {
        const QColor namornicka(0x00, 0x00, 0x80), kastanova(0x80, 0x00, 0x00);
        const QColor vychozi = F.List->palette().color(QPalette::Active, QPalette::ButtonText);
        const QList<std::tuple<TVel, const char *, const char *, TJednotkaPole, QColor>> radky = {
            { a, "Strana (a)", "mm", TJednotkaPole::Milimetr, namornicka },
            { b, "Strana (b)", "mm", TJednotkaPole::Milimetr, namornicka },
            { c, "Strana (c)", "mm", TJednotkaPole::Milimetr, namornicka },
            { u, "Úhlopříčka (u)", "mm", TJednotkaPole::Milimetr, kastanova },
            { V, "Objem", "mm³", TJednotkaPole::MilimetrKrychlovy, vychozi },
            { S, "Obsah povrchu", "mm²", TJednotkaPole::MilimetrCtverecny, vychozi },
        };
        for (const auto &[v, titulek, jednotka, konverze, barva] : radky)
            obrazec_test::OveritRadek(F.List->RadekVeliciny(v), { titulek, jednotka, konverze, barva }, 1418);
        // One bar for the sides, one for the diagonal.
        QList<QColor> pruhy;
        for (const QFrame *pruh : F.List->findChildren<QFrame *>()) {
            if (pruh->metaObject() == &QFrame::staticMetaObject && pruh->autoFillBackground())
                pruhy.append(pruh->palette().color(QPalette::Window));
        }
        QCOMPARE(pruhy.size(), 2);
        QVERIFY(pruhy.contains(namornicka));
        QVERIFY(pruhy.contains(kastanova));

        QCOMPARE(F.List->rgpHranol->objectName(), QStringLiteral("rgpHranol"));
        QCOMPARE(F.List->rgpHranol->caption(), QStringLiteral("Typ hranolu"));
        QCOMPARE(
            F.List->rgpHranol->items(), (QStringList { QStringLiteral("Krychle"), QStringLiteral("Kvádr") }));
        QCOMPARE(F.List->rgpHranol->columns(), 2);
        QCOMPARE(napoveda::KontextOf(F.List->rgpHranol), 1418);
        QCOMPARE(F.List->imgHranoly->objectName(), QStringLiteral("imgHranoly"));
        QCOMPARE(platform::tagOf(F.List->imgHranoly), 1005);
        QCOMPARE(F.List->lblHranolVyplnit->objectName(), QStringLiteral("lblHranolVyplnit"));
        QCOMPARE(platform::tagOf(F.List->lblHranolVyplnit), 1004);
        QCOMPARE(F.List->lblHlaseniHranol->objectName(), QStringLiteral("lblHlaseniHranol"));
        QCOMPARE(F.List->imgHranol->objectName(), QStringLiteral("imgHranol"));
        QCOMPARE(F.List->imgHranol->pixmap().size(), QSize(32, 32));
    }

    // The report by shape: six rows with the values in the fields' styles, the title with the
    // chosen shape, the picture, the footer; what an earlier report left beyond them is gone.
    void sestava_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<TVel>("vysledek");
        QTest::addColumn<TVel>("nepouzite");
        QTest::addColumn<QString>("titulek");
        QTest::newRow("cube") << Krychle << THodnoty { { b, 5 }, { V, 8 } } << a << V
                              << QStringLiteral("Hranol (Krychle )");
        QTest::newRow("cuboid") << Kvadr << THodnoty { { a, 2 }, { b, 3 }, { c, 6 }, { S, 1 } } << u << S
                                << QStringLiteral("Hranol (Kvádr )");
    }
    void sestava()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(TVel, vysledek);
        QFETCH(TVel, nepouzite);
        QFETCH(QString, titulek);
        ReportForm->rllblText(7)->setCaption(QStringLiteral("earlier"));
        ReportForm->rllblHodnota(12)->setCaption(QStringLiteral("1"));
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        F.OveritSestavu(titulek, Vsechny, vysledek, nepouzite, QStringLiteral("hranol_%1").arg(typ));
        QCOMPARE(ReportForm->rllblHodnota(static_cast<int>(Vsechny.indexOf(vysledek)) + 1)->caption(),
            F.Pole(vysledek)->displayText());
    }

    // A cube of a 123 456 789 has a volume of 25 digits: in the preview (and so the print and the
    // PDF, painted alike) it keeps clear of its caption "Objem" and prints every digit, typed
    // with real keys in either locale.
    void dlouhaHodnotaNeprekryvaPopis_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::newRow("decimal comma") << QLocale(QLocale::Czech, QLocale::Czechia);
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void dlouhaHodnotaNeprekryvaPopis()
    {
        QFETCH(QLocale, jazyk);
        testsupport::setLocale(jazyk);
        F.Typ(Krychle);
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(a)));
        QTest::keyClicks(F.Pole(a), QStringLiteral("123456789"));
        QTest::mouseClick(F.Tlacitko(V), Qt::LeftButton);
        const QString objem = F.Pole(V)->displayText();
        QVERIFY2(QString(objem).remove(jazyk.groupSeparator()).startsWith(QLatin1String("188167637178915")),
            qPrintable(objem));
        const TReportForm &r
            = pripravek::Sestava([this] { F.Okno->Akce(QStringLiteral("aNahled"))->trigger(); });
        const int radek = static_cast<int>(Vsechny.indexOf(V)) + 1;
        QCOMPARE(r.rllblText(radek)->caption(), QStringLiteral("Objem"));
        QCOMPARE(r.rllblHodnota(radek)->caption(), objem);
        const QList<report::Page> stranky = report::layoutPages(*r.rlrptStandard);
        QCOMPARE(stranky.size(), 1);
        QCOMPARE(testsupport::overlappingLabels(stranky.first()), QStringList());
        for (const report::PlacedItem &umisteni : stranky.first().items)
            if (umisteni.item == r.rllblHodnota(radek))
                QCOMPARE(testsupport::printedText(umisteni), objem);
        obrazec_test::UlozitPdf(r, QStringLiteral("hranol_objem_") + jazyk.name());

        // The spreadsheet holds the volume as a number in a cell of its own beside the caption.
        QTemporaryDir slozka;
        const QString xlsx = slozka.filePath(QStringLiteral("hranol.xlsx"));
        QVERIFY(r.rlrptStandard->save(report::Format::Xlsx, xlsx));
        const testsupport::ReadWorkbook kniha = testsupport::readWorkbook(xlsx);
        QVERIFY2(kniha.error.isEmpty(), qPrintable(kniha.error));
        const QString popis = kniha.find(QStringLiteral("Objem"));
        QVERIFY(!popis.isEmpty());
        QString hodnota;
        for (auto it = kniha.cells.cbegin(); it != kniha.cells.cend(); ++it)
            if (testsupport::rowOf(it.key()) == testsupport::rowOf(popis) && it->isNumber())
                hodnota = it.key();
        QVERIFY(!hodnota.isEmpty());
        QCOMPARE(kniha.number(hodnota), F.Pole(V)->value());
    }

    // The print action prints the same report without preview; without a result both refuse.
    void tiskSestavy()
    {
        obrazec_test::OveritNevypocitano(*F.Okno);
        QCOMPARE(testsupport::onlyBoxText([this] { F.Okno->Akce(QStringLiteral("aTisk"))->trigger(); }),
            pripravek::Obecne("rsNENIVYPOCITANO"));
    }

    // The RTF print set: the head, the shape, the fields that are filled and used, the foot; into
    // the RTF preview's text without showing it. The shape is not read for the rows.
    void tisk()
    {
        F.Typ(Kvadr);
        F.Vyplnit({ { a, 3 }, { b, 4 }, { c, 5 }, { S, 10 } });
        F.Tlacitko(V)->click();
        StrankaHranol.Tisk();
        using obrazec_test::RadekTisku;
        obrazec_test::OveritTisk(QStringLiteral("Hranol"),
            {
                RadekTisku(QStringLiteral("Typ hranolu"), QStringLiteral("Kvádr"), QString()),
                RadekTisku(QStringLiteral("Strana (a)"), QStringLiteral("3"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Strana (b)"), QStringLiteral("4"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Strana (c)"), QStringLiteral("5"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Objem"), QStringLiteral("60"), QStringLiteral("mm³")),
            });

        // The cube, unmarked: every filled field; the volume of the cuboid went with the switch.
        F.Typ(Krychle);
        StrankaHranol.Tisk();
        obrazec_test::OveritTisk(QStringLiteral("Hranol"),
            {
                RadekTisku(QStringLiteral("Typ hranolu"), QStringLiteral("Krychle"), QString()),
                RadekTisku(QStringLiteral("Strana (a)"), QStringLiteral("3"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Strana (b)"), QStringLiteral("4"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Strana (c)"), QStringLiteral("5"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Obsah povrchu"), QStringLiteral("10"), QStringLiteral("mm²")),
            });
    }

    // The picture of the shape and its window; leaving the sheet leaves the window open, and
    // opening the sheet again keeps the shape, the values and the picture.
    void obrazek()
    {
        const QByteArray krychle = F.List->imgHranoly->svg();
        QVERIFY(krychle.contains("<svg"));
        QTest::mouseDClick(F.List->imgHranoly, Qt::LeftButton);
        QVERIFY(FormObrazek->isVisible());
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), krychle);
        F.Typ(Kvadr);
        const QByteArray kvadr = F.List->imgHranoly->svg();
        QVERIFY(kvadr.contains("<svg"));
        QVERIFY(kvadr != krychle);
        QTest::mouseDClick(F.List->imgHranoly, Qt::LeftButton);
        QCOMPARE(FormObrazek->imgObrazek->svg(), kvadr);
        pripravek::Zadat(F.Pole(c), 3);
        F.Okno->SpustitAkci(QStringLiteral("aTrojuhelnik"), F.Okno.get());
        QVERIFY(FormObrazek->isVisible());
        F.Okno->SpustitAkci(QStringLiteral("aHranol"), F.Okno.get());
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C11"));
        QCOMPARE(F.List->rgpHranol->itemIndex(), Kvadr);
        QCOMPARE(F.List->imgHranoly->svg(), kvadr);
        PRESNE(F.Pole(c)->value(), 3.0);
    }
};

PELVANT_TEST(tst_HranolSestava)
#include "tst_HranolSestava.moc"

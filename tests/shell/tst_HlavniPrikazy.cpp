#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/shell/OknoTestu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using oknotestu::TRegistrace;

namespace {

// The calculations as the command codes name them: code, name X, area, index of the sheet.
struct TOcekavani
{
    const char *Kod;
    const char *Nazev;
    int Oblast;
    int Index;
};

const TOcekavani Vypocty[] = {
    { "A01", "RezneRychlosti", 0, 0 },
    { "A02", "OdebranyMaterial", 0, 1 },
    { "A03", "HmotnostTrisek", 0, 2 },
    { "A04", "PrurezTrisky", 0, 3 },
    { "A05", "TloustkaTrisky", 0, 4 },
    { "A06", "CasObrabeni", 0, 5 },
    { "A07", "JakostPovrchu", 0, 6 },
    { "A08", "Kuzelovitost", 0, 7 },
    { "A09", "FrezovaniZavitu", 0, 8 },
    { "A10", "SpickaVrtaku", 0, 9 },
    { "A11", "PredvrtaniOtvoru", 0, 10 },
    { "A12", "PravidelneOtvory", 0, 11 },
    { "A13", "MnozstviTepla", 0, 12 },
    { "A14", "ReznaSila", 0, 13 },
    { "A15", "Vykon", 0, 14 },
    { "A16", "KrouticiMoment", 0, 15 },
    { "B01", "ZakladniUchylky", 1, 0 },
    { "B02", "VseobecneUchylky", 1, 1 },
    { "B03", "VseobecneTolerance", 1, 2 },
    { "B04", "GeometrickeTolerance", 1, 3 },
    { "B05", "UchylkyVykovku", 1, 4 },
    { "B07", "ToleranceOdlitku", 1, 6 },
    { "B08", "UchylkyZavitu", 1, 7 },
    { "B09", "UchylkyMerek", 1, 8 },
    { "C01", "Prvocisla", 2, 0 },
    { "C02", "GoniometrickeFunkce", 2, 1 },
    { "C03", "Trojuhelnik", 2, 2 },
    { "C04", "Pravouhelnik", 2, 3 },
    { "C05", "Kosouhelnik", 2, 4 },
    { "C06", "Lichobeznik", 2, 5 },
    { "C07", "PravidelnyMnohouhelnik", 2, 6 },
    { "C08", "Kruh", 2, 7 },
    { "C09", "Elipsa", 2, 8 },
    { "C10", "MeziBody", 2, 9 },
    { "C11", "Hranol", 2, 10 },
    { "C12", "Valec", 2, 11 },
    { "C13", "Koule", 2, 12 },
    { "D01", "TvrdostMaterialu", 3, 0 },
    { "D02", "PorovnaniMaterialu", 3, 1 },
    { "D03", "Jednotky", 3, 2 },
    { "D04", "CiselneSoustavy", 3, 3 },
    { "D05", "Cislice", 3, 4 },
    { "D06", "ZobrazeniUhlu", 3, 5 },
    { "D07", "Souradnice", 3, 6 },
    { "E01", "PredponyJednotek", 4, 0 },
    { "E02", "JednotkySI", 4, 1 },
    { "E03", "BinarniPredpony", 4, 2 },
    { "E04", "ReckaAbeceda", 4, 3 },
    { "E05", "AsciiZnaky", 4, 4 },
    { "E06", "CncKody", 4, 5 },
    { "E07", "Konstanty", 4, 6 },
    { "E08", "FormatyPapiru", 4, 7 },
    { "E09", "BritoveDesticky", 4, 8 },
    { "E14", "ZnackyVelicin", 4, 9 },
    { "E10", "NastrojoveMaterialy", 4, 10 },
    { "E11", "HmotnostiMaterialu", 4, 11 },
    { "E12", "PrevodovaKola", 4, 12 },
    { "E13", "TechnickeSymboly", 4, 13 },
};

const char *const Oblasti[] = { "Obrabeni", "Presnost", "Matematika", "Prevody", "Prehledy" };

QString Popis(const QMenu *menu)
{
    QStringList polozky;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            polozky << QStringLiteral("-");
        else if (a->menu())
            polozky << QStringLiteral("[%1: %2]").arg(a->menu()->objectName(), Popis(a->menu()));
        else
            polozky << a->objectName()
                    + (a->shortcut().isEmpty() ? QString()
                                               : QLatin1Char('(') + a->shortcut().toString() + ')');
    }
    return polozky.join(QLatin1Char(' '));
}

QList<int> TagyListy(QToolBar *lista, bool jenViditelne)
{
    QList<int> tagy;
    for (QAction *a : lista->actions()) {
        auto *tlacitko = qobject_cast<QPushButton *>(lista->widgetForAction(a));
        if (tlacitko && (!jenViditelne || a->isVisible()))
            tagy << tlacitko->property("NabidkaTag").toInt();
    }
    return tagy;
}

} // namespace

class tst_HlavniPrikazy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { oknotestu::CistyStart(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    void obnovaOtevreVypocetKodu_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<int>("oblast");
        QTest::addColumn<int>("index");
        for (const TOcekavani &v : Vypocty)
            QTest::newRow(v.Kod) << QString::fromLatin1(v.Kod) << QString::fromLatin1(v.Nazev) << v.Oblast
                                 << v.Index;
    }

    void obnovaOtevreVypocetKodu()
    {
        QFETCH(QString, kod);
        QFETCH(QString, nazev);
        QFETCH(int, oblast);
        QFETCH(int, index);
        auto okno = oknotestu::NoveOkno();
        convar::PosledniPrikaz = kod;
        okno->ObnovPosledniPrikaz();

        QCOMPARE(okno->pcModuly()->activePageIndex(), oblast);
        platform::PageControl *pc = okno->Vypocty(static_cast<TOblast>(oblast));
        QCOMPARE(pc->objectName(), QStringLiteral("pc") + QLatin1String(Oblasti[oblast]));
        QCOMPARE(pc->activePageIndex(), index);
        QCOMPARE(pc->activePage()->objectName(), QStringLiteral("ts") + nazev);
        QVERIFY(okno->Akce(QStringLiteral("a") + nazev)->isChecked());
        QVERIFY(okno->Akce(QStringLiteral("aNastroje") + QLatin1String(Oblasti[oblast]))->isChecked());
        QCOMPARE(convar::PosledniPrikaz, kod);
    }

    void obnovaNeznamehoKoduNicNeotevre_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::newRow("empty at first start") << QString();
        QTest::newRow("lower case") << QStringLiteral("a01");
        QTest::newRow("leading blank") << QStringLiteral(" A01");
        QTest::newRow("trailing blank") << QStringLiteral("A01 ");
        QTest::newRow("no B06") << QStringLiteral("B06");
        QTest::newRow("beyond the area") << QStringLiteral("C14");
    }

    void obnovaNeznamehoKoduNicNeotevre()
    {
        QFETCH(QString, kod);
        auto okno = oknotestu::NoveOkno();
        convar::PosledniPrikaz = kod;
        okno->ObnovPosledniPrikaz();
        // The design's page stays: conversions, numerals; nothing is checked.
        QCOMPARE(okno->pcModuly()->activePageIndex(), 3);
        QCOMPARE(okno->Vypocty(TOblast::Prevody)->activePage()->objectName(), QStringLiteral("tsCislice"));
        for (const TOcekavani &v : Vypocty)
            QVERIFY2(!okno->Akce(QStringLiteral("a") + QLatin1String(v.Nazev))->isChecked(), v.Nazev);
        for (const char *oblast : Oblasti)
            QVERIFY2(!okno->Akce(QStringLiteral("aNastroje") + QLatin1String(oblast))->isChecked(), oblast);
        QCOMPARE(convar::PosledniPrikaz, kod);
    }

    void odlitkyUkladajiKodToleranci()
    {
        auto okno = oknotestu::NoveOkno();
        okno->Akce(QStringLiteral("aUchylkyOdlitku"))->trigger();
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("B07"));
        QCOMPARE(okno->Vypocty(TOblast::Presnost)->activePageIndex(), 5);
        QCOMPARE(okno->pcModuly()->activePageIndex(), 1);
        QVERIFY(okno->Akce(QStringLiteral("aUchylkyOdlitku"))->isChecked());
        QVERIFY(!okno->PolozkaBocniListy(QStringLiteral("aUchylkyOdlitku")));

        // A stored "B07" reopens the casting tolerances.
        auto dalsi = oknotestu::NoveOkno();
        dalsi->ObnovPosledniPrikaz();
        QCOMPARE(dalsi->Vypocty(TOblast::Presnost)->activePage()->objectName(),
            QStringLiteral("tsToleranceOdlitku"));
    }

    void asciiJenPresUlozenyKod()
    {
        auto okno = oknotestu::NoveOkno();
        QVERIFY(!okno->Akce(QStringLiteral("aAsciiZnaky"))->isVisible());
        QPushButton *polozka = okno->PolozkaBocniListy(QStringLiteral("aAsciiZnaky"));
        QVERIFY(polozka);
        QVERIFY(!polozka->isVisibleTo(okno.get()));
        convar::PosledniPrikaz = QStringLiteral("E05");
        okno->ObnovPosledniPrikaz();
        QCOMPARE(
            okno->Vypocty(TOblast::Prehledy)->activePage()->objectName(), QStringLiteral("tsAsciiZnaky"));
    }

    void bocniListy_data()
    {
        QTest::addColumn<int>("oblast");
        QTest::addColumn<QList<int>>("tagy");
        QTest::newRow("machining") << 0
                                   << QList<int> { 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312,
                                          313, 314, 315, 316 };
        QTest::newRow("precision without 406") << 1 << QList<int> { 401, 402, 403, 404, 405, 407, 408, 409 };
        QTest::newRow("mathematics, two points last")
            << 2 << QList<int> { 501, 502, 503, 504, 505, 506, 507, 508, 509, 511, 512, 513, 510 };
        QTest::newRow("conversions") << 3 << QList<int> { 601, 602, 603, 604, 605, 606, 607 };
        QTest::newRow("reference tables, quantity symbols third, ascii hidden")
            << 4 << QList<int> { 701, 702, 714, 703, 704, 706, 707, 708, 709, 710, 711, 712, 713 };
    }

    void bocniListy()
    {
        QFETCH(int, oblast);
        QFETCH(QList<int>, tagy);
        auto okno = oknotestu::NoveOkno();
        QToolBar *lista = okno->BocniLista(static_cast<TOblast>(oblast));
        QCOMPARE(lista->objectName(), QStringLiteral("atb") + QLatin1String(Oblasti[oblast]));
        QCOMPARE(TagyListy(lista, true), tagy);
    }

    void polozkyBocniListyOteviraji_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<int>("tag");
        QTest::newRow("cutting speeds") << QStringLiteral("aRezneRychlosti") << 301;
        QTest::newRow("sphere") << QStringLiteral("aKoule") << 513;
        QTest::newRow("quantity symbols") << QStringLiteral("aZnackyVelicin") << 714;
    }

    void polozkyBocniListyOteviraji()
    {
        QFETCH(QString, akce);
        QFETCH(int, tag);
        auto okno = oknotestu::NoveOkno();
        QPushButton *polozka = okno->PolozkaBocniListy(akce);
        QCOMPARE(polozka->property("NabidkaTag").toInt(), tag);
        // The menu item shows the calculation's theme picture.
        QVERIFY(!okno->Akce(akce)->icon().isNull());
        polozka->click();
        QVERIFY(okno->Akce(akce)->isChecked());
        QVERIFY(polozka->isChecked());
        QCOMPARE(okno->Vypocty(static_cast<TOblast>(tag / 100 - 3))->activePage()->objectName(),
            QStringLiteral("ts") + akce.mid(1));
        // Clicking the checked item again keeps it checked.
        polozka->click();
        QVERIFY(polozka->isChecked());
    }

    void nabidky()
    {
        auto okno = oknotestu::NoveOkno();
        const QStringList ocekavane = {
            "1 &Soubor: aNahled aTisk(Ctrl+P) aTiskFormulare - aExport(Ctrl+E) - aKonec",
            "2 Ú&pravy: aVyjmout(Ctrl+X) aKopirovat(Ctrl+C) aVlozit(Ctrl+V) - aVymazat(Ctrl+Del) "
            "aVymazatVse(Shift+Del)",
            "3 &Obrábění: aRezneRychlosti - aOdebranyMaterial - aHmotnostTrisek aPrurezTrisky "
            "aTloustkaTrisky - "
            "aCasObrabeni - aJakostPovrchu aKuzelovitost aFrezovaniZavitu - aSpickaVrtaku aPredvrtaniOtvoru "
            "aPravidelneOtvory - aMnozstviTepla aReznaSila aVykon aKrouticiMoment",
            "4 Př&esnost: aZakladniUchylky aVseobecneUchylky - aVseobecneTolerance aGeometrickeTolerance - "
            "aUchylkyVykovku aToleranceOdlitku - aUchylkyZavitu - aUchylkyMerek",
            "5 &Matematika: aPrvocisla - aGoniometrickeFunkce - aTrojuhelnik aPravouhelnik aKosouhelnik "
            "aLichobeznik "
            "aPravidelnyMnohouhelnik aKruh aElipsa - aMeziBody - aHranol aValec aKoule",
            "6 Pře&vody: aTvrdostMaterialu aPorovnaniMaterialu - aJednotky - aCiselneSoustavy aCislice "
            "aZobrazeniUhlu "
            "aSouradnice",
            "7 Pře&hledy: aPredponyJednotek aJednotkySI aZnackyVelicin aBinarniPredpony aReckaAbeceda "
            "aAsciiZnaky "
            "aCncKody aKonstanty - aFormatyPapiru - aBritoveDesticky aNastrojoveMaterialy "
            "aHmotnostiMaterialu "
            "aPrevodovaKola aTechnickeSymboly",
            "8 Nás&troje: [mnPuvodniNabidky: aUchylkyOdlitku] - aMoznosti(F12)",
            "9 &Nápověda: asTemata aLicence aSeznamNorem - aOAplikaci",
        };
        QStringList skutecne;
        for (QAction *a : okno->ActionMainMenuBar1()->actions()) {
            QMenu *menu = a->menu();
            skutecne << QStringLiteral("%1 %2: %3")
                            .arg(menu->property("Tag").toInt())
                            .arg(menu->title(), Popis(menu));
        }
        QCOMPARE(skutecne, ocekavane);
        QCOMPARE(okno->findChild<QMenu *>(QStringLiteral("mnPuvodniNabidky"))->property("Tag").toInt(), 81);
    }

    void nastrojovaLista()
    {
        auto okno = oknotestu::NoveOkno();
        QStringList polozky;
        for (QAction *a : okno->atbNastroje()->actions())
            polozky << (a->isSeparator() ? QStringLiteral("-")
                                         : a->objectName() + '(' + a->shortcut().toString() + ')');
        QCOMPARE(polozky.join(' '),
            QStringLiteral("aKonec() - aNastrojeNahled() aNastrojeTisk() - aNastrojeObrabeni(F4) "
                           "aNastrojePresnost(F5) aNastrojeMatematika(F6) aNastrojePrevody(F7) "
                           "aNastrojePrehledy(F8) -"));
        for (const char *nazev : { "aKonec", "aNastrojeNahled", "aNastrojeTisk", "aNastrojeObrabeni" })
            QVERIFY2(!okno->Akce(QLatin1String(nazev))->icon().isNull(), nazev);
    }

    void oblastniTlacitka_data()
    {
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<int>("oblast");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("kod");
        QTest::newRow("F4 cutting speeds")
            << int(Qt::Key_F4) << 0 << QStringLiteral("aRezneRychlosti") << "A01";
        QTest::newRow("F5 basic deviations")
            << int(Qt::Key_F5) << 1 << QStringLiteral("aZakladniUchylky") << "B01";
        QTest::newRow("F6 prime numbers") << int(Qt::Key_F6) << 2 << QStringLiteral("aPrvocisla") << "C01";
        QTest::newRow("F7 hardness") << int(Qt::Key_F7) << 3 << QStringLiteral("aTvrdostMaterialu") << "D01";
        QTest::newRow("F8 unit prefixes")
            << int(Qt::Key_F8) << 4 << QStringLiteral("aPredponyJednotek") << "E01";
    }

    void oblastniTlacitka()
    {
        QFETCH(int, klavesa);
        QFETCH(int, oblast);
        QFETCH(QString, akce);
        QFETCH(QString, kod);
        auto okno = oknotestu::NoveOkno();
        // Another calculation of the area is open: the button still opens the first one.
        convar::PosledniPrikaz = QStringLiteral("%1%2").arg(kod[0]).arg(QStringLiteral("03"));
        okno->ObnovPosledniPrikaz();
        QVERIFY(oknotestu::ZobrazitAktivni(*okno));
        QTest::keyClick(okno.get(), static_cast<Qt::Key>(klavesa));
        QCOMPARE(okno->pcModuly()->activePageIndex(), oblast);
        QCOMPARE(okno->Vypocty(static_cast<TOblast>(oblast))->activePageIndex(), 0);
        QVERIFY(okno->Akce(akce)->isChecked());
        QVERIFY(okno->Akce(QStringLiteral("aNastroje") + QLatin1String(Oblasti[oblast]))->isChecked());
        QCOMPARE(convar::PosledniPrikaz, kod);
    }

    void registrovanyListStojiNaSvemMiste()
    {
        TRegistrace registrace(TOblast::Prehledy, 9, QStringLiteral("tsZnackyVelicin"));
        auto okno = oknotestu::NoveOkno();
        // Until it is asked for, its place holds an empty sheet of its name and caption.
        platform::PageControl *prehledy = okno->Vypocty(TOblast::Prehledy);
        QVERIFY(!qobject_cast<oknotestu::TTestovaciList *>(prehledy->page(9)));
        QCOMPARE(prehledy->page(9)->objectName(), QStringLiteral("tsZnackyVelicin"));
        platform::TabSheet *list = okno->List(QStringLiteral("tsZnackyVelicin"));
        QVERIFY(qobject_cast<oknotestu::TTestovaciList *>(list));
        QCOMPARE(prehledy->page(9), list);
        QCOMPARE(list->caption(), QStringLiteral("Značky veličin"));
        QVERIFY(!list->tabVisible());
    }

    // A sheet is built when it is first shown, by its action or by its area's button, and is
    // then prepared as the first show prepared the window: read-only colour, number formats.
    void listSeStaviPredPrvnimZobrazenim_data()
    {
        QTest::addColumn<bool>("tlacitkemOblasti");
        QTest::newRow("its action") << false;
        QTest::newRow("its area's button") << true;
    }
    void listSeStaviPredPrvnimZobrazenim()
    {
        QFETCH(bool, tlacitkemOblasti);
        const Prikazy::TPrikaz *prvni = Prikazy::PodleKodu(QStringLiteral("E01"));
        TRegistrace registrace(TOblast::Prehledy, 0, prvni->List(), { QStringLiteral("!jvceJeVystupZaokr") });
        convar::DesetinnychMist = 4;
        auto okno = oknotestu::NoveOkno();
        okno->show();
        QVERIFY(!okno->findChild<oknotestu::TTestovaciList *>());
        if (tlacitkemOblasti)
            okno->Akce(QStringLiteral("aNastrojePrehledy"))->trigger();
        else
            okno->SpustitAkci(prvni->Akce(), okno.get());
        auto *list
            = qobject_cast<oknotestu::TTestovaciList *>(okno->Vypocty(TOblast::Prehledy)->activePage());
        QVERIFY(list);
        QVERIFY(list->isVisible());
        QCOMPARE(list->objectName(), prvni->List());
        QCOMPARE(list->Primo->decimalPlaces(), 4);
        auto *jenProCteni = list->findChild<platform::NumericEdit *>(QStringLiteral("jvceJeVystupZaokr"));
        QCOMPARE(platform::fieldBackground(jenProCteni), platform::toQColor(convar::JenProCteni));
    }

    void listRegistrovanyJindeMaNahradu()
    {
        TRegistrace registrace(TOblast::Prehledy, 13, QStringLiteral("tsZnackyVelicin"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("tsZnackyVelicin")));
        auto okno = oknotestu::NoveOkno();
        QVERIFY(!qobject_cast<oknotestu::TTestovaciList *>(okno->List(QStringLiteral("tsZnackyVelicin"))));
        QCOMPARE(okno->Vypocty(TOblast::Prehledy)->page(9)->objectName(), QStringLiteral("tsZnackyVelicin"));
        QCOMPARE(
            okno->Vypocty(TOblast::Prehledy)->page(13)->objectName(), QStringLiteral("tsTechnickeSymboly"));
    }

    void otevreniStrankyNahrazujeStandardni()
    {
        // A stand-in sheet, which registers no opening of its own.
        TRegistrace zastupce(TOblast::Matematika, 7, QStringLiteral("tsKruh"));
        auto okno = oknotestu::NoveOkno();
        QObject vlastnik;
        QList<QObject *> odesilatele;
        hlavni::RegistrovatOtevreni(QStringLiteral("aKruh"), &vlastnik, [&](QObject *Sender) {
            odesilatele << Sender;
            hlavni::Okno()->ZapnoutAkci(QStringLiteral("aKruh"));
            convar::PosledniPrikaz = QStringLiteral("C08");
        });
        QAction *kruh = okno->Akce(QStringLiteral("aKruh"));
        kruh->trigger();
        convar::PosledniPrikaz = QStringLiteral("C08");
        okno->ObnovPosledniPrikaz();
        QCOMPARE(odesilatele, (QList<QObject *> { kruh, okno.get() }));
        QVERIFY(okno->Akce(QStringLiteral("aNastrojeMatematika"))->isChecked());
        // The page opens its sheet itself: the standard opening did not run.
        QCOMPARE(okno->pcModuly()->activePageIndex(), 3);

        // With its owner gone the standard opening is back.
        auto *zmizi = new QObject;
        hlavni::RegistrovatOtevreni(
            QStringLiteral("aElipsa"), zmizi, [&](QObject *) { QFAIL("owner is gone"); });
        delete zmizi;
        okno->Akce(QStringLiteral("aElipsa"))->trigger();
        QCOMPARE(okno->Vypocty(TOblast::Matematika)->activePage()->objectName(), QStringLiteral("tsElipsa"));
    }

    void odchodZVysledkuPodleKodu()
    {
        auto okno = oknotestu::NoveOkno();
        QObject vlastnik;
        QStringList skryto;
        hlavni::RegistrovatSkryti(QStringLiteral("A07"), &vlastnik, [&] { skryto << QStringLiteral("A07"); });
        hlavni::RegistrovatSkryti(QStringLiteral("C03"), &vlastnik, [&] { skryto << QStringLiteral("C03"); });
        platform::ResultButton tlacitko;
        hlavni::SvazatVysledek(&tlacitko);
        for (const char *kod : { "C03", "A11", "A07", "" }) {
            convar::PosledniPrikaz = QLatin1String(kod);
            Q_EMIT tlacitko.mouseLeft();
        }
        QCOMPARE(skryto, (QStringList { QStringLiteral("C03"), QStringLiteral("A07") }));
    }

    void opusteniVypoctu()
    {
        TRegistrace vykon(TOblast::Obrabeni, 14, QStringLiteral("tsVykon"));
        auto okno = oknotestu::NoveOkno();
        auto *list = qobject_cast<oknotestu::TTestovaciList *>(okno->List(QStringLiteral("tsVykon")));
        QVERIFY(list);
        QStringList opusteno;
        hlavni::RegistrovatOpusteni(list, [&] { opusteno << QStringLiteral("sheet"); });
        hlavni::RegistrovatOpusteni(list->Pc->page(0), [&] { opusteno << QStringLiteral("sub 0"); });
        hlavni::RegistrovatOpusteni(list->Pc->page(1), [&] { opusteno << QStringLiteral("sub 1"); });
        hlavni::SledovatOpusteni(list->Pc);

        okno->Akce(QStringLiteral("aVykon"))->trigger();
        QVERIFY(opusteno.isEmpty());
        list->Pc->setActivePageIndex(1);
        QCOMPARE(opusteno, QStringList { QStringLiteral("sub 0") });
        opusteno.clear();

        // Another calculation of the same area: the active sub-sheet first, then the sheet.
        okno->Akce(QStringLiteral("aReznaSila"))->trigger();
        QCOMPARE(opusteno, (QStringList { QStringLiteral("sub 1"), QStringLiteral("sheet") }));
        opusteno.clear();

        // Another area.
        okno->Akce(QStringLiteral("aVykon"))->trigger();
        okno->Akce(QStringLiteral("aNastrojePrevody"))->trigger();
        QCOMPARE(opusteno, (QStringList { QStringLiteral("sub 1"), QStringLiteral("sheet") }));
        opusteno.clear();

        // A sheet that is not on screen is not left when its area's page control switches.
        okno->Akce(QStringLiteral("aKrouticiMoment"))->trigger();
        okno->Akce(QStringLiteral("aVykon"))->trigger();
        okno->Akce(QStringLiteral("aPrvocisla"))->trigger();
        opusteno.clear();
        okno->Vypocty(TOblast::Obrabeni)->setActivePageIndex(0);
        QVERIFY(opusteno.isEmpty());
    }
};

PELVANT_TEST(tst_HlavniPrikazy)
#include "tst_HlavniPrikazy.moc"

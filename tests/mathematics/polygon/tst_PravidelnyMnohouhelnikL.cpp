#include "frame/DataModul.h"
#include "frame/MoznostiF.h"
#include "frame/StandardniSestava.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/polygon/PripravekMnohouhelniku.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace mnohouhelnik_test;
using Matematika::StrankaPravidelnyMnohouhelnik;
using platform::FontStyle;
using platform::FontStyleFlag;

// The regular polygon sheet in the real main window, with the shell's three decimal places: the
// priority lists, the side count shown rounded with "≈", the marking and underline tables and the
// hints as the user meets them.
class tst_PravidelnyMnohouhelnikL : public TTest
{
    Q_OBJECT

    QLabel *Znak() const { return F.List->lblPravmnPocetStran; }
    // The balloon of the sign, as the mouse over it opens it.
    platform::BalloonHint *Bublina() const
    {
        dm->jvbhNapoveda->cancelHint();
        // From elsewhere, so the mouse moves over the sign.
        QTest::mouseMove(F.Pole(n));
        QTest::mouseMove(Znak(), QPoint(2, 2));
        return dm->jvbhNapoveda.get();
    }

private Q_SLOTS:
    // The action: the command code and the sheet; first opened, the hexagon's side count and
    // picture, only the angles underlined, neither "≈" nor a hint.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C07"));
        QCOMPARE(F.Okno->Vypocty(TOblast::Matematika)->activePage(), F.List);
        QVERIFY(F.Okno->Akce(QStringLiteral("aPravidelnyMnohouhelnik"))->isChecked());
        QVERIFY(F.Okno->Akce(QStringLiteral("aNastrojeMatematika"))->isChecked());
        PRESNE(F.PriOtevreni.PocetStran, 6.0);
        QCOMPARE(F.PriOtevreni.Podtrzene, (QList<V> { alfa, omega }));
        QVERIFY(!F.PriOtevreni.Znak);
        QVERIFY(!F.PriOtevreni.Vyplnit);
        QVERIFY(F.List->imgPravidelneMnohouhelniky->hasPicture());
        QVERIFY(!F.List->imgPravidelnyMnohouhelnik->pixmap().isNull());
    }

    // Typing in either number format, the side count too, underlines and computes.
    void psani_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("strana");
        QTest::newRow("comma locale") << QLocale(QLocale::Czech, QLocale::Czechia) << QStringLiteral("2,5");
        QTest::newRow("point locale")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("2.5");
    }
    void psani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, strana);
        testsupport::setLocale(locale);
        pripravek::Zadat(F.Pole(n), 6);
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(a)));
        QTest::keyClicks(F.Pole(a), strana);
        QVERIFY(F.Tlacitko(R)->isUnderlined());
        F.Tlacitko(R)->click();
        PRESNE(F.Hodnota(R), 2.5);
        QVERIFY(StrankaPravidelnyMnohouhelnik.SpravnyVysledek);
        // The side count typed: a square now.
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(n)));
        QTest::keyClick(F.Pole(n), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(F.Pole(n), QStringLiteral("4"));
        PRESNE(F.Hodnota(n), 4.0);
        QVERIFY(!StrankaPravidelnyMnohouhelnik.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(F.Pole(R)), FontStyle());
        F.Tlacitko(omega)->click();
        PRESNE(F.Hodnota(omega), 90.0);
        F.Oznaceno({ { n, TRole::Vstup }, { omega, TRole::Vysledek }, { a, TRole::Nepouzite } });
    }

    // Each line of every priority list wins over the lines after it: its inputs are filled, and
    // those of every later line that leave each earlier line short of an input (the side count
    // empty where no such line needs it); exactly its inputs are marked as inputs.
    void poradi_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QList<V>>("vyplnene");
        QTest::addColumn<QList<V>>("vstupy");
        // By button, the lines in priority order (inputs of each).
        const QList<std::pair<V, QList<QList<V>>>> seznamy = {
            { a, { { n, R }, { n, r }, { n, O }, { n, S }, { R, r } } },
            { n, { { alfa }, { omega }, { R, r }, { a, R }, { a, r }, { a, O } } },
            { R, { { a, n }, { a, r }, { n, r }, { n, S } } },
            { r, { { a, n }, { a, R }, { n, R }, { n, S } } },
            { alfa, { { n }, { omega } } },
            { omega, { { n }, { alfa } } },
            { O, { { a, n } } },
            { S, { { a, n }, { n, R }, { n, r } } },
        };
        for (const auto &seznam : seznamy) {
            const V vysledek = seznam.first;
            const auto &radky = seznam.second;
            for (int i = 0; i < radky.size(); ++i) {
                QList<V> vyplnene = radky[i];
                const auto drivejsi = [&](const QList<V> &pole) {
                    for (int j = 0; j < i; ++j) {
                        if (std::all_of(
                                radky[j].begin(), radky[j].end(), [&](V v) { return pole.contains(v); }))
                            return true;
                    }
                    return false;
                };
                for (int j = i + 1; j < radky.size(); ++j) {
                    for (V v : radky[j]) {
                        if (!vyplnene.contains(v) && !drivejsi(vyplnene + QList<V> { v }))
                            vyplnene.append(v);
                    }
                }
                QTest::addRow("%s, line %d", Nazev(vysledek), i + 1) << vysledek << vyplnene << radky[i];
            }
        }
    }
    void poradi()
    {
        QFETCH(V, vysledek);
        QFETCH(QList<V>, vyplnene);
        QFETCH(QList<V>, vstupy);
        F.Vyplnit(Hodnoty(vyplnene));
        F.Tlacitko(vysledek)->click();
        QVERIFY(F.Hodnota(vysledek) > 0);
        QVERIFY(StrankaPravidelnyMnohouhelnik.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(F.Pole(vysledek)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(F.Vstupy(), vstupy);
    }

    // The hexagon of side 10 as the sheet shows it (three decimal places).
    void vysledky_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<double>("ocekavano");
        const THodnoty a10n6 = { { a, 10 }, { n, 6 } };
        QTest::newRow("R") << a10n6 << R << 10.0;
        QTest::newRow("r") << a10n6 << r << 8.66;
        QTest::newRow("S") << a10n6 << S << 259.808;
        QTest::newRow("O") << a10n6 << O << 60.0;
        QTest::newRow("alpha from n") << THodnoty { { n, 6 } } << alfa << 60.0;
        QTest::newRow("omega from alpha") << THodnoty { { alfa, 60 } } << omega << 120.0;
        QTest::newRow("a from n and R, r ignored") << THodnoty { { n, 6 }, { R, 10 }, { r, 5 } } << a << 10.0;
        QTest::newRow("a from R and r: no side count") << THodnoty { { R, 10 }, { r, 8.66 } } << a << 10.001;
    }
    void vysledky()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(double, ocekavano);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        PRESNE(F.Hodnota(vysledek), ocekavano);
        QVERIFY(StrankaPravidelnyMnohouhelnik.SpravnyVysledek);
    }

    // The side count shown whole, a half to the even neighbour, "≈" when that is not the count
    // computed; a count that shows as two sides or fewer, and one beyond the field, are not
    // written, and the message line says why.
    void pocetStran_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("zobrazeno");
        QTest::addColumn<QList<V>>("vstupy"); // empty: no result
        QTest::addColumn<QString>("presne"); // the balloon's number; empty: no "≈"
        QTest::addColumn<QString>("zprava");
        const QString tri = obrazec_test::Zprava("rsNENIMNOHOUHELNIK", "rsPODMTRISTRANY");
        QTest::newRow("alpha 7") << THodnoty { { alfa, 7 } } << 51.0 << QList<V> { alfa }
                                 << QStringLiteral("51,4285714285714") << QString();
        QTest::newRow("omega 100: 4.5 to 4")
            << THodnoty { { omega, 100 } } << 4.0 << QList<V> { omega } << QStringLiteral("4,5") << QString();
        QTest::newRow("alpha 72: whole")
            << THodnoty { { alfa, 72 } } << 5.0 << QList<V> { alfa } << QString() << QString();
        QTest::newRow("n 6, R 10, r 8: by the radii")
            << THodnoty { { n, 6 }, { R, 10 }, { r, 8 } } << 5.0 << QList<V> { R, r }
            << QStringLiteral("4,88203145365362") << QString();
        QTest::newRow("n 6, R 10, r 8, alpha 60: by alpha")
            << THodnoty { { n, 6 }, { R, 10 }, { r, 8 }, { alfa, 60 } } << 6.0 << QList<V> { alfa }
            << QString() << QString();
        QTest::newRow("R 10, r 8.66") << THodnoty { { R, 10 }, { r, 8.66 } } << 6.0 << QList<V> { R, r }
                                      << QStringLiteral("5,99941787024705") << QString();
        QTest::newRow("omega 59: 2.98 to 3") << THodnoty { { omega, 59 } } << 3.0 << QList<V> { omega }
                                             << QStringLiteral("2,97520661157025") << QString();
        QTest::newRow("alpha 150: two sides")
            << THodnoty { { alfa, 150 } } << 0.0 << QList<V> {} << QString() << tri;
        QTest::newRow("alpha 180: two sides, whole")
            << THodnoty { { alfa, 180 } } << 0.0 << QList<V> {} << QString()
            << obrazec_test::Zprava("rsNENIMNOHOUHELNIK",
                   pripravek::Obecne("rsOBRAZECUHEL").arg(QStringLiteral("Úhel (α)"), QStringLiteral("180")));
        QTest::newRow("O 2.5 a: 2.5 to 2")
            << THodnoty { { a, 10 }, { O, 25 } } << 0.0 << QList<V> {} << QString() << tri;
        QTest::newRow("O 0.3 a: none")
            << THodnoty { { a, 10 }, { O, 3 } } << 0.0 << QList<V> {} << QString() << tri;
        QTest::newRow("beyond the field")
            << THodnoty { { a, 0.001 }, { O, 1e7 } } << 0.0 << QList<V> {} << QString()
            << pripravek::Obecne("rsOBRAZECMIMOPOLE")
                   .arg(QStringLiteral("Počet stran"),
                       QLocale(QLocale::Czech, QLocale::Czechia).toString(2147483647.0, 'g', 15));
    }
    void pocetStran()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, zobrazeno);
        QFETCH(QList<V>, vstupy);
        QFETCH(QString, presne);
        QFETCH(QString, zprava);
        F.Vyplnit(hodnoty);
        F.Tlacitko(n)->click();
        PRESNE(F.Hodnota(n), zobrazeno);
        QCOMPARE(Znak()->isVisible(), !presne.isEmpty());
        QCOMPARE(F.List->lblHlaseniPravidelnyMnohouhelnik->text(), zprava);
        QCOMPARE(StrankaPravidelnyMnohouhelnik.SpravnyVysledek, !vstupy.isEmpty());
        if (vstupy.isEmpty()) {
            F.Neoznaceno();
            obrazec_test::OveritNevypocitano(*F.Okno);
        } else {
            QCOMPARE(platform::fontStyle(F.Pole(n)), FontStyle(FontStyleFlag::Bold));
            QCOMPARE(F.Vstupy(), vstupy);
        }
        if (presne.isEmpty())
            return;
        platform::BalloonHint *bublina = Bublina();
        QVERIFY(bublina->isShowing());
        QCOMPARE(bublina->control(), Znak());
        QCOMPARE(bublina->text(), pripravek::Obecne("rsPRESNECISLO") + QStringLiteral(": ") + presne);
        QCOMPARE(bublina->header(), pripravek::Obecne("rsINFORMACE"));
        QCOMPARE(bublina->icon(), platform::BalloonHint::Icon::Information);
        QCOMPARE(bublina->findChild<QTimer *>()->interval(), 5000);
    }

    // The exact count in the user's number format.
    void presneCislo_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("uhel");
        QTest::addColumn<QString>("presne");
        QTest::newRow("comma locale") << QLocale(QLocale::Czech, QLocale::Czechia) << QStringLiteral("6,9")
                                      << QStringLiteral("52,1739130434783");
        QTest::newRow("point locale") << QLocale(QLocale::English, QLocale::UnitedStates)
                                      << QStringLiteral("6.9") << QStringLiteral("52.1739130434783");
    }
    void presneCislo()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, uhel);
        QFETCH(QString, presne);
        testsupport::setLocale(locale);
        F.Vyplnit({});
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(alfa)));
        QTest::keyClicks(F.Pole(alfa), uhel);
        QVERIFY(F.Tlacitko(n)->isUnderlined());
        F.Tlacitko(n)->click();
        PRESNE(F.Hodnota(n), 52.0);
        QVERIFY(Znak()->isVisible());
        QCOMPARE(Bublina()->text(), pripravek::Obecne("rsPRESNECISLO") + QStringLiteral(": ") + presne);
    }

    // "≈" stays through another field's edit and a new visit and goes with any change of its
    // count, the balloon keeps the count computed last, a balloon already shown is left alone,
    // and any press hides the sign, one that computes nothing too.
    void znakZustava()
    {
        F.Vyplnit({ { alfa, 7 } });
        F.Tlacitko(n)->click();
        QVERIFY(Znak()->isVisible());
        pripravek::Zadat(F.Pole(R), 3);
        QVERIFY(Znak()->isVisible());
        F.Okno->SpustitAkci(QStringLiteral("aPravouhelnik"), F.Okno.get());
        F.Okno->SpustitAkci(QStringLiteral("aPravidelnyMnohouhelnik"), F.Okno.get());
        QVERIFY(Znak()->isVisible());
        // 360 / 7 = 51,43 sides
        PRESNE(F.Hodnota(n), 51.0);
        platform::BalloonHint *bublina = Bublina();
        QVERIFY(bublina->text().endsWith(QStringLiteral(": 51,4285714285714")));
        // While it shows, the mouse over the sign changes nothing.
        PravidelnyMnohouhelnik::Model.PocetStran = 3;
        QTest::mouseMove(Znak(), QPoint(4, 4));
        QVERIFY(bublina->text().endsWith(QStringLiteral(": 51,4285714285714")));
        // A count typed is no longer the one rounded.
        pripravek::Zadat(F.Pole(n), 9);
        QVERIFY(Znak()->isHidden());

        F.Vyplnit({});
        F.Tlacitko(omega)->click();
        QVERIFY(Znak()->isHidden());
        QCOMPARE(F.Hodnota(omega), 0.0);
        F.Vyplnit({ { alfa, 7 } });
        F.Tlacitko(n)->click();
        F.Tlacitko(omega)->click();
        QVERIFY(Znak()->isHidden());
        PRESNE(F.Hodnota(omega), 172.941);
    }

    // An overflow the model refuses ends the press: its box, the field empty (not even the value
    // it showed before), unmarked, no message, no valid result and no "≈".
    void chybaModelu_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::newRow("R beyond the doubles") << THodnoty { { a, 1 }, { r, 1e200 } } << R;
        QTest::newRow("S beyond the doubles") << THodnoty { { a, 1e200 }, { n, 6 } } << S;
    }
    void chybaModelu()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        F.Vyplnit({ { alfa, 7 } });
        F.Tlacitko(n)->click();
        QVERIFY(Znak()->isVisible());
        F.Vyplnit(hodnoty);
        obrazec_test::OveritChybuModelu([this, vysledek] { F.Tlacitko(vysledek)->click(); });
        QCOMPARE(sestava::TextPole(F.List->Pole(vysledek)), QString());
        QVERIFY(Znak()->isHidden());
        F.Neoznaceno();
        QVERIFY(!StrankaPravidelnyMnohouhelnik.SpravnyVysledek);
        QCOMPARE(F.List->lblHlaseniPravidelnyMnohouhelnik->text(), QString());
    }

    // Values that form no regular polygon, typed in either number format: nothing written or
    // marked, no box, and the message line says which condition they break; a polygon beside them
    // computes.
    void neexistujici_data()
    {
        using obrazec_test::Zprava;
        obrazec_test::SloupceNeexistujicich<V>();
        obrazec_test::Neexistujici<V>("omega 30: fewer than 3 sides", 0, { { omega, "30" } }, n,
            Zprava("rsNENIMNOHOUHELNIK", "rsPODMTRISTRANY"));
        obrazec_test::Neexistujici<V>("alpha 150: omega", 0, { { alfa, "150" } }, omega,
            Zprava("rsNENIMNOHOUHELNIK", "rsPODMTRISTRANY"));
        obrazec_test::Neexistujici<V>("R 10, r 10: n", 0, { { R, "10" }, { r, "10" } }, n,
            Zprava("rsNENIMNOHOUHELNIK", "rsPODMVEPSANAOPSANA"));
        obrazec_test::Neexistujici<V>("R 5, r 6: a", 0, { { R, "5" }, { r, "6" } }, a,
            Zprava("rsNENIMNOHOUHELNIK", "rsPODMVEPSANAOPSANA"));
        obrazec_test::Neexistujici<V>("a 21, R 10: r", 0, { { a, "21" }, { R, "10" } }, r,
            Zprava("rsNENIMNOHOUHELNIK", "rsPODMSTRANAOPSANA"));
        obrazec_test::Neexistujici<V>("alpha 72: n", 0, { { alfa, "72" } }, n, QString(), 5);
        // Without a side count, two lengths or an angle must give a whole count of three sides at
        // least, as far as the fields' three decimals tell; the message names the values.
        const auto celyPocet = [](const char *Hodnoty) {
            return Zprava("rsNENIMNOHOUHELNIK",
                pripravek::Obecne("rsPODMCELYPOCETSTRAN").arg(QString::fromUtf8(Hodnoty)));
        };
        obrazec_test::Neexistujici<V>("a 19.9, R 10: r, 2.1 sides", 0, { { a, "19.9" }, { R, "10" } }, r,
            celyPocet("„Strana (a)“ a „Poloměr (R)“"));
        obrazec_test::Neexistujici<V>("R 10, r 1: a, 2.1 sides", 0, { { R, "10" }, { r, "1" } }, a,
            celyPocet("„Poloměr (R)“ a „Poloměr (r)“"));
        obrazec_test::Neexistujici<V>("a 10, r 0.5: R, 2.1 sides", 0, { { a, "10" }, { r, "0.5" } }, R,
            celyPocet("„Strana (a)“ a „Poloměr (r)“"));
        obrazec_test::Neexistujici<V>("R 10, r 9: a, 6.97 sides", 0, { { R, "10" }, { r, "9" } }, a,
            celyPocet("„Poloměr (R)“ a „Poloměr (r)“"));
        obrazec_test::Neexistujici<V>(
            "alpha 7: omega, 51.4 sides", 0, { { alfa, "7" } }, omega, celyPocet("„Úhel (α)“"));
        obrazec_test::Neexistujici<V>("R 10, r 8.66: a of the hexagon the fields show", 0,
            { { R, "10" }, { r, "8.66" } }, a, QString(), 10.001);
        obrazec_test::Neexistujici<V>(
            "a 10, R 10: r of the hexagon", 0, { { a, "10" }, { R, "10" } }, r, QString(), 8.66);
        obrazec_test::Neexistujici<V>(
            "a 17.321, R 10: r of the triangle", 0, { { a, "17.321" }, { R, "10" } }, r, QString(), 5);
        obrazec_test::Neexistujici<V>("alpha 72: omega", 0, { { alfa, "72" } }, omega, QString(), 108);
        // A count of one or two sides typed is no count: the press says so.
        for (const char *pocet : { "1", "2" }) {
            for (V vysledek : { R, O, S })
                obrazec_test::Neexistujici<V>(
                    qPrintable(QStringLiteral("a 5, n %1: %2")
                                   .arg(QLatin1String(pocet), QLatin1String(Nazev(vysledek)))),
                    0, { { a, "5" }, { n, pocet } }, vysledek,
                    Zprava("rsNENIMNOHOUHELNIK", "rsPODMPOCETSTRAN"));
        }
    }
    void neexistujici() { F.OveritNeexistujici(); }

    // A side count pressed without its inputs, or refused, leaves its spin field empty, not "0",
    // and says nothing where nothing was given.
    void pocetBezVstupu()
    {
        F.Vyplnit({ { a, 5 } });
        F.Tlacitko(n)->click();
        QCOMPARE(F.List->RadekVeliciny(n).Spin()->text(), QString());
        QCOMPARE(F.Hodnota(n), 0.0);
        QCOMPARE(F.List->lblHlaseniPravidelnyMnohouhelnik->text(), QString());
    }

    // Deleting the count the message was about is a change like any other: the message goes.
    void smazanyPocet()
    {
        F.Vyplnit({ { a, 5 }, { n, 2 } });
        F.Tlacitko(R)->click();
        QVERIFY(!F.List->lblHlaseniPravidelnyMnohouhelnik->text().isEmpty());
        QWidget *pocet = F.List->Pole(n);
        QVERIFY(testsupport::showFocused(*F.Okno, pocet));
        QTest::keyClick(pocet, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pocet, Qt::Key_Backspace);
        QCOMPARE(F.List->RadekVeliciny(n).Spin()->text(), QString());
        QCOMPARE(F.List->lblHlaseniPravidelnyMnohouhelnik->text(), QString());
    }

    // Whether two lengths give a whole side count is judged within the rounding the fields show:
    // R 10 and r 8,7 (6.08 sides) are refused at three decimal places, and give a side at one
    // decimal place set in the options dialog, typed in either number format. So do R 432,5 and
    // r 432,3 (103.3 sides), whose rounding moves the count by a dozen sides and more.
    void zaokrouhleniPoMoznostech_data() { obrazec_test::SloupceLokalu(); }
    void zaokrouhleniPoMoznostech()
    {
        QFETCH(QLocale, locale);
        testsupport::setLocale(locale);
        const auto zadat = [this, &locale](const char *Opsany = "10", const char *Vepsany = "8.7") {
            F.Vyplnit({});
            for (const auto &[velicina, text] : { std::pair { R, Opsany }, std::pair { r, Vepsany } }) {
                QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(velicina)));
                QTest::keyClicks(F.Pole(velicina),
                    QString::fromLatin1(text).replace(QLatin1Char('.'), locale.decimalPoint()));
            }
            QTest::mouseClick(F.Tlacitko(a), Qt::LeftButton);
        };
        zadat();
        QCOMPARE(F.Hodnota(a), 0.0);
        QVERIFY(!F.List->lblHlaseniPravidelnyMnohouhelnik->text().isEmpty());

        FormMoznosti = new TFormMoznosti;
        const auto obnovit = qScopeGuard([this] {
            delete FormMoznosti;
            FormMoznosti = nullptr;
            convar::DesetinnychMist = 3;
            F.Okno->NastavFormatyCisel();
        });
        testsupport::modals().expectDialog([](QDialog &d) {
            d.findChild<platform::SpinEdit *>(QStringLiteral("jvseDesetinnaMista"))->setValue(1);
            d.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
            return d.result();
        });
        F.Okno->Akce(QStringLiteral("aMoznosti"))->trigger();
        testsupport::modals().verifyAllUsed();
        QCOMPARE(qobject_cast<platform::NumericEdit *>(F.Pole(a))->decimalPlaces(), 1);
        zadat();
        QCOMPARE(F.List->lblHlaseniPravidelnyMnohouhelnik->text(), QString());
        QCOMPARE(F.Hodnota(a), 9.9);
        QVERIFY(StrankaPravidelnyMnohouhelnik.SpravnyVysledek);
        zadat("432.5", "432.3");
        QCOMPARE(F.List->lblHlaseniPravidelnyMnohouhelnik->text(), QString());
        QCOMPARE(F.Hodnota(a), 26.3);
    }

    // Every line of the marking table after its variant: the inputs, every other field not used,
    // the side count's spin field among them, the result; a variant without a line marks the
    // result alone.
    void znaceni_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::addColumn<bool>("radek"); // the table has a line for it
        const QList<std::tuple<V, quint16, QList<V>>> tabulka = {
            { a, 1, { n, R } },
            { a, 2, { n, r } },
            { a, 3, { n, O } },
            { a, 4, { n, S } },
            { a, 5, { R, r } },
            { n, 1, { alfa } },
            { n, 2, { omega } },
            { n, 3, { R, r } },
            { n, 4, { a, R } },
            { n, 5, { a, r } },
            { n, 6, { a, O } },
            { R, 1, { a, n } },
            { R, 2, { a, r } },
            { R, 3, { n, r } },
            { R, 4, { n, S } },
            { r, 1, { a, n } },
            { r, 2, { a, R } },
            { r, 3, { n, R } },
            { r, 4, { n, S } },
            { alfa, 1, { n } },
            { alfa, 2, { omega } },
            { omega, 1, { n } },
            { omega, 2, { alfa } },
            { O, 1, { a, n } },
            { S, 1, { a, n } },
            { S, 2, { n, R } },
            { S, 3, { n, r } },
        };
        for (const auto &[vysledek, varianta, vstupy] : tabulka)
            QTest::addRow("%s, v%d", Nazev(vysledek), varianta) << vysledek << varianta << vstupy << true;
        QTest::newRow("O, v2: result only") << O << quint16(2) << QList<V> {} << false;
    }
    void znaceni()
    {
        QFETCH(V, vysledek);
        QFETCH(quint16, varianta);
        QFETCH(QList<V>, vstupy);
        QFETCH(bool, radek);
        F.Oznacit(vysledek, varianta);
        QVERIFY(StrankaPravidelnyMnohouhelnik.SpravnyVysledek);
        F.Oznaceno(F.Role(vysledek, vstupy, radek ? TRole::Nepouzite : TRole::Zadna));
    }

    // How the marks look with each way of colouring and with the default and the user's colours,
    // on the side count's spin field as on the numeric fields.
    void barvy_data() { obrazec_test::SloupceBarev(); }
    void barvy()
    {
        F.OveritBarvy(0, { { alfa, 60 } }, n, 6.0, { alfa });
        F.OveritBarvy(0, { { n, 6 } }, alfa, 60.0, { n });
    }

    // Without colouring a result above two sides is shown unmarked and stays printable; two
    // sides are still no result.
    void bezBarev_data()
    {
        QTest::addColumn<double>("uhel");
        QTest::addColumn<bool>("platny");
        QTest::newRow("alpha 7: 51 sides") << 7.0 << true;
        QTest::newRow("alpha 150: 2 sides") << 150.0 << false;
    }
    void bezBarev()
    {
        QFETCH(double, uhel);
        QFETCH(bool, platny);
        convar::PouzivatBarvy = false;
        F.Vyplnit({ { alfa, uhel } });
        F.Tlacitko(n)->click();
        QCOMPARE(StrankaPravidelnyMnohouhelnik.SpravnyVysledek, platny);
        F.Neoznaceno();
    }

    // The buttons underlined by the filled fields; a side count of 2 or less is not given.
    void podtrzeni_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("nothing") << THodnoty {} << QList<V> {};
        QTest::newRow("n 6 alone") << THodnoty { { n, 6 } } << QList<V> { alfa, omega };
        QTest::newRow("n 2, a 5") << THodnoty { { n, 2 }, { a, 5 } } << QList<V> {};
        QTest::newRow("n 3, a 5") << THodnoty { { n, 3 }, { a, 5 } } << QList<V> { R, r, alfa, omega, O, S };
        QTest::newRow("alpha alone") << THodnoty { { alfa, 60 } } << QList<V> { n, omega };
        QTest::newRow("omega alone") << THodnoty { { omega, 120 } } << QList<V> { n, alfa };
        QTest::newRow("R and r") << THodnoty { { R, 10 }, { r, 8 } } << QList<V> { a, n };
        QTest::newRow("a and R") << THodnoty { { a, 10 }, { R, 10 } } << QList<V> { n, r };
        QTest::newRow("a and r") << THodnoty { { a, 10 }, { r, 8 } } << QList<V> { n, R };
        QTest::newRow("a and O") << THodnoty { { a, 10 }, { O, 60 } } << QList<V> { n };
        QTest::newRow("a and S: nothing") << THodnoty { { a, 10 }, { S, 60 } } << QList<V> {};
        QTest::newRow("n, R") << THodnoty { { n, 6 }, { R, 10 } } << QList<V> { a, r, alfa, omega, S };
        QTest::newRow("n, r") << THodnoty { { n, 6 }, { r, 8 } } << QList<V> { a, R, alfa, omega, S };
        QTest::newRow("n, O") << THodnoty { { n, 6 }, { O, 60 } } << QList<V> { a, alfa, omega };
        QTest::newRow("n, S") << THodnoty { { n, 6 }, { S, 100 } } << QList<V> { a, R, r, alfa, omega };
    }
    void podtrzeni()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        F.Vyplnit(hodnoty);
        QCOMPARE(F.Podtrzene(), podtrzene);
    }

    // Every line of the hint table with the sheet's captions; leaving the button hides it by the
    // command code.
    void napovedy_data()
    {
        QTest::addColumn<V>("tlacitko");
        QTest::addColumn<QString>("text");
        const QString A = QStringLiteral("Strana (a)"), N = QStringLiteral("Počet stran");
        const QString Rv = QStringLiteral("Poloměr (R)"), Rm = QStringLiteral("Poloměr (r)");
        const QString Al = QStringLiteral("Úhel (α)"), Om = QStringLiteral("Úhel (ω)");
        const QString Ob = QStringLiteral("Obvod"), Os = QStringLiteral("Obsah");
        const auto t = [](const QStringList &k) { return k.join(QStringLiteral(" / ")); };
        const auto p = [](const QString &x, const QString &y) { return x + QLatin1Char('+') + y; };
        QTest::newRow("a") << a << t({ p(N, Rv), p(N, Rm), p(N, Ob), p(N, Os), p(Rv, Rm) });
        QTest::newRow("n") << n << t({ Al, Om, p(Rv, Rm), p(A, Rv), p(A, Rm), p(A, Ob) });
        QTest::newRow("R") << R << t({ p(A, N), p(A, Rm), p(N, Rm), p(N, Os) });
        QTest::newRow("r") << r << t({ p(A, N), p(A, Rv), p(N, Rv), p(N, Os) });
        QTest::newRow("alpha") << alfa << t({ N, Om });
        QTest::newRow("omega") << omega << t({ N, Al });
        QTest::newRow("O") << O << p(A, N);
        QTest::newRow("S") << S << t({ p(A, N), p(N, Rv), p(N, Rm) });
    }
    void napovedy()
    {
        QFETCH(V, tlacitko);
        QFETCH(QString, text);
        obrazec_test::OveritNapovedu(
            F.Tlacitko(tlacitko), F.List->lblPravmnVyplnit, F.List->lblHlaseniPravidelnyMnohouhelnik, text);
    }
};

PELVANT_TEST(tst_PravidelnyMnohouhelnikL)
#include "tst_PravidelnyMnohouhelnikL.moc"

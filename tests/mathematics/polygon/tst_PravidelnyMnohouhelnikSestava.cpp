#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/ObrazekF.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "platform/report/Report.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/Tag.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/polygon/PripravekMnohouhelniku.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace mnohouhelnik_test;
using Matematika::StrankaPravidelnyMnohouhelnik;

// What the regular polygon sheet puts out and shows besides its fields: the controls as the
// language file and the shell know them, the report, the RTF print set and the picture window.
class tst_PravidelnyMnohouhelnikSestava : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // Names, tags, help context, the unit conversions, the ranges and the translated captions.
    void prvky()
    {
        const QList<std::tuple<V, const char *, const char *, std::optional<TJednotkaPole>>> radky = {
            { a, "Strana (a)", "mm", TJednotkaPole::Milimetr },
            { n, "Počet stran", nullptr, std::nullopt },
            { R, "Poloměr (R)", "mm", TJednotkaPole::Milimetr },
            { r, "Poloměr (r)", "mm", TJednotkaPole::Milimetr },
            { alfa, "Úhel (α)", "°", TJednotkaPole::Stupen },
            { omega, "Úhel (ω)", "°", TJednotkaPole::Stupen },
            { O, "Obvod", "mm", TJednotkaPole::Milimetr },
            { S, "Obsah", "mm²", TJednotkaPole::MilimetrCtverecny },
        };
        for (const auto &[v, titulek, jednotka, konverze] : radky)
            F.OveritRadek(v, 1412, titulek, jednotka, konverze);
        for (V v : { alfa, omega }) {
            const auto *uhel = qobject_cast<platform::NumericEdit *>(F.Pole(v));
            PRESNE(uhel->minValue(), 0.0);
            PRESNE(uhel->maxValue(), 180.0);
        }
        const auto *pocet = qobject_cast<platform::SpinEdit *>(F.Pole(n));
        QVERIFY(pocet);
        QCOMPARE(pocet->objectName(), QStringLiteral("jvsePravmnPocetStran"));
        PRESNE(pocet->minValue(), 0.0);
        PRESNE(pocet->maxValue(), 2147483647.0);
        QCOMPARE(pocet->decimals(), 0);
        QVERIFY(pocet->isGroupSeparatorShown());
        const QLabel *znak = F.List->lblPravmnPocetStran;
        QCOMPARE(znak->objectName(), QStringLiteral("lblPravmnPocetStran"));
        QCOMPARE(znak->text(), QStringLiteral("≈"));
        QCOMPARE(napoveda::KontextOf(znak), 1412);
        // Shown, it stands between the side count's button and its field.
        F.List->lblPravmnPocetStran->show();
        F.List->layout()->activate();
        QVERIFY(znak->geometry().left() > F.Tlacitko(n)->geometry().right());
        QVERIFY(znak->geometry().right() < F.Pole(n)->geometry().left());
        QCOMPARE(znak->geometry().center().y(), F.Pole(n)->geometry().center().y());

        QCOMPARE(
            F.List->imgPravidelneMnohouhelniky->objectName(), QStringLiteral("imgPravidelneMnohouhelniky"));
        QCOMPARE(platform::tagOf(F.List->imgPravidelneMnohouhelniky), 1005);
        QCOMPARE(F.List->lblPravmnVyplnit->objectName(), QStringLiteral("lblPravmnVyplnit"));
        QCOMPARE(platform::tagOf(F.List->lblPravmnVyplnit), 1004);
        QCOMPARE(F.List->lblHlaseniPravidelnyMnohouhelnik->objectName(),
            QStringLiteral("lblHlaseniPravidelnyMnohouhelnik"));
        QCOMPARE(
            F.List->imgPravidelnyMnohouhelnik->objectName(), QStringLiteral("imgPravidelnyMnohouhelnik"));
        // The caption colours of the groups: a navy, the radii green, the angles purple, the
        // others the window's text colour.
        const auto barva
            = [this](V v) { return F.Tlacitko(v)->palette().color(QPalette::Active, QPalette::ButtonText); };
        const QColor text = F.Tlacitko(O)->palette().color(QPalette::Active, QPalette::ButtonText);
        QCOMPARE(barva(a), QColor(0x00, 0x00, 0x80));
        QCOMPARE(barva(n), text);
        QCOMPARE(barva(R), QColor(0x00, 0x80, 0x00));
        QCOMPARE(barva(r), QColor(0x00, 0x80, 0x00));
        QCOMPARE(barva(alfa), QColor(0x80, 0x00, 0x80));
        QCOMPARE(barva(omega), QColor(0x80, 0x00, 0x80));
        QCOMPARE(barva(S), text);
    }

    // The report: eight rows in the fields' styles, the angles cut before their symbol with α and
    // ω in the Symbol font, the side count without unit and without "≈", the title the caption
    // alone, the picture.
    void sestava_data()
    {
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QList<V>>("preskrtnute");
        QTest::addColumn<QString>("pocet");
        QTest::newRow("area") << THodnoty { { a, 10 }, { n, 6 }, { R, 10 }, { alfa, 60 } } << S
                              << QList<V> { R, r, alfa, omega, O } << QStringLiteral("6");
        QTest::newRow("side count with the sign")
            << THodnoty { { alfa, 7 } } << n << QList<V> { a, R, r, omega, O, S } << QStringLiteral("51");
        QTest::newRow("thousands") << THodnoty { { alfa, 0.25 } } << n << QList<V> { a, R, r, omega, O, S }
                                   << QStringLiteral("1 440");
    }
    void sestava()
    {
        QFETCH(THodnoty, hodnoty);
        QFETCH(V, vysledek);
        QFETCH(QList<V>, preskrtnute);
        QFETCH(QString, pocet);
        // Whatever an earlier report left below this one's rows is emptied.
        ReportForm->rllblText(9)->setCaption(QStringLiteral("x"));
        ReportForm->rllblSymbolRadku(9)->setCaption(QStringLiteral("(g)"));
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        const QString mm = QStringLiteral("mm"), stupen = QStringLiteral("°");
        obrazec_test::OveritSestavu(*F.Okno, "C07", QStringLiteral("Pravidelný mnohoúhelník"),
            {
                { QStringLiteral("Strana (a)"), QString(), F.Pole(a), mm },
                { QStringLiteral("Počet stran"), QString(), F.Pole(n), QString() },
                { QStringLiteral("Poloměr (R)"), QString(), F.Pole(R), mm },
                { QStringLiteral("Poloměr (r)"), QString(), F.Pole(r), mm },
                { QStringLiteral("Úhel"), QStringLiteral("(a)"), F.Pole(alfa), stupen },
                { QStringLiteral("Úhel"), QStringLiteral("(w)"), F.Pole(omega), stupen },
                { QStringLiteral("Obvod"), QString(), F.Pole(O), mm },
                { QStringLiteral("Obsah"), QString(), F.Pole(S), QStringLiteral("mm²") },
            },
            0, 0, QStringLiteral("mnohouhelnik_%1").arg(QTest::currentDataTag()));
        const TReportForm &s = *ReportForm;
        for (int i = 0; i < Vsechny.size(); ++i) {
            const V v = Vsechny[i];
            const report::FontStyles styl = v == vysledek ? report::FontStyles(report::FontStyle::Bold)
                : preskrtnute.contains(v)                 ? report::FontStyles(report::FontStyle::StrikeOut)
                                                          : report::FontStyles();
            QVERIFY2(s.rllblHodnota(i + 1)->fontStyle() == styl, Nazev(v));
        }
        QCOMPARE(s.rllblHodnota(2)->caption(),
            QString(pocet).replace(QLatin1Char(' '), QLocale().groupSeparator()));
    }

    // Without a result the preview and the print are refused.
    void bezVysledku()
    {
        F.Vyplnit({ { a, 10 } });
        F.Tlacitko(O)->click();
        QVERIFY(!StrankaPravidelnyMnohouhelnik.SpravnyVysledek);
        for (const char *akce : { "aNahled", "aTisk" })
            QCOMPARE(testsupport::onlyBoxText([this, akce] { F.Okno->Akce(QLatin1String(akce))->trigger(); }),
                pripravek::Obecne("rsNENIVYPOCITANO"));
    }

    // The RTF print set: the head, the fields that are filled and used (the side count from its
    // spin field, without a unit), the foot; into the RTF preview's text without showing it.
    void tisk()
    {
        F.Vyplnit({ { a, 10 }, { n, 6 }, { R, 10 } });
        F.Tlacitko(S)->click();
        StrankaPravidelnyMnohouhelnik.Tisk();
        using obrazec_test::RadekTisku;
        const QString titulek = QStringLiteral("Pravidelný mnohoúhelník");
        const QString a10
            = RadekTisku(QStringLiteral("Strana (a)"), QStringLiteral("10"), QStringLiteral("mm"));
        const QString n6 = RadekTisku(QStringLiteral("Počet stran"), QStringLiteral("6"), QString());
        const QString obsah
            = RadekTisku(QStringLiteral("Obsah"), QStringLiteral("259,808"), QStringLiteral("mm²"));
        obrazec_test::OveritTisk(titulek, { a10, n6, obsah });

        // Printing what was not used too: R and the angles with their whole captions.
        convar::TiskVypocitane = false;
        pripravek::Zadat(F.Pole(alfa), 60);
        StrankaPravidelnyMnohouhelnik.Tisk();
        obrazec_test::OveritTisk(titulek,
            { a10, n6, RadekTisku(QStringLiteral("Poloměr (R)"), QStringLiteral("10"), QStringLiteral("mm")),
                RadekTisku(QStringLiteral("Úhel (α)"), QStringLiteral("60"), QStringLiteral("°")), obsah });
    }

    // The picture, its window, and leaving the sheet keeps the window open.
    void obrazek()
    {
        const QByteArray svg = F.List->imgPravidelneMnohouhelniky->svg();
        QVERIFY(svg.contains("<polygon"));
        QTest::mouseDClick(F.List->imgPravidelneMnohouhelniky, Qt::LeftButton);
        QVERIFY(FormObrazek->isVisible());
        QVERIFY(!FormObrazek->isModal());
        QCOMPARE(FormObrazek->imgObrazek->svg(), svg);
        F.Okno->SpustitAkci(QStringLiteral("aTrojuhelnik"), F.Okno.get());
        QVERIFY(FormObrazek->isVisible());
        // Opening the sheet again keeps the values.
        pripravek::Zadat(F.Pole(a), 4);
        F.Okno->SpustitAkci(QStringLiteral("aPravidelnyMnohouhelnik"), F.Okno.get());
        PRESNE(F.Hodnota(a), 4.0);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C07"));
    }
};

PELVANT_TEST(tst_PravidelnyMnohouhelnikSestava)
#include "tst_PravidelnyMnohouhelnikSestava.moc"

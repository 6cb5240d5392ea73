#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/NahledF.h"
#include "frame/ObrazekF.h"
#include "frame/ReportF.h"
#include "frame/Tisk.h"
#include "frame/VystupyStranek.h"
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
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QToolButton>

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
        for (const auto &[v, titulek, jednotka, konverze] : radky) {
            QCOMPARE(F.Tlacitko(v)->text(), QString::fromUtf8(titulek));
            QCOMPARE(platform::tagOf(F.Tlacitko(v)), -1);
            QCOMPARE(platform::tagOf(F.Pole(v)), -1);
            QCOMPARE(napoveda::KontextOf(F.Tlacitko(v)), 1412);
            QCOMPARE(napoveda::KontextOf(F.Pole(v)), 1412);
            auto *jednotkaTlacitko = qobject_cast<QToolButton *>(F.List->JednotkaPrvek(v));
            QCOMPARE(jednotkaTlacitko != nullptr, jednotka != nullptr);
            if (!jednotkaTlacitko)
                continue;
            QCOMPARE(jednotkaTlacitko->text(), QString::fromUtf8(jednotka));
            QCOMPARE(platform::tagOf(jednotkaTlacitko), 1001);
            QCOMPARE(napoveda::KontextOf(jednotkaTlacitko), 1412);
            QCOMPARE(hlavni::PoleJednotky(jednotkaTlacitko), F.Pole(v));
            QCOMPARE(hlavni::JednotkaTlacitka(jednotkaTlacitko), konverze);
        }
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
        QVERIFY(VystupyStranek::Najit(QStringLiteral("C07"))->SpravnyVysledek());
        const TReportForm &s
            = pripravek::Sestava([this] { F.Okno->Akce(QStringLiteral("aNahled"))->trigger(); });
        QCOMPARE(s.rllblPolozka->caption(), QStringLiteral("Pravidelný mnohoúhelník"));
        const QList<std::tuple<V, QString, QString>> radky = {
            { a, QStringLiteral("Strana (a)"), QString() },
            { n, QStringLiteral("Počet stran"), QString() },
            { R, QStringLiteral("Poloměr (R)"), QString() },
            { r, QStringLiteral("Poloměr (r)"), QString() },
            { alfa, QStringLiteral("Úhel"), QStringLiteral("(a)") },
            { omega, QStringLiteral("Úhel"), QStringLiteral("(w)") },
            { O, QStringLiteral("Obvod"), QString() },
            { S, QStringLiteral("Obsah"), QString() },
        };
        for (int i = 0; i < radky.size(); ++i) {
            const auto &[v, text, symbol] = radky[i];
            const int N = i + 1;
            QCOMPARE(s.rllblText(N)->caption(), text);
            QCOMPARE(s.rllblSymbolRadku(N)->caption(), symbol);
            QCOMPARE(s.rllblHodnota(N)->caption(), sestava::TextPole(F.Pole(v)));
            QCOMPARE(s.rllblJednotka(N)->caption(), F.List->Jednotka(v));
            const report::FontStyles styl = v == vysledek ? report::FontStyles(report::FontStyle::Bold)
                : preskrtnute.contains(v)                 ? report::FontStyles(report::FontStyle::StrikeOut)
                                                          : report::FontStyles();
            QCOMPARE(s.rllblHodnota(N)->fontStyle(), styl);
        }
        QCOMPARE(s.rllblHodnota(2)->caption(),
            QString(pocet).replace(QLatin1Char(' '), QLocale().groupSeparator()));
        QCOMPARE(s.rllblJednotka(2)->caption(), QString());
        QCOMPARE(s.rllblJednotka(5)->caption(), QStringLiteral("°"));
        QVERIFY(s.rllblText(9)->caption().isEmpty());
        QVERIFY(s.rllblSymbolRadku(9)->caption().isEmpty());
        QVERIFY(!s.rlimgZaklad->isEmpty());
        QCOMPARE(s.rllblInfo->caption(), pripravek::Obecne("rsINFODATA"));
        const QString pdf
            = QDir::temp().filePath(QStringLiteral("mnohouhelnik_%1.pdf").arg(QTest::currentDataTag()));
        QString chyba;
        QVERIFY2(s.rlrptStandard->save(report::Format::Pdf, pdf, &chyba), qPrintable(chyba));
        QVERIFY(QFileInfo(pdf).size() > 1000);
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
        const QStringList &radky = TiskRTF.TiskovaSestava;
        // "%-35s%15s %-1s": the caption, the value and the unit; "²" and "α", which the print
        // set's code page lacks, as RTF escapes.
        const auto parametr = [](const QString &Popis, const QString &Hodnota, const QString &Jednotka) {
            return QStringLiteral("\\pard\\f1%1%2 %3 \\par")
                .arg(Popis, -35)
                .arg(Hodnota, 15)
                .arg(Jednotka, -1)
                .replace(QStringLiteral("²"), QStringLiteral("\\u178?"))
                .replace(QStringLiteral("α"), QStringLiteral("\\u945?"));
        };
        const QStringList ocekavane = {
            parametr(QStringLiteral("Strana (a)"), QStringLiteral("10"), QStringLiteral("mm")),
            parametr(QStringLiteral("Počet stran"), QStringLiteral("6"), QString()),
            parametr(QStringLiteral("Obsah"), QStringLiteral("259,808"), QStringLiteral("mm²")),
        };
        QVERIFY(radky[0].startsWith(QStringLiteral("{\\rtf1")));
        QCOMPARE(radky[4], QStringLiteral("\\pard\\fs22\\b\\ul Pravidelný mnohoúhelník\\ul0\\b0\\par"));
        QCOMPARE(radky.mid(5, 3), ocekavane);
        QCOMPARE(radky.size(), 8 + 5);
        QCOMPARE(radky.last(), QStringLiteral("}"));
        QCOMPARE(FormNahled->Rtf(), TiskRTF.RtfDokument());
        QVERIFY(!FormNahled->isVisible());

        // Printing what was not used too: R and the angles with their whole captions.
        convar::TiskVypocitane = false;
        pripravek::Zadat(F.Pole(alfa), 60);
        StrankaPravidelnyMnohouhelnik.Tisk();
        QCOMPARE(TiskRTF.TiskovaSestava.mid(5, 4),
            QStringList({ ocekavane[0], ocekavane[1],
                parametr(QStringLiteral("Poloměr (R)"), QStringLiteral("10"), QStringLiteral("mm")),
                parametr(QStringLiteral("Úhel (α)"), QStringLiteral("60"), QStringLiteral("°")) }));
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

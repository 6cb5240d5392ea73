#include "frame/DataModul.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tables/Prehledy.h"
#include "tables/paper_formats/FormatyPapiruL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using L = TListFormatyPapiru;
using platform::FontStyle;
using platform::FontStyleFlag;
using Prehledy::FormatyPapiru;

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;

bool Spocitano(const QWidget *Pole)
{
    return platform::fontStyle(Pole) == FontStyle(FontStyleFlag::Bold)
        && platform::fieldBackground(Pole) == platform::toQColor(Spocitana);
}

bool Neoznaceno(const QWidget *Pole)
{
    return platform::fontStyle(Pole) == FontStyle()
        && platform::fieldBackground(Pole) != platform::toQColor(Spocitana);
}

} // namespace

// The paper-formats page driven as a user does: the series and format lists, the three result
// buttons with their marks, underlining and "≈", the valid-result flag and the report.
class tst_FormatyPapiruL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    // Width, height, sheet count, grammage and mass as a user types them (0: empty).
    void Vyplnit(double Sirka, double Vyska, double Pocet, double Gramaz, double Hmotnost)
    {
        pripravek::Vyplnit(
            { FList->jvceFpSirka, FList->jvceFpVyska, FList->jvceFpGramaz, FList->jvceFpHmotnost },
            { { FList->jvceFpSirka, Sirka }, { FList->jvceFpVyska, Vyska }, { FList->jvceFpGramaz, Gramaz },
                { FList->jvceFpHmotnost, Hmotnost } });
        FList->jvseFpPocetListu->setValue(Pocet);
    }
    platform::ListItem *Radek(const platform::ListView *Seznam, const QString &Nadpis)
    {
        for (int i = 0; i < Seznam->itemCount(); ++i)
            if (Seznam->item(i)->caption() == Nadpis)
                return Seznam->item(i);
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aFormatyPapiru", "tsFormatyPapiru");
        QVERIFY(FList);
        FormatyPapiru.SpravnyVysledek = false;
    }
    void cleanup()
    {
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        pripravek::Zavrit(FOkno);
    }

    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E08"));
        pripravek::Otevrit(*FOkno, "aFormatyPapiru", "tsFormatyPapiru");
        const platform::ListView *rady = FList->lvFpSeznam;
        QCOMPARE(rady->itemCount(), 10);
        QCOMPARE(dm->ilFormatyPapiru->count(), 10);
        for (int i = 0; i < rady->itemCount(); ++i)
            QCOMPARE(rady->item(i)->imageIndex(), i);
        QCOMPARE(rady->item(0)->caption(), QStringLiteral("ISO 216 řada A"));
        QCOMPARE(rady->item(9)->caption(), QStringLiteral("US a ANSI/ASME Y14.1"));
        QVERIFY(!FList->imgFormatyPapiru->pixmap().isNull());
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aNahledExecute(FOkno.get()); }),
            pripravek::Obecne("rsNENIVYPOCITANO"));
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aExportExecute(FOkno.get()); }),
            pripravek::Obecne("rsNENIEXPORT"));
    }

    // A series lists its formats, a format fills the size in the locale's format; deselecting
    // empties what the selection filled.
    void vyberFormatu()
    {
        platform::ListView *rady = FList->lvFpSeznam;
        platform::ListView *formaty = FList->lvFormatyPapiru;
        rady->setSelectedItem(rady->item(0));
        QCOMPARE(FList->lblFpFormat->text(), QStringLiteral("ISO 216 řada A"));
        QCOMPARE(formaty->itemCount(), 11);
        formaty->setSelectedItem(Radek(formaty, QStringLiteral("A4")));
        QCOMPARE(FList->lblFpNazev->text(), QStringLiteral("A4"));
        PRESNE(FList->jvceFpSirka->value(), 210.0);
        PRESNE(FList->jvceFpVyska->value(), 297.0);
        QCOMPARE(Radek(formaty, QStringLiteral("A4"))->subItems(),
            QStringList({ "210", "297", "", "8,27", "11,69" }));

        rady->setSelectedItem(rady->item(8));
        formaty->setSelectedItem(Radek(formaty, QStringLiteral("ID-1")));
        PRESNE(FList->jvceFpSirka->value(), 85.6);
        PRESNE(FList->jvceFpVyska->value(), 53.98);

        formaty->setSelectedItem(nullptr);
        QVERIFY(FList->lblFpNazev->text().isEmpty());
        QVERIFY(FList->jvceFpSirka->text().isEmpty());
        QVERIFY(FList->jvceFpVyska->text().isEmpty());
        rady->setSelectedItem(nullptr);
        QCOMPARE(formaty->itemCount(), 0);
        QVERIFY(FList->lblFpFormat->text().isEmpty());
    }

    // A size that is no number: the error box, the width written before it stays.
    void rozmerNeniCislo()
    {
        platform::ListView *formaty = FList->lvFormatyPapiru;
        formaty->addItem(QStringLiteral("X"), { "210", "2x7", "", "8,27", "?" });
        testsupport::modals().expectBox();
        formaty->setSelectedItem(formaty->item(0));
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY(boxy[0].text.startsWith(pripravek::Obecne("rsCHPREVOD") + QStringLiteral(".\r(")));
        QVERIFY(boxy[0].text.contains(QStringLiteral("2x7")));
        PRESNE(FList->jvceFpSirka->value(), 210.0);
        QVERIFY(FList->jvceFpVyska->text().isEmpty());
    }

    // The sheet count, rounded to whole sheets (a half to the even neighbour) with "≈" and the
    // exact count in its balloon; a count below one sheet or beyond the field's 2 147 483 647 is
    // not written, not even at a bound: the field is empty (not the 7 it showed), there is no
    // "≈" and no result, and an information box gives the count and says it is out of range.
    void pocetListu_data()
    {
        QTest::addColumn<double>("sirka");
        QTest::addColumn<double>("vyska");
        QTest::addColumn<double>("gramaz");
        QTest::addColumn<double>("hmotnost");
        QTest::addColumn<double>("pocet"); // 0: not written
        QTest::addColumn<QString>("presne"); // the count in the balloon or the box; "": no "≈"
        const QString mezera(QChar(0x00A0));
        QTest::newRow("A4 2494.8 g: exact 500") << 210.0 << 297.0 << 80.0 << 2494.8 << 500.0 << "";
        QTest::newRow("A4 2500 g: about 501") << 210.0 << 297.0 << 80.0 << 2500.0 << 501.0 << "501,042";
        QTest::newRow("500.5 rounds down to even") << 1000.0 << 1000.0 << 1.0 << 500.5 << 500.0 << "500,5";
        QTest::newRow("501.5 rounds up to even") << 1000.0 << 1000.0 << 1.0 << 501.5 << 502.0 << "501,5";
        // A4 at 80 g/m² is 4.9896 g a sheet.
        QTest::newRow("A4 0.99792 g: 0.2 of a sheet") << 210.0 << 297.0 << 80.0 << 0.99792 << 0.0 << "0,2";
        QTest::newRow("A4 1.99584E10 g: 4E9 sheets") << 210.0 << 297.0 << 80.0 << 1.99584e10 << 0.0
                                                     << QStringList { "4", "000", "000", "000" }.join(mezera);
        QTest::newRow("1E16 sheets") << 1.0 << 1.0 << 1.0 << 1e10 << 0.0
                                     << QStringList { "10", "000", "000", "000", "000", "000" }.join(mezera);
        QTest::newRow("rounds to none") << 1000.0 << 1000.0 << 80.0 << 1.0 << 0.0 << "0,013";
    }

    void pocetListu()
    {
        QFETCH(double, sirka);
        QFETCH(double, vyska);
        QFETCH(double, gramaz);
        QFETCH(double, hmotnost);
        QFETCH(double, pocet);
        QFETCH(QString, presne);
        Vyplnit(sirka, vyska, 7, gramaz, hmotnost);
        const bool zapsano = pocet > 0;
        const QStringList boxy
            = pripravek::Spustit([this] { FList->bbFpPocetListu->click(); }, zapsano ? 0 : 1);
        QCOMPARE(FormatyPapiru.SpravnyVysledek, zapsano);
        QCOMPARE(Spocitano(FList->jvseFpPocetListu), zapsano);
        if (!zapsano) {
            const QString mez = QStringList { "2", "147", "483", "647" }.join(QChar(0x00A0));
            QCOMPARE(boxy,
                QStringList {
                    QStringLiteral("Veličina „Počet listů“ by ze zadaných hodnot vyšla %1, což leží mimo rozsah "
                                   "pole (1 až %2), proto se nezapíše; zkontrolujte zadané hodnoty.")
                        .arg(presne, mez) });
            QVERIFY(FList->jvseFpPocetListu->text().isEmpty());
            QVERIFY(!FList->lblFpZaokrouhleni->isVisibleTo(FList));
            return;
        }
        PRESNE(FList->jvseFpPocetListu->value(), pocet);
        QCOMPARE(FList->lblFpZaokrouhleni->isVisibleTo(FList), !presne.isEmpty());
        if (presne.isEmpty())
            return;
        dm->jvbhNapoveda->cancelHint();
        FList->lblFpZaokrouhleniMouseMove();
        QCOMPARE(
            dm->jvbhNapoveda->text(), pripravek::Obecne("rsPRESNECISLO") + QStringLiteral(": ") + presne);
        QCOMPARE(dm->jvbhNapoveda->header(), pripravek::Obecne("rsINFORMACE"));
        dm->jvbhNapoveda->cancelHint();
    }

    // A grammage beyond a double (a sheet of 0.001 mm square): the overflow box in Czech, nothing
    // written, no result.
    void gramazZaDouble()
    {
        Vyplnit(0.001, 0.001, 1, 0, 1e300);
        QCOMPARE(pripravek::Spustit([this] { FList->bbFpGramazClick(); }),
            QStringList { QStringLiteral("Přetečení čísla s plovoucí čárkou") });
        PRESNE(FList->jvceFpGramaz->value(), 0.0);
        QVERIFY(!FormatyPapiru.SpravnyVysledek);
    }

    void hmotnostAGramaz()
    {
        Vyplnit(210, 297, 500, 80, 0);
        FList->bbFpHmotnostClick();
        PRESNE(FList->jvceFpHmotnost->value(), 2494.7999999999997);
        QVERIFY(Spocitano(FList->jvceFpHmotnost));
        QVERIFY(Neoznaceno(FList->jvceFpGramaz) && platform::fontStyle(FList->jvceFpGramaz) == FontStyle());
        QVERIFY(FormatyPapiru.SpravnyVysledek);

        FList->jvceFpHmotnost->setValue(2494.8);
        QVERIFY(!FormatyPapiru.SpravnyVysledek);
        FList->bbFpGramazClick();
        PRESNE(FList->jvceFpGramaz->value(), 80.00000000000001);
        QVERIFY(Spocitano(FList->jvceFpGramaz));
        QVERIFY(FormatyPapiru.SpravnyVysledek);
    }

    // Without marking a result is still valid, and the field the button wrote is not left in the
    // focus colour.
    void vysledekBezZnaceni()
    {
        convar::PouzivatBarvy = false;
        Vyplnit(210, 297, 500, 80, 0);
        FList->bbFpHmotnostClick();
        convar::PouzivatBarvy = true;
        PRESNE(FList->jvceFpHmotnost->value(), 2494.7999999999997);
        QVERIFY(FormatyPapiru.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(FList->jvceFpHmotnost), FontStyle());
        QVERIFY(platform::fieldBackground(FList->jvceFpHmotnost) != platform::toQColor(convar::Kurzor));
    }

    // The buttons whose inputs are all above zero are underlined; the others compute nothing
    // and leave their field empty.
    void podtrzeni()
    {
        Vyplnit(210, 297, 500, 0, 2500);
        QVERIFY(FList->bbFpGramaz->isUnderlined());
        QVERIFY(!FList->bbFpPocetListu->isUnderlined());
        QVERIFY(!FList->bbFpHmotnost->isUnderlined());
        FList->bbFpHmotnostClick();
        QVERIFY(FList->jvceFpHmotnost->text().isEmpty());
        QVERIFY(Neoznaceno(FList->jvceFpHmotnost));
        QVERIFY(!FormatyPapiru.SpravnyVysledek);
    }

    // The hint below the page names the inputs of a result button: while the mouse is over it,
    // gone when it leaves, and after a press (by the keyboard, the mouse elsewhere) that lacks one
    // of them, empty or holding only a separator; the press leaves its field empty.
    void coVyplnit_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QString>("vysledek");
        QTest::addColumn<QString>("chybi"); // the input typed so, the others typed with numbers
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("napoveda");
        const QLocale cs(QLocale::Czech, QLocale::CzechRepublic);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // clang-format off
        QTest::newRow("cs: count, no mass") << cs << "bbFpPocetListu" << "jvseFpPocetListu" << "jvceFpHmotnost" << "" << "Šířka+Výška+Gramáž+Hmotnost";
        QTest::newRow("en: count, grammage a point") << en << "bbFpPocetListu" << "jvseFpPocetListu" << "jvceFpGramaz" << "." << "Šířka+Výška+Gramáž+Hmotnost";
        QTest::newRow("cs: grammage, width a comma") << cs << "bbFpGramaz" << "jvceFpGramaz" << "jvceFpSirka" << "," << "Šířka+Výška+Počet listů+Hmotnost";
        QTest::newRow("en: mass, no count") << en << "bbFpHmotnost" << "jvceFpHmotnost" << "jvseFpPocetListu" << "" << "Šířka+Výška+Počet listů+Gramáž";
        // clang-format on
    }
    void coVyplnit()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, tlacitko);
        QFETCH(QString, vysledek);
        QFETCH(QString, chybi);
        QFETCH(QString, text);
        QFETCH(QString, napoveda);
        testsupport::setLocale(jazyk);
        auto *b = FList->findChild<platform::ResultButton *>(tlacitko);
        auto *pole = FList->findChild<QWidget *>(vysledek);
        QVERIFY(b && pole);
        QTest::mouseMove(b, b->rect().center());
        QVERIFY(FList->lblFpVyplnit->isVisible());
        QCOMPARE(FList->lblFpCoVyplnit->text(), napoveda);
        QTest::mouseMove(FOkno.get(), QPoint(1, 1));
        QVERIFY(!FList->lblFpVyplnit->isVisible());
        QVERIFY(!FList->lblFpCoVyplnit->isVisible());

        // Every field typed, the result's too, then the one input not.
        Vyplnit(210, 297, 500, 80, 2494.8);
        pripravek::Napsat(*FOkno, chybi, text);
        QVERIFY(!b->isUnderlined());
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        auto *edit = qobject_cast<QLineEdit *>(pole);
        QCOMPARE((edit ? edit : pole->findChild<QLineEdit *>())->text(), QString());
        QVERIFY(Neoznaceno(pole));
        QVERIFY(!FormatyPapiru.SpravnyVysledek);
        QVERIFY(FList->lblFpVyplnit->isVisible());
        QCOMPARE(FList->lblFpCoVyplnit->text(), napoveda);
    }

    // Typing after a result: no "≈", no marks, no valid result, the computed value stays.
    void zmenaPoVysledku()
    {
        Vyplnit(210, 297, 1, 80, 2500);
        FList->bbFpPocetListuClick();
        QVERIFY(FList->lblFpZaokrouhleni->isVisibleTo(FList));
        FList->jvceFpGramaz->setValue(90);
        QVERIFY(!FList->lblFpZaokrouhleni->isVisibleTo(FList));
        QVERIFY(Neoznaceno(FList->jvseFpPocetListu));
        QVERIFY(!FormatyPapiru.SpravnyVysledek);
        PRESNE(FList->jvseFpPocetListu->value(), 501.0);
        QCOMPARE(testsupport::onlyBoxText([this] { FOkno->aNahledExecute(FOkno.get()); }),
            pripravek::Obecne("rsNENIVYPOCITANO"));
    }

    void sestava()
    {
        FList->lvFpSeznam->setSelectedItem(FList->lvFpSeznam->item(0));
        FList->lvFormatyPapiru->setSelectedItem(Radek(FList->lvFormatyPapiru, QStringLiteral("A4")));
        Vyplnit(210, 297, 1, 80, 2500);
        FList->bbFpPocetListuClick();
        ReportForm->rllblText(7)->setCaption(QStringLiteral("z předchozí sestavy"));
        const TReportForm &r = pripravek::Sestava("E08");
        QCOMPARE(r.rllblPolozka->caption(), FList->caption());
        QCOMPARE(r.rllblText(1)->caption(), QStringLiteral("ISO 216 řada A"));
        QCOMPARE(r.rllblHodnota(1)->caption(), QStringLiteral("A4"));
        QCOMPARE(r.rllblText(2)->caption(), QStringLiteral("Šířka"));
        QCOMPARE(r.rllblJednotka(2)->caption(), QStringLiteral("mm"));
        QCOMPARE(r.rllblText(4)->caption(), QStringLiteral("Počet listů (cca.)"));
        QCOMPARE(r.rllblHodnota(4)->caption(), QStringLiteral("501"));
        QCOMPARE(r.rllblHodnota(4)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblJednotka(4)->caption(), QStringLiteral("ks"));
        QCOMPARE(r.rllblText(5)->caption(), QStringLiteral("Gramáž"));
        QCOMPARE(r.rllblJednotka(5)->caption(), QStringLiteral("g/m2"));
        QCOMPARE(r.rllblHodnota(6)->fontStyle(), report::FontStyles());
        QCOMPARE(r.rllblText(7)->caption(), QString());
        QCOMPARE(r.rllblInfo->caption(), pripravek::Obecne("rsINFODATA"));
    }
};

PELVANT_TEST(tst_FormatyPapiruL)
#include "tst_FormatyPapiruL.moc"

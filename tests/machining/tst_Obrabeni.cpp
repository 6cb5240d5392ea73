#include "frame/KostraListu.h"
#include "frame/ReportF.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/cutting_speeds/RezneRychlostiL.h"
#include "platform/report/Report.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>

using V = TVelicinaRR;
using L = TListRezneRychlosti;
using Obrabeni::StrankaRezneRychlosti;
using platform::FontStyle;
using platform::FontStyleFlag;
using report::FontStyles;

Q_DECLARE_METATYPE(FontStyle)

// The machining page-logic base (marking one field, emptying the report) and the cutting-speed
// page's report.
class tst_Obrabeni : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    void Zadat(int p, V v, double hodnota) { pripravek::Zadat(FList->Pole(p, v), hodnota); }

    // A milling result: the feed per minute from n, teeth and fz (variant 2).
    void Frezovani()
    {
        FList->pcRezneRychlosti->setActivePageIndex(L::Frezovani);
        for (V v : { V::Prumer, V::Rezna, V::PosuvOt })
            Zadat(L::Frezovani, v, 0);
        Zadat(L::Frezovani, V::Prumer, 63);
        Zadat(L::Frezovani, V::Otacky, 1000);
        Zadat(L::Frezovani, V::Zubu, 4);
        Zadat(L::Frezovani, V::PosuvZ, 0.1);
        FList->bbRezRychFrPosuvMinClick();
        QVERIFY(StrankaRezneRychlosti.SpravnyVysledek);
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::List(*FOkno);
    }
    void cleanup() { pripravek::Zavrit(FOkno); }

    // One field: the colour by Obarvovat, then bold or strike-out by the colour value alone.
    void obarveniPole_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::addColumn<int>("obarvovat");
        QTest::addColumn<uint>("barva");
        QTest::addColumn<bool>("pozadi");
        QTest::addColumn<bool>("pismo");
        QTest::addColumn<FontStyle>("styl");
        const FontStyle preskrtnute(FontStyleFlag::StrikeOut);
        QTest::newRow("computed colour on the background, bold")
            << "cislo" << 1 << 0x0080FF80u << true << false << FontStyle(FontStyleFlag::Bold);
        QTest::newRow("not-used colour on the font, struck out")
            << "spin" << 0 << 0x008080FFu << false << true << preskrtnute;
        QTest::newRow("no colouring still makes the font bold")
            << "combo" << 2 << 0x0080FF80u << false << false << FontStyle(FontStyleFlag::Bold);
        QTest::newRow("another colour keeps the earlier strike-out")
            << "cislo" << 1 << 0x00FF0000u << true << false << preskrtnute;
        QTest::newRow("the read-only colour strikes out")
            << "cislo" << 1 << 0x00C0C0C0u << true << false << preskrtnute;
        QTest::newRow("a label is left alone")
            << "popisek" << 1 << 0x0080FF80u << false << false << preskrtnute;
    }
    void obarveniPole()
    {
        QFETCH(QString, druh);
        QFETCH(int, obarvovat);
        QFETCH(uint, barva);
        QFETCH(bool, pozadi);
        QFETCH(bool, pismo);
        QFETCH(FontStyle, styl);
        std::unique_ptr<QWidget> pole;
        if (druh == QLatin1String("cislo"))
            pole = std::make_unique<platform::NumericEdit>();
        else if (druh == QLatin1String("spin"))
            pole = std::make_unique<platform::SpinEdit>();
        else if (druh == QLatin1String("combo"))
            pole = std::make_unique<platform::ComboBox>();
        else
            pole = std::make_unique<QLabel>();
        platform::setFontStyle(pole.get(), FontStyleFlag::StrikeOut);
        const QColor puvodniPozadi = platform::fieldBackground(pole.get());
        const QColor puvodniPismo = platform::fieldTextColor(pole.get());
        StrankaRezneRychlosti.ObarveniPole(pole.get(), quint8(obarvovat), barva);
        const QColor ocekavana = platform::toQColor(barva);
        QCOMPARE(platform::fieldBackground(pole.get()), pozadi ? ocekavana : puvodniPozadi);
        QCOMPARE(platform::fieldTextColor(pole.get()), pismo ? ocekavana : puvodniPismo);
        QCOMPARE(platform::fontStyle(pole.get()), styl);
    }

    // A variant the page does not know for the sub-page marks only the result and still makes
    // the page printable.
    void neznamaVarianta()
    {
        FList->pcRezneRychlosti->setActivePageIndex(L::Soustruzeni);
        FList->RezneRychlostiChange();
        StrankaRezneRychlosti.ObarveniOtacky(3);
        QVERIFY(StrankaRezneRychlosti.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(FList->Pole(L::Soustruzeni, V::Otacky)), FontStyle(FontStyleFlag::Bold));
        for (V v : { V::Prumer, V::Rezna, V::PosuvOt, V::PosuvMin })
            QCOMPARE(platform::fontStyle(FList->Pole(L::Soustruzeni, v)), FontStyle());
        // The teeth exist on milling only: elsewhere their methods change no control.
        FList->Tlacitko(L::Soustruzeni, V::Prumer)->setUnderlined(true);
        StrankaRezneRychlosti.VypoctyPocetZubu();
        QVERIFY(FList->Tlacitko(L::Soustruzeni, V::Prumer)->isUnderlined());
    }

    // The milling report: seven rows of caption, value in the field's style and unit, the
    // title of page and sub-page, the footer; nothing below.
    void sestavaFrezovani()
    {
        Frezovani();
        const TReportForm &r = pripravek::Sestava("A01");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Řezné rychlosti (Frézování )"));
        const QStringList texty = { "Průměr frézy", "Řezná rychlost", "Otáčky vřetena", "Počet zubů",
            "Posuv na zub", "Posuv na otáčku", "Posuv za minutu" };
        const QStringList jednotky = { "mm", "m/min", "1/min", "", "mm/z", "mm/U", "mm/min" };
        const QStringList hodnoty = { "63", "0", "1 000", "4", "0,1", "0", "400" };
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
            QCOMPARE(r.rllblHodnota(n)->caption().replace(QChar(0xA0), QLatin1Char(' ')), hodnoty[n - 1]);
        }
        QVERIFY(r.rllblText(8)->caption().isEmpty());
        QCOMPARE(r.rllblHodnota(7)->fontStyle(), FontStyles(report::FontStyle::Bold));
        for (int n : { 1, 2, 6 })
            QCOMPARE(r.rllblHodnota(n)->fontStyle(), FontStyles(report::FontStyle::StrikeOut));
        for (int n : { 3, 4, 5 })
            QCOMPARE(r.rllblHodnota(n)->fontStyle(), FontStyles());
        QCOMPARE(r.rllblInfo->caption(), pripravek::Obecne("rsINFODATA"));
    }

    // A turning report after a milling one: five rows, the rest emptied; printing goes to the
    // print dialog instead of the preview.
    void sestavaSoustruzeni()
    {
        Frezovani();
        pripravek::Sestava([] { StrankaRezneRychlosti.Nahled(); });
        FList->pcRezneRychlosti->setActivePageIndex(L::Soustruzeni);
        Zadat(L::Soustruzeni, V::Prumer, 50);
        Zadat(L::Soustruzeni, V::Otacky, 800);
        FList->bbRezRychSoReznaClick();
        convar::NahledSestavy = false;
        testsupport::modals().expectDialog(
            [](QDialog &d) { return qobject_cast<QPrintDialog *>(&d) ? int(QDialog::Rejected) : -1; });
        StrankaRezneRychlosti.Nahled();
        QCOMPARE(ReportForm->rllblPolozka->caption(), QStringLiteral("Řezné rychlosti (Soustružení )"));
        QCOMPARE(ReportForm->rllblText(5)->caption(), QStringLiteral("Posuv za minutu"));
        QCOMPARE(ReportForm->rllblHodnota(2)->fontStyle(), FontStyles(report::FontStyle::Bold));
        for (int n = 6; n <= 7; ++n) {
            QVERIFY(ReportForm->rllblText(n)->caption().isEmpty());
            QVERIFY(ReportForm->rllblHodnota(n)->caption().isEmpty());
        }
    }

    // On every page, a field of the shown sub-page that holds a text which is no number (written
    // from code) stops every result button: nothing is computed and no field changes.
    void textBezCislaNaKazdeStrance_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        for (const char *stranka : { "RezneRychlosti", "OdebranyMaterial", "HmotnostTrisek", "PrurezTrisky",
                 "TloustkaTrisky", "CasObrabeni", "JakostPovrchu" })
            QTest::newRow(stranka) << QStringLiteral("a") + QLatin1String(stranka)
                                   << QStringLiteral("ts") + QLatin1String(stranka);
    }

    void textBezCislaNaKazdeStrance()
    {
        QFETCH(QString, akce);
        QFETCH(QString, list);
        auto *kostra = qobject_cast<TKostraListu *>(
            pripravek::Otevrit(*FOkno, akce.toLatin1().constData(), list.toLatin1().constData()));
        QVERIFY(kostra);
        QWidget *podlist = kostra->Stranky()->activePage();
        QList<platform::NumericEdit *> vstupy;
        for (platform::NumericEdit *pole : podlist->findChildren<platform::NumericEdit *>()) {
            if (pole->isEnabled() && !pole->isReadOnly())
                vstupy << pole;
        }
        QVERIFY(!vstupy.isEmpty());
        for (platform::NumericEdit *pole : vstupy)
            pole->setValue(7);
        vstupy.first()->setText(QStringLiteral("abc"));
        const auto texty = [podlist] {
            QStringList t;
            for (const platform::NumericEdit *pole : podlist->findChildren<platform::NumericEdit *>())
                t << pole->editText();
            for (const platform::SpinEdit *pole : podlist->findChildren<platform::SpinEdit *>())
                t << pole->text();
            return t;
        };
        const QStringList pred = texty();
        const QList<platform::ResultButton *> tlacitka = podlist->findChildren<platform::ResultButton *>();
        QVERIFY(!tlacitka.isEmpty());
        for (platform::ResultButton *tlacitko : tlacitka)
            tlacitko->click();
        QCOMPARE(texty(), pred);
    }

    // The filled report saves as one clean PDF page: the title, the seven rows and the footer,
    // nothing left from an earlier report.
    void pdf()
    {
        ReportForm->rllblText(12)->setCaption(QStringLiteral("zbytek"));
        Frezovani();
        pripravek::Sestava([] { StrankaRezneRychlosti.Nahled(); });
        QStringList vyplnene;
        for (const report::PartState &cast : ReportForm->rlrptStandard->parts(true))
            vyplnene << cast.name;
        QStringList ocekavane = { "rllblNazevAplikace", "rllblPolozka" };
        for (int n = 1; n <= 7; ++n) {
            const QString c = QStringLiteral("_0") + QString::number(n);
            ocekavane << QStringLiteral("rllblText") + c << QStringLiteral("rllblHodnota") + c;
            if (n != 4) // the number of teeth has no unit
                ocekavane << QStringLiteral("rllblJednotka") + c;
        }
        ocekavane << QStringLiteral("rllblInfo");
        vyplnene.sort();
        ocekavane.sort();
        QCOMPARE(vyplnene, ocekavane);
        QTemporaryDir slozka;
        const QString cesta = slozka.filePath(QStringLiteral("rezne-rychlosti.pdf"));
        QString chyba;
        QVERIFY2(ReportForm->rlrptStandard->save(report::Format::Pdf, cesta, &chyba), qPrintable(chyba));
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        QVERIFY(soubor.read(5) == "%PDF-");
        QCOMPARE(ReportForm->rlrptStandard->pageCount(), 1);
        if (!qEnvironmentVariableIsEmpty("PELVANT_PDF"))
            QFile::copy(cesta, qEnvironmentVariable("PELVANT_PDF"));
    }
};

PELVANT_TEST(tst_Obrabeni)
#include "tst_Obrabeni.moc"

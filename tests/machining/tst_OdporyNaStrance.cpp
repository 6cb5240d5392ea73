#include "frame/convar.h"
#include "machining/OdporyDataF.h"
#include "machining/OdporyNaStrance.h"
#include "machining/SeznamOdporu.h"
#include "platform/NumberText.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

QStringList Radky(const platform::ListView *Seznam)
{
    QStringList radky;
    for (int i = 0; i < Seznam->itemCount(); ++i)
        radky << Seznam->item(i)->caption() + QLatin1Char('|') + Seznam->item(i)->subItem(0);
    return radky;
}

// A page with its resistance field and its view of the list.
struct TStrana
{
    QWidget Okno;
    platform::NumericEdit *Odpor = new platform::NumericEdit(&Okno);
    TOdporyNaStrance *Pohled;

    explicit TStrana(const QString &Kod)
        : Pohled(new TOdporyNaStrance(
            { QStringLiteral("lv") + Kod, QStringLiteral("a%1Pridat").arg(Kod),
                QStringLiteral("a%1Upravit").arg(Kod), QStringLiteral("a%1Smazat").arg(Kod) },
            Odpor, 1226, &Okno))
    {
        Odpor->setDecimalPlaces(3);
    }
};

} // namespace

// The views of the resistance list: the row dialog, the list actions, selection, and one list
// behind every view.
class tst_OdporyNaStrance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FSlozka;
    std::unique_ptr<TStrana> FSila, FVykon;

    void Vybrat(TStrana &Strana, int Radek)
    {
        Strana.Pohled->Seznam()->setSelectedItem(Strana.Pohled->Seznam()->item(Radek));
    }

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }

    void init()
    {
        QVERIFY(FSlozka.isValid());
        convar::SlozkaDat = FSlozka.path() + QStringLiteral("/Pelvantor 8");
        QDir(convar::SlozkaDat).removeRecursively();
        QDir::setCurrent(FSlozka.path());
        SeznamOdporu().setUlozeno(true);
        QString hlaseni;
        SeznamOdporu().NactiSeznam(hlaseni); // no file anywhere: rows stay
        while (!SeznamOdporu().Radky().isEmpty())
            SeznamOdporu().Smazat(0);
        SeznamOdporu().setUlozeno(true);
        FSila = std::make_unique<TStrana>(QStringLiteral("ReznaSila"));
        FVykon = std::make_unique<TStrana>(QStringLiteral("VykonFrOdpor"));
        for (TStrana *s : { FSila.get(), FVykon.get() })
            s->Pohled->Propojit(s->Pohled, &TOdporyNaStrance::PridatExecute,
                &TOdporyNaStrance::UpravitExecute, &TOdporyNaStrance::SmazatExecute,
                &TOdporyNaStrance::SelectItem);
    }
    void cleanup()
    {
        FSila.reset();
        FVykon.reset();
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
        QDir::setCurrent(testsupport::sourceDataDir());
        SeznamOdporu().setUlozeno(true);
        testsupport::modals().verifyAllUsed();
    }

    // The panel's controls carry the names given.
    void nazvy()
    {
        const TOdporyNaStrance *p = FSila->Pohled;
        QCOMPARE(p->Seznam()->objectName(), QStringLiteral("lvReznaSila"));
        QCOMPARE(p->Pridat()->objectName(), QStringLiteral("aReznaSilaPridat"));
        QCOMPARE(p->Upravit()->objectName(), QStringLiteral("aReznaSilaUpravit"));
        QCOMPARE(p->Smazat()->objectName(), QStringLiteral("aReznaSilaSmazat"));
        QCOMPARE(p->Seznam()->columnCount(), 2);
        QVERIFY(FSila->Okno.isAncestorOf(p->Panel()));
    }

    // A resistance typed in the dialog is shown by every view as the dialog shows it (grouping,
    // one decimal place, as typed) and written so that any language reads it: no groups, a decimal
    // point; selecting its row gives its number. The typing ends by Tab and a click on OK, by a
    // click on OK or by Enter: the same typing gives the same row.
    void pridaniVLokalizaci_data()
    {
        QTest::addColumn<QLocale>("lokalizace");
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<QString>("radek");
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<int>("odchod"); // 0 Tab, 1 a click on OK, 2 Enter
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        for (const auto &[nazev, odchod] :
            { std::pair("Tab", 0), std::pair("click on OK", 1), std::pair("Enter", 2) }) {
            QTest::addRow("Czech, %s", nazev)
                << cs << "2000,5" << QStringLiteral("2\u00a0000,5") << "2000.5" << 2000.5 << odchod;
            QTest::addRow("English, %s", nazev) << en << "2000.5"
                                                << "2,000.5"
                                                << "2000.5" << 2000.5 << odchod;
            // The list keeps one decimal place: a second is refused as it is typed, never rounded.
            QTest::addRow("Czech, second decimal refused, %s", nazev)
                << cs << "2000,46" << QStringLiteral("2\u00a0000,4") << "2000.4" << 2000.4 << odchod;
            QTest::addRow("English, whole number, %s", nazev) << en << "3500"
                                                              << "3,500"
                                                              << "3500" << 3500.0 << odchod;
            // The seventh digit would pass the dialog's maximum of 999 999: the key is refused.
            QTest::addRow("English, a digit beyond the maximum, %s", nazev) << en << "1234567"
                                                                            << "123,456"
                                                                            << "123456" << 123456.0 << odchod;
        }
    }
    void pridaniVLokalizaci()
    {
        QFETCH(QLocale, lokalizace);
        QFETCH(QString, napsano);
        QFETCH(QString, radek);
        QFETCH(QString, soubor);
        QFETCH(double, hodnota);
        QFETCH(int, odchod);
        testsupport::setLocale(lokalizace);
        FSila->Odpor->setValue(800);
        bool zahlavi = false;
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &f = static_cast<TFormOdporyData &>(d);
            zahlavi
                = !f.lblPridat->isHidden() && f.lblUpravit->isHidden() && f.jvceMernyOdpor->value() == 800;
            f.edtPopis->setText(QStringLiteral("Ocel 12 050"));
            f.setResult(QDialog::Rejected);
            if (!testsupport::showFocused(f, f.jvceMernyOdpor))
                return int(QDialog::Rejected);
            f.jvceMernyOdpor->selectAll();
            QTest::keyClicks(f.jvceMernyOdpor, napsano);
            testsupport::leaveDialogInput(
                f.jvceMernyOdpor, f.btnOK, static_cast<testsupport::DialogExit>(odchod));
            return f.result();
        });
        FSila->Pohled->Pridat()->trigger();
        QVERIFY(zahlavi);
        QVERIFY(FormOdporyData->lblPridat->isHidden());
        const QStringList ocekavane = { QStringLiteral("Ocel 12 050|") + radek };
        QCOMPARE(Radky(FSila->Pohled->Seznam()), ocekavane);
        QCOMPARE(Radky(FVykon->Pohled->Seznam()), ocekavane);
        QVERIFY(!SeznamOdporu().Ulozeno());

        FVykon->Pohled->Ulozit();
        QVERIFY(SeznamOdporu().Ulozeno());
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(SeznamOdporu().CestaUlozeni()));
        QCOMPARE(dokument.text({ QStringLiteral("P0"), QStringLiteral("Odpor") }), soubor);

        Vybrat(*FVykon, 0);
        PRESNE(FVykon->Odpor->value(), hodnota);
        PRESNE(FSila->Odpor->value(), 800.0);
    }

    // Selecting a row in either language: a resistance as this program writes it, or as the
    // dialog of an earlier one showed it in Czech or in English, lands in the field as the
    // number its writer meant, and the list shows it in the user's language. A text that is no
    // number empties the field and says so in an error box; leaving that row says nothing more.
    void vyber_data()
    {
        QTest::addColumn<QLocale>("lokalizace");
        QTest::addColumn<QString>("odpor");
        QTest::addColumn<double>("hodnota"); // NaN: no number
        const double zadne = std::numeric_limits<double>::quiet_NaN();
        const std::pair<const char *, std::pair<QString, double>> pripady[] = {
            { "whole number", { QStringLiteral("2150"), 2150.0 } },
            { "as this program writes it", { QStringLiteral("2000.5"), 2000.5 } },
            { "Czech, no-break space", { QStringLiteral("1\u00a0800,7"), 1800.7 } },
            { "Czech, plain space", { QStringLiteral("2 150,3"), 2150.3 } },
            { "Czech, below one", { QStringLiteral("0,5"), 0.5 } },
            { "Czech, two places by hand", { QStringLiteral("2,75"), 2.75 } },
            { "English grouping", { QStringLiteral("3,500"), 3500.0 } },
            { "English grouping and decimals", { QStringLiteral("2,000.5"), 2000.5 } },
            { "words", { QStringLiteral("asi 2000"), zadne } },
            { "empty", { QString(), zadne } },
            { "groups of neither language", { QStringLiteral("1.234,5"), zadne } },
        };
        for (const QLocale &lokalizace :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) })
            for (const auto &[nazev, pripad] : pripady)
                QTest::newRow(qPrintable(lokalizace.name() + QStringLiteral(": ") + QLatin1String(nazev)))
                    << lokalizace << pripad.first << pripad.second;
        // A language that groups with ".": what this program writes, and what its dialog showed.
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("de_DE: as this program writes it") << de << QStringLiteral("2000.5") << 2000.5;
        QTest::newRow("de_DE: German grouping") << de << QStringLiteral("1.234,5") << 1234.5;
    }
    void vyber()
    {
        QFETCH(QLocale, lokalizace);
        QFETCH(QString, odpor);
        QFETCH(double, hodnota);
        testsupport::setLocale(lokalizace);
        SeznamOdporu().Pridat({ QStringLiteral("předchozí"), QStringLiteral("800") });
        SeznamOdporu().Pridat({ QStringLiteral("řádek"), odpor });
        Vybrat(*FSila, 0);
        PRESNE(FSila->Odpor->value(), 800.0);
        const QString ukazano = FSila->Pohled->Seznam()->item(1)->subItem(0);
        if (std::isnan(hodnota)) {
            testsupport::modals().expectBox();
            Vybrat(*FSila, 1);
            const auto boxy = testsupport::modals().takeBoxes();
            QCOMPARE(boxy.size(), 1);
            QCOMPARE(
                boxy[0].text, pripravek::Obecne("rsNEPLATNECISLO") + QStringLiteral(" \"") + odpor + "\"");
            QCOMPARE(boxy[0].title, convar::rsCHYBA);
            QCOMPARE(FSila->Odpor->editText(), QString());
            QCOMPARE(ukazano, odpor);
            Vybrat(*FSila, 0);
            QVERIFY(testsupport::modals().takeBoxes().isEmpty());
            PRESNE(FSila->Odpor->value(), 800.0);
            return;
        }
        Vybrat(*FSila, 1);
        PRESNE(FSila->Odpor->value(), hodnota);
        const auto videno = platform::readDisplayedNumber(ukazano, lokalizace);
        QVERIFY2(videno && videno->value == hodnota, qPrintable(ukazano));
    }

    // Editing: the dialog shows the edit heading and the row; Cancel changes nothing, OK
    // changes the row in every view and the field of the page whose row it is. The next add
    // shows only the add heading and keeps the description of the last use.
    void uprava()
    {
        SeznamOdporu().Pridat({ QStringLiteral("Ocel"), QStringLiteral("2\u00a0000,5") });
        SeznamOdporu().setUlozeno(true);
        Vybrat(*FSila, 0);
        QString videno;
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &f = static_cast<TFormOdporyData &>(d);
            videno = f.edtPopis->text() + QLatin1Char('|') + f.jvceMernyOdpor->displayText()
                + (f.lblUpravit->isHidden() || !f.lblPridat->isHidden() ? "|heading" : "");
            f.edtPopis->setText(QStringLiteral("zahozeno"));
            f.btnStorno->click();
            return f.result();
        });
        FSila->Pohled->Upravit()->trigger();
        QCOMPARE(videno, QStringLiteral("Ocel|2\u00a0000,5"));
        QVERIFY(SeznamOdporu().Ulozeno());
        QCOMPARE(Radky(FVykon->Pohled->Seznam()), QStringList { QStringLiteral("Ocel|2\u00a0000,5") });

        testsupport::modals().expectDialog([](QDialog &d) {
            auto &f = static_cast<TFormOdporyData &>(d);
            f.edtPopis->setText(QStringLiteral("Ocel C45"));
            f.jvceMernyOdpor->setValue(2150);
            f.btnOK->click();
            return f.result();
        });
        FSila->Pohled->Upravit()->trigger();
        QCOMPARE(Radky(FVykon->Pohled->Seznam()), QStringList { QStringLiteral("Ocel C45|2\u00a0150") });
        QCOMPARE(FSila->Odpor->value(), 2150.0);
        QVERIFY(!SeznamOdporu().Ulozeno());
        QVERIFY(FormOdporyData->lblUpravit->isHidden());

        FVykon->Odpor->setValue(500);
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &f = static_cast<TFormOdporyData &>(d);
            videno = f.edtPopis->text() + QLatin1Char('|') + f.jvceMernyOdpor->displayText()
                + (f.lblPridat->isHidden() || !f.lblUpravit->isHidden() ? "|heading" : "");
            return int(QDialog::Rejected);
        });
        FVykon->Pohled->Pridat()->trigger();
        QCOMPARE(videno, QStringLiteral("Ocel C45|500"));
        QCOMPARE(SeznamOdporu().Radky().size(), 1);
    }

    // A row that holds no number, edited in its description alone, keeps its text: OK never
    // turns it into a resistance of 0.
    void upravaBezCisla()
    {
        SeznamOdporu().Pridat({ QStringLiteral("Ocel"), QStringLiteral("asi 2000") });
        testsupport::modals().expectBox();
        Vybrat(*FSila, 0);
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &f = static_cast<TFormOdporyData &>(d);
            f.edtPopis->setText(QStringLiteral("Ocel C45"));
            f.btnOK->click();
            return f.result();
        });
        // The row, still chosen, fills the field as a choice of it does: it holds no number.
        testsupport::modals().expectBox();
        FSila->Pohled->Upravit()->trigger();
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        QVERIFY(FSila->Odpor->isBlank());
        QCOMPARE(SeznamOdporu().Radky(),
            QList<TRadekOdporu>({ { QStringLiteral("Ocel C45"), QStringLiteral("asi 2000") } }));
    }

    // Delete: Yes removes the row from every view, No keeps it; both mark the list changed.
    void smazani_data()
    {
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<int>("zbyva");
        QTest::newRow("yes") << int(platform::mb::IdYes) << 1;
        QTest::newRow("no") << int(platform::mb::IdNo) << 2;
    }
    void smazani()
    {
        QFETCH(int, odpoved);
        QFETCH(int, zbyva);
        SeznamOdporu().Pridat({ QStringLiteral("a"), QStringLiteral("1") });
        SeznamOdporu().Pridat({ QStringLiteral("b"), QStringLiteral("2") });
        SeznamOdporu().setUlozeno(true);
        Vybrat(*FVykon, 1);
        testsupport::modals().expectBox(odpoved);
        FVykon->Pohled->Smazat()->trigger();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsSMAZATVYBPOLOZKU"));
        QCOMPARE(boxy[0].title, convar::rsVAROVANI);
        QCOMPARE(FSila->Pohled->Seznam()->itemCount(), zbyva);
        QVERIFY(!SeznamOdporu().Ulozeno());
    }

    // Edit and delete without a selected row: the error box and nothing else.
    void bezVyberu()
    {
        SeznamOdporu().Pridat({ QStringLiteral("a"), QStringLiteral("1") });
        SeznamOdporu().setUlozeno(true);
        for (QAction *a : { FSila->Pohled->Upravit(), FSila->Pohled->Smazat() }) {
            testsupport::modals().expectBox();
            a->trigger();
            const auto boxy = testsupport::modals().takeBoxes();
            QCOMPARE(boxy.size(), 1);
            QCOMPARE(boxy[0].text, pripravek::Obecne("rsNENIVYBPOLOZKA"));
            QCOMPARE(boxy[0].title, convar::rsCHYBA);
        }
        QVERIFY(SeznamOdporu().Ulozeno());
        QCOMPARE(SeznamOdporu().Radky().size(), 1);
    }
};

PELVANT_TEST(tst_OdporyNaStrance)
#include "tst_OdporyNaStrance.moc"

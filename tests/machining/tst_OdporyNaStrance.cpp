#include "frame/convar.h"
#include "machining/OdporyDataF.h"
#include "machining/OdporyNaStrance.h"
#include "machining/SeznamOdporu.h"
#include "platform/XmlDocument.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Types into a numeric field as a person does: the field has the focus, the old text is
// selected and typed over.
void Napsat(platform::NumericEdit *Pole, const QString &Text)
{
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(Pole, &fokus);
    Pole->selectAll();
    QTest::keyClicks(Pole, Text);
}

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

    // A resistance typed in the dialog is kept as the dialog shows it (grouping, one decimal
    // place), shown by every view and written so; selecting its row gives its number.
    void pridaniVLokalizaci_data()
    {
        QTest::addColumn<QLocale>("lokalizace");
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<QString>("radek");
        QTest::addColumn<double>("hodnota");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Czech") << cs << "2000,5" << QStringLiteral("2\u00a0000,5") << 2000.5;
        QTest::newRow("English") << en << "2000.5"
                                 << "2,000.5" << 2000.5;
        QTest::newRow("Czech, second decimal rounded")
            << cs << "2000,46" << QStringLiteral("2\u00a0000,5") << 2000.5;
        // The seventh digit would pass the dialog's maximum of 999 999: the key is refused.
        QTest::newRow("English, a digit beyond the maximum") << en << "1234567"
                                                             << "123,456" << 123456.0;
    }
    void pridaniVLokalizaci()
    {
        QFETCH(QLocale, lokalizace);
        QFETCH(QString, napsano);
        QFETCH(QString, radek);
        QFETCH(double, hodnota);
        testsupport::setLocale(lokalizace);
        FSila->Odpor->setValue(800);
        bool zahlavi = false;
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &f = static_cast<TFormOdporyData &>(d);
            zahlavi
                = !f.lblPridat->isHidden() && f.lblUpravit->isHidden() && f.jvceMernyOdpor->value() == 800;
            f.edtPopis->setText(QStringLiteral("Ocel 12 050"));
            Napsat(f.jvceMernyOdpor, napsano);
            f.btnOK->click();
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
        QCOMPARE(dokument.text({ QStringLiteral("P0"), QStringLiteral("Odpor") }), radek);

        Vybrat(*FVykon, 0);
        PRESNE(FVykon->Odpor->value(), hodnota);
        PRESNE(FSila->Odpor->value(), 800.0);
    }

    // Selecting a row: a resistance the current locale reads (grouped with a no-break or a
    // plain space) lands in the field; any other text leaves the field as it was.
    void vyber_data()
    {
        QTest::addColumn<QString>("odpor");
        QTest::addColumn<double>("hodnota");
        QTest::newRow("no-break space") << QStringLiteral("2\u00a0000,5") << 2000.5;
        QTest::newRow("plain space") << QStringLiteral("2 000,5") << 2000.5;
        QTest::newRow("whole number") << QStringLiteral("2150") << 2150.0;
        QTest::newRow("decimal point is not Czech") << QStringLiteral("2000.5") << 7.0;
        QTest::newRow("English grouping") << QStringLiteral("2,000.5") << 7.0;
        QTest::newRow("words") << QStringLiteral("asi 2000") << 7.0;
        QTest::newRow("empty") << QString() << 7.0;
    }
    void vyber()
    {
        QFETCH(QString, odpor);
        QFETCH(double, hodnota);
        SeznamOdporu().Pridat({ QStringLiteral("řádek"), odpor });
        FSila->Odpor->setValue(7);
        Vybrat(*FSila, 0);
        PRESNE(FSila->Odpor->value(), hodnota);
    }

    // Editing: the dialog shows the edit heading and the row; Cancel changes nothing, OK
    // changes the row in every view. The next add shows only the add heading and keeps the
    // description of the last use.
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

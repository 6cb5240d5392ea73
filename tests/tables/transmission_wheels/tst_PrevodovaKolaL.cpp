#include "frame/DataModul.h"
#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tables/ModulyF.h"
#include "tables/RetezyF.h"
#include "tables/UhelSklonuF.h"
#include "tables/transmission_wheels/PrevodKola.h"
#include "tables/transmission_wheels/PrevodovaKolaL.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using L = TListPrevodovaKola;

namespace {

QStringList Hodnoty(const platform::ListView *Seznam)
{
    QStringList hodnoty;
    for (int i = 0; i < Seznam->itemCount(); ++i)
        hodnoty << Seznam->item(i)->subItem(1);
    return hodnoty;
}

bool Prazdne(const platform::ListView *Seznam)
{
    const QStringList h = Hodnoty(Seznam);
    return Seznam->itemCount() > 0
        && std::all_of(h.begin(), h.end(), [](const QString &t) { return t.isEmpty(); });
}

} // namespace

// The transmission-wheels page driven as a user does: opening, the four calculations with their
// results, warning and errors, the helpers and their dialogs, the copy of a value.
class tst_PrevodovaKolaL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    void Ozubena(int Podlist)
    {
        FList->Stranky()->setActivePage(FList->tsPkOzubena);
        FList->pcPkOzubenaKola->setActivePageIndex(Podlist);
    }
    static void Vyplnit(const L::TOzubeni &o, const QString &Modul, int Z1, int Z2)
    {
        o.cbeModul->setText(Modul);
        o.jvseZubuC->setValue(Z1);
        o.jvseZubuN->setValue(Z2);
    }
    // Straight teeth with z 20/40, the module typed key by key into its field as a user does;
    // false when the field could not take the focus.
    bool NapsatModul(const QString &Modul)
    {
        Ozubena(0);
        Vyplnit(FList->Prime, QString(), 20, 40);
        QLineEdit *pole = FList->Prime.cbeModul->lineEdit();
        if (!testsupport::showFocused(*FOkno, pole))
            return false;
        QTest::keyClicks(pole, Modul);
        return true;
    }

private Q_SLOTS:
    // The dialogs of the page, created once as the program's start does.
    void initTestCase()
    {
        if (!FormRetezy)
            FormRetezy = new TFormRetezy();
        if (!FormModuly)
            FormModuly = new TFormModuly();
        if (!FormUhelSklonu)
            FormUhelSklonu = new TFormUhelSklonu();
    }
    void cleanupTestCase()
    {
        delete FormRetezy;
        FormRetezy = nullptr;
        delete FormModuly;
        FormModuly = nullptr;
        delete FormUhelSklonu;
        FormUhelSklonu = nullptr;
    }
    void init()
    {
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aPrevodovaKola", "tsPrevodovaKola");
        QVERIFY(FList);
        convar::FormatCisel = QLocale(QLocale::Czech, QLocale::CzechRepublic);
        convar::DesetinnychMist = 3;
    }
    void cleanup() { pripravek::Zavrit(FOkno); }

    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("E12"));
        QCOMPARE(FOkno->Vypocty(TOblast::Prehledy)->activePage(), FList);
        for (const L::TOzubeni *o : { &FList->Prime, &FList->Sikme }) {
            QCOMPARE(o->cbeModul->count(), 67);
            QCOMPARE(o->cbeModul->text(), QStringLiteral("0,05"));
            QCOMPARE(o->cbeModul->itemIcon(0).cacheKey(), dm->ilModuly->icon(1).cacheKey());
            QCOMPARE(o->cbeModul->itemIcon(1).cacheKey(), dm->ilModuly->icon(2).cacheKey());
        }
        QVERIFY(FList->imgPrevodovaKola->pixmap().size() == QSize(32, 32));
        // A typed module gives way to the first standard one on reopening.
        FList->Prime.cbeModul->setText(QStringLiteral("7"));
        FList->Sikme.cbeModul->setText(QStringLiteral("8"));
        FOkno->SpustitAkci(QStringLiteral("aPrevodovaKola"), nullptr);
        QCOMPARE(FList->Prime.cbeModul->text(), QStringLiteral("0,05"));
        QCOMPARE(FList->Sikme.cbeModul->text(), QStringLiteral("0,05"));
    }

    // Each inner sheet lists its rows, named in the language file, with empty values, and marks
    // its tab.
    void radky_data()
    {
        QTest::addColumn<int>("vnejsi");
        QTest::addColumn<int>("vnitrni");
        QTest::addColumn<int>("radku");
        QTest::newRow("welded chain wheel") << 0 << 0 << 11;
        QTest::newRow("roller chain wheel") << 0 << 1 << 10;
        QTest::newRow("straight teeth") << 1 << 0 << 19;
        QTest::newRow("helical teeth") << 1 << 1 << 24;
    }
    void radky()
    {
        QFETCH(int, vnejsi);
        QFETCH(int, vnitrni);
        QFETCH(int, radku);
        FList->Stranky()->setActivePageIndex(vnejsi);
        platform::PageControl *pc = vnejsi == 0 ? FList->pcPkRetezovaKola : FList->pcPkOzubenaKola;
        pc->setActivePageIndex(vnitrni);
        const platform::ListView *lv = vnejsi == 0 ? FList->lvPkRetezova : FList->lvPkOzubena;
        QCOMPARE(lv->itemCount(), radku);
        QVERIFY(Prazdne(lv));
        for (int i = 0; i < radku; ++i)
            QVERIFY2(!lv->item(i)->caption().isEmpty(), qPrintable(lv->item(i)->subItem(0)));
        QVERIFY(!pc->tabBar()->tabIcon(vnitrni).isNull());
        QVERIFY(pc->tabBar()->tabIcon(1 - vnitrni).isNull());
    }

    void prime_data()
    {
        QTest::addColumn<int>("z1");
        QTest::addColumn<int>("z2");
        QTest::addColumn<QString>("soucinitel");
        QTest::addColumn<bool>("varovani");
        QTest::newRow("20/40") << 20 << 40 << "1,635" << false;
        QTest::newRow("10/10") << 10 << 10 << "1,369" << true;
        QTest::newRow("12/12") << 12 << 12 << "1,420" << false;
    }
    void prime()
    {
        QFETCH(int, z1);
        QFETCH(int, z2);
        QFETCH(QString, soucinitel);
        QFETCH(bool, varovani);
        Ozubena(0);
        Vyplnit(FList->Prime, QStringLiteral("2"), z1, z2);
        FList->Prime.btnVypocet->click();
        const QStringList h = Hodnoty(FList->lvPkOzubena);
        QCOMPARE(h.size(), 19);
        QCOMPARE(h.last(), soucinitel);
        QCOMPARE(h[1], QStringLiteral("0,500"));
        QCOMPARE(h[2], QStringLiteral("6,283"));
        QCOMPARE(FList->lblPrevodovaKola->text(),
            varovani ? pripravek::Text(QStringLiteral("Uchylky"), QStringLiteral("uch1000")) : QString());
        QVERIFY(!FList->lblPrevodovaKola->text().startsWith(QLatin1String("uch")));
    }

    void uhelZaberu_data()
    {
        QTest::addColumn<double>("zadany");
        QTest::addColumn<double>("pouzity");
        QTest::newRow("20.5 to the even 20") << 20.5 << 20.0;
        QTest::newRow("21.5 to the even 22") << 21.5 << 22.0;
    }
    void uhelZaberu()
    {
        QFETCH(double, zadany);
        QFETCH(double, pouzity);
        Ozubena(0);
        Vyplnit(FList->Prime, QStringLiteral("2"), 20, 40);
        FList->Prime.jvceUhel->setValue(zadany);
        FList->Prime.btnVypocet->click();
        PRESNE(PrevodKola::CelniPrime.UhelZaberu, pouzity);
    }

    void sikme()
    {
        Ozubena(1);
        Vyplnit(FList->Sikme, QStringLiteral("2"), 20, 40);
        FList->Sikme.jvceSklon->setValue(15.4);
        FList->Sikme.btnVypocet->click();
        const QStringList h = Hodnoty(FList->lvPkOzubena);
        QCOMPARE(h.size(), 24);
        QCOMPARE(h[0], QStringLiteral("14,076"));
        QCOMPARE(h[22], QStringLiteral("62,117"));
        QCOMPARE(h[23], QStringLiteral("1,561"));
        QVERIFY(FList->lblPrevodovaKola->text().isEmpty());
    }

    // The module is typed freely and computed as typed, never completed into a listed module:
    // m = 2,2 with z 20/40 gives the pitch π·m = 6,912 (2,25 would give 7,069).
    void modulPsany_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("roztec");
        QTest::newRow("2,2 with a decimal comma") << QLocale(QLocale::Czech, QLocale::CzechRepublic) << "2,2"
                                                  << "6,912";
        QTest::newRow("2.2 with a decimal point") << QLocale(QLocale::English, QLocale::UnitedStates) << "2.2"
                                                  << "6.912";
    }
    void modulPsany()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, modul);
        QFETCH(QString, roztec);
        testsupport::setLocale(jazyk);
        convar::FormatCisel = jazyk;
        FOkno->SpustitAkci(QStringLiteral("aPrevodovaKola"), nullptr);
        QVERIFY(NapsatModul(modul));
        QCOMPARE(FList->Prime.cbeModul->text(), modul);
        QTest::mouseClick(FList->Prime.btnVypocet, Qt::LeftButton);
        QCOMPARE(FList->Prime.cbeModul->text(), modul);
        QCOMPARE(Hodnoty(FList->lvPkOzubena).value(2), roztec);
    }

    // A typed 0 stays 0: the calculation reports the model's error instead of computing with
    // the first listed module.
    void modulNula()
    {
        QVERIFY(NapsatModul(QStringLiteral("0")));
        QCOMPARE(FList->Prime.cbeModul->text(), QStringLiteral("0"));
        QCOMPARE(pripravek::Spustit([this] { FList->Prime.btnVypocet->click(); }),
            QStringList { QStringLiteral("Neplatná operace s čísly s plovoucí čárkou") });
        QVERIFY(Prazdne(FList->lvPkOzubena));
    }

    // Model errors reach the application's handler, which says them in Czech; the rows keep their
    // empty values, nothing shows NaN or infinity.
    void chybaModelu_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<QString>("modul");
        QTest::addColumn<int>("z1");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("helix angle 0") << 1 << "2" << 20 << "Dělení nulou";
        QTest::newRow("module 0, straight") << 0 << "0" << 20 << "Neplatná operace s čísly s plovoucí čárkou";
        QTest::newRow("module 0, helical") << 1 << "0" << 20 << "Neplatná operace s čísly s plovoucí čárkou";
    }
    void chybaModelu()
    {
        QFETCH(int, podlist);
        QFETCH(QString, modul);
        QFETCH(int, z1);
        QFETCH(QString, chyba);
        Ozubena(podlist);
        const L::TOzubeni &o = podlist == 0 ? FList->Prime : FList->Sikme;
        Vyplnit(o, modul, z1, 40);
        if (o.jvceSklon)
            o.jvceSklon->setValue(modul == QLatin1String("0") ? 15 : 0.4);
        QCOMPARE(pripravek::Spustit([&] { o.btnVypocet->click(); }), QStringList { chyba });
        QVERIFY(Prazdne(FList->lvPkOzubena));
    }

    void nekonverze()
    {
        for (const L::TOzubeni *o : { &FList->Prime, &FList->Sikme }) {
            Ozubena(o == &FList->Prime ? 0 : 1);
            Vyplnit(*o, QStringLiteral("abc"), 20, 40);
            QCOMPARE(pripravek::Spustit([o] { o->btnVypocet->click(); }),
                QStringList { pripravek::Obecne("rsNEKONVERZE") });
            QVERIFY(Prazdne(FList->lvPkOzubena));
        }
        // The helix-angle dialog is not shown (an unexpected dialog would fail the test).
        const QStringList boxy = pripravek::Spustit([this] { FList->Sikme.sbtSklon->click(); });
        QCOMPARE(boxy.size(), 1);
        QVERIFY(boxy[0].startsWith(pripravek::Obecne("rsCHVSTUP") + QStringLiteral(".\n(")));
        QVERIFY(boxy[0].endsWith(QStringLiteral(".)")));
    }

    // Any input change empties the values and the warning.
    void zmenaVstupu_data()
    {
        QTest::addColumn<std::function<void(L *)>>("zmena");
        QTest::newRow("driving teeth")
            << std::function<void(L *)>([](L *l) { l->Prime.jvseZubuC->setValue(11); });
        QTest::newRow("driven speed")
            << std::function<void(L *)>([](L *l) { l->Prime.jvseOtacekN->setValue(5); });
        QTest::newRow("pressure angle")
            << std::function<void(L *)>([](L *l) { l->Prime.jvceUhel->setValue(15); });
        QTest::newRow("module typed") << std::function<void(L *)>([](L *l) {
            l->Prime.cbeModul->setFocus();
            l->Prime.cbeModul->lineEdit()->selectAll();
            QTest::keyClicks(l->Prime.cbeModul->lineEdit(), QStringLiteral("3"));
        });
    }
    void zmenaVstupu()
    {
        QFETCH(std::function<void(L *)>, zmena);
        Ozubena(0);
        Vyplnit(FList->Prime, QStringLiteral("2"), 10, 10);
        FList->Prime.btnVypocet->click();
        QVERIFY(!FList->lblPrevodovaKola->text().isEmpty());
        QVERIFY(!Prazdne(FList->lvPkOzubena));
        zmena(FList);
        QVERIFY(Prazdne(FList->lvPkOzubena));
        QVERIFY(FList->lblPrevodovaKola->text().isEmpty());
    }

    void svarovanyRetez()
    {
        FList->Stranky()->setActivePage(FList->tsPkRetezova);
        FList->pcPkRetezovaKola->setActivePageIndex(0);
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &okno = static_cast<TFormRetezy &>(d);
            if (okno.pcRetezy->activePageIndex() != 0 || okno.lvRetezyS->itemCount() != 14)
                return int(QDialog::Rejected);
            okno.lvRetezyS->setSelectedItem(okno.lvRetezyS->item(0));
            return int(QDialog::Accepted);
        });
        FList->btnPkRkVyber->click();
        PRESNE(FList->jvsePkRkTloustka->value(), 5.0);
        PRESNE(FList->jvcePkRkRoztec->value(), 18.5);
        PRESNE(FList->jvcePkRkSirka->value(), 17.0);
        FList->jvsePkRkZubu->setValue(6);
        FList->btnPkRkVypocet->click();
        const QStringList h = Hodnoty(FList->lvPkRetezova);
        QCOMPARE(h.first(), QStringLiteral("71,666"));
        QCOMPARE(h.last(), QStringLiteral("10,262"));

        // The long-link table starts at a pitch of 20; the radio button empties the inputs.
        FList->rbtPkSrDlouhoclankovy->click();
        QVERIFY(FList->jvcePkRkRoztec->editText().isEmpty());
        QVERIFY(FList->jvsePkRkTloustka->text().isEmpty());
        PRESNE(FList->jvsePkRkTloustka->value(), 1.0);
        PRESNE(FList->jvsePkRkZubu->value(), 4.0);
        QVERIFY(Prazdne(FList->lvPkRetezova));
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &okno = static_cast<TFormRetezy &>(d);
            okno.lvRetezyS->setSelectedItem(okno.lvRetezyS->item(0));
            return int(QDialog::Accepted);
        });
        FList->btnPkRkVyber->click();
        PRESNE(FList->jvcePkRkRoztec->value(), 20.0);
    }

    void valeckovyRetez()
    {
        FList->Stranky()->setActivePage(FList->tsPkRetezova);
        FList->pcPkRetezovaKola->setActivePageIndex(1);
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &okno = static_cast<TFormRetezy &>(d);
            if (okno.pcRetezy->activePageIndex() != 1)
                return int(QDialog::Rejected);
            okno.lvRetezyV->setSelectedItem(okno.lvRetezyV->item(0));
            return int(QDialog::Accepted);
        });
        FList->btnPkRkVyberV->click();
        PRESNE(FList->jvcePkRkPrumerV->value(), 5.0);
        PRESNE(FList->jvcePkRkRoztecV->value(), 8.0);
        PRESNE(FList->jvcePkRkSirkaV->value(), 3.0);
        FList->jvcePkRkPrumerV->setValue(10);
        FList->btnPkRkVypocetV->click();
        QCOMPARE(FList->lvPkRetezova->item(8)->subItem(1), QStringLiteral("1,000 - 1,500"));
        // A cancelled table changes nothing.
        testsupport::modals().expectDialog([](QDialog &) { return int(QDialog::Rejected); });
        FList->btnPkRkVyberV->click();
        PRESNE(FList->jvcePkRkPrumerV->value(), 10.0);
    }

    void hnaneKolo_data()
    {
        QTest::addColumn<bool>("zuby");
        QTest::addColumn<int>("zubuC");
        QTest::addColumn<int>("otacekC");
        QTest::addColumn<int>("druhe");
        QTest::addColumn<int>("vysledek");
        QTest::addColumn<QString>("varovani");
        QTest::newRow("teeth 1.5 to 2") << true << 3 << 1 << 2 << 2 << QString();
        QTest::newRow("teeth 2.5 to 2") << true << 5 << 1 << 2 << 2 << QString();
        QTest::newRow("teeth 0 not clamped") << true << 1 << 1 << 9999 << 4 << QStringLiteral(": 0");
        QTest::newRow("speed 1.5 to 2") << false << 3 << 1 << 2 << 2 << QString();
        QTest::newRow("speed above 9999 not clamped")
            << false << 999 << 9999 << 1 << 1 << QStringLiteral(": 9989001");
    }
    void hnaneKolo()
    {
        QFETCH(bool, zuby);
        QFETCH(int, zubuC);
        QFETCH(int, otacekC);
        QFETCH(int, druhe);
        QFETCH(int, vysledek);
        QFETCH(QString, varovani);
        Ozubena(1);
        const L::TOzubeni &o = FList->Sikme;
        o.jvseZubuC->setValue(zubuC);
        o.jvseOtacekC->setValue(otacekC);
        (zuby ? o.jvseOtacekN : o.jvseZubuN)->setValue(druhe);
        platform::SpinEdit *pole = zuby ? o.jvseZubuN : o.jvseOtacekN;
        const QStringList boxy = pripravek::Spustit(
            [&] { (zuby ? o.btnZubuN : o.btnOtacekN)->click(); }, varovani.isEmpty() ? 0 : 1);
        QCOMPARE(pole->value(), double(vysledek));
        QCOMPARE(boxy,
            varovani.isEmpty() ? QStringList()
                               : QStringList { pripravek::Obecne("rsPRESNECISLO") + varovani });
    }

    // The module dialog keeps its pitch and module; the straight sheet's button inserts the
    // module computed last again, the helical sheet's inserts nothing until one is computed.
    void modul()
    {
        Ozubena(0);
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &okno = static_cast<TFormModuly &>(d);
            okno.jvceRoztecZubu->setValue(6.283);
            okno.btnModul->click();
            return int(QDialog::Accepted);
        });
        FList->Prime.sbtModul->click();
        QCOMPARE(FList->Prime.cbeModul->text(), QStringLiteral("2,000"));
        QVERIFY(Prazdne(FList->lvPkOzubena));
        FList->Prime.cbeModul->setItemIndex(0);
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &okno = static_cast<TFormModuly &>(d);
            return okno.jvceRoztecZubu->displayText() == QLatin1String("6,283")
                    && okno.jvceModul->displayText() == QLatin1String("2,000")
                ? int(QDialog::Accepted)
                : int(QDialog::Rejected);
        });
        FList->Prime.sbtModul->click();
        QCOMPARE(FList->Prime.cbeModul->text(), QStringLiteral("2,000"));
        testsupport::modals().expectDialog([](QDialog &) { return int(QDialog::Accepted); });
        FList->Sikme.sbtModul->click();
        QCOMPARE(FList->Sikme.cbeModul->text(), QStringLiteral("0,05"));
    }

    // The helix-angle dialog computes from the sheet's module and teeth and inserts the angle
    // unrounded.
    void uhelSklonu()
    {
        Ozubena(1);
        Vyplnit(FList->Sikme, QStringLiteral("2"), 20, 40);
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &okno = static_cast<TFormUhelSklonu &>(d);
            okno.jvceVzdalenostOs->setValue(62);
            okno.btnUhelSklonu->click();
            return int(QDialog::Accepted);
        });
        FList->Sikme.sbtSklon->click();
        PRESNE(FList->Sikme.jvceSklon->value(), PrevodKola::CelniSikme.UhelSklonu);
        QVERIFY(FList->Sikme.jvceSklon->value() > 14.5 && FList->Sikme.jvceSklon->value() < 14.7);
        // A centre distance too small: the dialog's button reports the error, the angle stays.
        const QString uhel = FormUhelSklonu->jvceUhelSklonu->displayText();
        FormUhelSklonu->jvceVzdalenostOs->setValue(10);
        QCOMPARE(pripravek::Spustit([] { FormUhelSklonu->btnUhelSklonu->click(); }),
            QStringList { QStringLiteral("Neplatná operace s čísly s plovoucí čárkou") });
        QCOMPARE(FormUhelSklonu->jvceUhelSklonu->displayText(), uhel);
    }

    void kopirovani()
    {
        Ozubena(0);
        FList->pabPrevodovaKolaPopup();
        QVERIFY(!FList->pmnPkKopirovat->isEnabled());
        FList->lvPkOzubena->setSelectedItem(FList->lvPkOzubena->item(0));
        FList->pabPrevodovaKolaPopup();
        QVERIFY(!FList->pmnPkKopirovat->isEnabled());
        FList->lvPkOzubena->setSelectedItem(nullptr);
        Vyplnit(FList->Prime, QStringLiteral("2"), 20, 40);
        FList->Prime.btnVypocet->click();
        FList->lvPkOzubena->setSelectedItem(FList->lvPkOzubena->item(17));
        FList->pabPrevodovaKolaPopup();
        QVERIFY(FList->pmnPkKopirovat->isEnabled());
        FList->pmnPkKopirovat->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("60,000"));

        // A double click shows the value in a box to copy from, headed with the value column.
        testsupport::modals().expectDialog([](QDialog &d) {
            const auto *edit = d.findChild<QLineEdit *>();
            return d.windowTitle() == QLatin1String("Hodnota") && edit
                    && edit->text() == QLatin1String("60,000")
                ? int(QDialog::Accepted)
                : int(QDialog::Rejected);
        });
        FList->lvPkDblClick(FList->lvPkOzubena);
        QCOMPARE(FList->lvPkOzubena->item(17)->subItem(1), QStringLiteral("60,000"));
    }

    void barvyRetezu_data()
    {
        QTest::addColumn<bool>("barvit");
        QTest::newRow("coloured") << true;
        QTest::newRow("plain") << false;
    }
    void barvyRetezu()
    {
        QFETCH(bool, barvit);
        convar::BarvitRadkySeznamu = barvit;
        FormRetezy->BarvenRadkuListView();
        PrevodKola::PrevodovaKola.NaplnSvareneRetezy(
            PrevodKola::TDruhRetezu::SvarovanyKratky, FormRetezy->lvRetezyS);
        const platform::ListView *lv = FormRetezy->lvRetezyS;
        QCOMPARE(lv->item(0)->caption(), QStringLiteral("5"));
        QCOMPARE(lv->item(0)->subItems(),
            QStringList({ QStringLiteral("18,5"), QStringLiteral("17"), QStringLiteral("250"),
                QStringLiteral("0,5") }));
        if (barvit) {
            QCOMPARE(lv->rowBackground(0), platform::toQColor(convar::RadekSeznamu));
            QVERIFY(lv->rowBackground(1) != platform::toQColor(convar::RadekSeznamu));
        } else {
            QVERIFY(!lv->rowBackground(0).isValid());
            QVERIFY(!lv->rowBackground(1).isValid());
        }
    }
};

PELVANT_TEST(tst_PrevodovaKolaL)
#include "tst_PrevodovaKolaL.moc"

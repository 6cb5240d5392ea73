#include "frame/DataModul.h"
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/pre_drilling/PredvrtaniOtvoruL.h"
#include "platform/report/Report.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolBar>

using L = TListPredvrtaniOtvoru;
using R = TRadekVys;
using Obrabeni::StrankaPredvrtaniOtvoru;
using platform::FontStyle;
using platform::FontStyleFlag;
using namespace PredvrtaniOtvoru;

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;
const QLocale Cs(QLocale::Czech, QLocale::Czechia);
const QLocale En(QLocale::English, QLocale::UnitedStates);

// Positions in the diameter list.
constexpr int D3_5 = 1, D10 = 10, D11 = 11, D12 = 12, D63 = 46;

} // namespace

Q_DECLARE_METATYPE(TDruhZavitu)

// The pre-drilling page driven as a user does: the thread kinds and their lists, the reaming
// choice and its tools, the marks, the change of sheet and the report.
class tst_PredvrtaniOtvoruL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;
    const int FInterval = QApplication::keyboardInputInterval();

    platform::NumericEdit *Pole(R r) const
    {
        return qobject_cast<platform::NumericEdit *>(FList->Hodnota(r));
    }
    QString Text(R r) const { return qobject_cast<QLabel *>(FList->Hodnota(r))->text(); }
    // Chooses an item of a reaming list as the user does.
    static void Zvolit(platform::ComboBox *Seznam, int Index)
    {
        Seznam->setItemIndex(Index);
        Q_EMIT Seznam->activated(Index);
    }
    void Vystruzovani(int Prumer, int Tolerance)
    {
        FList->pcPredvrtaniOtvoru->setActivePageIndex(L::Vystruzovani);
        Zvolit(FList->cbxPredvrtOtvVysPrumer, Prumer);
        Zvolit(FList->cbxPredvrtOtvVysToler, Tolerance);
    }
    // The cells of the list's row with designation Oznaceni; empty when there is none.
    QStringList Radek(const QString &Oznaceni) const
    {
        for (int i = 0; i < FList->lvPredvrtaniOtvoru->itemCount(); ++i) {
            const platform::ListItem *r = FList->lvPredvrtaniOtvoru->item(i);
            if (r->caption() == Oznaceni)
                return QStringList { r->caption() } + r->subItems();
        }
        return {};
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aPredvrtaniOtvoru", "tsPredvrtaniOtvoru");
        QVERIFY(FList);
    }
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(Cs);
        QApplication::setKeyboardInputInterval(FInterval);
    }

    // The page opens on the tapping sheet with the metric list; the metric kind is the first
    // item of the first tool bar and the kinds form one radio group.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A11"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        QCOMPARE(FList->pcPredvrtaniOtvoru->activePageIndex(), L::Zavitovani);
        QCOMPARE(FList->lvPredvrtaniOtvoru->itemCount(), 380);
        QCOMPARE(FList->pnlPredvrtOtvZavitovani->text(), QStringLiteral("Metrický"));
        QCOMPARE(FList->atbPredvrtOtvZavitovani->actions().first(), FList->AkceDruhu(tzM));
        QCOMPARE(FList->atbPredvrtOtvZavitovani2->actions().first(), FList->AkceDruhu(tzUN));
        QVERIFY(FList->AkceDruhu(tzM)->isChecked());
        QStringList texty;
        for (int d = 0; d < PocetDruhuZavitu; ++d) {
            QAction *a = FList->AkceDruhu(TDruhZavitu(d));
            QVERIFY(a->actionGroup() && a->actionGroup()->isExclusive());
            QCOMPARE(a->actionGroup(), FList->AkceDruhu(tzM)->actionGroup());
            texty << a->text();
        }
        QCOMPARE(texty.join(QLatin1Char(' ')),
            QStringLiteral("M W G Rp Rc P Tr BA BSF Rd NPT NPTF UN UNC UNF UNEF UNJC UNJF UNS"));
        QVERIFY(FList->imgPredvrtaniOtvoru->isVisible());
        QVERIFY(FList->lblHlaseniPredvrtOt->text().isEmpty());
        QCOMPARE(FList->lblHlaseniPredvrtOt->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    }

    // A kind action: the panel names the kind from the language file, the list shows the kind's
    // rows, numbers in the number format with the chosen decimals.
    void seznam_data()
    {
        QTest::addColumn<TDruhZavitu>("druh");
        QTest::addColumn<QLocale>("format");
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("radek");
        QTest::newRow("M3 under cs") << tzM << Cs << 380 << "Metrický"
                                     << QStringList { "M3", "0,500", "-", "2,500", "2,800" };
        QTest::newRow("M1 x 0.2 without forming drill, en")
            << tzM << En << 380 << "Metrický" << QStringList { "M1 x 0.2", "0.200", "-", "0.800", "-" };
        QTest::newRow("W 1/4") << tzW << Cs << 33 << "Whitworthův"
                               << QStringList { "W 1/4", "1,270", "20", "5,100", "5,650" };
        QTest::newRow("BA 25") << tzBA << Cs << 26 << "Britský"
                               << QStringList { "BA 25", "0,070", "363", "0,180", "-" };
        QTest::newRow("Tr 52 x 8") << tzTr << Cs << 41 << "Lichoběžníkový"
                                   << QStringList { "Tr 52 x 8", "8,000", "-", "44,500", "-" };
        QTest::newRow("UNJF, last kind of the second bar")
            << tzUNJF << Cs << 20 << "Unifikovaný J jemný"
            << QStringList { "1/4 - 28 UNJF", "0,907", "28", "5,550", "-" };
        QTest::newRow("UNS, the last action") << tzUNS << En << 114 << "Unifikovaný speciální"
                                              << QStringList { "1/4 - 24 UNS", "1.058", "24", "5.350", "-" };
    }
    void seznam()
    {
        QFETCH(TDruhZavitu, druh);
        QFETCH(QLocale, format);
        QFETCH(int, pocet);
        QFETCH(QString, panel);
        QFETCH(QStringList, radek);
        convar::FormatCisel = format;
        FList->AkceDruhu(druh)->trigger();
        QVERIFY(FList->AkceDruhu(druh)->isChecked());
        QCOMPARE(FList->pnlPredvrtOtvZavitovani->text(), panel);
        QCOMPARE(FList->lvPredvrtaniOtvoru->itemCount(), pocet);
        QCOMPARE(Radek(radek.first()), radek);
    }

    // After another kind the metric list can be chosen again on the tool bar; the page action
    // keeps another kind's list and rebuilds the metric one.
    void metrickyZnovu()
    {
        FList->AkceDruhu(tzW)->trigger();
        FOkno->SpustitAkci(QStringLiteral("aPredvrtaniOtvoru"), FOkno.get());
        QCOMPARE(FList->lvPredvrtaniOtvoru->itemCount(), 33);
        QVERIFY(!FList->AkceDruhu(tzM)->isChecked());

        FList->AkceDruhu(tzM)->trigger();
        QVERIFY(FList->AkceDruhu(tzM)->isChecked());
        QVERIFY(!FList->AkceDruhu(tzW)->isChecked());
        QCOMPARE(FList->pnlPredvrtOtvZavitovani->text(), QStringLiteral("Metrický"));
        QCOMPARE(FList->lvPredvrtaniOtvoru->itemCount(), 380);

        convar::DesetinnychMist = 1;
        FOkno->SpustitAkci(QStringLiteral("aPredvrtaniOtvoru"), FOkno.get());
        QCOMPARE(Radek(QStringLiteral("M3")), (QStringList { "M3", "0,5", "-", "2,5", "2,8" }));
    }

    // A thread typed into the list with either separator selects its row, which the list writes
    // with "." in every language: M16 x 1,5 has the drill 16 − 1,5 = 14,5, not M16 x 1's 15. The
    // row typed is the row a click on it selects, also after a click on another cell of a row.
    void hledaniVSeznamu_data()
    {
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QString>("radek");
        QTest::addColumn<QString>("vrtak"); // d − P
        QTest::newRow("M16 x 1,5") << "M16 x 1,5"
                                   << "M16 x 1.5"
                                   << "14,500";
        QTest::newRow("M16 x 1.5") << "M16 x 1.5"
                                   << "M16 x 1.5"
                                   << "14,500";
        QTest::newRow("M12 x 1,5") << "M12 x 1,5"
                                   << "M12 x 1.5"
                                   << "10,500";
        QTest::newRow("M5 x 0,5") << "M5 x 0,5"
                                  << "M5 x 0.5"
                                  << "4,500";
        QTest::newRow("M16 is the coarse M16") << "M16"
                                               << "M16"
                                               << "14,000";
    }
    void hledaniVSeznamu()
    {
        QFETCH(QString, klavesy);
        QFETCH(QString, radek);
        QFETCH(QString, vrtak);
        platform::ListView *l = FList->lvPredvrtaniOtvoru;
        QVERIFY(testsupport::showFocused(*FOkno, l));
        // A row clicked in its drill's cell first: the keys still find the thread.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(0, 2)).center());
        testsupport::typeSearch(l, klavesy, true);
        const platform::ListItem *psany = l->selectedItem();
        QVERIFY(psany);
        QCOMPARE(psany->caption(), radek);
        QCOMPARE(psany->subItem(2), vrtak);

        l->setSelectedItem(l->item(0));
        l->scrollToItem(psany);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(psany).center());
        QCOMPARE(l->selectedItem(), psany);
    }

    // A text no row or item starts with keeps the row or item shown before and says so at the
    // list or box: "M10 x 7" in the list, the reaming diameters "47" and "64" (not 4 and 6), whose
    // tools then stay those of the diameter before.
    void hledaniBezPolozky()
    {
        platform::ListView *l = FList->lvPredvrtaniOtvoru;
        QVERIFY(testsupport::showFocused(*FOkno, l));
        testsupport::typeSearch(l, QStringLiteral("M10"), true);
        QCOMPARE(l->selectedItem()->caption(), QStringLiteral("M10"));
        testsupport::typeSearch(l, QStringLiteral("M10 x 7"), true);
        QCOMPARE(l->selectedItem()->caption(), QStringLiteral("M10"));
        QVERIFY(dm->jvbhNapoveda->isShowing());
        QCOMPARE(dm->jvbhNapoveda->control(), l);
        QCOMPARE(dm->jvbhNapoveda->text(), QStringLiteral("Žádná položka seznamu nezačíná „M10 x 7“"));

        Vystruzovani(D10, 0);
        FList->bbPredvrtOtvPrumery->click();
        const double vrtak = Pole(R::Vrtak)->value();
        platform::ComboBox *prumer = FList->cbxPredvrtOtvVysPrumer;
        for (const QString &klavesy : { QStringLiteral("47"), QStringLiteral("64") }) {
            dm->jvbhNapoveda->cancelHint();
            QVERIFY(testsupport::showFocused(*FOkno, prumer));
            testsupport::typeSearch(prumer, klavesy, false);
            QVERIFY(dm->jvbhNapoveda->isShowing());
            QCOMPARE(dm->jvbhNapoveda->control(), prumer);
            QCOMPARE(
                dm->jvbhNapoveda->text(), QStringLiteral("Žádná položka seznamu nezačíná „%1“").arg(klavesy));
            dm->jvbhNapoveda->cancelHint();
            QTest::mouseClick(FList->bbPredvrtOtvPrumery, Qt::LeftButton);
            QCOMPARE(prumer->text(), QStringLiteral("10"));
            PRESNE(Pole(R::Vrtak)->value(), vrtak);
        }
    }

    // The tools of a hole, the rows without a tool disabled and the note of the core drill.
    void vystruzovani_data()
    {
        QTest::addColumn<int>("prumer");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<double>("vrtak");
        QTest::addColumn<QString>("pridavek");
        QTest::addColumn<double>("vyhrubnik");
        QTest::addColumn<QString>("zmenseni");
        QTest::addColumn<double>("vystruznik");
        QTest::addColumn<bool>("radkyVyhrubniku");
        QTest::addColumn<bool>("radekVystruzniku");
        QTest::addColumn<bool>("hlaseni");
        QTest::newRow("12 H7") << D12 << 0 << 11.25 << "0,375" << 11.8 << "0,200" << 12.0 << true << true
                               << false;
        QTest::newRow("12 H11") << D12 << 2 << 11.25 << "0,375" << 12.0 << "0,000" << 0.0 << true << false
                                << true;
        QTest::newRow("10 H7") << D10 << 0 << 9.8 << "0,100" << 0.0 << "0,000" << 10.0 << false << true
                               << false;
        QTest::newRow("10 H11") << D10 << 2 << 10.0 << "0,000" << 0.0 << "0,000" << 0.0 << false << false
                                << false;
        QTest::newRow("11 H12") << D11 << 3 << 10.25 << "0,375" << 11.0 << "0,000" << 0.0 << true << false
                                << true;
        QTest::newRow("3,5 H8") << D3_5 << 1 << 3.35 << "0,075" << 0.0 << "0,000" << 3.5 << false << true
                                << false;
        QTest::newRow("63 H8") << D63 << 1 << 60.0 << "1,500" << 62.65 << "0,350" << 63.0 << true << true
                               << false;
    }
    void vystruzovani()
    {
        QFETCH(int, prumer);
        QFETCH(int, tolerance);
        QFETCH(double, vrtak);
        QFETCH(QString, pridavek);
        QFETCH(double, vyhrubnik);
        QFETCH(QString, zmenseni);
        QFETCH(double, vystruznik);
        QFETCH(bool, radkyVyhrubniku);
        QFETCH(bool, radekVystruzniku);
        QFETCH(bool, hlaseni);
        Vystruzovani(prumer, tolerance);
        // The reamer follows the choice at once, before the button.
        PRESNE(Pole(R::Vystruznik)->value(), vystruznik);
        FList->bbPredvrtOtvPrumery->click();
        PRESNE(Pole(R::Vrtak)->value(), vrtak);
        QCOMPARE(Text(R::Pridavek), pridavek);
        PRESNE(Pole(R::Vyhrubnik)->value(), vyhrubnik);
        QCOMPARE(Text(R::Zmenseni), zmenseni);
        PRESNE(Pole(R::Vystruznik)->value(), vystruznik);
        for (R r : { R::Vyhrubnik, R::Zmenseni })
            for (QWidget *w : { static_cast<QWidget *>(FList->Popisek(r)), FList->Hodnota(r),
                     static_cast<QWidget *>(FList->Jednotka(r)) })
                QCOMPARE(w->isEnabled(), radkyVyhrubniku);
        for (QWidget *w : { static_cast<QWidget *>(FList->Popisek(R::Vystruznik)),
                 FList->Hodnota(R::Vystruznik), static_cast<QWidget *>(FList->Jednotka(R::Vystruznik)) })
            QCOMPARE(w->isEnabled(), radekVystruzniku);
        QCOMPARE(FList->lblHlaseniPredvrtOt->text(),
            hlaseni ? pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsVYHRUBNIK")) : QString());
        QVERIFY(!FList->lblHlaseniPredvrtOt->text().startsWith(QLatin1Char('?')));
        QVERIFY(StrankaPredvrtaniOtvoru.SpravnyVysledek);
    }

    // The three tools are marked as computed, a 0 too; the lists and the allowances never.
    // Without colours nothing is marked and nothing printable.
    void znaceni_data()
    {
        QTest::addColumn<bool>("barvy");
        QTest::addColumn<int>("obarvovat");
        QTest::newRow("background") << true << 1;
        QTest::newRow("font colour") << true << 0;
        QTest::newRow("no colour") << true << 2;
        QTest::newRow("colours off") << false << 1;
    }
    void znaceni()
    {
        QFETCH(bool, barvy);
        QFETCH(int, obarvovat);
        convar::PouzivatBarvy = barvy;
        convar::Obarvovat = quint8(obarvovat);
        Vystruzovani(D10, 0);
        FList->bbPredvrtOtvPrumery->click();
        PRESNE(Pole(R::Vyhrubnik)->value(), 0.0);
        QCOMPARE(bool(StrankaPredvrtaniOtvoru.SpravnyVysledek), barvy);
        QCOMPARE(bool(VystupyStranek::Najit(QStringLiteral("A11"))->SpravnyVysledek()), barvy);
        const QColor spocitana = platform::toQColor(Spocitana);
        for (R r : { R::Vrtak, R::Vyhrubnik, R::Vystruznik }) {
            QCOMPARE(platform::fontStyle(Pole(r)), barvy ? FontStyle(FontStyleFlag::Bold) : FontStyle());
            if (barvy && obarvovat == 0)
                QCOMPARE(platform::fieldTextColor(Pole(r)), spocitana);
            else if (barvy && obarvovat == 1)
                QCOMPARE(platform::fieldBackground(Pole(r)), spocitana);
            else
                QCOMPARE(platform::fieldBackground(Pole(r)), platform::toQColor(convar::JenProCteni));
        }
        for (QWidget *w :
            { FList->Hodnota(R::Prumer), FList->Hodnota(R::Toler), FList->Hodnota(R::Pridavek) })
            QCOMPARE(platform::fontStyle(w), FontStyle());
    }

    // A new diameter or tolerance shows no tool of the one before: the drill, the core drill, the
    // allowances and the reamer show what a fresh page with the new choice shows before its
    // press (the reamer follows the choice at once), without marks and without a result to
    // print; the button then looks up the new choice's tools as on the fresh page.
    void zmena_data()
    {
        QTest::addColumn<int>("obarvovat");
        QTest::addColumn<int>("prumer");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<int>("novyPrumer");
        QTest::addColumn<int>("novaTolerance");
        QTest::newRow("3 H7 to 10 H7, background") << 1 << 0 << 0 << D10 << 0;
        QTest::newRow("10 H7 to 10 H11, font colour") << 0 << D10 << 0 << D10 << 2;
        QTest::newRow("12 H7 to 12 H12, background") << 1 << D12 << 0 << D12 << 3;
    }
    void zmena()
    {
        QFETCH(int, obarvovat);
        QFETCH(int, prumer);
        QFETCH(int, tolerance);
        QFETCH(int, novyPrumer);
        QFETCH(int, novaTolerance);
        convar::Obarvovat = quint8(obarvovat);
        const auto nastroje = [this] {
            QStringList texty;
            for (R r : { R::Vrtak, R::Pridavek, R::Vyhrubnik, R::Zmenseni, R::Vystruznik }) {
                const auto *pole = qobject_cast<platform::NumericEdit *>(FList->Hodnota(r));
                texty << (pole ? pole->displayText() : Text(r));
            }
            return texty;
        };
        Vystruzovani(novyPrumer, novaTolerance);
        const QStringList cerstvy = nastroje();
        FList->bbPredvrtOtvPrumery->click();
        const QStringList cerstvyPoStisku = nastroje();
        pripravek::Zavrit(FOkno);
        init();

        Vystruzovani(prumer, tolerance);
        FList->bbPredvrtOtvPrumery->click();
        QVERIFY(StrankaPredvrtaniOtvoru.SpravnyVysledek);
        QVERIFY(nastroje() != cerstvy);
        Vystruzovani(novyPrumer, novaTolerance);
        QVERIFY(!StrankaPredvrtaniOtvoru.SpravnyVysledek);
        QCOMPARE(nastroje(), cerstvy);
        for (R r : { R::Vrtak, R::Vyhrubnik, R::Vystruznik }) {
            QCOMPARE(platform::fontStyle(Pole(r)), FontStyle());
            QCOMPARE(platform::fieldTextColor(Pole(r)), platform::toQColor(platform::colors::clWindowText));
            QCOMPARE(platform::fieldBackground(Pole(r)), platform::toQColor(convar::JenProCteni));
        }
        testsupport::modals().expectBox();
        FOkno->Akce(QStringLiteral("aNahled"))->trigger();
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text,
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENIVYPOCITANO")));
        FList->bbPredvrtOtvPrumery->click();
        QCOMPARE(nastroje(), cerstvyPoStisku);
    }

    // A change of sheet ends the result; the tapping sheet has no report, the reaming sheet
    // shown again is reset, with its message gone on the tapping sheet.
    void zmenaListu()
    {
        Vystruzovani(D12, 2);
        FList->bbPredvrtOtvPrumery->click();
        QVERIFY(!FList->lblHlaseniPredvrtOt->text().isEmpty());
        FList->pcPredvrtaniOtvoru->setActivePageIndex(L::Zavitovani);
        QVERIFY(!StrankaPredvrtaniOtvoru.SpravnyVysledek);
        QVERIFY(FList->lblHlaseniPredvrtOt->text().isEmpty());
        testsupport::modals().expectBox();
        FOkno->Akce(QStringLiteral("aNahled"))->trigger();
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text,
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENITISK")));

        FList->pcPredvrtaniOtvoru->setActivePageIndex(L::Vystruzovani);
        QVERIFY(!StrankaPredvrtaniOtvoru.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Pole(R::Vrtak)), FontStyle());
        QVERIFY(!FList->lblHlaseniPredvrtOt->text().isEmpty());
        testsupport::modals().expectBox();
        FOkno->Akce(QStringLiteral("aNahled"))->trigger();
        QCOMPARE(testsupport::modals().takeBoxes().value(0).text,
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsNENIVYPOCITANO")));
    }

    // Seven rows of the reaming sheet through the shell's preview, the tools bold; disabled
    // rows print too.
    void sestava()
    {
        Vystruzovani(D10, 0);
        FList->bbPredvrtOtvPrumery->click();
        const TReportForm &r
            = pripravek::Sestava([this] { FOkno->Akce(QStringLiteral("aNahled"))->trigger(); });
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Předvrtání otvorů (Vystružování )"));
        const QStringList texty = { "Průměr otvoru", "Tolerance", "Vrták", "Přídavek na obrábění",
            "Výhrubník", "Přídavek pro výstružník", "Výstružník" };
        const QStringList hodnoty = { "10", "H7", "9,8", "0,100", "0", "0,000", "10" };
        const QStringList jednotky = { "mm", "", "mm", "mm", "mm", "mm", "mm" };
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblHodnota(n)->caption(), hodnoty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
            const bool nastroj = n == 3 || n == 5 || n == 7;
            QCOMPARE(r.rllblHodnota(n)->fontStyle(),
                nastroj ? report::FontStyles(report::FontStyle::Bold) : report::FontStyles());
        }
        QVERIFY(r.rllblText(8)->caption().isEmpty());
    }
};

PELVANT_TEST(tst_PredvrtaniOtvoruL)
#include "tst_PredvrtaniOtvoruL.moc"

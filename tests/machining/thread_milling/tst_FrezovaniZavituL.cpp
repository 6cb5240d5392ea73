#include "frame/DataModul.h"
#include "frame/Nastaveni.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/thread_milling/FrezovaniZavituL.h"
#include "platform/report/Report.h"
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

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QWheelEvent>

using V = TVelicinaFZ;
using L = TListFrezovaniZavitu;
using Obrabeni::StrankaFrezovaniZavitu;
using platform::FontStyle;
using platform::FontStyleFlag;

namespace {

using THodnoty = QList<std::pair<V, double>>;
const QList<V> Cisla = { V::Prumer, V::Otacky, V::Zubu, V::PosuvZ, V::Vyoseni, V::PosuvMin };
constexpr convar::TColor Spocitana = 0x0080FF80;
const THodnoty ProPosuv = { { V::Prumer, 16 }, { V::Otacky, 1000 }, { V::Zubu, 4 }, { V::PosuvZ, 0.05 } };

QString Uchylka(const char *Klic, const QString &Mez)
{
    return pripravek::Text(QStringLiteral("Uchylky"), QLatin1String(Klic)) + QStringLiteral(": ") + Mez
        + QLatin1Char('.');
}

} // namespace

Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(V)

// The thread-milling page driven as a user does: both results with the cutter check, the size
// and pitch lists with their checks, typing into the lists, the hint and the report.
class tst_FrezovaniZavituL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    platform::ComboBox *Zavit() const { return FList->cbxFrezZavZavit; }
    platform::ComboBox *Stoupani() const { return FList->cbxFrezZavStoupani; }
    // The size and pitch texts as code writes them (no handler runs), the numbers as typed.
    void Vyplnit(const QString &zavit, const QString &stoupani, const THodnoty &hodnoty)
    {
        Zavit()->setText(zavit);
        Stoupani()->setText(stoupani);
        pripravek::Vyplnit([this](V v) { return FList->Pole(v); }, Cisla, hodnoty);
    }
    // A user's choice of the item Text in a list.
    static void Vybrat(platform::ComboBox *seznam, const QString &text)
    {
        const int i = seznam->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        seznam->setCurrentIndex(i);
        Q_EMIT seznam->activated(i);
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aFrezovaniZavitu", "tsFrezovaniZavitu");
        QVERIFY(FList);
    }
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    // The lists hold the metric sizes and pitches as the locale writes them; the page opens on
    // M24 × 3 with four teeth, the results read only.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A09"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        QCOMPARE(Zavit()->count(), 105);
        QCOMPARE(Stoupani()->count(), 25);
        QCOMPARE(Zavit()->itemText(1), QStringLiteral("1,1"));
        QCOMPARE(Zavit()->itemText(104), QStringLiteral("300"));
        QCOMPARE(Stoupani()->itemText(9), QStringLiteral("0,75"));
        QCOMPARE(Zavit()->text(), QStringLiteral("24"));
        QCOMPARE(Stoupani()->text(), QStringLiteral("3"));
        QCOMPARE(pripravek::Hodnota(FList->Pole(V::Zubu)), 4.0);
        for (V v : { V::Vyoseni, V::PosuvMin }) {
            QVERIFY(FList->Cislo(v)->isReadOnly());
            QCOMPARE(platform::fieldBackground(FList->Cislo(v)), platform::toQColor(convar::JenProCteni));
        }
    }

    // Each result from its inputs; "." and "," both read in the lists; a size that is not in the
    // list is used as typed. The used inputs are marked, the unused struck out.
    void vypocet_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<QString>("stoupani");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<double>("ocekavano"); // as the field keeps it, to 15 decimal places
        const THodnoty freza16 = { { V::Prumer, 16 } };
        QTest::newRow("offset M24 x 3, cutter 16") << V::Vyoseni << "24"
                                                   << "3" << freza16 << 4.324759523687202;
        QTest::newRow("offset M10 x 1,5, cutter 8")
            << V::Vyoseni << "10"
            << "1,5" << THodnoty { { V::Prumer, 8 } } << 1.162379761843601;
        QTest::newRow("offset, pitch written 1.5")
            << V::Vyoseni << "10"
            << "1.5" << THodnoty { { V::Prumer, 8 } } << 1.162379761843601;
        QTest::newRow("offset, size 24,5 not in the list") << V::Vyoseni << "24,5"
                                                           << "3" << freza16 << 4.574759523687202;
        QTest::newRow("feed M24, cutter 16") << V::PosuvMin << "24"
                                             << "3" << ProPosuv << 66.66666666666667;
    }
    void vypocet()
    {
        QFETCH(V, vysledek);
        QFETCH(QString, zavit);
        QFETCH(QString, stoupani);
        QFETCH(THodnoty, hodnoty);
        QFETCH(double, ocekavano);
        Vyplnit(zavit, stoupani, hodnoty);
        FList->Tlacitko(vysledek)->click();
        PRESNE(FList->Cislo(vysledek)->value(), ocekavano);
        QVERIFY(StrankaFrezovaniZavitu.SpravnyVysledek);
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A09"))->SpravnyVysledek());
        QCOMPARE(platform::fontStyle(FList->Cislo(vysledek)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(platform::fieldBackground(FList->Cislo(vysledek)), platform::toQColor(Spocitana));
        const bool vyoseni = vysledek == V::Vyoseni;
        const QList<V> vstupy = vyoseni ? QList<V> { V::Zavit, V::Stoupani, V::Prumer }
                                        : QList<V> { V::Zavit, V::Prumer, V::Otacky, V::Zubu, V::PosuvZ };
        const QList<V> nepouzite = vyoseni ? QList<V> { V::Otacky, V::Zubu, V::PosuvZ, V::PosuvMin }
                                           : QList<V> { V::Stoupani, V::Vyoseni };
        for (V v : vstupy)
            QCOMPARE(platform::fieldBackground(FList->Pole(v)), platform::toQColor(pripravek::Vstup));
        for (V v : nepouzite)
            QCOMPARE(platform::fontStyle(FList->Pole(v)), FontStyle(FontStyleFlag::StrikeOut));
    }

    // Nothing is computed: a cutter too large for d − P (box) or an input missing (no box). The
    // result field is 0, unmarked, and the page not printable.
    void bezVysledku_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<QString>("stoupani");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<bool>("box");
        const THodnoty freza21 = { { V::Prumer, 21 } };
        QTest::newRow("offset, cutter 21 = 24 - 3") << V::Vyoseni << "24"
                                                    << "3" << freza21 << true;
        QTest::newRow("offset, cutter 25") << V::Vyoseni << "24"
                                           << "3" << THodnoty { { V::Prumer, 25 } } << true;
        THodnoty posuv21 = ProPosuv;
        posuv21[0].second = 21;
        QTest::newRow("feed, cutter 21 = 24 - 3") << V::PosuvMin << "24"
                                                  << "3" << posuv21 << true;
        QTest::newRow("offset, no cutter") << V::Vyoseni << "24"
                                           << "3" << THodnoty {} << false;
    }
    void bezVysledku()
    {
        QFETCH(V, vysledek);
        QFETCH(QString, zavit);
        QFETCH(QString, stoupani);
        QFETCH(THodnoty, hodnoty);
        QFETCH(bool, box);
        Vyplnit(zavit, stoupani, hodnoty);
        FList->Cislo(vysledek)->setValue(5);
        if (box)
            testsupport::modals().expectBox();
        FList->Tlacitko(vysledek)->click();
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), box ? 1 : 0);
        if (box)
            QCOMPARE(
                boxy[0].text, pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsVELKYNASTROJ")));
        PRESNE(FList->Cislo(vysledek)->value(), 0.0);
        QCOMPARE(platform::fontStyle(FList->Cislo(vysledek)), FontStyle());
        QVERIFY(!StrankaFrezovaniZavitu.SpravnyVysledek);
    }

    // A list without a number (emptied, a lone separator) is no input, as an empty field: no box
    // comes, the result field shows no number and nothing is computed.
    void seznamBezCisla_data()
    {
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<QString>("stoupani");
        QTest::newRow("offset, empty pitch") << V::Vyoseni << "24"
                                             << "";
        QTest::newRow("offset, pitch a lone comma") << V::Vyoseni << "24"
                                                    << ",";
        QTest::newRow("feed, empty size") << V::PosuvMin << ""
                                          << "3";
    }
    void seznamBezCisla()
    {
        QFETCH(V, vysledek);
        QFETCH(QString, zavit);
        QFETCH(QString, stoupani);
        Vyplnit(zavit, stoupani, ProPosuv);
        FList->Cislo(vysledek)->setValue(5);
        StrankaFrezovaniZavitu.SpravnyVysledek = true;
        QCOMPARE(pripravek::Spustit([&] { FList->Tlacitko(vysledek)->click(); }, 0), QStringList());
        QCOMPARE(FList->Cislo(vysledek)->text(), QString());
        QCOMPARE(platform::fontStyle(FList->Cislo(vysledek)), FontStyle());
        QVERIFY(!StrankaFrezovaniZavitu.SpravnyVysledek);
    }

    // The pitch list as a user meets it: letters typed are refused with the reason at the list,
    // and so is a pasted text that is no number, as a number field refuses it.
    void pismenaVeStoupani_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("balonek");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("comma locale") << cs << "1x.5a"
                                      << "1,5"
                                      << "Jen číslice a desetinný oddělovač „,“";
        QTest::newRow("point locale") << en << "abc1,5"
                                      << "1.5"
                                      << "Jen číslice a desetinný oddělovač „.“";
    }
    void pismenaVeStoupani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, klavesy);
        testsupport::setLocale(locale);
        FormatVstupu = locale;
        Vyplnit(QStringLiteral("24"), QString(), { { V::Prumer, 16 } });
        QVERIFY(testsupport::showFocused(*FOkno, Stoupani()));
        QVERIFY(!dm->jvbhNapoveda->isShowing());
        testsupport::typeKeys(QApplication::focusWidget(), klavesy);
        QTEST(Stoupani()->text(), "text");
        QVERIFY(dm->jvbhNapoveda->isShowing());
        QTEST(dm->jvbhNapoveda->text(), "balonek");
        QCOMPARE(dm->jvbhNapoveda->control(), Stoupani()->lineEdit());
        dm->jvbhNapoveda->cancelHint();

        QApplication::clipboard()->setText(QStringLiteral("abc"));
        Stoupani()->lineEdit()->selectAll();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
        QTEST(Stoupani()->text(), "text");
        QVERIFY(dm->jvbhNapoveda->isShowing());
        QTEST(dm->jvbhNapoveda->text(), "balonek");
        QCOMPARE(dm->jvbhNapoveda->control(), Stoupani()->lineEdit());
        dm->jvbhNapoveda->cancelHint();
        QApplication::clipboard()->clear();
    }

    // The results are those of the inputs as they stand, or none, as a fresh page given the
    // inputs shows none: an edit of any input, chosen from a list (a size with the pitch it
    // brings) or typed with keys, takes both away, also one the offset does not use.
    void zmenaVstupu_data()
    {
        QTest::addColumn<V>("vstup");
        QTest::addColumn<QString>("text");
        QTest::newRow("size chosen") << V::Zavit << "20";
        QTest::newRow("pitch chosen") << V::Stoupani << "2";
        QTest::newRow("cutter typed") << V::Prumer << "15";
        QTest::newRow("speed typed") << V::Otacky << "900";
        QTest::newRow("teeth typed") << V::Zubu << "3";
    }
    void zmenaVstupu()
    {
        QFETCH(V, vstup);
        QFETCH(QString, text);
        Vyplnit(QStringLiteral("24"), QStringLiteral("3"), ProPosuv);
        FList->Tlacitko(V::Vyoseni)->click();
        FList->Tlacitko(V::PosuvMin)->click();
        for (V v : { V::Vyoseni, V::PosuvMin })
            QVERIFY(!FList->Cislo(v)->displayText().isEmpty());
        if (vstup == V::Zavit || vstup == V::Stoupani) {
            Vybrat(vstup == V::Zavit ? Zavit() : Stoupani(), text);
        } else {
            QWidget *pole = FList->Pole(vstup);
            QVERIFY(testsupport::showFocused(*FOkno, pole));
            QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(pole, text);
        }
        for (V v : { V::Vyoseni, V::PosuvMin })
            QVERIFY2(FList->Cislo(v)->displayText().isEmpty(), qPrintable(FList->Cislo(v)->objectName()));
        QVERIFY(!StrankaFrezovaniZavitu.SpravnyVysledek);
    }

    // The offset asks for size, pitch and cutter; the feed for size, cutter, speed, teeth and
    // feed per tooth, not for the pitch.
    void vypocitatelnost_data()
    {
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<QString>("stoupani");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("size, pitch and cutter")
            << "24"
            << "3" << THodnoty { { V::Prumer, 16 } } << QList<V> { V::Vyoseni };
        QTest::newRow("feed inputs, no pitch") << "24"
                                               << "" << ProPosuv << QList<V> { V::PosuvMin };
        QTest::newRow("everything") << "24"
                                    << "3" << ProPosuv << QList<V> { V::Vyoseni, V::PosuvMin };
        QTest::newRow("no size") << ""
                                 << "3" << ProPosuv << QList<V> {};
    }
    void vypocitatelnost()
    {
        QFETCH(QString, zavit);
        QFETCH(QString, stoupani);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(zavit, stoupani, hodnoty);
        FList->FrezovaniZavituChange();
        for (V v : { V::Vyoseni, V::PosuvMin })
            QVERIFY2(FList->Tlacitko(v)->isUnderlined() == podtrzene.contains(v),
                qPrintable(FList->Tlacitko(v)->objectName()));
    }

    // A size picked selects its coarse pitch; a pitch picked is checked against the size: too
    // coarse (box, coarse pitch again), too fine (box, next larger pitch), not standard (message
    // in the hint label). A list text without a position in the tables is not checked.
    void seznamy_data()
    {
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<QString>("stoupani");
        QTest::addColumn<bool>("vyberZavitu"); // the user picks the size, else the pitch
        QTest::addColumn<QString>("vyber");
        QTest::addColumn<QString>("ocekavane");
        QTest::addColumn<QStringList>("boxy");
        QTest::addColumn<bool>("nestandardni");
        QTest::newRow("size 24 selects 3") << "10"
                                           << "1" << true << "24"
                                           << "3" << QStringList() << false;
        QTest::newRow("size 3,5 selects 0,6") << "24"
                                              << "3" << true << "3,5"
                                              << "0,6" << QStringList() << false;
        QTest::newRow("M24, pitch 3,5 too coarse") << "24"
                                                   << "3" << false << "3,5"
                                                   << "3" << QStringList { Uchylka("uch801", "3") } << false;
        QTest::newRow("M24, pitch 0,5 too fine")
            << "24"
            << "3" << false << "0,5"
            << "0,6" << QStringList { Uchylka("uch803", "0,75") } << true;
        QTest::newRow("M1, pitch 0,3 coarse then fine")
            << "1"
            << "0,25" << false << "0,3"
            << "0,3" << QStringList { Uchylka("uch801", "0,25"), Uchylka("uch803", "0,5") } << true;
        QTest::newRow("M24, pitch 2,5 not standard") << "24"
                                                     << "3" << false << "2,5"
                                                     << "2,5" << QStringList() << true;
        QTest::newRow("M24, pitch 2 standard") << "24"
                                               << "3" << false << "2"
                                               << "2" << QStringList() << false;
        QTest::newRow("size 24,5 not in the list, pitch 0,5 unchecked") << "24,5"
                                                                        << "3" << false << "0,5"
                                                                        << "0,5" << QStringList() << false;
    }
    void seznamy()
    {
        QFETCH(QString, zavit);
        QFETCH(QString, stoupani);
        QFETCH(bool, vyberZavitu);
        QFETCH(QString, vyber);
        QFETCH(QString, ocekavane);
        QFETCH(QStringList, boxy);
        QFETCH(bool, nestandardni);
        Vyplnit(zavit, stoupani, {});
        for (qsizetype i = 0; i < boxy.size(); ++i)
            testsupport::modals().expectBox();
        Vybrat(vyberZavitu ? Zavit() : Stoupani(), vyber);
        QStringList texty;
        for (const platform::MessageBoxRequest &b : testsupport::modals().takeBoxes())
            texty << b.text;
        QCOMPARE(texty, boxy);
        QCOMPARE(Stoupani()->text(), ocekavane);
        QLabel *zprava = FList->lblFrezZavCoVyplnit;
        QCOMPARE(zprava->isVisible(), nestandardni);
        QCOMPARE(zprava->text(),
            nestandardni ? pripravek::Text(QStringLiteral("Uchylky"), QStringLiteral("uch802")) : QString());
    }

    // Typing into the size list: the other separator becomes the locale's, a second separator
    // and letters are refused; the typed size, not in the list, computes as typed.
    void psani_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QString>("text");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("comma locale, 24,5") << cs << "24,5"
                                            << "24,5";
        QTest::newRow("comma locale, 24.5") << cs << "24.5"
                                            << "24,5";
        QTest::newRow("point locale, 24,5") << en << "24,5"
                                            << "24.5";
        QTest::newRow("second separator and letter refused") << cs << "24,x5,"
                                                             << "24,5";
    }
    void psani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, klavesy);
        QFETCH(QString, text);
        testsupport::setLocale(locale);
        FormatVstupu = locale;
        Vyplnit(QString(), QStringLiteral("3"), { { V::Prumer, 16 } });
        QVERIFY(testsupport::showFocused(*FOkno, Zavit()));
        QTest::keyClicks(QApplication::focusWidget(), klavesy);
        QCOMPARE(Zavit()->text(), text);
        QCOMPARE(Stoupani()->text(), QStringLiteral("3"));
        FList->Tlacitko(V::Vyoseni)->click();
        PRESNE(FList->Cislo(V::Vyoseni)->value(), 4.574759523687202);
    }

    // A pitch typed slowly, a pause after each key, is judged as typed: "0,75" on M10 gives no
    // box, shows 0,75 and computes with it, the offset (10 + cos 30°·0,75/4 − 8)/2; the completion
    // the list shows on the way ("0" completed to 0,2) is never judged.
    void stoupaniPomalu_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("klavesy");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("cs: 0,75") << cs << "0,75";
        QTest::newRow("cs: 0.75") << cs << "0.75";
        QTest::newRow("en: 0.75") << en << "0.75";
        QTest::newRow("en: 0,75") << en << "0,75";
    }
    void stoupaniPomalu()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, klavesy);
        const int interval = QApplication::keyboardInputInterval();
        const auto zpet = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
        testsupport::setLocale(locale);
        FormatVstupu = locale;
        Vyplnit(QStringLiteral("10"), locale.toString(1.5), { { V::Prumer, 8 } });
        QVERIFY(testsupport::showFocused(*FOkno, Stoupani()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar klavesa : klavesy) {
            QApplication::setKeyboardInputInterval(0);
            testsupport::typeKeys(QApplication::focusWidget(), klavesa);
            QCoreApplication::processEvents();
            QVERIFY(testsupport::modals().takeBoxes().isEmpty());
        }
        QCOMPARE(Stoupani()->text(), locale.toString(0.75));
        QTest::mouseClick(FList->Tlacitko(V::Vyoseni), Qt::LeftButton);
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());
        QCOMPARE(Stoupani()->text(), locale.toString(0.75));
        PRESNE(FList->Cislo(V::Vyoseni)->value(), 1.081189880921801);
    }

    // A pitch typed that the list does not hold steps with one notch of the wheel or an arrow
    // key to the listed pitch next to it: 2,2 on M24 down to 2,5, up to 2, not from the pitch
    // chosen before (3 down to 3,5, coarser than the size takes); the page judges the step as
    // the same pitch picked with the mouse.
    void stoupaniMimoSeznam_data()
    {
        QTest::addColumn<bool>("kolecko");
        QTest::addColumn<bool>("dolu");
        QTest::addColumn<QString>("soused");
        QTest::newRow("wheel down") << true << true << "2,5";
        QTest::newRow("wheel up") << true << false << "2";
        QTest::newRow("Down") << false << true << "2,5";
        QTest::newRow("Up") << false << false << "2";
    }
    void stoupaniMimoSeznam()
    {
        QFETCH(bool, kolecko);
        QFETCH(bool, dolu);
        QFETCH(QString, soused);
        Vyplnit(QStringLiteral("24"), QStringLiteral("3"), { { V::Prumer, 16 } });
        QVERIFY(testsupport::showFocused(*FOkno, Stoupani()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        testsupport::typeKeys(QApplication::focusWidget(), QStringLiteral("2,2"));
        if (kolecko) {
            const QPointF stred = QRectF(Stoupani()->rect()).center();
            QWheelEvent otoceni(stred, Stoupani()->mapToGlobal(stred), QPoint(), QPoint(0, dolu ? -120 : 120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Stoupani(), &otoceni);
        } else {
            QTest::keyClick(QApplication::focusWidget(), dolu ? Qt::Key_Down : Qt::Key_Up);
        }
        QCOMPARE(Stoupani()->text(), soused);
        QCOMPARE(Stoupani()->itemIndex(), Stoupani()->findText(soused));
        const QStringList boxy
            = testsupport::modals().takeBoxes().isEmpty() ? QStringList() : QStringList { "box" };
        const QString poznamka = FList->lblFrezZavCoVyplnit->text();

        Vybrat(Stoupani(), QStringLiteral("3"));
        Vybrat(Stoupani(), soused);
        QCOMPARE(boxy, testsupport::modals().takeBoxes().isEmpty() ? QStringList() : QStringList { "box" });
        QCOMPARE(poznamka, FList->lblFrezZavCoVyplnit->text());
    }

    // Leaving the pitch list gives it the window colour back, whatever it holds; no box.
    void opusteniStoupani()
    {
        Stoupani()->setText(QStringLiteral(","));
        QVERIFY(testsupport::showFocused(*FOkno, Stoupani()));
        QCOMPARE(platform::fieldBackground(Stoupani()), platform::toQColor(convar::Kurzor));
        QVERIFY(testsupport::showFocused(*FOkno, FList->Pole(V::Prumer)));
        QCOMPARE(platform::fieldBackground(Stoupani()), platform::toQColor(platform::colors::clWindow));
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());
    }

    void napoveda_data()
    {
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("text");
        QTest::newRow("offset") << V::Vyoseni
                                << QStringLiteral("Průměr závitu+Stoupání závitu+Průměr nástroje");
        QTest::newRow("feed") << V::PosuvMin
                              << QStringLiteral(
                                     "Průměr závitu+Průměr nástroje+Otáčky vřetena+Počet zubů+Posuv na zub");
    }
    void napoveda()
    {
        QFETCH(V, velicina);
        QFETCH(QString, text);
        Q_EMIT FList->Tlacitko(velicina)->mouseMoved(QPoint(3, 3));
        QVERIFY(FList->lblFrezZavVyplnit->isVisible());
        QCOMPARE(FList->lblFrezZavCoVyplnit->text(), text);
        Q_EMIT FList->Tlacitko(velicina)->mouseLeft();
        QVERIFY(FList->lblFrezZavVyplnit->isHidden());
        QVERIFY(FList->lblFrezZavCoVyplnit->isHidden());
    }

    // A size or a pitch typed and a result button clicked at once: the click ends the typing, the
    // list's change judges what was typed (M20 takes its coarse pitch 2,5), and the hint row
    // keeps the button's hint whole below its heading.
    void napovedaPoPsani_data()
    {
        QTest::addColumn<bool>("zavit");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("stoupani");
        QTest::addColumn<QString>("napoveda");
        QTest::newRow("size 20, offset") << true << "20" << V::Vyoseni << "2,5"
                                         << QStringLiteral("Průměr závitu+Stoupání závitu+Průměr nástroje");
        QTest::newRow("pitch 2, feed")
            << false << "2" << V::PosuvMin << "2"
            << QStringLiteral("Průměr závitu+Průměr nástroje+Otáčky vřetena+Počet zubů+Posuv na zub");
    }
    void napovedaPoPsani()
    {
        QFETCH(bool, zavit);
        QFETCH(QString, klavesy);
        QFETCH(V, velicina);
        QFETCH(QString, stoupani);
        QFETCH(QString, napoveda);
        Vyplnit(QStringLiteral("24"), QStringLiteral("3"), ProPosuv);
        QVERIFY(testsupport::showFocused(*FOkno, zavit ? Zavit() : Stoupani()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), klavesy);
        platform::ResultButton *tlacitko = FList->Tlacitko(velicina);
        QTest::mouseMove(tlacitko, tlacitko->rect().center());
        QTest::mouseClick(tlacitko, Qt::LeftButton, {}, tlacitko->rect().center());
        QCOMPARE(Stoupani()->text(), stoupani);
        QCOMPARE(pripravek::Spodek(FList->lblFrezZavVyplnit, FList->lblFrezZavCoVyplnit),
            QStringLiteral("Potřebná pole pro vyplnění: ") + napoveda);
    }

    // Eight rows: the size as its designation, the lists and teeth without unit, the results
    // bold; the picture goes to the report and to the picture window.
    void sestava()
    {
        Vyplnit(QStringLiteral("24"), QStringLiteral("3"), ProPosuv);
        FList->Tlacitko(V::PosuvMin)->click();
        const TReportForm &r = pripravek::Sestava("A09");
        QCOMPARE(r.rllblPolozka->caption(), QStringLiteral("Frézování závitů (Frézování )"));
        const QStringList texty = { "Průměr závitu", "Stoupání závitu", "Průměr nástroje", "Otáčky vřetena",
            "Počet zubů", "Posuv na zub", "Vyosení", "Posuv za minutu" };
        const QStringList hodnoty = { "M24", "3", "16", "1 000", "4", "0,05", "", "66,667" };
        const QStringList jednotky = { "", "", "mm", "1/min", "", "mm/z", "mm", "mm/min" };
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            QCOMPARE(r.rllblHodnota(n)->caption().replace(QChar(0xA0), QLatin1Char(' ')), hodnoty[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
        }
        QCOMPARE(r.rllblHodnota(8)->fontStyle(), report::FontStyles(report::FontStyle::Bold));
        QCOMPARE(r.rllblHodnota(2)->fontStyle(), report::FontStyles(report::FontStyle::StrikeOut));
        QVERIFY(r.rllblHodnota(9)->caption().isEmpty());

        if (!FormObrazek)
            FormObrazek = new TFormObrazek();
        QTest::mouseDClick(FList->imgFrezovaniZavity, Qt::LeftButton);
        QVERIFY(FormObrazek->isVisible());
        QCOMPARE(FormObrazek->imgObrazek->svg(), FList->imgFrezovaniZavity->svg());
        QCOMPARE(FormObrazek->imgObrazek->canvasText(), FList->imgFrezovaniZavity->canvasText());
        FormObrazek->btnZavritClick();
    }
};

PELVANT_TEST(tst_FrezovaniZavituL)
#include "tst_FrezovaniZavituL.moc"

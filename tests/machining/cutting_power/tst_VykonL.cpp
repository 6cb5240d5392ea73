/*
 * Drives the cutting-power page inside a real main window and compares what the model, the fields,
 * the report and the list files hold afterwards. A fresh window and an emptied data folder are set
 * up before each test or data row, and Vyplnit then brings a sub-page to a known state before a
 * button is clicked. Expected figures come from three example cuts, one per sub-page, extended by
 * S with the power where a test needs it. Results are judged on two levels: the unrounded number
 * in ModelVykonu and the text and marking of the field. Modal boxes and dialogs are announced
 * before the action that opens them, because they run inside that call. The current directory, the
 * unsaved flags and the list messages are shared by the whole process, so cleanup resets them.
 */
#include "frame/DataModul.h"
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/OdporyDataF.h"
#include "machining/OdporyNaStrance.h"
#include "machining/OptimalizaceF.h"
#include "machining/RychlostiDataF.h"
#include "machining/SeznamNaStrance.h"
#include "machining/SeznamOdporu.h"
#include "machining/SeznamRychlosti.h"
#include "machining/cutting_power/Vykon.h"
#include "machining/cutting_power/VykonL.h"
#include "platform/NumberText.h"
#include "platform/XmlDocument.h"
#include "platform/report/Report.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using V = TVelicinaVY;
using L = TListVykon;
using Obrabeni::StrankaVykon;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;
using report::FontStyles;
using Vykon::ModelVykonu;

namespace {

// Fields of a sub-page by quantity; the others are 0 (the teeth 2, the angle "-").
using THodnoty = QList<std::pair<V, double>>;

// The cuts of the examples with the power left out.
const THodnoty Soustruzeni
    = { { V::Rezna, 100 }, { V::Hloubka, 2 }, { V::PosuvOt, 0.2 }, { V::Odpor, 2000 }, { V::Ucinnost, 0.8 } };
// Milling has no cutting speed; the feed is per minute. The power follows as 2 · 20 · 200 · 2000 /
// (60 000 000 · 0.8) = 0.3333 kW with the angle at "-"; the chosen angle multiplies this.
const THodnoty Frezovani
    = { { V::Hloubka, 2 }, { V::Sirka, 20 }, { V::PosuvMin, 200 }, { V::Odpor, 2000 }, { V::Ucinnost, 0.8 } };
const THodnoty Vrtani
    = { { V::Prumer, 10 }, { V::Rezna, 30 }, { V::PosuvOt, 0.2 }, { V::Odpor, 2000 }, { V::Ucinnost, 0.8 } };

// Takes the cut by value, so the append changes a copy and the shared constants stay as they are
// for the next row. It does not look for an earlier entry of the same quantity; the calls here add
// only the power, which the constants leave out.
THodnoty S(THodnoty Rez, V Velicina, double Hodnota)
{
    Rez.append({ Velicina, Hodnota });
    return Rez;
}

// The model's value of a result.
double Model(V Velicina)
{
    // Only the quantities that vysledky computes have a case. A new result row for another
    // quantity gets -1, which matches no expected value, so the row fails until its case is added
    // here.
    switch (Velicina) {
    case V::Hloubka:
        return ModelVykonu.HloubkaRezu;
    case V::Prumer:
        return ModelVykonu.PrumerVrtaku;
    case V::Sirka:
        return ModelVykonu.SirkaRezu;
    case V::Zubu:
        return ModelVykonu.PocetZubu;
    case V::Ucinnost:
        return ModelVykonu.Ucinnost;
    case V::Vykon:
        return ModelVykonu.Vykon;
    default:
        return -1;
    }
}

} // namespace

// QTest::addColumn and QFETCH pass values through QVariant, which needs both types known to the
// meta-type system. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(V)

// The cutting-power page driven as a user does: results of the three sub-pages, marks,
// computable buttons, the teeth and efficiency results the fields cannot hold, hints, the report
// and optimisation.
class tst_VykonL : public QObject
{
    Q_OBJECT

private:
    // Declared before FOkno, so it is destroyed after it and the folder still exists while the
    // window goes away.
    QTemporaryDir FUzivatel;
    std::unique_ptr<TFormHlavni> FOkno;
    // Set again by init for each test; it belongs to the window of that test and must not be used
    // once cleanup has closed it.
    L *FList = nullptr;

    QWidget *Pole(int p, V v) const { return FList->Pole(p, v); }
    // The cast gives null for a field that is not a numeric edit, and the callers do not check.
    // Use it for plain numbers only; the teeth are reached through Zubu().
    platform::NumericEdit *Cislo(int p, V v) const
    {
        return qobject_cast<platform::NumericEdit *>(FList->Pole(p, v));
    }
    platform::SpinEdit *Zubu() const { return qobject_cast<platform::SpinEdit *>(Pole(L::Vrtani, V::Zubu)); }
    platform::ResultButton *Tlacitko(int p, V v) const { return FList->Tlacitko(p, v); }

    // Opens sub-page p with only the given fields filled; the teeth and angle at their start.
    void Vyplnit(int p, const THodnoty &Hodnoty)
    {
        // The sub-page is opened first, then the two fields with a start value are reset by hand:
        // the angle to "-" and the teeth to 2. Both are taken out of the list given to
        // pripravek::Vyplnit, which is thus left with the numeric fields. A quantity missing from
        // Hodnoty is therefore 0, except the teeth, which a test can rely on being 2.
        FList->pcVykon->setActivePageIndex(p);
        FList->cbxVykonFrUhel->setItemIndex(0);
        Zubu()->setValue(2);
        QList<V> cisla = L::Veliciny(p);
        cisla.removeAll(V::Uhel);
        cisla.removeAll(V::Zubu);
        pripravek::Vyplnit([this, p](V v) { return Pole(p, v); }, cisla, Hodnoty);
    }
    // Chooses angle item i as the user does.
    void ZvolitUhel(int i)
    {
        // Qt's combo boxes emit activated only for a pick by the user, not for a change made in
        // code, so the signal is raised here explicitly. Vyplnit sets the index without it.
        FList->cbxVykonFrUhel->setItemIndex(i);
        Q_EMIT FList->cbxVykonFrUhel->activated(i);
    }

    // Unmarked means a plain font and the window's own background. A failing QCOMPARE returns from
    // this helper only; the test is recorded as failed but its remaining lines still run.
    void OveritNeoznaceno(int p, V v) const
    {
        QCOMPARE(platform::fontStyle(Pole(p, v)), FontStyle());
        QCOMPARE(platform::fieldBackground(Pole(p, v)), platform::toQColor(platform::colors::clWindow));
    }
    // Asks the page's registered output directly, without going through the main window. "A15" is
    // the code that list() finds as the last command and that the report is fetched by.
    bool Tisknutelne() const { return VystupyStranek::Najit(QStringLiteral("A15"))->SpravnyVysledek(); }
    bool Nahled() { return pripravek::Nahled(*FOkno); }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row. The folder is deleted and
    // made again under the same path, so a list file saved by one test cannot be read by the next.
    // SlozkaDat points to it before the page is opened, since opening the page looks for the list
    // files.
    void init()
    {
        QDir(FUzivatel.path()).removeRecursively();
        QDir().mkpath(FUzivatel.path());
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        convar::SlozkaDat = FUzivatel.path();
        FList = pripravek::Otevrit<L>(*FOkno, "aVykon", "tsVykon");
        QVERIFY(FList);
    }
    void cleanup()
    {
        // Runs after failed tests too, which is why the shared state is reset here and not at the
        // end of each test. The lists are marked as saved before the window closes, so that rows a
        // test changed and never wrote, as in neuspesneUlozeni, no longer count as pending.
        for (TDisciplina d : { odSoustruzeni, odFrezovani, odVrtani })
            SeznamRychlosti(d).setUlozeno(true);
        SeznamOdporu().setUlozeno(true);
        pripravek::Zavrit(FOkno);
        // Some tests move the current directory to a temporary folder that is deleted when they
        // return; later tests need the source data again.
        QDir::setCurrent(testsupport::sourceDataDir());
        convar::HlaseniSeznamu.clear();
    }

    // The sheet stands where the main window expects it, with its three sub-pages.
    void list()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A15"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        QCOMPARE(FList->pcVykon->pageCount(), 3);
        QCOMPARE(FList->pcVykon->activePageIndex(), int(L::Soustruzeni));
        for (const char *nazev :
            { "jvceVykonSoHloubka", "sbVykonFrPosuvMin", "cbxVykonFrUhel", "lblVykonFrUhel",
                "jvseVykonVrZubu", "lblVykonVrZubu", "sbVykonSoReznaOpt", "sbVykonVrReznaOpt", "imgVykon" })
            QVERIFY2(FList->findChild<QObject *>(QLatin1String(nazev)), nazev);
        // Milling has no cutting speed to optimise, so it has no such button.
        for (const char *nazev : { "sbVykonFrReznaOpt", "sbVykonSoUcinnost", "sbVykonVrZubu" })
            QVERIFY2(!FList->findChild<QObject *>(QLatin1String(nazev)), nazev);
        QCOMPARE(FList->cbxVykonFrUhel->items(),
            QStringList({ QStringLiteral("-"), QStringLiteral("90°"), QStringLiteral("75°"),
                QStringLiteral("60°"), QStringLiteral("45°") }));
        QCOMPARE(FList->cbxVykonFrUhel->itemIndex(), 0);
        PRESNE(Zubu()->value(), 2.0);
        QVERIFY(FList->lblVykonVrZubu->isHidden());
        QCOMPARE(FList->Jednotka(L::Vrtani, V::Odpor), QStringLiteral("N/mm²"));
        QCOMPARE(FList->Jednotka(L::Frezovani, V::PosuvMin), QStringLiteral("mm/min"));

        // The counts and the efficiency hold what they can.
        Zubu()->setValue(0);
        // The field clamps instead of refusing: 0 becomes 1, 11 becomes 10, and an efficiency of
        // 1.5 becomes 1. A computed value simply written into it would turn into a bound without
        // notice, which is what pocetZubu and ucinnostNadJedna guard against.
        PRESNE(Zubu()->value(), 1.0);
        Zubu()->setValue(11);
        PRESNE(Zubu()->value(), 10.0);
        Cislo(L::Frezovani, V::Ucinnost)->setValue(1.5);
        PRESNE(Cislo(L::Frezovani, V::Ucinnost)->value(), 1.0);
    }

    // Each result from the example cuts: the other fields of the sub-page (angle and teeth
    // included) are marked as inputs, the result as computed, and the page is printable.
    void vysledky_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<int>("uhel");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QString>("text");
        // 1.6 · 60000 · 0.8 / (100 · 0.2 · 2000) = 1.92 mm. The cut already holds a depth of 2, so
        // the row also shows that the click replaces an old value.
        QTest::newRow("turning depth at 1.6 kW")
            << L::Soustruzeni << V::Hloubka << S(Soustruzeni, V::Vykon, 1.6) << 0 << 1.92 << "1,92";
        // 100 · 2 · 0.2 · 2000 / 60000 = 1.3333 kW at the cut, divided by the efficiency 0.8 gives
        // 1.6667 kW.
        QTest::newRow("turning power")
            << L::Soustruzeni << V::Vykon << Soustruzeni << 0 << 1.6666666666666667 << "1,667";
        QTest::newRow("turning efficiency at 2 kW")
            << L::Soustruzeni << V::Ucinnost << S(Soustruzeni, V::Vykon, 2) << 0 << 0.6666666666666667
            << "0,667";
        // Item 4 is 45° and raises the power by a factor of 1.1: 0.3333 · 1.1 = 0.3667 kW. The
        // next row is the same cut without an angle.
        QTest::newRow("milling power, 45°")
            << L::Frezovani << V::Vykon << Frezovani << 4 << 0.3666666666666667 << "0,367";
        QTest::newRow("milling power, -")
            << L::Frezovani << V::Vykon << Frezovani << 0 << 0.3333333333333333 << "0,333";
        // Solved back through the same factor: 1.1 · 60 000 000 · 0.8 / (2 · 200 · 2000 · 1.1) =
        // 60 mm. The model's double lands just below 60, while the field shows the rounded text.
        QTest::newRow("milling width at 1.1 kW, 45°")
            << L::Frezovani << V::Sirka << S(Frezovani, V::Vykon, 1.1) << 4 << 59.99999999999999 << "60";
        QTest::newRow("drilling power") << L::Vrtani << V::Vykon << Vrtani << 0 << 1.25 << "1,25";
        QTest::newRow("drill diameter")
            << L::Vrtani << V::Prumer << S(Vrtani, V::Vykon, 1.25) << 0 << 10.0 << "10";
        QTest::newRow("drilling teeth at 1.25 kW")
            << L::Vrtani << V::Zubu << S(Vrtani, V::Vykon, 1.25) << 0 << 2.0 << "2";
    }
    void vysledky()
    {
        QFETCH(int, podlist);
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(int, uhel);
        QFETCH(double, ocekavano);
        QFETCH(QString, text);
        Vyplnit(podlist, hodnoty);
        // Item 0 is what Vyplnit has already set, so only rows with a real angle raise the signal.
        if (uhel)
            ZvolitUhel(uhel);
        // Each row fills at least all the fields except the result, so the button must offer the
        // computation before it is clicked.
        QVERIFY(Tlacitko(podlist, vysledek)->isUnderlined());
        Tlacitko(podlist, vysledek)->click();
        // The model is compared before the text, so a wrong formula and a wrong rounding fail at
        // different lines.
        PRESNE(Model(vysledek), ocekavano);
        QCOMPARE(sestava::TextPole(Pole(podlist, vysledek)), text);
        QCOMPARE(platform::fontStyle(Pole(podlist, vysledek)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(platform::fieldBackground(Pole(podlist, vysledek)), platform::toQColor(0x0080FF80));
        // The loop covers the angle and the teeth as well, since they enter the computation. The
        // object's name is given as the message because the line number alone would not tell which
        // field failed.
        for (V v : L::Veliciny(podlist)) {
            if (v != vysledek)
                QVERIFY2(platform::fieldBackground(Pole(podlist, v)) == platform::toQColor(Vstup),
                    qPrintable(Pole(podlist, v)->objectName()));
        }
        QVERIFY(FList->lblVykonVrZubu->isHidden());
        QVERIFY(Tisknutelne());

        // An edit on the sub-page removes every mark and the result.
        pripravek::Zadat(Pole(podlist, V::Odpor), 2500);
        QVERIFY(!Tisknutelne());
        for (V v : L::Veliciny(podlist))
            OveritNeoznaceno(podlist, v);
    }

    // The marks by the colouring mode: font colour, background, or bold alone.
    void obarvovani_data()
    {
        // Mode 0 colours the text, 1 the background and 2 neither. The result is bold and
        // printable in all three, so the mode changes only the colours.
        QTest::addColumn<int>("obarvovat");
        QTest::addColumn<QColor>("pismo");
        QTest::addColumn<QColor>("pozadi");
        const QColor okno = platform::toQColor(platform::colors::clWindow);
        const QColor text = platform::toQColor(platform::colors::clWindowText);
        QTest::newRow("font") << 0 << platform::toQColor(0x0080FF80) << okno;
        QTest::newRow("background") << 1 << text << platform::toQColor(0x0080FF80);
        QTest::newRow("neither") << 2 << text << okno;
    }
    void obarvovani()
    {
        QFETCH(int, obarvovat);
        QFETCH(QColor, pismo);
        QFETCH(QColor, pozadi);
        // Set before the click, because the click is what marks the fields.
        convar::Obarvovat = quint8(obarvovat);
        Vyplnit(L::Frezovani, Frezovani);
        FList->bbVykonFrVykonClick();
        QWidget *vykon = Pole(L::Frezovani, V::Vykon);
        QCOMPARE(platform::fieldTextColor(vykon), pismo);
        QCOMPARE(platform::fieldBackground(vykon), pozadi);
        QCOMPARE(platform::fontStyle(vykon), FontStyle(FontStyleFlag::Bold));
        QVERIFY(Tisknutelne());
    }

    // A button is underlined while every other row of its sub-page but the angle and the teeth
    // holds a value.
    void vypocitatelnost_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("turning cut without power: the power")
            << L::Soustruzeni << Soustruzeni << QList<V> { V::Vykon };
        // With every row filled each button is underlined: the condition looks at the other rows
        // only, so a value already standing in the result's own field does not block it.
        QTest::newRow("turning, all six: all")
            << L::Soustruzeni << S(Soustruzeni, V::Vykon, 1) << L::Veliciny(L::Soustruzeni);
        QTest::newRow("milling without feed: the feed, whatever the angle")
            << L::Frezovani
            << THodnoty { { V::Hloubka, 2 }, { V::Sirka, 20 }, { V::Odpor, 2000 }, { V::Ucinnost, 0.8 },
                   { V::Vykon, 1 } }
            << QList<V> { V::PosuvMin };
        // The teeth button is in the list because its six companions are filled. In the next row
        // the power is missing, so the teeth lose their underline although the field still holds
        // 2.
        QTest::newRow("drilling, the six numbers: all, the teeth too")
            << L::Vrtani << S(Vrtani, V::Vykon, 1)
            << QList<V> { V::Prumer, V::Rezna, V::Zubu, V::Odpor, V::PosuvOt, V::Ucinnost, V::Vykon };
        QTest::newRow("drilling without power: the power") << L::Vrtani << Vrtani << QList<V> { V::Vykon };
        // Efficiency and power are both empty. Whichever of the two is asked for, the other is
        // missing, and for the remaining rows both are.
        QTest::newRow("drilling, two empty: nothing")
            << L::Vrtani
            << THodnoty { { V::Prumer, 10 }, { V::Rezna, 30 }, { V::Odpor, 2000 }, { V::PosuvOt, 0.2 } }
            << QList<V> {};
    }
    void vypocitatelnost()
    {
        QFETCH(int, podlist);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(podlist, hodnoty);
        for (V v : L::Veliciny(podlist)) {
            // The angle is only ever an input, so it is skipped before its button is asked for.
            if (v != V::Uhel)
                QVERIFY2(Tlacitko(podlist, v)->isUnderlined() == podtrzene.contains(v),
                    qPrintable(Tlacitko(podlist, v)->objectName()));
        }
    }

    // The angle is an input like any other: choosing it removes the marks.
    void zmenaUhlu()
    {
        // The first result is computed with "-". After the change to 75° the old power must count
        // as stale, and a second click gives 0.3333 · 1.015 = 0.3383 kW, which shows that the new
        // angle reached the model.
        Vyplnit(L::Frezovani, Frezovani);
        FList->bbVykonFrVykonClick();
        QVERIFY(Tisknutelne());
        ZvolitUhel(2);
        QVERIFY(!Tisknutelne());
        OveritNeoznaceno(L::Frezovani, V::Vykon);
        OveritNeoznaceno(L::Frezovani, V::Uhel);
        FList->bbVykonFrVykonClick();
        PRESNE(ModelVykonu.Vykon, 0.33833333333333326);
    }

    // The computed count of teeth shown whole in 1 to 10: "≈" while it differs from the
    // computed one; a count the field cannot hold is no result.
    void pocetZubu_data()
    {
        // Each power divided by 0.625 kW per tooth gives the count in the row's name, for example
        // 1.5 / 0.625 = 2.4 and 7.5 / 0.625 = 12.
        QTest::addColumn<double>("vykon");
        QTest::addColumn<double>("zubu");
        QTest::addColumn<bool>("priblizne");
        QTest::addColumn<bool>("vysledek");
        QTest::addColumn<QString>("mimo"); // a count outside 1 to 10, as the box gives it
        QTest::newRow("exactly 2") << 1.25 << 2.0 << false << true << "";
        QTest::newRow("2.4 gives 2") << 1.5 << 2.0 << true << true << "";
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The same rule keeps 10.5
        // in range, since it becomes 10; rounding halves up would make it 11, which the field
        // cannot hold.
        QTest::newRow("2.5 gives 2") << 1.5625 << 2.0 << true << true << "";
        QTest::newRow("3.5 gives 4") << 2.1875 << 4.0 << true << true << "";
        QTest::newRow("10.5 gives 10") << 6.5625 << 10.0 << true << true << "";
        // Outside the field's 1 to 10: not written, not even at a bound.
        QTest::newRow("12 is not written") << 7.5 << 0.0 << false << false << "12";
        // 0.3 would round to 0, below the smallest count. The box names the computed value, not
        // the rounded one.
        QTest::newRow("0.3 is not written") << 0.1875 << 0.0 << false << false << "0,3";
    }
    void pocetZubu()
    {
        QFETCH(double, vykon);
        QFETCH(double, zubu);
        QFETCH(bool, priblizne);
        QFETCH(bool, vysledek);
        QFETCH(QString, mimo);
        Vyplnit(L::Vrtani, S(Vrtani, V::Vykon, vykon));
        // The number of boxes to expect is fixed before the click: one when the count is out of
        // range, otherwise none. The texts that come back are compared as a whole list, so an
        // extra box fails too.
        const QStringList boxy
            = pripravek::Spustit([this] { FList->bbVykonVrZubuClick(); }, mimo.isEmpty() ? 0 : 1);
        QCOMPARE(boxy,
            mimo.isEmpty()
                ? QStringList()
                : QStringList { pripravek::PocetMimoRozsah(QStringLiteral("Počet zubů"), mimo, "1", "10") });
        // An emptied field reads as 0, although its smallest count is 1. The isEmpty check tells
        // the two states apart for certain.
        PRESNE(Zubu()->value(), zubu);
        QCOMPARE(Zubu()->isEmpty(), !mimo.isEmpty());
        // The sign and the result mark are separate: a rounded count is still a bold, printable
        // result, while a refused one has neither sign nor mark.
        QCOMPARE(!FList->lblVykonVrZubu->isHidden(), priblizne);
        QCOMPARE(platform::fontStyle(Zubu()), vysledek ? FontStyle(FontStyleFlag::Bold) : FontStyle());
        QCOMPARE(Tisknutelne(), vysledek);

        // The next edit hides the sign.
        pripravek::Zadat(Pole(L::Vrtani, V::Odpor), 2100);
        QVERIFY(FList->lblVykonVrZubu->isHidden());
    }

    // Without an input the click leaves the count empty, as a fresh page shows it; nothing is
    // marked.
    void zubuBezVstupu()
    {
        // The cut lacks the power, and Vyplnit has put 2 into the teeth. An empty field afterwards
        // therefore proves that the click removed the old count instead of leaving it to look like
        // an answer.
        Vyplnit(L::Vrtani, Vrtani);
        FList->bbVykonVrZubuClick();
        QVERIFY(Zubu()->isEmpty());
        QCOMPARE(platform::fontStyle(Zubu()), FontStyle());
        QVERIFY(!Tisknutelne());
    }

    // Hovering over "≈" shows the unrounded count in the data module's balloon.
    void bublinaZubu()
    {
        Vyplnit(L::Vrtani, S(Vrtani, V::Vykon, 1.5));
        FList->bbVykonVrZubuClick();
        // A balloon left from before would make isShowing true by itself, so it is cancelled
        // first. 1.5 kW gives 2.4 teeth, shown in the field as 2 and in the balloon as 2,4.
        dm->jvbhNapoveda->cancelHint();
        FList->lblVykonVrZubuMouseMove();
        QVERIFY(dm->jvbhNapoveda->isShowing());
        QCOMPARE(dm->jvbhNapoveda->text(), pripravek::Obecne("rsPRESNECISLO") + QStringLiteral(": 2,4"));
        QCOMPARE(dm->jvbhNapoveda->header(), pripravek::Obecne("rsINFORMACE"));
        QCOMPARE(dm->jvbhNapoveda->control(), FList->lblVykonVrZubu);
        dm->jvbhNapoveda->cancelHint();
    }

    // An efficiency above 1 has no figure: the power is below what the cut itself takes. Turning
    // at vc 100, ap 2, f 0,2 and kc 2000 takes 100 · 2 · 0,2 · 2000 / 60000 = 1,3333 kW. At 1 kW
    // (η = 1,333, far beyond 1) the field stays empty, no result, and a box names the efficiency and
    // why. At 1,33 kW η = 1,0025, and the rounding of the fields shown at 3 places moves it by more
    // (f may be 0,1995: 0,0005 / 0,2 · 1,0025 = 0,0025, with P and ap 0,0031): η is 1.
    void ucinnostNadJedna_data()
    {
        QTest::addColumn<double>("vykon");
        QTest::addColumn<QString>("ucinnost");
        QTest::newRow("1 kW") << 1.0 << QString();
        QTest::newRow("1,33 kW") << 1.33 << QStringLiteral("1");
    }
    void ucinnostNadJedna()
    {
        QFETCH(double, vykon);
        QFETCH(QString, ucinnost);
        const bool vsechna = convar::VsechnaDesetinnaMista;
        const quint8 mista = convar::DesetinnychMist;
        // The checks below can leave the test early, so the number format is restored by a guard.
        // The old values are captured by copy, and NastavFormatyCisel has to be called again for
        // them to reach the window.
        const auto zpet = qScopeGuard([this, vsechna, mista] {
            convar::VsechnaDesetinnaMista = vsechna;
            convar::DesetinnychMist = mista;
            FOkno->NastavFormatyCisel();
        });
        convar::VsechnaDesetinnaMista = false;
        // Three places are fixed because the tolerance depends on them: it is the rounding of the
        // shown inputs that decides whether 1,0025 may pass as 1.
        convar::DesetinnychMist = 3;
        FOkno->NastavFormatyCisel();
        Vyplnit(L::Soustruzeni, S(Soustruzeni, V::Vykon, vykon));
        // The example cut brings an efficiency of 0.8. Once it is cleared, a "1" in the field can
        // only come from the click.
        Cislo(L::Soustruzeni, V::Ucinnost)->clear();
        if (ucinnost.isEmpty())
            testsupport::modals().expectBox();
        FList->bbVykonSoUcinnostClick();
        const auto boxy = testsupport::modals().takeBoxes();
        // An empty expected text stands for the refused case. Otherwise the efficiency of 1 is a
        // full result, so no box may appear and the preview must open.
        QCOMPARE(pripravek::Zobrazeno(Pole(L::Soustruzeni, V::Ucinnost)), ucinnost);
        if (!ucinnost.isEmpty()) {
            QVERIFY(boxy.isEmpty());
            QVERIFY(Nahled());
            return;
        }
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsNEEXISTUJE")
                .arg(QStringLiteral("Účinnost"), pripravek::Obecne("rsVYKONPODREZEM")));
        // The inputs must be unmarked as well; coloured inputs beside an empty result would
        // suggest that something had been computed.
        OveritNeoznaceno(L::Soustruzeni, V::Ucinnost);
        OveritNeoznaceno(L::Soustruzeni, V::Vykon);
        QVERIFY(!Nahled());
    }

    // A failed computation shows the model's box; the field is no result.
    void chybaModelu()
    {
        // 1e300 · 1e10 is 1e310, beyond the largest double of about 1.8e308, so the product
        // overflows although each input is a valid number.
        Vyplnit(L::Soustruzeni,
            { { V::Rezna, 1e300 }, { V::Hloubka, 1e10 }, { V::PosuvOt, 1 }, { V::Odpor, 1 },
                { V::Ucinnost, 1 } });
        testsupport::modals().expectBox();
        FList->bbVykonSoVykonClick();
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
        PRESNE(Cislo(L::Soustruzeni, V::Vykon)->value(), 0.0);
        OveritNeoznaceno(L::Soustruzeni, V::Vykon);
        QVERIFY(!Tisknutelne());
    }

    // Without colouring a result is printable but unmarked.
    void bezBarev()
    {
        // This switch goes further than mode 2 of obarvovani: even the bold type is gone. The
        // value and the right to print must not depend on it.
        convar::PouzivatBarvy = false;
        Vyplnit(L::Vrtani, Vrtani);
        FList->bbVykonVrVykonClick();
        PRESNE(Cislo(L::Vrtani, V::Vykon)->value(), 1.25);
        OveritNeoznaceno(L::Vrtani, V::Vykon);
        QVERIFY(Tisknutelne());
    }

    // A result belongs to its sub-page: on another the page has nothing to print.
    void zmenaPodlistu()
    {
        // Changing the sub-page does not discard the result, unlike an edit: back on turning, the
        // preview opens again without a new click.
        Vyplnit(L::Soustruzeni, Soustruzeni);
        FList->bbVykonSoVykonClick();
        QVERIFY(Tisknutelne());
        FList->pcVykon->setActivePageIndex(L::Vrtani);
        QVERIFY(!Nahled());
        FList->pcVykon->setActivePageIndex(L::Soustruzeni);
        QVERIFY(Nahled());
    }

    // The hint names every other row of the sub-page; the angle in parentheses.
    void napoveda_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("text");
        QTest::newRow("turning depth")
            << L::Soustruzeni << V::Hloubka
            << QStringLiteral("Řezná rychlost+Měrný odpor+Posuv na otáčku+Účinnost+Výkon");
        // The names come in the order of the sub-page's rows, leaving out the one pointed at. The
        // angle is in parentheses because the computation also runs with it left at "-"; the teeth
        // have none.
        QTest::newRow("milling feed per minute")
            << L::Frezovani << V::PosuvMin
            << QStringLiteral("Hloubka řezu+Šířka řezu+Měrný odpor+(Úhel nastavení)+Účinnost+Výkon");
        QTest::newRow("milling depth")
            << L::Frezovani << V::Hloubka
            << QStringLiteral("Šířka řezu+Měrný odpor+(Úhel nastavení)+Posuv za minutu+Účinnost+Výkon");
        QTest::newRow("drilling power")
            << L::Vrtani << V::Vykon
            << QStringLiteral("Průměr vrtáku+Řezná rychlost+Počet zubů+Měrný odpor+Posuv na otáčku+Účinnost");
    }
    void napoveda()
    {
        QFETCH(int, podlist);
        QFETCH(V, velicina);
        QFETCH(QString, text);
        // isVisible is true only when the parents are shown too, so the sub-page has to be the
        // active one before the label is checked.
        FList->pcVykon->setActivePageIndex(podlist);
        // The button's own signals are emitted, so the test does not depend on where the real
        // mouse pointer stands.
        Q_EMIT Tlacitko(podlist, velicina)->mouseMoved(QPoint(3, 3));
        QVERIFY(FList->lblVykonVyplnit->isVisible());
        QCOMPARE(FList->lblVykonCoVyplnit->text(), text);
        Q_EMIT Tlacitko(podlist, velicina)->mouseLeft();
        QVERIFY(FList->lblVykonVyplnit->isHidden());
        QVERIFY(FList->lblVykonCoVyplnit->text().isEmpty());
    }

    // The report of the active sub-page: the angle as its list's text, the efficiency and the
    // teeth without a unit, the rounded count "(cca)".
    void sestava_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QStringList>("texty");
        QTest::addColumn<QStringList>("hodnotyRadku");
        QTest::addColumn<QStringList>("jednotky");
        QTest::newRow("turning") << L::Soustruzeni << V::Vykon << Soustruzeni
                                 << QStringLiteral("Výkon (Soustružení )")
                                 << QStringList { "Hloubka řezu", "Řezná rychlost", "Měrný odpor",
                                        "Posuv na otáčku", "Účinnost", "Výkon" }
                                 << QStringList { "2", "100", "2 000", "0,2", "0,8", "1,667" }
                                 << QStringList { "mm", "m/min", "N/mm²", "mm/U", "", "kW" };
        QTest::newRow("milling at 45°")
            << L::Frezovani << V::Vykon << Frezovani << QStringLiteral("Výkon (Frézování )")
            << QStringList { "Hloubka řezu", "Šířka řezu", "Měrný odpor", "Úhel nastavení", "Posuv za minutu",
                   "Účinnost", "Výkon" }
            << QStringList { "2", "20", "2 000", "45°", "200", "0,8", "0,367" }
            << QStringList { "mm", "mm", "N/mm²", "", "mm/min", "", "kW" };
        // 1.5 kW needs 2.4 teeth, so the report shows 2 with "(cca)" after the name. The power row
        // keeps the entered 1,5 and is not recomputed from the rounded count.
        QTest::newRow("drilling, teeth rounded")
            << L::Vrtani << V::Zubu << S(Vrtani, V::Vykon, 1.5) << QStringLiteral("Výkon (Vrtání )")
            << QStringList { "Průměr vrtáku", "Řezná rychlost", "Počet zubů (cca)", "Měrný odpor",
                   "Posuv na otáčku", "Účinnost", "Výkon" }
            << QStringList { "10", "30", "2", "2 000", "0,2", "0,8", "1,5" }
            << QStringList { "mm", "m/min", "", "N/mm²", "mm/U", "", "kW" };
    }
    void sestava()
    {
        QFETCH(int, podlist);
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QString, titulek);
        QFETCH(QStringList, texty);
        QFETCH(QStringList, hodnotyRadku);
        QFETCH(QStringList, jednotky);
        Vyplnit(podlist, hodnoty);
        // The milling row expects the angle text 45° and the power with the factor 1.1, so item 4
        // is picked before the click; picking it later would drop the result.
        if (podlist == L::Frezovani)
            ZvolitUhel(4);
        Tlacitko(podlist, vysledek)->click();
        const TReportForm &r = pripravek::Sestava("A15");
        QCOMPARE(r.rllblPolozka->caption(), titulek);
        // The report's rows count from 1, the expected lists from 0.
        for (int n = 1; n <= texty.size(); ++n) {
            QCOMPARE(r.rllblText(n)->caption(), texty[n - 1]);
            // The thousands may be grouped with a no-break space; it is turned into an ordinary
            // one so that the expected text can be written as "2 000".
            QCOMPARE(
                r.rllblHodnota(n)->caption().replace(QChar(0x00A0), QLatin1Char(' ')), hodnotyRadku[n - 1]);
            QCOMPARE(r.rllblJednotka(n)->caption(), jednotky[n - 1]);
        }
        // The row after the last must be empty, otherwise a surplus line would go unnoticed by the
        // loop.
        QVERIFY(r.rllblText(texty.size() + 1)->caption().isEmpty());
        // The report follows the order of Veliciny, so the position there plus 1 is the report
        // row. For the drilling teeth that is index 2, row 3.
        const int radekVysledku = int(L::Veliciny(podlist).indexOf(vysledek)) + 1;
        QCOMPARE(r.rllblHodnota(radekVysledku)->fontStyle(), FontStyles(report::FontStyle::Bold));
    }

    // Typed numbers read in the user's decimal format.
    void psani_data()
    {
        QTest::addColumn<QLocale>("format");
        QTest::addColumn<QString>("posuv");
        QTest::addColumn<QString>("ucinnost");
        // Either key gives the locale's separator.
        QTest::newRow("decimal comma") << QLocale(QLocale::Czech, QLocale::Czechia) << "0.2"
                                       << "0,8";
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates) << "0,2"
                                       << "0.8";
    }
    void psani()
    {
        QFETCH(QLocale, format);
        QFETCH(QString, posuv);
        QFETCH(QString, ucinnost);
        // Created before the format changes, so the Czech one returns even when a check fails; the
        // other tests expect decimal commas.
        const auto obnovit
            = qScopeGuard([] { testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia)); });
        testsupport::setLocale(format);
        // The feed and the efficiency stay out because they are typed below. In each row one of
        // them uses the locale's own separator and the other the foreign one.
        Vyplnit(L::Soustruzeni, { { V::Rezna, 100 }, { V::Hloubka, 2 }, { V::Odpor, 2000 } });
        // Typed as a person does: the field takes the focus and the keys replace its text.
        for (const auto &[v, text] :
            { std::pair { V::PosuvOt, posuv }, std::pair { V::Ucinnost, ucinnost } }) {
            platform::NumericEdit *pole = Cislo(L::Soustruzeni, v);
            pole->setFocus(Qt::TabFocusReason);
            // Focus can arrive only after events have been processed, and keys typed before that
            // could miss the field.
            QVERIFY(QTest::qWaitFor([pole] { return pole->hasFocus(); }));
            pole->selectAll();
            testsupport::typeKeys(pole, text);
        }
        FList->bbVykonSoVykonClick();
        // Equal to the turning power of the example cut, so both separators were read as decimals;
        // a lost separator would change the power by orders of magnitude.
        PRESNE(ModelVykonu.Vykon, 1.6666666666666667);
    }

    // The optimisation factor multiplies the cutting speed; cancelling changes nothing.
    void optimalizace_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::newRow("turning") << L::Soustruzeni;
        QTest::newRow("drilling") << L::Vrtani;
    }
    void optimalizace()
    {
        QFETCH(int, podlist);
        Vyplnit(podlist, { { V::Rezna, 100 } });
        QToolButton *tlacitko
            = podlist == L::Soustruzeni ? FList->sbVykonSoReznaOpt : FList->sbVykonVrReznaOpt;
        // The handler stands in for the user: it puts the factor into the shared form and accepts.
        // 100 · 1.2 = 120.
        testsupport::modals().expectDialog([](QDialog &) {
            FormOptimalizace->fFaktor = 1.2;
            return int(QDialog::Accepted);
        });
        tlacitko->click();
        PRESNE(Cislo(podlist, V::Rezna)->value(), 120.0);
        // A factor applied in spite of the cancel would show at once: 120 · 1.2 = 144.
        testsupport::modals().expectDialog([](QDialog &) { return int(QDialog::Rejected); });
        tlacitko->click();
        PRESNE(Cislo(podlist, V::Rezna)->value(), 120.0);
    }

    // Each sub-page shows the resistances; turning and drilling also the cutting data of their
    // discipline, which the cutting-speed page edits.
    void seznamy()
    {
        for (const char *nazev :
            { "lvVykonSoRezna", "aVykonSoPridatRezna", "aVykonVrSmazatRezna", "lvVykonSoOdpor",
                "lvVykonFrOdpor", "aVykonFrUpravitOdpor", "lvVykonVrOdpor", "aVykonVrPridatOdpor" })
            QVERIFY2(FList->findChild<QObject *>(QLatin1String(nazev)), nazev);
        // Milling has no cutting speed, hence no list of cutting data.
        QVERIFY(!FList->findChild<QObject *>(QStringLiteral("lvVykonFrRezna")));
        QCOMPARE(FList->lvVykonSoRezna->itemCount(), SeznamRychlosti(odSoustruzeni).Radky().size());
        QCOMPARE(FList->lvVykonVrRezna->itemCount(), SeznamRychlosti(odVrtani).Radky().size());
        QVERIFY(FList->lvVykonSoOdpor->itemCount() > 0);
        // The resistances are one list shown three times, so the three views must agree in length.
        for (platform::ListView *v : { FList->lvVykonFrOdpor, FList->lvVykonVrOdpor })
            QCOMPARE(v->itemCount(), FList->lvVykonSoOdpor->itemCount());

        // A row fills its fields: cutting speed and feed, or the resistance.
        FList->pcVykon->setActivePageIndex(L::Vrtani);
        // Selecting the row is enough to fill the fields. The row keeps its numbers as text, so
        // the expected values are read with the same conversion to a number.
        FList->lvVykonVrRezna->setSelectedItem(FList->lvVykonVrRezna->item(0));
        const TRadekRychlosti rychlost = SeznamRychlosti(odVrtani).Radky().first();
        PRESNE(Cislo(L::Vrtani, V::Rezna)->value(), platform::stringToFloat(rychlost.Rychlost));
        PRESNE(Cislo(L::Vrtani, V::PosuvOt)->value(), platform::stringToFloat(rychlost.Posuv));
        FList->lvVykonVrOdpor->setSelectedItem(FList->lvVykonVrOdpor->item(0));
        PRESNE(Cislo(L::Vrtani, V::Odpor)->value(),
            platform::stringToFloat(SeznamOdporu().Radky().first().Odpor));
    }

    // Neither file anywhere: opening the page shows one box, the resistances'.
    void chybejiciSoubory()
    {
        QTemporaryDir prazdna;
        // The shipped lists are sought by a path relative to the current directory, as the
        // lng/odpory.xml in the message shows. An empty directory there, with an empty data
        // folder, leaves no place to find them.
        QDir::setCurrent(prazdna.path());
        testsupport::modals().expectBox();
        FOkno->SpustitAkci(QStringLiteral("aVykon"), FOkno.get());
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        // Turning also lacks its cutting data file, yet only the resistances are reported. Showing
        // the box empties the collected message, so it is not repeated.
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" lng/odpory.xml"));
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
    }

    // Milling reads only the resistances; a resistance added there is shown on every sub-page
    // and written when milling is left, and no speed file with it.
    void odporNaFrezovani()
    {
        QTemporaryDir prazdna;
        QDir::setCurrent(prazdna.path());
        FList->pcVykon->setActivePageIndex(L::Frezovani);
        // Switching the sub-page only collects the message and opens no box, which is why none is
        // expected here. Had milling asked for a speed file as well, its name would be in this
        // text.
        QCOMPARE(
            convar::HlaseniSeznamu, pripravek::Obecne("rsNENISOUBOR") + QStringLiteral(" lng/odpory.xml"));
        convar::HlaseniSeznamu.clear();
        // Counted after the switch to milling, which reads the list again; the checks below
        // compare against this number and do not assume an empty list.
        const int radku = FList->lvVykonFrOdpor->itemCount();
        pripravek::Zadat(Pole(L::Frezovani, V::Odpor), 1850);
        // The dialog is confirmed through its own OK button, so its checks run as they would for a
        // user. Only the description is typed here; the resistance of 1850 was entered on the page
        // beforehand.
        testsupport::modals().expectDialog([](QDialog &d) {
            auto &f = static_cast<TFormOdporyData &>(d);
            f.edtPopis->setText(QStringLiteral("Ocel 11 523"));
            f.btnOK->click();
            return f.result();
        });
        FList->aVykonFrPridatOdporExecute();
        // The two lists keep separate unsaved flags, and a new resistance may touch only its own.
        QVERIFY(!ModelVykonu.UlozenoO());
        QVERIFY(ModelVykonu.UlozenoR());
        for (platform::ListView *v : { FList->lvVykonSoOdpor, FList->lvVykonFrOdpor, FList->lvVykonVrOdpor })
            QCOMPARE(v->itemCount(), radku + 1);

        // Leaving the sub-page is what writes the file; there is no save call. The rows are stored
        // as P0, P1 and so on, so with radku rows before the addition the new one is P followed by
        // radku.
        FList->pcVykon->setActivePageIndex(L::Soustruzeni);
        QVERIFY(ModelVykonu.UlozenoO());
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(FUzivatel.filePath(QStringLiteral("odpory.xml"))));
        const QString p = QLatin1Char('P') + QString::number(radku);
        QCOMPARE(dokument.text({ p, QStringLiteral("Material") }), QStringLiteral("Ocel 11 523"));
        for (const char *soubor : { "rychlostis.xml", "rychlostiv.xml" })
            QVERIFY(!QFileInfo::exists(FUzivatel.filePath(QLatin1String(soubor))));
    }

    // A speed row added from the fields: the dialog gets the numbers without grouping, the row
    // shows the options' decimal places and the file splits them.
    void rychlostNaSoustruzeni()
    {
        const auto obnovit
            = qScopeGuard([puvodni = convar::DesetinnychMist] { convar::DesetinnychMist = puvodni; });
        convar::DesetinnychMist = 3;
        pripravek::Zadat(Pole(L::Soustruzeni, V::Rezna), 1200);
        pripravek::Zadat(Pole(L::Soustruzeni, V::PosuvOt), 0.25);
        // The texts are kept in a variable and compared after the call, because a failing QCOMPARE
        // leaves by a plain return, which does not fit a lambda returning int.
        QString predvyplneno;
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &f = static_cast<TFormRychlostiData &>(d);
            predvyplneno = f.edtReznaRychlost->text() + QLatin1Char('|') + f.edtPosuv->text();
            f.edtPopis->setText(QStringLiteral("Nůž P20"));
            f.edtReznaRychlost->setText(QStringLiteral("120"));
            f.btnOK->click();
            return f.result();
        });
        FList->aVykonSoPridatReznaExecute();
        // 1200 arrives without a thousands space and 0,25 without a padded zero, although three
        // decimal places are set.
        QCOMPARE(predvyplneno, QStringLiteral("1200|0,25"));
        QVERIFY(!ModelVykonu.UlozenoR());
        const int posledni = FList->lvVykonSoRezna->itemCount() - 1;
        // The same numbers padded to three places: the 120 typed in the dialog becomes 120,000,
        // and the feed taken over from the page becomes 0,250.
        QCOMPARE(FList->lvVykonSoRezna->item(posledni)->subItem(0), QStringLiteral("120,000"));
        QCOMPARE(FList->lvVykonSoRezna->item(posledni)->subItem(1), QStringLiteral("0,250"));

        FList->pcVykon->setActivePageIndex(L::Frezovani);
        QVERIFY(ModelVykonu.UlozenoR());
        platform::XmlDocument dokument;
        QVERIFY(dokument.load(FUzivatel.filePath(QStringLiteral("rychlostis.xml"))));
        const QString p = QLatin1Char('P') + QString::number(posledni);
        // The shown 120,000 is split at the decimal separator, the whole part into RychlostC and
        // the decimals into RychlostD.
        QCOMPARE(dokument.text({ p, QStringLiteral("RychlostC") }), QStringLiteral("120"));
        QCOMPARE(dokument.text({ p, QStringLiteral("RychlostD") }), QStringLiteral("000"));
    }

    // Leaving drilling with both lists changed and no folder to write to: each save fails on
    // its own, its box naming its file, and both stay unsaved.
    void neuspesneUlozeni()
    {
        FList->pcVykon->setActivePageIndex(L::Vrtani);
        // An ordinary file takes the place of the parent folder. Nothing can be created beneath a
        // file, so saving fails whatever rights the account running the test has.
        QFile soubor(FUzivatel.filePath(QStringLiteral("soubor")));
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.close();
        convar::SlozkaDat = soubor.fileName() + QStringLiteral("/Pelvantor 8");
        // Only the flags are set, which is enough to make the page try to save; the rows
        // themselves stay unchanged.
        SeznamRychlosti(odVrtani).OznacitZmenu();
        SeznamOdporu().OznacitZmenu();
        // Announced twice, once for each file, since a failure of the first save must not prevent
        // the second.
        testsupport::modals().expectBox();
        testsupport::modals().expectBox();
        FList->pcVykon->setActivePageIndex(L::Frezovani);
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 2);
        const QString nelze = pripravek::Obecne("rsNELZEULOZITSOUBOR");
        // The cutting data are saved before the resistances, so the order of the boxes is fixed.
        // Only the beginning is compared, because the reason in the parentheses may differ between
        // systems.
        QVERIFY2(boxy[0].text.startsWith(nelze + QStringLiteral(": rychlostiv.xml.\r(")),
            qPrintable(boxy[0].text));
        QVERIFY2(
            boxy[1].text.startsWith(nelze + QStringLiteral(": odpory.xml.\r(")), qPrintable(boxy[1].text));
        // The flags must survive the failure, so that a later departure from the sub-page tries
        // again and the changes are not lost.
        QVERIFY(!ModelVykonu.UlozenoR());
        QVERIFY(!ModelVykonu.UlozenoO());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the definition; without it the test would not link.
PELVANT_TEST(tst_VykonL)
#include "tst_VykonL.moc"

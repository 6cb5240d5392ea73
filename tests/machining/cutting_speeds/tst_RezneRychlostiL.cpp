#include "frame/DataModul.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/cutting_speeds/RezRychlosti.h"
#include "machining/cutting_speeds/RezneRychlostiL.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using V = TVelicinaRR;
using L = TListRezneRychlosti;
using Obrabeni::StrankaRezneRychlosti;
using platform::FontStyle;
using platform::FontStyleFlag;
using pripravek::Vstup;

namespace {

const QList<V> Vsechny = { V::Prumer, V::Rezna, V::Otacky, V::Zubu, V::PosuvZ, V::PosuvOt, V::PosuvMin };

// Fields of a sub-page by quantity; quantities the sub-page lacks are left out.
using THodnoty = QList<std::pair<V, double>>;

} // namespace

Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(QList<V>)
Q_DECLARE_METATYPE(V)

class tst_RezneRychlostiL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    QWidget *Pole(int p, V v) const { return FList->Pole(p, v); }
    platform::ResultButton *Tlacitko(int p, V v) const { return FList->Tlacitko(p, v); }

    // Opens sub-page p with only the given fields filled.
    void Vyplnit(int p, const THodnoty &hodnoty)
    {
        FList->pcRezneRychlosti->setActivePageIndex(p);
        pripravek::Vyplnit([this, p](V v) { return Pole(p, v); }, Vsechny, hodnoty);
    }

    double Hodnota(int p, V v) const { return pripravek::Hodnota(Pole(p, v)); }

    // Types Text into field v of the milling sub-page as a person does: the field takes the focus
    // and the keys replace what it held. False when it did not get the focus.
    bool Psat(V v, const QString &Text, Qt::KeyboardModifiers Klavesy = Qt::NoModifier)
    {
        QWidget *pole = Pole(L::Frezovani, v);
        pole->setFocus(Qt::TabFocusReason);
        if (!QTest::qWaitFor([pole] { return pole->hasFocus(); }))
            return false;
        if (auto *edit = qobject_cast<QLineEdit *>(pole))
            edit->selectAll();
        else
            qobject_cast<QAbstractSpinBox *>(pole)->selectAll();
        testsupport::typeKeys(pole, Text, Klavesy);
        return true;
    }

    // The texts of the milling fields, as they stand.
    QStringList TextyFrezovani() const
    {
        QStringList texty;
        for (V v : Vsechny) {
            const QWidget *pole = Pole(L::Frezovani, v);
            const auto *cislo = qobject_cast<const platform::NumericEdit *>(pole);
            texty << (cislo ? cislo->editText() : qobject_cast<const QAbstractSpinBox *>(pole)->text());
        }
        return texty;
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::List(*FOkno);
        QVERIFY(FList);
    }
    void cleanup()
    {
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    // The page's sheet stands where the main window expects it, with the names the texts use.
    void list()
    {
        QCOMPARE(FList->objectName(), QStringLiteral("tsRezneRychlosti"));
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("A01"));
        QCOMPARE(FOkno->Vypocty(TOblast::Obrabeni)->activePage(), FList);
        for (const char *nazev :
            { "jvceRezRychSoPrumer", "jvseRezRychFrZubu", "sbRezRychVrPosuvMin", "lblRezRychFrOtacky",
                "bbRezRychFrPosuvZ", "lvRezRychVr", "aRezRychFrSmazat", "sbRezRychSoOptim" })
            QVERIFY2(FList->findChild<QObject *>(QLatin1String(nazev)), nazev);
        QCOMPARE(FList->Jednotka(L::Frezovani, V::PosuvZ), QStringLiteral("mm/z"));
        QCOMPARE(FList->Jednotka(L::Vrtani, V::Otacky), QStringLiteral("1/min"));
        PRESNE(Hodnota(L::Frezovani, V::Zubu), 4.0);
    }

    // D 50 and n 800 give the cutting speed; the inputs and the unused feeds are marked, the
    // result is bold and the page can be printed.
    void soustruzeniReznaRychlost()
    {
        Vyplnit(L::Soustruzeni, { { V::Prumer, 50 }, { V::Otacky, 800 } });
        Tlacitko(L::Soustruzeni, V::Rezna)->click();
        PRESNE(Hodnota(L::Soustruzeni, V::Rezna), 125.66370614359172);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Rezna)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, V::Rezna)), platform::toQColor(0x0080FF80));
        for (V v : { V::Prumer, V::Otacky }) {
            QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, v)), platform::toQColor(Vstup));
            QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, v)), FontStyle());
        }
        for (V v : { V::PosuvOt, V::PosuvMin }) {
            QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, v)), platform::toQColor(0x008080FF));
            QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, v)), FontStyle(FontStyleFlag::StrikeOut));
        }
        QVERIFY(StrankaRezneRychlosti.SpravnyVysledek);
        QVERIFY(VystupyStranek::Najit(QStringLiteral("A01"))->SpravnyVysledek());

        // Typing removes every mark and the valid result.
        pripravek::Zadat(Pole(L::Soustruzeni, V::Prumer), 60);
        QVERIFY(!StrankaRezneRychlosti.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Rezna)), FontStyle());
        QCOMPARE(platform::fieldBackground(Pole(L::Soustruzeni, V::PosuvOt)),
            platform::toQColor(platform::colors::clWindow));
    }

    // The marks of each variant: inputs, unused fields and the bold result.
    void znaceni_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<V>("vysledek");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("vstupy");
        QTest::addColumn<QList<V>>("nepouzite");
        const THodnoty vse
            = { { V::Prumer, 40 }, { V::Rezna, 120 }, { V::PosuvOt, 0.2 }, { V::PosuvMin, 150 } };
        QTest::newRow("turning spindle speed, everything filled: variant 1")
            << L::Soustruzeni << V::Otacky << vse << QList<V> { V::Prumer, V::Rezna }
            << QList<V> { V::PosuvOt, V::PosuvMin };
        QTest::newRow("drilling spindle speed from both feeds: variant 2")
            << L::Vrtani << V::Otacky << THodnoty { { V::PosuvOt, 0.2 }, { V::PosuvMin, 150 } }
            << QList<V> { V::PosuvOt, V::PosuvMin } << QList<V> { V::Prumer, V::Rezna };
        QTest::newRow("milling spindle speed from teeth, fz and vf: variant 3")
            << L::Frezovani << V::Otacky
            << THodnoty { { V::Zubu, 4 }, { V::PosuvZ, 0.1 }, { V::PosuvMin, 400 } }
            << QList<V> { V::Zubu, V::PosuvZ, V::PosuvMin } << QList<V> { V::Prumer, V::Rezna, V::PosuvOt };
        QTest::newRow("milling feed per minute from n, teeth and fz: variant 2")
            << L::Frezovani << V::PosuvMin
            << THodnoty { { V::Otacky, 1000 }, { V::Zubu, 4 }, { V::PosuvZ, 0.1 } }
            << QList<V> { V::Otacky, V::Zubu, V::PosuvZ } << QList<V> { V::Prumer, V::Rezna, V::PosuvOt };
        QTest::newRow("milling diameter")
            << L::Frezovani << V::Prumer
            << THodnoty { { V::Rezna, 200 }, { V::Otacky, 1000 }, { V::Zubu, 4 } }
            << QList<V> { V::Rezna, V::Otacky } << QList<V> { V::Zubu, V::PosuvZ, V::PosuvOt, V::PosuvMin };
        QTest::newRow("milling feed per revolution from teeth and fz: variant 2")
            << L::Frezovani << V::PosuvOt << THodnoty { { V::Zubu, 4 }, { V::PosuvZ, 0.1 } }
            << QList<V> { V::Zubu, V::PosuvZ } << QList<V> { V::Prumer, V::Rezna, V::Otacky, V::PosuvMin };
        QTest::newRow("turning diameter")
            << L::Soustruzeni << V::Prumer << THodnoty { { V::Rezna, 100 }, { V::Otacky, 1000 } }
            << QList<V> { V::Rezna, V::Otacky } << QList<V> { V::PosuvOt, V::PosuvMin };
        QTest::newRow("milling cutting speed")
            << L::Frezovani << V::Rezna << THodnoty { { V::Prumer, 63 }, { V::Otacky, 500 } }
            << QList<V> { V::Prumer, V::Otacky } << QList<V> { V::Zubu, V::PosuvZ, V::PosuvOt, V::PosuvMin };
        QTest::newRow("milling spindle speed from both feeds: variant 2")
            << L::Frezovani << V::Otacky << THodnoty { { V::PosuvOt, 0.4 }, { V::PosuvMin, 400 } }
            << QList<V> { V::PosuvOt, V::PosuvMin } << QList<V> { V::Prumer, V::Rezna, V::Zubu, V::PosuvZ };
        QTest::newRow("drilling feed per revolution")
            << L::Vrtani << V::PosuvOt << THodnoty { { V::Otacky, 1000 }, { V::PosuvMin, 150 } }
            << QList<V> { V::Otacky, V::PosuvMin } << QList<V> { V::Prumer, V::Rezna };
        QTest::newRow("milling feed per revolution, both combinations filled: variant 1")
            << L::Frezovani << V::PosuvOt
            << THodnoty { { V::Otacky, 1000 }, { V::PosuvMin, 400 }, { V::Zubu, 4 }, { V::PosuvZ, 0.1 } }
            << QList<V> { V::Otacky, V::PosuvMin } << QList<V> { V::Prumer, V::Rezna, V::Zubu, V::PosuvZ };
        QTest::newRow("turning feed per minute")
            << L::Soustruzeni << V::PosuvMin << THodnoty { { V::Otacky, 800 }, { V::PosuvOt, 0.2 } }
            << QList<V> { V::Otacky, V::PosuvOt } << QList<V> { V::Prumer, V::Rezna };
        QTest::newRow("milling number of teeth")
            << L::Frezovani << V::Zubu
            << THodnoty { { V::Otacky, 1000 }, { V::PosuvZ, 0.1 }, { V::PosuvMin, 400 } }
            << QList<V> { V::Otacky, V::PosuvZ, V::PosuvMin } << QList<V> { V::Prumer, V::Rezna, V::PosuvOt };
        QTest::newRow("milling feed per tooth")
            << L::Frezovani << V::PosuvZ
            << THodnoty { { V::Otacky, 1000 }, { V::Zubu, 4 }, { V::PosuvMin, 400 } }
            << QList<V> { V::Otacky, V::Zubu, V::PosuvMin } << QList<V> { V::Prumer, V::Rezna, V::PosuvOt };
    }
    void znaceni()
    {
        QFETCH(int, podlist);
        QFETCH(V, vysledek);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, vstupy);
        QFETCH(QList<V>, nepouzite);
        Vyplnit(podlist, hodnoty);
        Tlacitko(podlist, vysledek)->click();
        QVERIFY(Hodnota(podlist, vysledek) > 0);
        QCOMPARE(platform::fontStyle(Pole(podlist, vysledek)), FontStyle(FontStyleFlag::Bold));
        for (V v : vstupy) {
            QCOMPARE(platform::fieldBackground(Pole(podlist, v)), platform::toQColor(Vstup));
            QCOMPARE(platform::fontStyle(Pole(podlist, v)), FontStyle());
        }
        for (V v : nepouzite)
            QCOMPARE(platform::fontStyle(Pole(podlist, v)), FontStyle(FontStyleFlag::StrikeOut));
        QCOMPARE(vstupy.size() + nepouzite.size() + 1, podlist == L::Frezovani ? 7 : 5);
    }

    // Which result buttons the filled fields make computable.
    void vypocitatelnost_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<QList<V>>("podtrzene");
        QTest::newRow("turning, vc and n only: the diameter")
            << L::Soustruzeni << THodnoty { { V::Rezna, 100 }, { V::Otacky, 800 } } << QList<V> { V::Prumer };
        QTest::newRow("turning, every field")
            << L::Soustruzeni
            << THodnoty { { V::Prumer, 50 }, { V::Rezna, 100 }, { V::Otacky, 800 }, { V::PosuvOt, 0.2 },
                   { V::PosuvMin, 160 } }
            << QList<V> { V::Prumer, V::Rezna, V::Otacky, V::PosuvOt, V::PosuvMin };
        QTest::newRow("turning, n and f: the feed per minute")
            << L::Soustruzeni << THodnoty { { V::Otacky, 800 }, { V::PosuvOt, 0.2 } }
            << QList<V> { V::PosuvMin };
        QTest::newRow("milling, n, teeth and fz: both feeds by their second combination")
            << L::Frezovani << THodnoty { { V::Otacky, 1000 }, { V::Zubu, 4 }, { V::PosuvZ, 0.1 } }
            << QList<V> { V::PosuvOt, V::PosuvMin };
        QTest::newRow("milling, teeth, fz and vf: spindle speed and feed per revolution")
            << L::Frezovani << THodnoty { { V::Zubu, 4 }, { V::PosuvZ, 0.1 }, { V::PosuvMin, 400 } }
            << QList<V> { V::Otacky, V::PosuvOt };
        QTest::newRow("milling, n, fz and vf: the teeth")
            << L::Frezovani << THodnoty { { V::Otacky, 1000 }, { V::PosuvZ, 0.1 }, { V::PosuvMin, 400 } }
            << QList<V> { V::Zubu, V::PosuvOt };
        QTest::newRow("drilling, both feeds: the spindle speed")
            << L::Vrtani << THodnoty { { V::PosuvOt, 0.2 }, { V::PosuvMin, 150 } } << QList<V> { V::Otacky };
        QTest::newRow("milling, D and vc: the spindle speed")
            << L::Frezovani << THodnoty { { V::Prumer, 63 }, { V::Rezna, 200 } } << QList<V> { V::Otacky };
        QTest::newRow("milling, n and vf: the feed per revolution alone")
            << L::Frezovani << THodnoty { { V::Otacky, 1000 }, { V::PosuvMin, 400 } }
            << QList<V> { V::PosuvOt };
        QTest::newRow("milling, n, teeth and vf: feed per revolution and per tooth")
            << L::Frezovani << THodnoty { { V::Otacky, 1000 }, { V::Zubu, 4 }, { V::PosuvMin, 400 } }
            << QList<V> { V::PosuvZ, V::PosuvOt };
        QTest::newRow("drilling, nothing") << L::Vrtani << THodnoty {} << QList<V> {};
    }
    void vypocitatelnost()
    {
        QFETCH(int, podlist);
        QFETCH(THodnoty, hodnoty);
        QFETCH(QList<V>, podtrzene);
        Vyplnit(podlist, hodnoty);
        for (V v : Vsechny) {
            if (platform::ResultButton *b = Tlacitko(podlist, v))
                QVERIFY2(b->isUnderlined() == podtrzene.contains(v), qPrintable(b->objectName()));
        }
    }

    // The teeth are whole: a half goes to the even neighbour, and "≈" shows a rounded number.
    void pocetZubu_data()
    {
        QTest::addColumn<double>("posuvMin");
        QTest::addColumn<double>("fz");
        QTest::addColumn<double>("zubu");
        QTest::addColumn<bool>("priblizne");
        QTest::newRow("4.1666 gives 4 with the sign") << 500.0 << 0.12 << 4.0 << true;
        QTest::newRow("exactly 6, no sign") << 600.0 << 0.1 << 6.0 << false;
        QTest::newRow("2.5 gives 2") << 250.0 << 0.1 << 2.0 << true;
        QTest::newRow("3.5 gives 4") << 350.0 << 0.1 << 4.0 << true;
        // Beyond the spin edit's largest count (and every integer type): not written, not even
        // at the bound, no result; a box gives the count.
        QTest::newRow("1e28 is not written") << 1e30 << 0.1 << 0.0 << false;
        // A cutter has at least one tooth: 50 / (1000 × 0,1) = 0,5 (0 by the half to even) and
        // 40 / 100 = 0,4 are no count.
        QTest::newRow("0.5 is not written") << 50.0 << 0.1 << 0.0 << false;
        QTest::newRow("0.4 is not written") << 40.0 << 0.1 << 0.0 << false;
    }
    void pocetZubu()
    {
        QFETCH(double, posuvMin);
        QFETCH(double, fz);
        QFETCH(double, zubu);
        QFETCH(bool, priblizne);
        Vyplnit(L::Frezovani, { { V::Otacky, 1000 }, { V::PosuvZ, fz }, { V::PosuvMin, posuvMin } });
        const QStringList boxy
            = pripravek::Spustit([this] { FList->bbRezRychFrZubuClick(); }, zubu > 0 ? 0 : 1);
        QCOMPARE(!FList->lblRezRychFrZubu->isHidden(), priblizne);
        if (zubu == 0) {
            const QString presne = posuvMin == 50 ? QStringLiteral("0,5")
                : posuvMin == 40                  ? QStringLiteral("0,4")
                                                  : QStringLiteral("10 000 000 000 000 000 000 000 000 000");
            QCOMPARE(boxy,
                QStringList {
                    pripravek::PocetMimoRozsah(QStringLiteral("Počet zubů"), presne, "1", "2 147 483 647") });
            QVERIFY(qobject_cast<platform::SpinEdit *>(Pole(L::Frezovani, V::Zubu))->isEmpty());
            QVERIFY(!StrankaRezneRychlosti.SpravnyVysledek);
            return;
        }
        PRESNE(Hodnota(L::Frezovani, V::Zubu), zubu);
        QCOMPARE(platform::fontStyle(Pole(L::Frezovani, V::Zubu)), FontStyle(FontStyleFlag::Bold));
    }

    // Hovering over "≈" shows the unrounded number in the data module's balloon.
    void bublinaZubu()
    {
        Vyplnit(L::Frezovani, { { V::Otacky, 1000 }, { V::PosuvZ, 0.12 }, { V::PosuvMin, 500 } });
        FList->bbRezRychFrZubuClick();
        dm->jvbhNapoveda->cancelHint();
        FList->lblRezRychFrZubuMouseMove();
        QVERIFY(dm->jvbhNapoveda->isShowing());
        QCOMPARE(dm->jvbhNapoveda->text(),
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsPRESNECISLO"))
                + QStringLiteral(": 4,16666666666667"));
        QCOMPARE(dm->jvbhNapoveda->header(),
            pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsINFORMACE")));
        QCOMPARE(dm->jvbhNapoveda->icon(), platform::BalloonHint::Icon::Information);
        QCOMPARE(dm->jvbhNapoveda->control(), FList->lblRezRychFrZubu);
        dm->jvbhNapoveda->cancelHint();
    }

    // A count below one tooth (400 / (1000 × 1) = 0,4) is no count: not written, and a box says so.
    void vysledekNeniKladny()
    {
        Vyplnit(L::Frezovani, { { V::Otacky, 1000 }, { V::PosuvZ, 1 }, { V::PosuvMin, 400 } });
        const QStringList boxy = pripravek::Spustit([this] { FList->bbRezRychFrZubuClick(); }, 1);
        QCOMPARE(boxy,
            QStringList {
                pripravek::PocetMimoRozsah(QStringLiteral("Počet zubů"), "0,4", "1", "2 147 483 647") });
        QVERIFY(qobject_cast<platform::SpinEdit *>(Pole(L::Frezovani, V::Zubu))->isEmpty());
        QVERIFY(!StrankaRezneRychlosti.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(Pole(L::Frezovani, V::Zubu)), FontStyle());
    }

    // Without colouring the result is shown unmarked and is still a valid result.
    void bezBarev()
    {
        convar::PouzivatBarvy = false;
        Vyplnit(L::Vrtani, { { V::Prumer, 10 }, { V::Otacky, 1000 } });
        Tlacitko(L::Vrtani, V::Rezna)->click();
        PRESNE(Hodnota(L::Vrtani, V::Rezna), 31.41592653589793);
        QCOMPARE(platform::fontStyle(Pole(L::Vrtani, V::Rezna)), FontStyle());
        QVERIFY(StrankaRezneRychlosti.SpravnyVysledek);
    }

    // Inputs that match no combination leave the result at 0 and unmarked; the model keeps
    // what the milling page wrote, but turning reads only its own fields.
    void nicNevyhovuje()
    {
        Vyplnit(L::Frezovani, { { V::Zubu, 4 }, { V::PosuvZ, 0.1 } });
        Tlacitko(L::Frezovani, V::PosuvOt)->click();
        Vyplnit(L::Soustruzeni, { { V::Otacky, 1000 }, { V::PosuvOt, 0.3 } });
        Tlacitko(L::Soustruzeni, V::PosuvOt)->click();
        PRESNE(Hodnota(L::Soustruzeni, V::PosuvOt), 0.0);
        QVERIFY(!StrankaRezneRychlosti.SpravnyVysledek);
    }

    // A failed computation shows the model's box; the field shows the 0 of a press that computes
    // nothing, not the 33 it showed before the click, and is no result and not marked.
    void chybaModelu()
    {
        Vyplnit(L::Soustruzeni, { { V::Rezna, 1e300 }, { V::Otacky, 1e-12 }, { V::Prumer, 33 } });
        testsupport::modals().expectBox();
        Tlacitko(L::Soustruzeni, V::Prumer)->click();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QVERIFY(boxy[0].text.startsWith(pripravek::Text(QStringLiteral("Obecne"), QStringLiteral("rsVYJIMKA"))
            + QStringLiteral("\rCHYBA: ")));
        PRESNE(Hodnota(L::Soustruzeni, V::Prumer), 0.0);
        QCOMPARE(platform::fontStyle(Pole(L::Soustruzeni, V::Prumer)), FontStyle());
        QVERIFY(!StrankaRezneRychlosti.SpravnyVysledek);
    }

    // The milling feed per minute from what a person types: 1000 1/min, 4 teeth and a feed per
    // tooth of a tenth, written with either separator under a decimal comma or a decimal point.
    void psanaCisla_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("posuvNaZub");
        QTest::addColumn<bool>("numerickaKlavesnice");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("comma locale, 0.1") << cs << "0.1" << false;
        QTest::newRow("comma locale, 0,1") << cs << "0,1" << false;
        QTest::newRow("point locale, 0.1") << en << "0.1" << false;
        QTest::newRow("point locale, 0,1") << en << "0,1" << false;
        QTest::newRow("comma locale, keypad 0.1") << cs << "0.1" << true;
    }

    void psanaCisla()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, posuvNaZub);
        QFETCH(bool, numerickaKlavesnice);
        testsupport::setLocale(locale);
        Vyplnit(L::Frezovani, {});
        QVERIFY(testsupport::showFocused(*FOkno));
        QVERIFY(Psat(V::Otacky, QStringLiteral("1000")));
        QVERIFY(Psat(V::Zubu, QStringLiteral("4")));
        QVERIFY(Psat(V::PosuvZ, posuvNaZub, numerickaKlavesnice ? Qt::KeypadModifier : Qt::NoModifier));
        QVERIFY(Tlacitko(L::Frezovani, V::PosuvMin)->isUnderlined());
        Tlacitko(L::Frezovani, V::PosuvMin)->click();
        PRESNE(Hodnota(L::Frezovani, V::PosuvMin), 400.0);
        QVERIFY(StrankaRezneRychlosti.SpravnyVysledek);
    }

    // A text that is no number, written into a field from code, is not read as 0: the button it
    // would feed is not underlined, and pressing it computes nothing and changes no field.
    void textBezCisla()
    {
        Vyplnit(L::Frezovani, { { V::Otacky, 1000 }, { V::Zubu, 4 }, { V::PosuvMin, 123 } });
        qobject_cast<platform::NumericEdit *>(Pole(L::Frezovani, V::PosuvZ))->setText(QStringLiteral("abc"));
        QVERIFY(!Tlacitko(L::Frezovani, V::PosuvMin)->isUnderlined());
        const QStringList texty = TextyFrezovani();
        Tlacitko(L::Frezovani, V::PosuvMin)->click();
        QCOMPARE(TextyFrezovani(), texty);
        QVERIFY(!StrankaRezneRychlosti.SpravnyVysledek);
    }

    // A result belongs to its sub-page: switching sub-pages clears it.
    void zmenaPodlistu()
    {
        Vyplnit(L::Soustruzeni, { { V::Prumer, 50 }, { V::Otacky, 800 } });
        Tlacitko(L::Soustruzeni, V::Rezna)->click();
        QVERIFY(StrankaRezneRychlosti.SpravnyVysledek);
        FList->pcRezneRychlosti->setActivePageIndex(L::Frezovani);
        QVERIFY(!StrankaRezneRychlosti.SpravnyVysledek);
    }

    // The hint lists the captions of each input combination; leaving the button hides it.
    void napoveda_data()
    {
        QTest::addColumn<int>("podlist");
        QTest::addColumn<V>("velicina");
        QTest::addColumn<QString>("text");
        QTest::newRow("turning spindle speed")
            << L::Soustruzeni << V::Otacky
            << QStringLiteral("Průměr obrobku+Řezná rychlost / Posuv na otáčku+Posuv za minutu");
        QTest::newRow("milling feed per minute")
            << L::Frezovani << V::PosuvMin
            << QStringLiteral("Posuv na otáčku+Otáčky vřetena / Počet zubů+Posuv na zub+Otáčky vřetena");
        QTest::newRow("drilling feed per revolution")
            << L::Vrtani << V::PosuvOt << QStringLiteral("Posuv za minutu+Otáčky vřetena");
    }
    void napoveda()
    {
        QFETCH(int, podlist);
        QFETCH(V, velicina);
        QFETCH(QString, text);
        FList->pcRezneRychlosti->setActivePageIndex(podlist);
        Q_EMIT Tlacitko(podlist, velicina)->mouseMoved(QPoint(3, 3));
        QVERIFY(FList->lblRezRychVyplnit->isVisible());
        QVERIFY(FList->lblRezRychCoVyplnit->isVisible());
        QCOMPARE(FList->lblRezRychCoVyplnit->text(), text);
        Q_EMIT Tlacitko(podlist, velicina)->mouseLeft();
        QVERIFY(FList->lblRezRychVyplnit->isHidden());
        QVERIFY(FList->lblRezRychCoVyplnit->text().isEmpty());
    }
};

PELVANT_TEST(tst_RezneRychlostiL)
#include "tst_RezneRychlostiL.moc"

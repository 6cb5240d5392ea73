#include "frame/HlavniRozhrani.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/sphere/KouleL.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "shell/HlavniF.h"
#include "tests/mathematics/sphere/PripravekKoule.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <tuple>

using namespace koule_test;
using Matematika::StrankaKoule;
using platform::FontStyle;
using platform::FontStyleFlag;

namespace {

// By shape and button, the input combinations in the order they are tried. The press takes the
// first one filled, the hint names them in this order, and a button is underlined while one is
// filled. Buttons a shape has none for are missing.
using TSeznam = std::tuple<int, Vel, QList<QList<Vel>>>;
const QList<TSeznam> &Seznamy()
{
    static const QList<TSeznam> seznamy = {
        { 0, D, { { R }, { V }, { S } } },
        { 0, R, { { D }, { V }, { S } } },
        { 0, V, { { D }, { R }, { S } } },
        { 0, S, { { D }, { R }, { V } } },

        { 1, D, { { R }, { h, V }, { a, h } } },
        { 1, R, { { D }, { h, V }, { a, h } } },
        { 1, a, { { D, h }, { R, h } } },
        { 1, h, { { D, V }, { D, a, S }, { R, V }, { R, a, S } } },
        { 1, V, { { D, h }, { R, h } } },
        { 1, S, { { D, a, h }, { R, a, h } } },

        { 2, D, { { R }, { a, h }, { h, V }, { h, M } } },
        { 2, R, { { D }, { a, h }, { h, V }, { h, M } } },
        { 2, a, { { D, h }, { R, h }, { h, V } } },
        { 2, h, { { a, S }, { a, M }, { D, M }, { R, M } } },
        { 2, M, { { a, h }, { D, h }, { R, h } } },
        { 2, V, { { D, h }, { R, h }, { a, h } } },
        { 2, S, { { D, h }, { R, h }, { a, h } } },

        { 3, D, { { R }, { h, M }, { a, b, h } } },
        { 3, R, { { D }, { h, M }, { a, b, h } } },
        { 3, a, { { b, h, V }, { D, b, h, S }, { R, b, h, S } } },
        { 3, b, { { a, h, V }, { D, a, h, S }, { R, a, h, S } } },
        { 3, h, { { D, M }, { R, M }, { D, a, b, S }, { R, a, b, S } } },
        { 3, M, { { D, h }, { R, h } } },
        { 3, V, { { a, b, h } } },
        { 3, S, { { D, a, b, h }, { R, a, b, h } } },
    };
    return seznamy;
}

} // namespace

// The sphere sheet in the real main window, with the shell's three decimal places: the priority
// lists, the marking, underline, hint and enable tables as the user meets them.
class tst_KouleL : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    // The action: the command code, the sheet and the whole sphere's picture; typing in either
    // number format underlines and computes.
    void otevreniAPsani_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("polomer");
        QTest::newRow("comma locale") << QLocale(QLocale::Czech, QLocale::Czechia) << QStringLiteral("2,5");
        QTest::newRow("point locale")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("2.5");
    }
    void otevreniAPsani()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, polomer);
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C13"));
        QCOMPARE(F.Okno->Vypocty(TOblast::Matematika)->activePage(), F.List);
        QVERIFY(F.Okno->Akce(QStringLiteral("aKoule"))->isChecked());
        QVERIFY(F.Okno->Akce(QStringLiteral("aNastrojeMatematika"))->isChecked());
        QCOMPARE(F.List->rgpKoule->itemIndex(), 0);
        QVERIFY(F.List->imgKouleC->hasPicture());
        QVERIFY(F.List->lblKouleVyplnit->isHidden());
        QVERIFY(!F.List->imgKoule->pixmap().isNull());

        testsupport::setLocale(locale);
        F.Vyplnit({});
        QVERIFY(!F.Tlacitko(D)->isUnderlined());
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(R)));
        QTest::keyClicks(F.Pole(R), polomer);
        QVERIFY(F.Tlacitko(D)->isUnderlined());
        QVERIFY(F.Tlacitko(V)->isUnderlined());
        F.Tlacitko(D)->click();
        PRESNE(F.Pole(D)->value(), 5.0);
        QVERIFY(StrankaKoule.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(F.Pole(D)), FontStyle(FontStyleFlag::Bold));
        // Typing removes the marks and the valid result.
        QVERIFY(testsupport::showFocused(*F.Okno, F.Pole(R)));
        QTest::keyClicks(F.Pole(R), QStringLiteral("1"));
        QVERIFY(!StrankaKoule.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(F.Pole(D)), FontStyle());
    }

    // Each line of every shape's priority list wins over the lines after it: its inputs and those
    // of every later line are filled, and exactly its inputs are marked as inputs.
    void poradi_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<Vel>("vysledek");
        QTest::addColumn<QList<Vel>>("vyplnene");
        QTest::addColumn<QList<Vel>>("vstupy");
        for (const auto &[typ, vysledek, radky] : Seznamy()) {
            for (int i = 0; i < radky.size(); ++i) {
                QList<Vel> vyplnene;
                for (int j = i; j < radky.size(); ++j)
                    vyplnene += radky[j];
                QTest::addRow("%s, %s, line %d", Tvary[typ], Nazev(vysledek), i + 1)
                    << typ << vysledek << vyplnene << radky[i];
            }
        }
    }
    void poradi()
    {
        QFETCH(int, typ);
        QFETCH(Vel, vysledek);
        QFETCH(QList<Vel>, vyplnene);
        QFETCH(QList<Vel>, vstupy);
        F.Typ(typ);
        F.Vyplnit(Hodnoty(typ, vyplnene));
        F.Tlacitko(vysledek)->click();
        QVERIFY(F.Pole(vysledek)->value() > 0);
        QVERIFY(StrankaKoule.SpravnyVysledek);
        QCOMPARE(platform::fontStyle(F.Pole(vysledek)), FontStyle(FontStyleFlag::Bold));
        QCOMPARE(F.Vstupy(), vstupy);
    }

    // Results as the sheet shows them (three decimal places) and the inputs they were taken from.
    void vysledky_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<Vel>("vysledek");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<QList<Vel>>("vstupy");
        QTest::newRow("whole sphere, R 5 and V 100: D from R")
            << 0 << THodnoty { { R, 5 }, { V, 100 } } << D << 10.0 << QList<Vel> { R };
        QTest::newRow("whole sphere, only S: D")
            << 0 << THodnoty { { S, 314.159 } } << D << 10.0 << QList<Vel> { S };
        QTest::newRow("whole sphere, only V: R")
            << 0 << THodnoty { { V, 523.599 } } << R << 5.0 << QList<Vel> { V };
        QTest::newRow("whole sphere, R 0 and V: D from V")
            << 0 << THodnoty { { R, 0 }, { V, 523.599 } } << D << 10.0 << QList<Vel> { V };
        QTest::newRow("cap, D 10 and h 2: a")
            << 2 << THodnoty { { D, 10 }, { h, 2 } } << a << 4.0 << QList<Vel> { D, h };
        QTest::newRow("zone, a = b = 3 and h 8: R")
            << 3 << THodnoty { { a, 3 }, { b, 3 }, { h, 8 } } << R << 5.0 << QList<Vel> { a, b, h };
        QTest::newRow("zone, D 10, a 4, b 3, S: h")
            << 3 << THodnoty { { D, 10 }, { a, 4 }, { b, 3 }, { S, 298.451 } } << h << 7.0
            << QList<Vel> { D, a, b, S };
    }
    void vysledky()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(Vel, vysledek);
        QFETCH(double, ocekavano);
        QFETCH(QList<Vel>, vstupy);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        PRESNE(F.Pole(vysledek)->value(), ocekavano);
        QVERIFY(StrankaKoule.SpravnyVysledek);
        QCOMPARE(F.Vstupy(), vstupy);
    }

    // Only S: the diameter from S; the volume then finds D filled and takes it, not S. A second
    // press of D copies the shown result in, which no variant of D reads: the same result.
    void retezeni()
    {
        F.Vyplnit({ { S, 314.159 } });
        F.Tlacitko(D)->click();
        PRESNE(F.Pole(D)->value(), 10.0);
        QCOMPARE(F.Vstupy(), QList<Vel> { S });
        F.Tlacitko(V)->click();
        PRESNE(F.Pole(V)->value(), 523.599);
        QCOMPARE(F.Vstupy(), QList<Vel> { D });
        F.Oznaceno({ { S, TRole::Nepouzite }, { V, TRole::Vysledek } });
        F.Tlacitko(D)->click();
        PRESNE(F.Pole(D)->value(), 10.0);
        QCOMPARE(F.Vstupy(), QList<Vel> { S });
    }

    // Nothing to compute from, a result that is no number or too small to show: shown as it is,
    // unmarked, no box, not printable, and the preview says so.
    void bezVysledku_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<Vel>("vysledek");
        QTest::addColumn<QString>("text");
        QTest::newRow("cap, D 10 and h 12: a")
            << 2 << THodnoty { { D, 10 }, { h, 12 } } << a << QStringLiteral("NAN");
        QTest::newRow("sector, D 10 and a 4 without h: h")
            << 1 << THodnoty { { D, 10 }, { a, 4 } } << h << QString();
        QTest::newRow("whole sphere, D 0.001: V below the decimals")
            << 0 << THodnoty { { D, 0.001 } } << V << QString();
        QTest::newRow("sector, S too small: h below 0")
            << 1 << THodnoty { { R, 5 }, { a, 4 }, { S, 15.708 } } << h << QStringLiteral("-1,5");
    }
    void bezVysledku()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(Vel, vysledek);
        QFETCH(QString, text);
        F.Typ(typ);
        F.Vyplnit(hodnoty);
        F.Tlacitko(vysledek)->click();
        QCOMPARE(F.Pole(vysledek)->displayText(), text);
        QVERIFY(!StrankaKoule.SpravnyVysledek);
        for (Vel v : Vsechny)
            QCOMPARE(platform::fontStyle(F.Pole(v)), FontStyle());
        QCOMPARE(F.Vstupy(), QList<Vel> {});
        QCOMPARE(testsupport::onlyBoxText([this] { F.Okno->Akce(QStringLiteral("aNahled"))->trigger(); }),
            pripravek::Obecne("rsNENIVYPOCITANO"));
    }

    // Every line of the marking tables: the inputs, every other field not used (disabled ones
    // too), the result. A variant marks alike whatever the shape, so each line runs on the whole
    // sphere, where a, b, h and M are disabled, and on the first shape that chooses it.
    void znaceni_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<Vel>("vysledek");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<QList<Vel>>("vstupy");
        // Result, variant, the first shape choosing it, inputs.
        const QList<std::tuple<Vel, quint16, int, QList<Vel>>> tabulka = {
            { D, 1, 0, { R } },
            { D, 2, 0, { V } },
            { D, 3, 0, { S } },
            { D, 4, 1, { h, V } },
            { D, 5, 1, { a, h } },
            { D, 6, 2, { h, V } },
            { D, 7, 2, { h, M } },
            { D, 8, 3, { a, b, h } },
            { R, 1, 0, { D } },
            { R, 2, 0, { V } },
            { R, 3, 0, { S } },
            { R, 4, 1, { h, V } },
            { R, 5, 1, { a, h } },
            { R, 6, 2, { h, V } },
            { R, 7, 2, { h, M } },
            { R, 8, 3, { a, b, h } },
            { a, 1, 1, { D, h } },
            { a, 2, 1, { R, h } },
            { a, 3, 2, { h, V } },
            { a, 4, 3, { b, h, V } },
            { a, 5, 3, { D, b, h, S } },
            { a, 6, 3, { R, b, h, S } },
            { b, 1, 3, { a, h, V } },
            { b, 2, 3, { D, a, h, S } },
            { b, 3, 3, { R, a, h, S } },
            { h, 1, 1, { D, V } },
            { h, 2, 1, { D, a, S } },
            { h, 3, 1, { R, V } },
            { h, 4, 1, { R, a, S } },
            { h, 5, 2, { a, S } },
            { h, 6, 2, { a, M } },
            { h, 7, 2, { D, M } },
            { h, 8, 2, { R, M } },
            { h, 9, 3, { D, a, b, S } },
            { h, 10, 3, { R, a, b, S } },
            { M, 1, 2, { a, h } },
            { M, 2, 2, { D, h } },
            { M, 3, 2, { R, h } },
            { V, 1, 0, { D } },
            { V, 2, 0, { R } },
            { V, 3, 0, { S } },
            { V, 4, 1, { D, h } },
            { V, 5, 1, { R, h } },
            { V, 6, 2, { D, h } },
            { V, 7, 2, { R, h } },
            { V, 8, 2, { a, h } },
            { V, 9, 3, { a, b, h } },
            { S, 1, 0, { D } },
            { S, 2, 0, { R } },
            { S, 3, 0, { V } },
            { S, 4, 1, { D, a, h } },
            { S, 5, 1, { R, a, h } },
            { S, 6, 2, { D, h } },
            { S, 7, 2, { R, h } },
            { S, 8, 2, { a, h } },
            { S, 9, 3, { D, a, b, h } },
            { S, 10, 3, { R, a, b, h } },
        };
        for (const auto &[vysledek, varianta, typ, vstupy] : tabulka) {
            for (int t : typ == 0 ? QList<int> { 0 } : QList<int> { 0, typ })
                QTest::addRow("%s, %s, v%d", Tvary[t], Nazev(vysledek), varianta)
                    << t << vysledek << varianta << vstupy;
        }
    }
    void znaceni()
    {
        QFETCH(int, typ);
        QFETCH(Vel, vysledek);
        QFETCH(quint16, varianta);
        QFETCH(QList<Vel>, vstupy);
        F.Typ(typ);
        F.Oznacit(vysledek, varianta);
        QVERIFY(StrankaKoule.SpravnyVysledek);
        QMap<Vel, TRole> role;
        for (Vel v : Vsechny)
            role[v] = v == vysledek ? TRole::Vysledek : vstupy.contains(v) ? TRole::Vstup : TRole::Nepouzite;
        F.Oznaceno(role);
    }

    // A variant without a line marks only the result, and still makes it the valid result.
    void znaceniBezRadku_data()
    {
        QTest::addColumn<quint16>("varianta");
        QTest::newRow("v0") << quint16(0);
        QTest::newRow("v10") << quint16(10);
    }
    void znaceniBezRadku()
    {
        QFETCH(quint16, varianta);
        F.Oznacit(V, varianta);
        QVERIFY(StrankaKoule.SpravnyVysledek);
        QMap<Vel, TRole> role;
        for (Vel v : Vsechny)
            role[v] = v == V ? TRole::Vysledek : TRole::Zadna;
        F.Oznaceno(role);
    }

    // How the marks look with each way of colouring and with the default and the user's colours.
    void barvy_data()
    {
        QTest::addColumn<int>("obarvovat");
        QTest::addColumn<bool>("vychozi");
        for (int o : { 0, 1, 2 }) {
            QTest::addRow("colouring %d, default colours", o) << o << true;
            QTest::addRow("colouring %d, user colours", o) << o << false;
        }
    }
    void barvy()
    {
        QFETCH(int, obarvovat);
        QFETCH(bool, vychozi);
        convar::Obarvovat = quint8(obarvovat);
        if (!vychozi) {
            convar::HodnotySpocitane = 0x0000FF00;
            convar::HodnotyNepocitane = 0x000000FF;
        }
        F.Typ(1);
        F.Vyplnit(Hodnoty(1, { D, h }));
        F.Tlacitko(V)->click();
        PRESNE(F.Pole(V)->value(), 104.72);
        for (Vel v : Vsechny) {
            const bool vstup = v == D || v == h;
            const convar::TColor barva = v == V ? convar::HodnotySpocitane
                : vstup                         ? convar::HodnotyVstupu
                                                : convar::HodnotyNepocitane;
            const FontStyle styl = !vychozi || vstup ? FontStyle()
                : v == V                             ? FontStyle(FontStyleFlag::Bold)
                                                     : FontStyle(FontStyleFlag::StrikeOut);
            const QByteArray nazev = Nazev(v);
            QVERIFY2(platform::fontStyle(F.Pole(v)) == styl, nazev);
            QVERIFY2(platform::fieldTextColor(F.Pole(v))
                    == platform::toQColor(obarvovat == 0 ? barva : platform::colors::clWindowText),
                nazev);
            QVERIFY2(platform::fieldBackground(F.Pole(v))
                    == platform::toQColor(obarvovat == 1 ? barva : platform::colors::clWindow),
                nazev);
        }
        QVERIFY(StrankaKoule.SpravnyVysledek);
    }

    // Without colouring a result above zero is shown unmarked and stays printable.
    void bezBarev()
    {
        convar::PouzivatBarvy = false;
        F.Vyplnit({ { D, 10 } });
        F.Tlacitko(S)->click();
        PRESNE(F.Pole(S)->value(), 314.159);
        QVERIFY(StrankaKoule.SpravnyVysledek);
        for (Vel v : Vsechny)
            QCOMPARE(platform::fontStyle(F.Pole(v)), FontStyle());
    }

    // Every combination alone underlines its button on its shape.
    void podtrzeniKombinaci_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<Vel>("tlacitko");
        QTest::addColumn<QList<Vel>>("vyplnene");
        for (const auto &[typ, tlacitko, kombinace] : Seznamy()) {
            for (int i = 0; i < kombinace.size(); ++i)
                QTest::addRow("%s, %s, combination %d", Tvary[typ], Nazev(tlacitko), i + 1)
                    << typ << tlacitko << kombinace[i];
        }
    }
    void podtrzeniKombinaci()
    {
        QFETCH(int, typ);
        QFETCH(Vel, tlacitko);
        QFETCH(QList<Vel>, vyplnene);
        F.Typ(typ);
        F.Vyplnit(Hodnoty(typ, vyplnene));
        QVERIFY(F.Tlacitko(tlacitko)->isUnderlined());
    }

    // Exactly the buttons underlined by shape and filled fields.
    void podtrzeni_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QList<Vel>>("vyplnene");
        QTest::addColumn<QList<Vel>>("podtrzene");
        QTest::newRow("whole sphere, nothing") << 0 << QList<Vel> {} << QList<Vel> {};
        QTest::newRow("whole sphere, everything") << 0 << Vsechny << QList<Vel> { D, R, V, S };
        QTest::newRow("sector, everything") << 1 << Vsechny << QList<Vel> { D, R, a, h, V, S };
        QTest::newRow("cap, everything") << 2 << Vsechny << QList<Vel> { D, R, a, h, M, V, S };
        QTest::newRow("zone, everything") << 3 << Vsechny << Vsechny;
        QTest::newRow("whole sphere, only V") << 0 << QList<Vel> { V } << QList<Vel> { D, R, S };
        QTest::newRow("sector, D and a") << 1 << QList<Vel> { D, a } << QList<Vel> { R };
        QTest::newRow("cap, a and h") << 2 << QList<Vel> { a, h } << QList<Vel> { D, R, M, V, S };
        QTest::newRow("zone, a and h") << 3 << QList<Vel> { a, h } << QList<Vel> {};
        QTest::newRow("zone, D and h") << 3 << QList<Vel> { D, h } << QList<Vel> { R, M };
        QTest::newRow("no shape, everything") << -1 << Vsechny << QList<Vel> {};
    }
    void podtrzeni()
    {
        QFETCH(int, typ);
        QFETCH(QList<Vel>, vyplnene);
        QFETCH(QList<Vel>, podtrzene);
        F.Typ(typ);
        // The zone's values: every field has one.
        F.Vyplnit(Hodnoty(3, vyplnene));
        for (Vel v : Vsechny)
            QVERIFY2(F.Tlacitko(v)->isUnderlined() == podtrzene.contains(v), Nazev(v));
    }

    // The rows of a, b, h and M by shape (button, field and unit together); D, R, V and S always
    // enabled. A disabled field keeps its value and is not read by the shape's variants: from the
    // zone back to the whole sphere, V is computed from D.
    void povoleni_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QList<Vel>>("povolene");
        QTest::newRow("whole sphere") << 0 << QList<Vel> { D, R, V, S };
        QTest::newRow("sector") << 1 << QList<Vel> { D, R, a, h, V, S };
        QTest::newRow("cap") << 2 << QList<Vel> { D, R, a, h, M, V, S };
        QTest::newRow("zone") << 3 << Vsechny;
    }
    void povoleni()
    {
        QFETCH(int, typ);
        QFETCH(QList<Vel>, povolene);
        F.Typ(3);
        F.Vyplnit(Hodnoty(3, Vsechny));
        F.Typ(typ);
        for (Vel v : Vsechny) {
            const QByteArray nazev = Nazev(v);
            QVERIFY2(F.Tlacitko(v)->isEnabled() == povolene.contains(v), nazev);
            QVERIFY2(F.Pole(v)->isEnabled() == povolene.contains(v), nazev);
            QVERIFY2(F.List->JednotkaPrvek(v)->isEnabled() == povolene.contains(v), nazev);
            QVERIFY2(F.Pole(v)->value() > 0, nazev);
        }
        // Another item index changes nothing.
        F.Typ(-1);
        for (Vel v : Vsechny)
            QVERIFY2(F.Pole(v)->isEnabled() == povolene.contains(v), Nazev(v));
    }
    void volbaCeleKoule()
    {
        F.Typ(3);
        F.Vyplnit({ { a, 3 }, { b, 2 }, { h, 5 }, { M, 9 }, { D, 10 } });
        F.Typ(0);
        F.Tlacitko(V)->click();
        PRESNE(F.Pole(V)->value(), 523.599);
        F.Oznaceno({ { D, TRole::Vstup }, { a, TRole::Nepouzite }, { b, TRole::Nepouzite },
            { h, TRole::Nepouzite }, { M, TRole::Nepouzite }, { V, TRole::Vysledek } });
        PRESNE(F.Pole(a)->value(), 3.0);
        // The change handler resets the disabled fields' marks too.
        pripravek::Zadat(F.Pole(D), 8);
        F.Oznaceno({ { a, TRole::Zadna }, { M, TRole::Zadna }, { V, TRole::Zadna } });
    }

    // Every hint with the sheet's captions, the two quoted among them; none where a shape has no
    // combination or no shape is chosen; leaving the button hides it by the command code.
    void napovedy_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<Vel>("tlacitko");
        QTest::addColumn<QString>("text");
        QTest::newRow("sector D, as quoted")
            << 1 << D << QStringLiteral("Poloměr (R) / Výška (h)+Objem / Poloměr (a)+Výška (h)");
        QTest::newRow("cap h, as quoted")
            << 2 << h
            << QStringLiteral(
                   "Poloměr (a)+Obsah povrchu / Poloměr (a)+Obsah pláště / Průměr (D)+Obsah pláště / "
                   "Poloměr (R)+Obsah pláště");
        const QMap<Vel, QString> titulky
            = { { D, QStringLiteral("Průměr (D)") }, { R, QStringLiteral("Poloměr (R)") },
                  { a, QStringLiteral("Poloměr (a)") }, { b, QStringLiteral("Poloměr (b)") },
                  { h, QStringLiteral("Výška (h)") }, { M, QStringLiteral("Obsah pláště") },
                  { V, QStringLiteral("Objem") }, { S, QStringLiteral("Obsah povrchu") } };
        QList<std::pair<int, Vel>> s;
        for (const auto &[typ, tlacitko, kombinace] : Seznamy()) {
            QStringList texty;
            for (const QList<Vel> &k : kombinace) {
                QStringList t;
                for (Vel v : k)
                    t << titulky[v];
                texty << t.join(QLatin1Char('+'));
            }
            QTest::addRow("%s %s", Tvary[typ], Nazev(tlacitko))
                << typ << tlacitko << texty.join(QStringLiteral(" / "));
            s.append({ typ, tlacitko });
        }
        for (int typ = 0; typ < 4; ++typ) {
            for (Vel v : Vsechny) {
                if (!s.contains({ typ, v }))
                    QTest::addRow("%s %s: none", Tvary[typ], Nazev(v)) << typ << v << QString();
            }
        }
        QTest::newRow("no shape D: none") << -1 << D << QString();
    }
    void napovedy()
    {
        QFETCH(int, typ);
        QFETCH(Vel, tlacitko);
        QFETCH(QString, text);
        F.Typ(typ);
        Q_EMIT F.Tlacitko(tlacitko)->mouseMoved(QPoint(2, 2));
        QCOMPARE(F.List->lblHlaseniKoule->text(), text);
        QCOMPARE(F.List->lblKouleVyplnit->isVisible(), !text.isEmpty());
        const auto barva = [this] {
            const QLabel *hlaseni = F.List->lblHlaseniKoule;
            return hlaseni->palette().color(hlaseni->foregroundRole());
        };
        if (!text.isEmpty()) {
            QCOMPARE(barva(), QColor(0x80, 0x80, 0x80));
            QVERIFY(!F.List->lblHlaseniKoule->font().bold());
        }
        Q_EMIT F.Tlacitko(tlacitko)->mouseLeft();
        QVERIFY(F.List->lblKouleVyplnit->isHidden());
        QVERIFY(F.List->lblHlaseniKoule->text().isEmpty());
        QVERIFY(F.List->lblHlaseniKoule->font().bold());
        QCOMPARE(barva(), QColor(0xFF, 0x00, 0x00));
    }
};

PELVANT_TEST(tst_KouleL)
#include "tst_KouleL.moc"

#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/GeneralNumberEdit.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tables/units/JednotkyL.h"
#include "tables/units/PrevodJednotek.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using L = TListJednotky;

// The units page driven as a user does: the kinds, the input unit and value, the listed values,
// the output unit with its fields and colours, and a names file that is missing.
class tst_JednotkyL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    QStringList Sloupec() const
    {
        QStringList hodnoty;
        for (int i = 0; i < FList->lvJednotky->itemCount(); ++i)
            hodnoty << FList->lvJednotky->item(i)->subItem(1);
        return hodnoty;
    }
    // Selects row Radek as the input unit and types Text as the value.
    void Zadat(int Radek, const QString &Text)
    {
        FList->lvJednotky->setSelectedItem(FList->lvJednotky->item(Radek));
        FList->jvceJeVstup->setFocus();
        QTest::keyClick(FList->jvceJeVstup, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(FList->jvceJeVstup, Qt::Key_Delete);
        QTest::keyClicks(FList->jvceJeVstup, Text);
    }

private Q_SLOTS:
    void init()
    {
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aJednotky", "tsJednotky");
        QVERIFY(FList);
    }
    void cleanup() { pripravek::Zavrit(FOkno); }

    // The page opens on plane angle, the first unit as input and output, the value 1.
    void otevreni()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("D03"));
        QCOMPARE(FOkno->Vypocty(TOblast::Prevody)->activePage(), FList);
        QCOMPARE(FList->atbJednotky->actions().size(), 15);
        QVERIFY(FList->AkceDruhu[dpRovinnyUhel]->isChecked());
        QCOMPARE(FList->lvJednotky->itemCount(), 8);
        QCOMPARE(FList->lvJednotky->itemIndex(), 0);
        QCOMPARE(FList->jvceJeVstup->value(), 1.0);
        QCOMPARE(FList->lvJednotky->item(0)->caption(), QStringLiteral("radián"));
        QCOMPARE(Sloupec().value(0), QStringLiteral("1"));
        QCOMPARE(Sloupec().value(3), QStringLiteral("57,2957795130823"));
        QCOMPARE(FList->cbxJeJednotkaVystup->count(), 8);
        QCOMPARE(FList->cbxJeJednotkaVystup->itemText(0), QStringLiteral("radián (rad)"));
        QCOMPARE(FList->cbxJeJednotkaVystup->itemIndex(), 0);
        QCOMPARE(FList->jvceJeVystup->text(), QStringLiteral("1"));
        QCOMPARE(FList->lblJeZnackaVstup->text(), QStringLiteral("rad"));
        QCOMPARE(PrevodJednotek::VelikostiJednotek.size(), 8);
        // No report and no export on this page.
        for (const auto &[prikaz, klic] : { std::pair { &TFormHlavni::aNahledExecute, "rsNENITISK" },
                 std::pair { &TFormHlavni::aExportExecute, "rsNENIEXPORT" } }) {
            testsupport::modals().expectBox();
            (FOkno.get()->*prikaz)(FOkno.get());
            const auto boxy = testsupport::modals().takeBoxes();
            QCOMPARE(boxy.size(), 1);
            QCOMPARE(boxy[0].text, pripravek::Obecne(klic));
        }

        // Opening again after another kind: plane angle again.
        FList->AkceDruhu[dpDelka]->trigger();
        QCOMPARE(FList->lvJednotky->itemCount(), 14);
        FOkno->SpustitAkci(QStringLiteral("aJednotky"), FOkno.get());
        QVERIFY(FList->AkceDruhu[dpRovinnyUhel]->isChecked());
        QCOMPARE(FList->lvJednotky->itemCount(), 8);
    }

    // The kinds: exclusive, translated, with captions or pictures alone by the option; the input
    // field keeps its own number format whatever the options say.
    void listaDruhu()
    {
        const QStringList nazvy = { "aJednotkyRovinnyUhel", "aJednotkyDelka", "aJednotkyPlocha",
            "aJednotkyObjem", "aJednotkyCas", "aJednotkyRychlost", "aJednotkyHmotnost",
            "aJednotkyPlosnaHustota", "aJednotkyObjemovaHustota", "aJednotkySila", "aJednotkyTlak",
            "aJednotkyEnergie", "aJednotkyVykon", "aJednotkyPametovaKapacita", "aJednotkyTeplota" };
        QCOMPARE(FList->AkceDruhu.size(), nazvy.size());
        for (int i = 0; i < nazvy.size(); ++i) {
            QCOMPARE(FList->AkceDruhu[i]->objectName(), nazvy[i]);
            QCOMPARE(FList->AkceDruhu[i]->text(), pripravek::Text(QStringLiteral("FormHlavni"), nazvy[i]));
            QVERIFY(!FList->AkceDruhu[i]->icon().isNull());
        }
        FList->AkceDruhu[dpTlak]->trigger();
        QVERIFY(!FList->AkceDruhu[dpRovinnyUhel]->isChecked());
        QVERIFY(FList->AkceDruhu[dpTlak]->isChecked());

        convar::JednotkyNadpisy = false;
        const auto konec = qScopeGuard([] { convar::JednotkyNadpisy = true; });
        FOkno->NastavNadpisyJednotek();
        QCOMPARE(FList->atbJednotky->toolButtonStyle(), Qt::ToolButtonIconOnly);
        convar::JednotkyNadpisy = true;
        FOkno->NastavNadpisyJednotek();
        QCOMPARE(FList->atbJednotky->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

        convar::VsechnaDesetinnaMista = false;
        convar::DesetinnychMist = 2;
        FOkno->NastavFormatyCisel();
        QCOMPARE(FList->jvceJeVstup->displayFormat(), QStringLiteral(",0.#########################"));
        QCOMPARE(FList->jvceJeVstup->decimalPlaces(), platform::NumericEdit::MaxDecimalPlaces);
        QCOMPARE(FList->jvceJeVystupZaokr->decimalPlaces(), 2);
    }

    // The temperatures of a value typed on a scale's row: the fixed points and the zeros of the
    // scales come out exact, 0 K is 0 on the Rankine row.
    void teplota_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QStringList>("radky");
        const QLocale cs(QLocale::Czech, QLocale::CzechRepublic), en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("0 °C, decimal comma")
            << cs << 1 << "0"
            << QStringList { "273,15", "0", "32", "491,67", "0", "150", "0", "7,5", "-8,72" };
        QTest::newRow("0 °C, decimal point")
            << en << 1 << "0"
            << QStringList { "273.15", "0", "32", "491.67", "0", "150", "0", "7.5", "-8.72" };
        QTest::newRow("100 °C") << en << 1 << "100"
                                << QStringList { "373.15", "100", "212", "671.67", "80", "0", "33", "60",
                                       "-1.52" };
        QTest::newRow("0 K") << cs << 0 << "0"
                             << QStringList { "0", "-273,15", "-459,67", "0", "-218,52", "559,725",
                                    "-90,1395", "-135,90375", "-28,3868" };
        QTest::newRow("273.15 K, decimal point")
            << en << 0 << "273.15"
            << QStringList { "273.15", "0", "32", "491.67", "0", "150", "0", "7.5", "-8.72" };
        QTest::newRow("671,67 °R") << cs << 3 << "671,67"
                                   << QStringList { "373,15", "100", "212", "671,67", "80", "0", "33", "60",
                                          "-1,52" };
    }
    void teplota()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(int, radek);
        QFETCH(QString, vstup);
        QFETCH(QStringList, radky);
        testsupport::setLocale(jazyk);
        convar::FormatCisel = jazyk;
        const auto konec = qScopeGuard([] { convar::FormatCisel = QLocale(); });
        FList->AkceDruhu[dpTeplota]->trigger();
        QCOMPARE(FList->lvJednotky->itemCount(), 9);
        // Gas mark's symbol is one blank: its output item is its name alone.
        QCOMPARE(FList->cbxJeJednotkaVystup->itemText(8), FList->lvJednotky->item(8)->caption());
        Zadat(radek, vstup);
        QCOMPARE(Sloupec(), radky);
        QCOMPARE(FList->lblJeZnackaVstup->text(), FList->lvJednotky->item(radek)->subItem(0));
    }

    // No scale has a temperature below absolute zero: typed on a scale's row, it lists nothing,
    // the outputs show nothing, and a box names the output value and why. −300 °C is −26,85 K;
    // 600 °De is 100 − 600 · 2/3 = −300 °C; −460 °F is (−460 − 32) · 5/9 = −273,33 °C; −0,001 K.
    // A temperature below it by no more than its field's rounding (a trillionth of −273,15 °C,
    // 2,7E-10) is absolute zero on every row (the 0 K of teplota); 1E-9 below it is not.
    void podAbsolutniNulou_data()
    {
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QStringList>("radky");
        const QStringList nula { "0", "-273,15", "-459,67", "0", "-218,52", "559,725", "-90,1395",
            "-135,90375", "-28,3868" };
        QTest::newRow("-300 °C") << 1 << "-300" << QStringList();
        QTest::newRow("600 °De") << 5 << "600" << QStringList();
        QTest::newRow("-460 °F") << 2 << "-460" << QStringList();
        QTest::newRow("-0,001 K") << 0 << "-0,001" << QStringList();
        QTest::newRow("-273,15 °C") << 1 << "-273,15" << nula;
        QTest::newRow("1E-10 below -273,15 °C") << 1 << "-273,1500000001" << nula;
        QTest::newRow("1E-9 below -273,15 °C") << 1 << "-273,150000001" << QStringList();
    }
    void podAbsolutniNulou()
    {
        QFETCH(int, radek);
        QFETCH(QString, vstup);
        QFETCH(QStringList, radky);
        FList->AkceDruhu[dpTeplota]->trigger();
        FList->cbxJeJednotkaVystup->choose(0);
        Zadat(radek, vstup.chopped(1));
        if (radky.isEmpty())
            testsupport::modals().expectBox();
        QTest::keyClicks(FList->jvceJeVstup, vstup.right(1));
        const auto boxy = testsupport::modals().takeBoxes();
        if (!radky.isEmpty()) {
            QVERIFY(boxy.isEmpty());
            QCOMPARE(Sloupec(), radky);
            QCOMPARE(FList->jvceJeVystup->text(), QStringLiteral("0"));
            return;
        }
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text,
            pripravek::Obecne("rsNEEXISTUJE")
                .arg(FList->lblJeVystup->text(), pripravek::Obecne("rsPODABSOLUTNINULOU")));
        QCOMPARE(Sloupec(), QStringList(9, QString()));
        QVERIFY(FList->jvceJeVystup->text().isEmpty());
        QVERIFY(FList->jvceJeVystupZaokr->text().isEmpty());
    }

    // Each output unit is named once with its symbol once, also where its name ends in a word of
    // the symbol.
    void vystupniJednotky_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("polozka");
        QTest::newRow("psi") << int(dpTlak) << 13 << "libra síly na čtvereční palec (psi)";
        QTest::newRow("ksi") << int(dpTlak) << 14 << "kilolibra síly na čtvereční palec (ksi)";
        QTest::newRow("kip") << int(dpSila) << 10 << "kilolibra síly (kip)";
        QTest::newRow("BTU") << int(dpEnergie) << 10 << "britská tepelná jednotka (BTU (IT))";
        QTest::newRow("PS") << int(dpVykon) << 9 << "koňská síla (k (PS))";
        QTest::newRow("hp") << int(dpVykon) << 10 << "koňská síla (hp)";
        QTest::newRow("US gallon") << int(dpObjem) << 11 << "galon (gal (US))";
        QTest::newRow("gon, grad kept") << int(dpRovinnyUhel) << 2 << "gon (grad) (gon)";
        QTest::newRow("watt") << int(dpVykon) << 0 << "watt (W)";
    }
    void vystupniJednotky()
    {
        QFETCH(int, druh);
        QFETCH(int, radek);
        QFETCH(QString, polozka);
        FList->AkceDruhu[druh]->trigger();
        QCOMPARE(FList->cbxJeJednotkaVystup->itemText(radek), polozka);
    }

    // 0 of any quantity but a temperature is 0 in every unit of its kind, whichever unit it is
    // given in.
    void nula()
    {
        for (int druh = dpRovinnyUhel; druh < dpTeplota; ++druh) {
            FList->AkceDruhu[druh]->trigger();
            const int radku = FList->lvJednotky->itemCount();
            QVERIFY(radku > 1);
            for (int radek : { radku - 1, 0 }) {
                Zadat(radek, QStringLiteral("0"));
                QCOMPARE(Sloupec(), QStringList(radku, QStringLiteral("0")));
            }
        }
    }

    void delka_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("vstup");
        QTest::newRow("decimal comma") << QLocale(QLocale::Czech, QLocale::CzechRepublic) << "25,4";
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates) << "25.4";
    }
    // 25.4 on the millimetre row (3) lists 1 on the inch row (9).
    void delka()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, vstup);
        testsupport::setLocale(jazyk);
        convar::FormatCisel = jazyk;
        const auto konec = qScopeGuard([] { convar::FormatCisel = QLocale(); });
        FList->AkceDruhu[dpDelka]->trigger();
        Zadat(3, vstup);
        QCOMPARE(Sloupec().value(9), QStringLiteral("1"));
        QCOMPARE(Sloupec().value(3), vstup);
        QCOMPARE(FList->lvJednotky->item(9)->subItem(0), QStringLiteral("in"));
        // The output stays the first unit, the ångström.
        QCOMPARE(FList->jvceJeVystup->text(), QStringLiteral("254000000"));
        QCOMPARE(FList->jvceJeVystupZaokr->value(), 254000000.0);
    }

    // The longest texts the list writes show whole in the output field as listed, at the
    // smallest window: negative, with fifteen digits after four zeros or with a three-digit
    // exponent, typed in degrees with the output in radians. The oracles are π/180 rad to the
    // degree and the field's own layout of its text.
    void nejdelsiVystup_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("stupne");
        QTest::addColumn<QString>("radiany");
        const QLocale cs(QLocale::Czech, QLocale::CzechRepublic), en(QLocale::English, QLocale::UnitedStates);
        const QString bilion = QLatin1Char('1') + QString(300, QLatin1Char('0'));
        QTest::newRow("-0,001°") << cs << "-0,001"
                                 << "-0,0000174532925199433";
        QTest::newRow("-0.001°") << en << "-0.001"
                                 << "-0.0000174532925199433";
        QTest::newRow("-1E300°, decimal comma") << cs << "-" + bilion << "-1,74532925199433E298";
        QTest::newRow("-1E300°, decimal point") << en << "-" + bilion << "-1.74532925199433E298";
        QTest::newRow("-1E-15°") << en << "-0.000000000000001"
                                 << "-1.74532925199433E-17";
    }
    void nejdelsiVystup()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, stupne);
        QFETCH(QString, radiany);
        testsupport::setLocale(jazyk);
        convar::FormatCisel = jazyk;
        const auto konec = qScopeGuard([] { convar::FormatCisel = QLocale(); });
        FOkno->resize(FOkno->minimumSize());
        QTRY_COMPARE(FOkno->size(), FOkno->minimumSize());
        FList->AkceDruhu[dpRovinnyUhel]->trigger();
        QCOMPARE(FList->lvJednotky->item(3)->subItem(0), QStringLiteral("°"));
        Zadat(3, stupne);
        QCOMPARE(FList->cbxJeJednotkaVystup->itemIndex(), 0);
        QCOMPARE(FList->jvceJeVystup->text(), radiany);
        QCOMPARE(Sloupec().value(0), radiany);
        QVERIFY(testsupport::shownWhole(*FList->jvceJeVystup));
    }

    // A value beyond a double in one unit (1E305 mm in ångström) lists as nothing and shows as
    // nothing in the outputs; the other units list theirs.
    void hodnotaZaDouble()
    {
        FList->AkceDruhu[dpDelka]->trigger();
        FList->lvJednotky->setSelectedItem(FList->lvJednotky->item(3));
        FList->jvceJeVstup->setFocus();
        QTest::keySequence(FList->jvceJeVstup, QKeySequence::SelectAll);
        QApplication::clipboard()->setText(QLatin1Char('1') + QString(305, QLatin1Char('0')));
        QTest::keySequence(FList->jvceJeVstup, QKeySequence::Paste);
        QApplication::clipboard()->clear();
        QCOMPARE(Sloupec().value(0), QString());
        QCOMPARE(Sloupec().value(6), QStringLiteral("1E302"));
        QCOMPARE(FList->jvceJeVystup->text(), QString());
        QCOMPARE(FList->jvceJeVystupZaokr->text(), QString());
    }

    // A new output unit touches only the outputs, their labels and the colours.
    void vystupniJednotka()
    {
        FList->AkceDruhu[dpDelka]->trigger();
        Zadat(3, QStringLiteral("25,4"));
        const QStringList pred = Sloupec();
        FList->cbxJeJednotkaVystup->choose(9);
        QCOMPARE(Sloupec(), pred);
        QCOMPARE(FList->lvJednotky->itemIndex(), 3);
        QCOMPARE(FList->jvceJeVystup->text(), QStringLiteral("1"));
        QCOMPARE(FList->lblJeZnackaVystup->text(), QStringLiteral("in"));
        QCOMPARE(FList->jvceJeVystupZaokr->value(), 1.0);
        QCOMPARE(FList->lblJeZnackaVystupZaokr->text(), QStringLiteral("in"));
        QCOMPARE(
            platform::fieldBackground(FList->jvceJeVystup), platform::toQColor(convar::HodnotySpocitane));
        QCOMPARE(platform::fieldBackground(FList->jvceJeVstup), platform::toQColor(pripravek::Vstup));

        // Another input unit keeps the output choice.
        FList->lvJednotky->setSelectedItem(FList->lvJednotky->item(9));
        QCOMPARE(FList->cbxJeJednotkaVystup->itemIndex(), 9);
        QCOMPARE(FList->jvceJeVystup->text(), QStringLiteral("25,4"));
    }

    void vystupPsanim_data() { pripravek::JazykyProcesu(); }
    // The output unit typed into its box, 25.4 mm given: keys that end on the unit shown (its own
    // name, or another unit's first letter taken back with Backspace) leave the output as it was,
    // never showing a unit passed on the way; keys that end on the inch show its 1 in one change of
    // the output. The typing ends with its pause or with Tab. In Czech and in English.
    void vystupPsanim()
    {
        QFETCH(QLocale, locale);
        pripravek::Zavrit(FOkno);
        FOkno = pripravek::OknoVJazyce(locale);
        const auto cestina = qScopeGuard([] { pripravek::ZpetDoCestiny(); });
        QVERIFY(FOkno);
        FList = pripravek::Otevrit<L>(*FOkno, "aJednotky", "tsJednotky");
        QVERIFY(FList);
        QTest::mouseClick(FList->atbJednotky->widgetForAction(FList->AkceDruhu[dpDelka]), Qt::LeftButton);
        Zadat(3, QStringLiteral("25,4"));
        platform::ComboBox *vystup = FList->cbxJeJednotkaVystup;
        const QString jednotka = vystup->text();
        const QString hodnota = FList->jvceJeVystup->text();
        QVERIFY(!hodnota.isEmpty());

        const int interval = QApplication::keyboardInputInterval();
        const auto zpet = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
        const auto napsat = [&](const QString &Klavesy, bool Tab) {
            QVERIFY(testsupport::showFocused(*FOkno, vystup));
            for (qsizetype i = 0; i < Klavesy.size(); ++i) {
                QApplication::setKeyboardInputInterval(i == 0 ? 0 : 3600 * 1000);
                if (Klavesy[i] == u'\b')
                    QTest::keyClick(vystup, Qt::Key_Backspace);
                else
                    testsupport::typeKeys(vystup, Klavesy.mid(i, 1));
            }
            if (Tab)
                QTest::keyClick(vystup, Qt::Key_Tab);
            else
                vystup->endTyping();
        };
        const QString palec = vystup->itemText(9);
        for (const auto &[klavesy, tab] :
            { std::pair { jednotka, false }, std::pair { QString(palec.left(1) + QLatin1Char('\b')), false },
                std::pair { QString(palec.left(1) + QLatin1Char('\b')), true } }) {
            QSignalSpy zmeny(FList->jvceJeVystup, &QLineEdit::textChanged);
            napsat(klavesy, tab);
            QCOMPARE(vystup->text(), jednotka);
            QCOMPARE(FList->jvceJeVystup->text(), hodnota);
            QCOMPARE(zmeny.count(), 0);
        }

        QSignalSpy zmeny(FList->jvceJeVystup, &QLineEdit::textChanged);
        napsat(palec, false);
        QCOMPARE(vystup->text(), palec);
        QCOMPARE(FList->jvceJeVystup->text(), QStringLiteral("1"));
        QCOMPARE(FList->lblJeZnackaVystup->text(), QStringLiteral("in"));
        QCOMPARE(zmeny.count(), 1);
    }

    // Without colours the outputs get the read-only colour and the input the focus colour.
    void bezBarev()
    {
        convar::PouzivatBarvy = false;
        const auto konec = qScopeGuard([] { convar::PouzivatBarvy = true; });
        FList->cbxJeJednotkaVystup->choose(3);
        QCOMPARE(platform::fieldBackground(FList->jvceJeVystup), platform::toQColor(convar::JenProCteni));
        QCOMPARE(platform::fieldBackground(FList->jvceJeVstup), platform::toQColor(convar::Kurzor));
    }

    void chybiSoubor_data()
    {
        QTest::addColumn<QByteArray>("obsah"); // empty: no file
        QTest::addColumn<QString>("klic");
        QTest::newRow("missing") << QByteArray() << "rsNENISOUBOR";
        QTest::newRow("not well-formed") << QByteArray("<Jednotky><SK1>") << "rsCHYBNYSOUBOR";
    }
    // A names file that is missing or unreadable empties the list, the sizes and the outputs and
    // says so; the plane angles never stay under the length action.
    void chybiSoubor()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, klic);
        QTemporaryDir prazdna;
        if (!obsah.isEmpty()) {
            QVERIFY(QDir(prazdna.path()).mkpath(QStringLiteral("lng")));
            QFile soubor(prazdna.filePath(QStringLiteral("lng/jednotky.xml")));
            QVERIFY(soubor.open(QIODevice::WriteOnly));
            soubor.write(obsah);
        }
        const QString puvodni = QDir::currentPath();
        QVERIFY(QDir::setCurrent(prazdna.path()));
        const auto zpet = qScopeGuard([puvodni] { QDir::setCurrent(puvodni); });
        testsupport::modals().expectBox();
        FList->AkceDruhu[dpDelka]->trigger();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, pripravek::Obecne(klic.toLatin1()) + QStringLiteral(" lng/jednotky.xml"));
        QVERIFY(FList->AkceDruhu[dpDelka]->isChecked());
        QCOMPARE(FList->lvJednotky->itemCount(), 0);
        QCOMPARE(PrevodJednotek::VelikostiJednotek.size(), 0);
        QCOMPARE(FList->cbxJeJednotkaVystup->count(), 0);
        QCOMPARE(FList->jvceJeVystup->text(), QString());
        QVERIFY(convar::HlaseniSeznamu.isEmpty());
    }
};

PELVANT_TEST(tst_JednotkyL)
#include "tst_JednotkyL.moc"

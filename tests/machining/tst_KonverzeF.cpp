#include "frame/JazykXML.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "machining/KonverzeF.h"
#include "machining/cutting_speeds/RezneRychlostiL.h"
#include "platform/NumberText.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace {

// What the user does in the dialog: chooses the unit of row Vybrana (-1: none), types Psano
// into the input (a null text: nothing; an empty one clears it) and presses OK or Storno.
struct TOdpoved
{
    int Vybrana = -1;
    QString Psano;
    bool Potvrdit = true;
};

std::function<int(QDialog &)> Odpoved(const TOdpoved &o, QStringList *Polozky = nullptr)
{
    return [=](QDialog &d) {
        auto &f = static_cast<TFormKonverze &>(d);
        f.setResult(QDialog::Rejected);
        if (!testsupport::showFocused(f, f.cbxJednotka))
            return int(QDialog::Rejected);
        if (o.Vybrana >= 0) {
            f.cbxJednotka->setItemIndex(o.Vybrana);
            Q_EMIT f.cbxJednotka->activated(o.Vybrana);
        }
        if (!o.Psano.isNull()) {
            f.jvceVstupni->setFocus();
            f.jvceVstupni->selectAll();
            if (o.Psano.isEmpty())
                QTest::keyClick(f.jvceVstupni, Qt::Key_Delete);
            else
                QTest::keyClicks(f.jvceVstupni, o.Psano);
        }
        if (Polozky)
            *Polozky = f.cbxJednotka->items();
        (o.Potvrdit ? f.btnOK : f.btnStorno)->click();
        return f.result();
    };
}

} // namespace

Q_DECLARE_METATYPE(testsupport::DialogExit)

class tst_KonverzeF : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }
    void cleanup()
    {
        FormKonverze->hide();
        QDir::setCurrent(testsupport::sourceDataDir());
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
        testsupport::modals().verifyAllUsed();
    }

    void prevod_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<QString>("jednotka");
        QTest::addColumn<int>("vybrana");
        QTest::addColumn<QString>("psano");
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<double>("vysledek");

        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QString nic;
        QTest::newRow("mm field, m chosen, 2 typed")
            << int(jkDelka) << 3 << 7.5 << "mm" << 6 << "2" << cs << 2000.0;
        QTest::newRow("mm field, inch chosen, 1 typed")
            << int(jkDelka) << 3 << 0.0 << "mm" << 9 << "1" << cs << 25.4;
        QTest::newRow("mm field, inch chosen, 0.5 typed in English")
            << int(jkDelka) << 3 << 0.0 << "mm" << 9 << "0.5" << en << 12.7;
        QTest::newRow("kW field, hp chosen, 1 typed")
            << int(jkVykon) << 1 << 0.0 << "kW" << 10 << "1" << cs << 0.74569987158227;
        QTest::newRow("m/min field, m/s chosen, the field's value converted")
            << int(jkRychlost) << 7 << 2.5 << "m/min" << 0 << nic << cs << 150.0;
        QTest::newRow("kW field, W chosen, the field's value to all its digits")
            << int(jkVykon) << 1 << 0.7456998715822702 << "kW" << 0 << nic << cs << 0.00074569987158227;
        // The dialog's own round trip would give 0.9385958999999999, its field 0.939.
        QTest::newRow("OK before any change, unit with trailing blanks")
            << int(jkDelka) << 10 << 0.9385959 << "ft  " << -1 << nic << cs << 0.9385959;
        QTest::newRow("field's unit outside the list")
            << int(jkDelka) << 99 << 7.5 << "mm" << 6 << "2" << cs << 0.0;
    }

    // The value typed in the chosen unit, converted into the field's unit and returned by OK.
    void prevod()
    {
        QFETCH(int, druh);
        QFETCH(int, index);
        QFETCH(double, hodnota);
        QFETCH(QString, jednotka);
        QFETCH(int, vybrana);
        QFETCH(QString, psano);
        QFETCH(QLocale, jazyk);
        QFETCH(double, vysledek);

        testsupport::setLocale(jazyk);
        testsupport::modals().expectDialog(Odpoved({ vybrana, psano }));
        FormKonverze->JednotkaKonverze = TJednotkaKonverze(druh);
        const std::optional<double> prevedena = FormKonverze->PrevodJednotky(hodnota, jednotka, index);
        QVERIFY(prevedena);
        PRESNE(*prevedena, vysledek);
        QCOMPARE(FormKonverze->lblVyslednaJ->text(), jednotka);
    }

    // The number typed goes into the conversion with every digit, however the typing ends: more
    // decimals than the input shows (a thousandth of an inch and its tenths), in either language.
    // An input with no number, and an empty field the dialog opened on, convert to nothing: OK
    // gives nothing back. The oracle is the product worked out from the typed digits.
    void psaneCislice_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("hodnota"); // NaN: the dialog opens on an empty field
        QTest::addColumn<int>("vybrana");
        QTest::addColumn<QString>("psano"); // "." stands for the locale's separator
        QTest::addColumn<testsupport::DialogExit>("odchod");
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<double>("vysledek"); // NaN: nothing

        const double nic = std::numeric_limits<double>::quiet_NaN();
        // Row 2 of the lengths is the micrometre, 3 the millimetre, 6 the metre, 9 the inch.
        const struct
        {
            const char *Nazev;
            int Index;
            double Hodnota;
            int Vybrana;
            const char *Psano;
            double Vysledek;
        } pripady[] = {
            { "mm field, inch, 0.0005", 3, 50, 9, "0.0005", 0.0005 * 25.4 },
            { "um field, inch, 0.0015", 2, 10, 9, "0.0015", 0.0015 * 25400 },
            { "mm field, inch, 1.2511 over a limit", 3, 31.75, 9, "1.2511", 1.2511 * 25.4 },
            { "mm field, m, fifteen decimals", 3, 1, 6, "0.123456789012345", 123.456789012345 },
            { "input emptied", 3, 50, 9, "", nic },
            { "a lone minus", 3, 50, 9, "-", nic },
            { "empty field, nothing typed", 3, nic, -1, nullptr, nic },
            { "empty field, another unit chosen", 3, nic, 9, nullptr, nic },
            { "empty field, 2 m typed", 3, nic, 6, "2", 2000 },
        };
        const std::pair<const char *, testsupport::DialogExit> odchody[]
            = { { "Tab", testsupport::DialogExit::Tab }, { "click on OK", testsupport::DialogExit::Click },
                  { "Enter", testsupport::DialogExit::Enter } };
        for (const QLocale &jazyk :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            for (const auto &p : pripady) {
                for (const auto &[odchod, kod] : odchody) {
                    QTest::addRow("%s, %s, %s", p.Nazev, odchod, qPrintable(jazyk.bcp47Name()))
                        << p.Index << p.Hodnota << p.Vybrana << QString::fromLatin1(p.Psano) << kod << jazyk
                        << p.Vysledek;
                }
            }
        }
    }

    void psaneCislice()
    {
        QFETCH(int, index);
        QFETCH(double, hodnota);
        QFETCH(int, vybrana);
        QFETCH(QString, psano);
        QFETCH(testsupport::DialogExit, odchod);
        QFETCH(QLocale, jazyk);
        QFETCH(double, vysledek);

        testsupport::setLocale(jazyk);
        const bool prazdne = std::isnan(hodnota);
        QString otevreno; // what the input and the result show at the opening
        QString napsano; // what the input holds when the dialog closes
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &f = static_cast<TFormKonverze &>(d);
            f.setResult(QDialog::Rejected);
            otevreno = f.jvceVstupni->editText() + QLatin1Char('|') + f.jvceVysledna->editText();
            if (!testsupport::showFocused(f, f.jvceVstupni))
                return int(QDialog::Rejected);
            if (vybrana >= 0) {
                f.cbxJednotka->setItemIndex(vybrana);
                Q_EMIT f.cbxJednotka->activated(vybrana);
            }
            f.jvceVstupni->setFocus();
            if (!psano.isNull()) {
                f.jvceVstupni->selectAll();
                QTest::keyClick(f.jvceVstupni, Qt::Key_Delete);
                QTest::keyClicks(
                    f.jvceVstupni, QString(psano).replace(QLatin1Char('.'), QLocale().decimalPoint()));
            }
            testsupport::leaveDialogInput(f.jvceVstupni, f.btnOK, odchod);
            napsano = f.jvceVstupni->editText();
            return f.result();
        });
        FormKonverze->JednotkaKonverze = jkDelka;
        const std::optional<double> prevedena = FormKonverze->PrevodJednotky(
            prazdne ? std::nullopt : std::optional(hodnota), QStringLiteral("mm"), index);
        QCOMPARE(FormKonverze->result(), int(QDialog::Accepted));
        if (prazdne)
            QCOMPARE(otevreno, QStringLiteral("|"));
        if (!psano.isNull())
            QCOMPARE(napsano, QString(psano).replace(QLatin1Char('.'), QLocale().decimalPoint()));
        if (std::isnan(vysledek)) {
            QVERIFY2(!prevedena, qPrintable(QString::number(prevedena.value_or(0), 'g', 17)));
        } else {
            QVERIFY(prevedena);
            QCOMPARE(*prevedena, vysledek);
        }
    }

    // The input takes a minus: a negative number typed over a selected negative one (Ctrl+A) is
    // that number, in either language: -2 in is -50,8 mm.
    void zapornePresVyber_data() { pripravek::JazykyProcesu(); }
    void zapornePresVyber()
    {
        QFETCH(QLocale, locale);
        testsupport::setLocale(locale);
        const QString drzi = QStringLiteral("-3") + QLocale().decimalPoint() + QStringLiteral("5");
        QString napsano;
        testsupport::modals().expectDialog([&](QDialog &d) {
            auto &f = static_cast<TFormKonverze &>(d);
            if (!testsupport::showFocused(f, f.jvceVstupni))
                return int(QDialog::Rejected);
            f.cbxJednotka->setItemIndex(9);
            Q_EMIT f.cbxJednotka->activated(9);
            f.jvceVstupni->setFocus();
            QTest::keyClick(f.jvceVstupni, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f.jvceVstupni, drzi);
            QTest::keyClick(f.jvceVstupni, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f.jvceVstupni, QStringLiteral("-2"));
            napsano = f.jvceVstupni->editText();
            QTest::keyClick(f.jvceVstupni, Qt::Key_Return);
            return f.result();
        });
        FormKonverze->JednotkaKonverze = jkDelka;
        const std::optional<double> prevedena = FormKonverze->PrevodJednotky(7.5, QStringLiteral("mm"), 3);
        QCOMPARE(napsano, QStringLiteral("-2"));
        QVERIFY(prevedena);
        PRESNE(*prevedena, -50.8);
    }

    // A result beyond a double (1E306 m in a millimetre field): the application's handler shows
    // the overflow box in Czech, the dialog stays open without a result, and OK then gives none.
    void vysledekZaDouble()
    {
        QStringList boxy;
        QString vysledna;
        testsupport::modals().expectDialog([&boxy, &vysledna](QDialog &d) {
            auto &f = static_cast<TFormKonverze &>(d);
            if (!testsupport::showFocused(f, f.cbxJednotka))
                return int(QDialog::Rejected);
            f.cbxJednotka->setItemIndex(6);
            Q_EMIT f.cbxJednotka->activated(6);
            f.jvceVstupni->setFocus();
            f.jvceVstupni->selectAll();
            boxy = pripravek::Spustit(
                [&f] { QTest::keyClicks(f.jvceVstupni, QLatin1Char('1') + QString(306, QLatin1Char('0'))); });
            vysledna = f.jvceVysledna->text();
            f.btnOK->click();
            return f.result();
        });
        FormKonverze->JednotkaKonverze = jkDelka;
        QVERIFY(!FormKonverze->PrevodJednotky(7.5, QStringLiteral("mm"), 3));
        QCOMPARE(boxy, QStringList { QStringLiteral("Přetečení čísla s plovoucí čárkou") });
        QVERIFY(vysledna.isEmpty());
    }

    void storno()
    {
        testsupport::modals().expectDialog(Odpoved({ 9, QStringLiteral("3"), false }));
        FormKonverze->JednotkaKonverze = jkDelka;
        QVERIFY(!FormKonverze->PrevodJednotky(0.1234567890123, QStringLiteral("mm"), 3));
        PRESNE(FormKonverze->Vysledek().value_or(0), 76.2);
    }

    // The dialog answers the unit buttons while it exists, and no longer once it is gone.
    void instalace()
    {
        {
            TFormKonverze dalsi;
            QCOMPARE(PrevodnikJednotek(), static_cast<TPrevodnikJednotek *>(&dalsi));
        }
        QCOMPARE(PrevodnikJednotek(), nullptr);
        NastavitPrevodnikJednotek(FormKonverze);
    }

    // Each opening lists the units of the kind set just before it.
    void druhPredKazdymOtevrenim()
    {
        QStringList polozky;
        testsupport::modals().expectDialog(Odpoved({}, &polozky));
        FormKonverze->JednotkaKonverze = jkDelka;
        FormKonverze->PrevodJednotky(1, QStringLiteral("mm"), 3);
        QCOMPARE(polozky.size(), 14);
        QCOMPARE(polozky.value(9), QStringLiteral("palec"));

        testsupport::modals().expectDialog(Odpoved({}, &polozky));
        FormKonverze->JednotkaKonverze = jkCas;
        FormKonverze->PrevodJednotky(1, QStringLiteral("min"), 5);
        QCOMPARE(polozky,
            (QStringList { "pikosekunda", "nanosekunda", "mikrosekunda", "milisekunda", "sekunda", "minuta",
                "hodina", "den", "týden", "rok (juliánský)" }));
        QCOMPARE(FormKonverze->cbxJednotka->currentText(), QStringLiteral("minuta"));
        QCOMPARE(FormKonverze->lblVstupniJ->text(), QStringLiteral("min"));
    }

    void chybnySoubor_data()
    {
        QTest::addColumn<QByteArray>("obsah"); // null: no file
        QTest::addColumn<QString>("hlaseni");

        QTest::newRow("missing") << QByteArray() << "Nebyl nalezen soubor: lng/jednotky.xml";
        QTest::newRow("not XML") << QByteArray("<Jednotky><SK1>")
                                 << "Soubor nemá platný formát XML a nelze jej načíst: lng/jednotky.xml";
    }

    // Without a names file that can be read the error box comes instead of the dialog and no
    // value goes back.
    void chybnySoubor()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, hlaseni);

        QTemporaryDir adresar;
        QVERIFY(QDir(adresar.path()).mkpath(QStringLiteral("lng")));
        if (!obsah.isNull()) {
            QFile soubor(adresar.filePath(QStringLiteral("lng/jednotky.xml")));
            QVERIFY(soubor.open(QIODevice::WriteOnly));
            soubor.write(obsah);
        }
        QVERIFY(QDir::setCurrent(adresar.path()));

        testsupport::modals().expectBox();
        FormKonverze->JednotkaKonverze = jkDelka;
        QVERIFY(!FormKonverze->PrevodJednotky(12.3456, QStringLiteral("mm"), 3));
        const QList<platform::MessageBoxRequest> boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, hlaseni);
        QCOMPARE(boxy[0].title, QStringLiteral("Chyba"));
        QVERIFY(boxy[0].style & platform::mb::IconError);
    }

    // A tool window of 266 × 145 with its texts from the language file; the unit list has the
    // focus, then the input, the result, OK and Storno; the numbers show three decimals at least.
    void okno()
    {
        JazykXML.RetezceFormulare(FormKonverze);
        QCOMPARE(FormKonverze->windowTitle(), pripravek::Text("FormKonverze", "FormKonverze"));
        QCOMPARE(FormKonverze->lblVysledna->text(), pripravek::Text("FormKonverze", "lblVysledna"));
        QCOMPARE(Vlastnosti::shortHint(Vlastnosti::hintOf(FormKonverze->btnStorno)),
            pripravek::Text("FormKonverze", "btnStorno-H"));
        QCOMPARE(FormKonverze->btnOK->text(), QStringLiteral("OK"));
        QVERIFY(FormKonverze->windowFlags().testFlag(Qt::Tool));

        testsupport::modals().expectDialog([](QDialog &d) {
            auto &f = static_cast<TFormKonverze &>(d);
            [&] {
                f.show();
                f.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(f.size(), QSize(266, 145));
                QCOMPARE(f.focusWidget(), f.cbxJednotka);
                const QList<QWidget *> poradi { f.jvceVstupni, f.jvceVysledna, f.btnOK, f.btnStorno,
                    f.cbxJednotka };
                QWidget *w = f.cbxJednotka;
                for (QWidget *dalsi : poradi) {
                    w = w->nextInFocusChain();
                    while (!(w->focusPolicy() & Qt::TabFocus))
                        w = w->nextInFocusChain();
                    QCOMPARE(w, dalsi);
                }
                // The input shows every decimal it holds, the result three.
                QCOMPARE(f.jvceVstupni->displayText(), QStringLiteral("1\u00A0234,5678"));
                QCOMPARE(f.jvceVysledna->displayText(), QStringLiteral("1\u00A0234,568"));
                QVERIFY(f.jvceVysledna->isReadOnly());
                QCOMPARE(f.jvceVysledna->backgroundColor(), platform::toQColor(convar::JenProCteni));
                f.jvceVstupni->setFocus();
                QCOMPARE(f.jvceVstupni->backgroundColor(), platform::toQColor(convar::Kurzor));
                f.cbxJednotka->setFocus();
                QCOMPARE(f.jvceVstupni->backgroundColor(), platform::toQColor(platform::colors::clWindow));
            }();
            return int(QDialog::Rejected);
        });
        FormKonverze->JednotkaKonverze = jkDelka;
        FormKonverze->PrevodJednotky(1234.5678, QStringLiteral("mm"), 3);
    }

    // The unit button beside a page's field opens the dialog on that field's unit and writes
    // the converted value into it: a page opened through its action, the real dialog.
    void tlacitkoStranky_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<int>("vybrana");
        QTest::addColumn<double>("ocekavano");
        // Row 9 of the lengths is the inch, row 10 of the powers the horsepower; a field keeps
        // 15 significant digits of what is written into it.
        QTest::newRow("cutting speeds: diameter in inches") << "aRezneRychlosti"
                                                            << "tsRezneRychlosti"
                                                            << "jvceRezRychSoPrumer"
                                                            << "sbRezRychSoPrumer" << 9 << 25.4;
        QTest::newRow("torque: diameter in inches") << "aKrouticiMoment"
                                                    << "tsKrouticiMoment"
                                                    << "jvceKroMomPrumer"
                                                    << "sbKroMomPrumer" << 9 << 25.4;
        QTest::newRow("power: horsepower in kilowatts") << "aVykon"
                                                        << "tsVykon"
                                                        << "jvceVykonSoVykon"
                                                        << "sbVykonSoVykon" << 10 << 0.74569987158227;
    }

    void tlacitkoStranky()
    {
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(QString, pole);
        QFETCH(QString, tlacitko);
        QFETCH(int, vybrana);
        QFETCH(double, ocekavano);
        std::unique_ptr<TFormHlavni> okno = pripravek::Okno();
        QVERIFY(okno);
        QVERIFY(pripravek::Otevrit(*okno, qPrintable(akce), qPrintable(list)));
        auto *cil = okno->findChild<platform::NumericEdit *>(pole);
        QVERIFY(cil);
        cil->setValue(40);

        QStringList polozky;
        testsupport::modals().expectDialog(Odpoved({ vybrana, QStringLiteral("1") }, &polozky));
        okno->findChild<QToolButton *>(tlacitko)->click();
        PRESNE(cil->value(), ocekavano);
        QVERIFY(!polozky.isEmpty());
        pripravek::Zavrit(okno);
    }

    // With every decimal place kept (the options' "Počítat se všemi desetinnými místy"), a value
    // converted by a unit button shows the decimal a person writes by hand, and that text reads
    // back as the number the field holds.
    void vsechnaMista_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<int>("vybrana");
        QTest::addColumn<QString>("psano");
        QTest::addColumn<QString>("ukazano");
        // Rows 9 and 11 of the speeds are in/min and ft/min.
        QTest::newRow("1 in/min in mm/min") << "jvceRezRychSoPosuvMin"
                                            << "sbRezRychSoPosuvMin" << 9 << "1"
                                            << "25,4";
        QTest::newRow("100 ft/min in m/min") << "jvceRezRychSoRezna"
                                             << "sbRezRychSoRezna" << 11 << "100"
                                             << "30,48";
    }

    void vsechnaMista()
    {
        QFETCH(QString, pole);
        QFETCH(QString, tlacitko);
        QFETCH(int, vybrana);
        QFETCH(QString, psano);
        QFETCH(QString, ukazano);
        const auto obnovit = qScopeGuard([] { convar::VsechnaDesetinnaMista = false; });
        convar::VsechnaDesetinnaMista = true;
        std::unique_ptr<TFormHlavni> okno = pripravek::Okno();
        QVERIFY(okno);
        QVERIFY(pripravek::Otevrit(*okno, "aRezneRychlosti", "tsRezneRychlosti"));
        auto *cil = okno->findChild<platform::NumericEdit *>(pole);
        QVERIFY(cil);
        QCOMPARE(cil->decimalPlaces(), platform::NumericEdit::MaxDecimalPlaces);
        testsupport::modals().expectDialog(Odpoved({ vybrana, psano }));
        okno->findChild<QToolButton *>(tlacitko)->click();
        QCOMPARE(cil->editText(), ukazano);
        PRESNE(platform::stringToFloat(cil->editText()), cil->value());
        pripravek::Zavrit(okno);
    }

    // The converted value goes into the field as typed, through the page's own handler: the page
    // is what a fresh window of it shows where that value is pasted by hand (a converted density
    // drops the material as a typed one does, an angle beyond the field's bounds is refused and
    // the field keeps its value). Before, each window is given the same choices by hand.
    void vlozeniJakoPsani_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("volba"); // a choice list and its item, or nothing
        QTest::addColumn<int>("polozka");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<int>("vybrana");
        QTest::addColumn<QString>("psano");
        QTest::addColumn<QLocale>("jazyk");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        for (const QLocale &jazyk : { cs, en }) {
            const char *kod = jazyk == cs ? "cs" : "en";
            // Row 1 of the densities is g/cm³, row 0 of the angles the radian.
            QTest::addRow("chip mass: density of a material converted, %s", kod)
                << "aHmotnostTrisek"
                << "tsHmotnostTrisek"
                << "cbxHmoTrisekSoMaterial" << 1 << "jvceHmoTrisekSoHustota"
                << "sbHmoTrisekSoHustota" << 1 << "7.85" << jazyk;
            QTest::addRow("triangle: angle beyond 180 degrees, %s", kod)
                << "aTrojuhelnik"
                << "tsTrojuhelnik"
                << "" << 0 << "jvceTrojuhUhelA"
                << "sbTrojuhUhelA" << 0 << "4" << jazyk;
            QTest::addRow("triangle: angle of a radian, %s", kod) << "aTrojuhelnik"
                                                                  << "tsTrojuhelnik"
                                                                  << "" << 0 << "jvceTrojuhUhelA"
                                                                  << "sbTrojuhUhelA" << 0 << "1" << jazyk;
        }
    }

    void vlozeniJakoPsani()
    {
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(QString, volba);
        QFETCH(int, polozka);
        QFETCH(QString, pole);
        QFETCH(QString, tlacitko);
        QFETCH(int, vybrana);
        QFETCH(QString, psano);
        QFETCH(QLocale, jazyk);
        // The page in the locale with the field at 30 and the choice made, as a person makes them.
        const auto otevrit = [&](std::unique_ptr<TFormHlavni> &Okno) {
            Okno = pripravek::OknoVJazyce(jazyk);
            QVERIFY(Okno);
            QVERIFY(pripravek::Otevrit(*Okno, qPrintable(akce), qPrintable(list)));
            pripravek::Napsat(*Okno, pole, QStringLiteral("30"));
            if (!volba.isEmpty()) {
                auto *seznam = Okno->findChild<platform::ComboBox *>(volba);
                QVERIFY(seznam);
                seznam->setItemIndex(polozka);
                Q_EMIT seznam->activated(polozka);
            }
        };
        const auto strana = [&](TFormHlavni &Okno) {
            QStringList s;
            for (const QWidget *w : Okno.findChild<QWidget *>(list)->findChildren<QWidget *>()) {
                if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(w))
                    s << w->objectName() + QLatin1Char('=') + cislo->displayText();
                else if (const auto *seznam = qobject_cast<const platform::ComboBox *>(w))
                    s << w->objectName() + QLatin1Char('=') + seznam->text();
            }
            return s;
        };
        std::unique_ptr<TFormHlavni> okno, cerstve;
        otevrit(okno);
        otevrit(cerstve);
        testsupport::modals().expectDialog(
            Odpoved({ vybrana, QString(psano).replace(QLatin1Char('.'), QLocale().decimalPoint()) }));
        okno->findChild<QToolButton *>(tlacitko)->click();
        const std::optional<double> prevedena = FormKonverze->Vysledek();
        QVERIFY(prevedena);
        auto *rucne = cerstve->findChild<platform::NumericEdit *>(pole);
        const QString maska = QStringLiteral("0.") + QString(rucne->decimalPlaces(), u'#');
        // Pasted over the field's text, so the field judges the number whole.
        QVERIFY(testsupport::showFocused(*cerstve, rucne));
        rucne->selectAll();
        QApplication::clipboard()->setText(platform::formatFloat(maska, *prevedena));
        QTest::keyClick(rucne, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(strana(*okno), strana(*cerstve));
        pripravek::Zavrit(cerstve);
        pripravek::Zavrit(okno);
        pripravek::ZpetDoCestiny();
    }
};

PELVANT_TEST(tst_KonverzeF)
#include "tst_KonverzeF.moc"

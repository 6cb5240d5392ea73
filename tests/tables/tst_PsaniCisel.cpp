#include "frame/DataModul.h"
#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

QLocale Locale(const QString &Nazev)
{
    return Nazev == QLatin1String("cs") ? QLocale(QLocale::Czech, QLocale::Czechia)
                                        : QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

// The numbers typed and pasted into the built pages, opened through their actions as a user
// opens them: a key a field refuses ends in the balloon at the field, never in a silent other
// number; a pasted number is read as the locale writes it.
class tst_PsaniCisel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;

    // The field Pole of the sheet List, opened by the action Akce, focused and emptied.
    QWidget *Otevrit(const QString &Akce, const QString &List, const QString &Pole)
    {
        if (!FOkno)
            return nullptr;
        platform::TabSheet *list
            = pripravek::Otevrit(*FOkno, Akce.toLatin1().constData(), List.toLatin1().constData());
        if (!list)
            return nullptr;
        auto *pole = list->findChild<QWidget *>(Pole);
        if (!pole || !testsupport::showFocused(*FOkno, pole))
            return nullptr;
        Edit(pole)->clear();
        return pole;
    }
    static QLineEdit *Edit(QWidget *Pole)
    {
        if (auto *edit = qobject_cast<QLineEdit *>(Pole))
            return edit;
        return Pole->findChild<QLineEdit *>();
    }

    // The program as started in the locale Jazyk: its number formats are the locale's; with
    // VsechnaMista the fields keep all 15 decimal places, otherwise the options' three.
    void Spustit(const QString &Jazyk, bool VsechnaMista = true)
    {
        testsupport::setLocale(Locale(Jazyk));
        FOkno = pripravek::Okno(VsechnaMista);
        convar::FormatCisel = Locale(Jazyk);
        FormatVstupu = Locale(Jazyk);
    }

private Q_SLOTS:
    void cleanup()
    {
        dm->jvbhNapoveda->cancelHint();
        QApplication::clipboard()->clear();
        pripravek::Zavrit(FOkno);
        pripravek::ZpetDoCestiny();
    }

    void odmitnutaKlavesa_data()
    {
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("balonek");
        for (const char *jazyk : { "cs", "en" }) {
            const QString j = QLatin1String(jazyk);
            const QString oddelovac = j == QLatin1String("cs") ? QStringLiteral(",") : QStringLiteral(".");
            QTest::addRow("%s: Arabic numeral 4000", jazyk) << j << "aCislice"
                                                            << "tsCislice"
                                                            << "jvseCiArabsky"
                                                            << "4000"
                                                            << "400"
                                                            << "Rozsah 1 – 3999";
            QTest::addRow("%s: goniometric angle -30", jazyk) << j << "aGoniometrickeFunkce"
                                                              << "tsGoniometrickeFunkce"
                                                              << "jvceGfUhel"
                                                              << "-30"
                                                              << "30"
                                                              << "Záporná hodnota zde není dovolena";
            QTest::addRow("%s: units 1e5", jazyk)
                << j << "aJednotky"
                << "tsJednotky"
                << "jvceJeVstup"
                << "1e5"
                << "15"
                << QStringLiteral("Jen číslice, desetinný oddělovač „%1“ a znaménko minus").arg(oddelovac);
            QTest::addRow("%s: units 2,5,3", jazyk)
                << j << "aJednotky"
                << "tsJednotky"
                << "jvceJeVstup"
                << "2,5,3" << QStringLiteral("2") + oddelovac + QStringLiteral("53")
                << QStringLiteral("Znak „%1“ smí být v čísle jen jednou").arg(oddelovac);
            QTest::addRow("%s: 75 minutes", jazyk) << j << "aZobrazeniUhlu"
                                                   << "tsZobrazeniUhlu"
                                                   << "jvseZuMinuty"
                                                   << "75"
                                                   << "7"
                                                   << "Rozsah 0 – 59";
        }
    }

    void odmitnutaKlavesa()
    {
        QFETCH(QString, jazyk);
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(QString, pole);
        QFETCH(QString, klavesy);
        Spustit(jazyk);
        QWidget *p = Otevrit(akce, list, pole);
        QVERIFY(p);
        QVERIFY(!dm->jvbhNapoveda->isShowing());
        testsupport::typeKeys(p, klavesy);
        QTEST(Edit(p)->text(), "text");
        QVERIFY(dm->jvbhNapoveda->isVisible());
        QTEST(dm->jvbhNapoveda->text(), "balonek");
        QCOMPARE(dm->jvbhNapoveda->control(), p);
    }

    // A pasted number as the locale groups it; typed key by key "," is the decimal separator,
    // and a first group of 0 is no grouping. A number the program shows in scientific notation
    // is read as that number. By Ctrl+V and by the menu, over what the field held.
    void vlozeneCislo_data()
    {
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QString>("schranka");
        QTest::addColumn<double>("hodnota");
        for (const bool klavesou : { true, false }) {
            const char *jak = klavesou ? "Ctrl+V" : "menu";
            QTest::addRow("en: 1,500, %s", jak) << "en"
                                                << "1,500" << 1500.0;
            QTest::addRow("en: 1,500.5, %s", jak) << "en"
                                                  << "1,500.5" << 1500.5;
            QTest::addRow("en: 1,5, %s", jak) << "en"
                                              << "1,5" << 1.5;
            QTest::addRow("en: 0,125, %s", jak) << "en"
                                                << "0,125" << 0.125;
            QTest::addRow("en: 0,005, %s", jak) << "en"
                                                << "0,005" << 0.005;
            QTest::addRow("en: 0,250, %s", jak) << "en"
                                                << "0,250" << 0.25;
            QTest::addRow("cs: 1 500, %s", jak) << "cs"
                                                << "1 500" << 1500.0;
            QTest::addRow("cs: 1,500, %s", jak) << "cs"
                                                << "1,500" << 1.5;
            QTest::addRow("cs: 6,28E-05, %s", jak) << "cs"
                                                   << "6,28E-05" << 6.28e-5;
            QTest::addRow("en: 6.28E-05, %s", jak) << "en"
                                                   << "6.28E-05" << 6.28e-5;
            QTest::addRow("en: 6,28E-05 as Czech shows it, %s", jak) << "en"
                                                                     << "6,28E-05" << 6.28e-5;
            QTest::addRow("cs: -2,45E-16, %s", jak) << "cs"
                                                    << "-2,45E-16" << -2.45e-16;
            QTest::addRow("B01 en: 0,005, %s", jak) << "en"
                                                    << "0,005" << 0.005;
            QTest::addRow("B01 en: 0,250, %s", jak) << "en"
                                                    << "0,250" << 0.25;
        }
    }

    void vlozeneCislo()
    {
        QFETCH(QString, jazyk);
        QFETCH(QString, schranka);
        Spustit(jazyk);
        // The units page's input, or the measured size of the limits and fits.
        const bool b01 = QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("B01"));
        auto *p = qobject_cast<platform::NumericEdit *>(b01
                ? Otevrit("aZakladniUchylky", "tsZakladniUchylky", "jvceZakUchylZmereny")
                : Otevrit("aJednotky", "tsJednotky", "jvceJeVstup"));
        QVERIFY(p);
        testsupport::typeKeys(p, QStringLiteral("7"));
        QApplication::clipboard()->setText(schranka);
        if (QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("Ctrl+V")))
            QTest::keySequence(p, QKeySequence::Paste);
        else
            FOkno->Akce(QStringLiteral("aVlozit"))->trigger();
        QTEST(p->value(), "hodnota");
        QVERIFY(!dm->jvbhNapoveda->isShowing());
    }

    // A pasted text that is no number the field takes is refused whole: the field keeps what it
    // held and the balloon says why, in Czech in either locale.
    void odmitnuteVlozeni_data()
    {
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("schranka");
        QTest::addColumn<QString>("balonek");
        for (const char *jazyk : { "cs", "en" }) {
            const QString j = QLatin1String(jazyk);
            const QString oddelovac = j == QLatin1String("cs") ? QStringLiteral(",") : QStringLiteral(".");
            QTest::addRow("%s: 0 125", jazyk)
                << j << "aJednotky"
                << "tsJednotky"
                << "jvceJeVstup"
                << "0 125"
                << QStringLiteral("Jen číslice, desetinný oddělovač „%1“ a znaménko minus").arg(oddelovac);
            QTest::addRow("%s: 0,125.5", jazyk)
                << j << "aJednotky"
                << "tsJednotky"
                << "jvceJeVstup"
                << "0,125.5" << QStringLiteral("Znak „%1“ smí být v čísle jen jednou").arg(oddelovac);
            QTest::addRow("%s: angle -6,28E-05", jazyk) << j << "aGoniometrickeFunkce"
                                                        << "tsGoniometrickeFunkce"
                                                        << "jvceGfUhel"
                                                        << "-6,28E-05"
                                                        << "Záporná hodnota zde není dovolena";
            QTest::addRow("%s: angle 3,7E2", jazyk) << j << "aGoniometrickeFunkce"
                                                    << "tsGoniometrickeFunkce"
                                                    << "jvceGfUhel"
                                                    << "3,7E2"
                                                    << "Rozsah 0 – 360";
        }
    }

    void odmitnuteVlozeni()
    {
        QFETCH(QString, jazyk);
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(QString, pole);
        QFETCH(QString, schranka);
        Spustit(jazyk);
        auto *p = qobject_cast<platform::NumericEdit *>(Otevrit(akce, list, pole));
        QVERIFY(p);
        testsupport::typeKeys(p, QStringLiteral("12"));
        QApplication::clipboard()->setText(schranka);
        QTest::keySequence(p, QKeySequence::Paste);
        QCOMPARE(p->text(), QStringLiteral("12"));
        QCOMPARE(p->value(), 12.0);
        QVERIFY(dm->jvbhNapoveda->isVisible());
        QTEST(dm->jvbhNapoveda->text(), "balonek");
        QCOMPARE(dm->jvbhNapoveda->control(), p);
    }

    // Ctrl+V or the menu's paste with nothing on the clipboard, or a picture only (as the
    // chart reports leave it), changes nothing and says nothing.
    void vlozeniBezTextu_data()
    {
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<bool>("obrazek");
        QTest::addColumn<bool>("klavesou");
        for (const char *jazyk : { "cs", "en" }) {
            for (const bool obrazek : { false, true }) {
                for (const bool klavesou : { true, false })
                    QTest::addRow(
                        "%s, %s, %s", jazyk, obrazek ? "picture only" : "empty", klavesou ? "Ctrl+V" : "menu")
                        << QString::fromLatin1(jazyk) << obrazek << klavesou;
            }
        }
    }

    void vlozeniBezTextu()
    {
        QFETCH(QString, jazyk);
        QFETCH(bool, obrazek);
        QFETCH(bool, klavesou);
        Spustit(jazyk);
        auto *p = qobject_cast<platform::NumericEdit *>(Otevrit("aJednotky", "tsJednotky", "jvceJeVstup"));
        QVERIFY(p);
        testsupport::typeKeys(p, QStringLiteral("12.5"));
        const QString pred = p->text();
        QApplication::clipboard()->clear();
        if (obrazek) {
            QImage obraz(16, 16, QImage::Format_RGB32);
            obraz.fill(Qt::darkGreen);
            QApplication::clipboard()->setImage(obraz);
        }
        if (klavesou)
            QTest::keySequence(p, QKeySequence::Paste);
        else
            FOkno->Akce(QStringLiteral("aVlozit"))->trigger();
        QCOMPARE(p->text(), pred);
        QCOMPARE(p->value(), 12.5);
        QVERIFY(!dm->jvbhNapoveda->isShowing());
    }

    // After the user opened a list's row dialog and left it with Escape, Ctrl+V on the page still
    // pastes over the whole field, and nothing to paste still changes nothing.
    void vlozeniPoDialogu_data()
    {
        QTest::addColumn<QString>("jazyk");
        QTest::newRow("cs") << "cs";
        QTest::newRow("en") << "en";
    }

    void vlozeniPoDialogu()
    {
        QFETCH(QString, jazyk);
        Spustit(jazyk);
        auto *p = qobject_cast<platform::NumericEdit *>(
            Otevrit("aRezneRychlosti", "tsRezneRychlosti", "jvceRezRychSoRezna"));
        QVERIFY(p);
        testsupport::modals().expectDialog([](QDialog &Dialog) {
            Dialog.show();
            if (!QTest::qWaitForWindowExposed(&Dialog))
                return int(QDialog::Accepted);
            QTest::keyClick(Dialog.focusWidget(), Qt::Key_Escape);
            return Dialog.isVisible() ? int(QDialog::Accepted) : Dialog.result();
        });
        FOkno->findChild<QAction *>(QStringLiteral("aRezRychSoPridat"))->trigger();
        testsupport::modals().verifyAllUsed();
        QVERIFY(testsupport::showFocused(*FOkno, p));
        testsupport::typeKeys(p, QStringLiteral("7"));
        QApplication::clipboard()->setText(QStringLiteral("0,125"));
        QTest::keySequence(p, QKeySequence::Paste);
        QCOMPARE(p->value(), 0.125);
        QApplication::clipboard()->clear();
        QTest::keySequence(p, QKeySequence::Paste);
        QCOMPARE(p->value(), 0.125);
        QVERIFY(!dm->jvbhNapoveda->isShowing());
    }

    // A field takes more decimals than it holds and rounds the number to its places once it is
    // left; with the option of all decimal places it keeps fifteen.
    void desetinnaMista_data()
    {
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<bool>("vsechnaMista");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("hodnota");
        QTest::newRow("cs: three places") << "cs" << false << "4,514076758504616"
                                          << "4,514" << 4.514;
        QTest::newRow("en: three places") << "en" << false << "4.514076758504616"
                                          << "4.514" << 4.514;
        QTest::newRow("en: three places, rounded up") << "en" << false << "1.23456"
                                                      << "1.235" << 1.235;
        QTest::newRow("cs: all places") << "cs" << true << "4,514076758504616"
                                        << "4,514076758504616" << 4.514076758504616;
        QTest::newRow("en: all places, sixteenth rounded") << "en" << true << "0.1234567890123456"
                                                           << "0.123456789012346" << 0.123456789012346;
    }

    void desetinnaMista()
    {
        QFETCH(QString, jazyk);
        QFETCH(bool, vsechnaMista);
        QFETCH(QString, klavesy);
        Spustit(jazyk, vsechnaMista);
        auto *p = qobject_cast<platform::NumericEdit *>(
            Otevrit("aTrojuhelnik", "tsTrojuhelnik", "jvceTrojuhStrC"));
        QVERIFY(p);
        testsupport::typeKeys(p, klavesy);
        QCOMPARE(p->text(), klavesy);
        QVERIFY(!dm->jvbhNapoveda->isShowing());
        QTest::keyClick(p, Qt::Key_Tab);
        QVERIFY(!p->hasFocus());
        QTEST(p->editText(), "text");
        QTEST(p->value(), "hodnota");
    }
};

PELVANT_TEST(tst_PsaniCisel)
#include "tst_PsaniCisel.moc"

#include "frame/DataModul.h"
#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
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

    // The program as started in the locale Jazyk: its number formats are the locale's.
    void Spustit(const QString &Jazyk)
    {
        testsupport::setLocale(Locale(Jazyk));
        FOkno = pripravek::Okno();
        convar::FormatCisel = Locale(Jazyk);
        FormatVstupu = Locale(Jazyk);
    }

private Q_SLOTS:
    void cleanup()
    {
        dm->jvbhNapoveda->cancelHint();
        QApplication::clipboard()->clear();
        pripravek::Zavrit(FOkno);
        testsupport::setLocale(Locale(QStringLiteral("cs")));
        convar::FormatCisel = QLocale();
        FormatVstupu = QLocale();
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

    // A pasted number as the locale groups it; typed key by key "," is the decimal separator.
    void vlozeneCislo_data()
    {
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QString>("schranka");
        QTest::addColumn<double>("hodnota");
        QTest::newRow("en: 1,500") << "en"
                                   << "1,500" << 1500.0;
        QTest::newRow("en: 1,500.5") << "en"
                                     << "1,500.5" << 1500.5;
        QTest::newRow("en: 1,5") << "en"
                                 << "1,5" << 1.5;
        QTest::newRow("cs: 1 500") << "cs"
                                   << "1 500" << 1500.0;
        QTest::newRow("cs: 1,500") << "cs"
                                   << "1,500" << 1.5;
    }

    void vlozeneCislo()
    {
        QFETCH(QString, jazyk);
        QFETCH(QString, schranka);
        Spustit(jazyk);
        auto *p = qobject_cast<platform::NumericEdit *>(Otevrit("aJednotky", "tsJednotky", "jvceJeVstup"));
        QVERIFY(p);
        QApplication::clipboard()->setText(schranka);
        FOkno->Akce(QStringLiteral("aVlozit"))->trigger();
        QTEST(p->value(), "hodnota");
        QVERIFY(!dm->jvbhNapoveda->isShowing());
    }
};

PELVANT_TEST(tst_PsaniCisel)
#include "tst_PsaniCisel.moc"

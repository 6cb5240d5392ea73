#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FieldPalette.h"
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
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using L = TListJednotky;

namespace {

QString Obecne(const char *Klic)
{
    return pripravek::Text(QStringLiteral("Obecne"), QLatin1String(Klic));
}

} // namespace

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

        // Opening again after another kind: plane angle again.
        FList->AkceDruhu[dpDelka]->trigger();
        QCOMPARE(FList->lvJednotky->itemCount(), 14);
        FOkno->SpustitAkci(QStringLiteral("aJednotky"), FOkno.get());
        QVERIFY(FList->AkceDruhu[dpRovinnyUhel]->isChecked());
        QCOMPARE(FList->lvJednotky->itemCount(), 8);
    }

    void teplota_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QStringList>("radky");
        QTest::newRow("decimal comma")
            << QLocale(QLocale::Czech, QLocale::CzechRepublic) << "0"
            << QStringList { "273,15", "0", "32", "491,67", "0", "150", "0", "7,5", "-8,72001" };
        QTest::newRow("decimal point")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "0"
            << QStringList { "273.15", "0", "32", "491.67", "0", "150", "0", "7.5", "-8.72001" };
        QTest::newRow("100 °C") << QLocale(QLocale::English, QLocale::UnitedStates) << "100"
                                << QStringList { "373.15", "100", "212", "671.67", "80", "0", "33", "60",
                                       "-1.52000000062611" };
    }
    // The Celsius row (1) as input.
    void teplota()
    {
        QFETCH(QLocale, jazyk);
        QFETCH(QString, vstup);
        QFETCH(QStringList, radky);
        testsupport::setLocale(jazyk);
        convar::FormatCisel = jazyk;
        const auto konec = qScopeGuard([] { convar::FormatCisel = QLocale(); });
        FList->AkceDruhu[dpTeplota]->trigger();
        QCOMPARE(FList->lvJednotky->itemCount(), 9);
        // Gas mark's symbol is one blank: its output item is its name alone.
        QCOMPARE(FList->cbxJeJednotkaVystup->itemText(8), FList->lvJednotky->item(8)->caption());
        Zadat(1, vstup);
        QCOMPARE(Sloupec(), radky);
        QCOMPARE(FList->lblJeZnackaVstup->text(), QStringLiteral("°C"));
    }

    // 25,4 on the millimetre row (3) lists 1 on the inch row (9).
    void delka()
    {
        FList->AkceDruhu[dpDelka]->trigger();
        Zadat(3, QStringLiteral("25,4"));
        QCOMPARE(Sloupec().value(9), QStringLiteral("1"));
        QCOMPARE(Sloupec().value(3), QStringLiteral("25,4"));
        QCOMPARE(FList->lvJednotky->item(9)->subItem(0), QStringLiteral("in"));
    }

    // A new output unit touches only the outputs, their labels and the colours.
    void vystupniJednotka()
    {
        FList->AkceDruhu[dpDelka]->trigger();
        Zadat(3, QStringLiteral("25,4"));
        const QStringList pred = Sloupec();
        FList->cbxJeJednotkaVystup->setItemIndex(9);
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

    // Without colours the outputs get the read-only colour and the input the focus colour.
    void bezBarev()
    {
        convar::PouzivatBarvy = false;
        const auto konec = qScopeGuard([] { convar::PouzivatBarvy = true; });
        FList->cbxJeJednotkaVystup->setItemIndex(3);
        QCOMPARE(platform::fieldBackground(FList->jvceJeVystup), platform::toQColor(convar::JenProCteni));
        QCOMPARE(platform::fieldBackground(FList->jvceJeVstup), platform::toQColor(convar::Kurzor));
    }

    // A names file that is missing empties the list, the sizes and the outputs and says so; the
    // plane angles never stay under the length action.
    void chybiSoubor()
    {
        QTemporaryDir prazdna;
        const QString puvodni = QDir::currentPath();
        QVERIFY(QDir::setCurrent(prazdna.path()));
        const auto zpet = qScopeGuard([puvodni] { QDir::setCurrent(puvodni); });
        testsupport::modals().expectBox();
        FList->AkceDruhu[dpDelka]->trigger();
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        QCOMPARE(boxy[0].text, Obecne("rsNENISOUBOR") + QStringLiteral(" lng/jednotky.xml"));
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

#include "frame/HlavniRozhrani.h"
#include "frame/KonverzeJednotek.h"
#include "platform/widgets/NumericEdit.h"
#include "shell/HlavniF.h"
#include "tests/shell/OknoTestu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

using oknotestu::TRegistrace;
using oknotestu::TTestovaciList;

namespace {

// The unit-conversion dialog as a test answers it: records the call, then doubles the value
// (OK) or returns nothing (cancel).
class TFalesnyPrevodnik : public TPrevodnikJednotek
{
public:
    std::optional<double> PrevodJednotky(
        std::optional<double> Hodnota, const QString &Jednotka, int Index) override
    {
        ++Volani;
        Druh = JednotkaKonverze;
        this->Jednotka = Jednotka;
        this->Index = Index;
        this->Hodnota = Hodnota;
        return Potvrdit && Hodnota ? std::optional(*Hodnota * 2) : std::nullopt;
    }

    bool Potvrdit = true;
    int Volani = 0;
    TJednotkaKonverze Druh = jkHmotnost;
    QString Jednotka;
    int Index = -1;
    std::optional<double> Hodnota;
};

} // namespace

class tst_HlavniJednotky : public QObject
{
    Q_OBJECT

private:
    TFalesnyPrevodnik FPrevodnik;

private Q_SLOTS:
    void init()
    {
        oknotestu::CistyStart();
        FPrevodnik = TFalesnyPrevodnik();
        NastavitPrevodnikJednotek(&FPrevodnik);
    }

    void cleanup()
    {
        NastavitPrevodnikJednotek(nullptr);
        testsupport::modals().verifyAllUsed();
    }

    void tlacitkoPrevadiSvePole_data()
    {
        QTest::addColumn<int>("jednotka");
        QTest::addColumn<int>("druh");
        QTest::addColumn<int>("index");
        QTest::newRow("mm") << int(TJednotkaPole::Milimetr) << int(jkDelka) << 3;
        QTest::newRow("um") << int(TJednotkaPole::Mikrometr) << int(jkDelka) << 2;
        QTest::newRow("mm2") << int(TJednotkaPole::MilimetrCtverecny) << int(jkPlocha) << 1;
        QTest::newRow("mm3") << int(TJednotkaPole::MilimetrKrychlovy) << int(jkObjem) << 1;
        QTest::newRow("degree") << int(TJednotkaPole::Stupen) << int(jkUhel) << 3;
        QTest::newRow("m/min") << int(TJednotkaPole::MetrZaMinutu) << int(jkRychlost) << 7;
        QTest::newRow("mm/min") << int(TJednotkaPole::MilimetrZaMinutu) << int(jkRychlost) << 2;
        QTest::newRow("min") << int(TJednotkaPole::Minuta) << int(jkCas) << 5;
        QTest::newRow("N") << int(TJednotkaPole::Newton) << int(jkSila) << 0;
        QTest::newRow("N/mm2") << int(TJednotkaPole::MegaPascal) << int(jkTlak) << 3;
        QTest::newRow("kW") << int(TJednotkaPole::KiloWatt) << int(jkVykon) << 1;
        QTest::newRow("J/min") << int(TJednotkaPole::JouleZaMinutu) << int(jkVykon) << 5;
        QTest::newRow("kg") << int(TJednotkaPole::Kilogram) << int(jkHmotnost) << 0;
        QTest::newRow("g") << int(TJednotkaPole::Gram) << int(jkHmotnost) << 2;
        QTest::newRow("kg/m3") << int(TJednotkaPole::KilogramMetrKrychlovy) << int(jkObjemovaHustota) << 0;
        QTest::newRow("g/m2") << int(TJednotkaPole::GramMetrCtverecny) << int(jkPlosnaHustota) << 5;
    }

    void tlacitkoPrevadiSvePole()
    {
        QFETCH(int, jednotka);
        QFETCH(int, druh);
        QFETCH(int, index);
        TRegistrace registrace(TOblast::Matematika, 7, QStringLiteral("tsKruh"));
        auto okno = oknotestu::NoveOkno();
        okno->Akce(QStringLiteral("aKruh"))->trigger();
        auto *list = qobject_cast<TTestovaciList *>(okno->List(QStringLiteral("tsKruh")));
        // The field sits in a group box and the button elsewhere: the binding, not the layout,
        // names the field.
        auto *tlacitko = new QToolButton(list);
        tlacitko->setText(QStringLiteral("mm  "));
        hlavni::SvazatJednotku(tlacitko, list->VeSkupine, static_cast<TJednotkaPole>(jednotka));
        list->VeSkupine->setValue(12.5);
        list->Primo->setValue(3);
        tlacitko->click();
        QCOMPARE(FPrevodnik.Volani, 1);
        QCOMPARE(int(FPrevodnik.Druh), druh);
        QCOMPARE(FPrevodnik.Index, index);
        QCOMPARE(FPrevodnik.Jednotka, QStringLiteral("mm  "));
        QCOMPARE(FPrevodnik.Hodnota, std::optional(12.5));
        QCOMPARE(list->VeSkupine->value(), 25.0);
        QCOMPARE(list->Primo->value(), 3.0);
    }

    void zruseniPonechaHodnotuAleZameriPole()
    {
        TRegistrace registrace(TOblast::Matematika, 7, QStringLiteral("tsKruh"));
        auto okno = oknotestu::NoveOkno();
        okno->Akce(QStringLiteral("aKruh"))->trigger();
        QVERIFY(oknotestu::ZobrazitAktivni(*okno));
        auto *list = qobject_cast<TTestovaciList *>(okno->List(QStringLiteral("tsKruh")));
        auto *tlacitko = new QToolButton(list);
        hlavni::SvazatJednotku(tlacitko, list->Primo, TJednotkaPole::Stupen);
        list->Primo->setValue(30);
        list->VeSkupine->setFocus();
        FPrevodnik.Potvrdit = false;
        tlacitko->click();
        QCOMPARE(FPrevodnik.Volani, 1);
        QCOMPARE(list->Primo->value(), 30.0);
        QTRY_VERIFY(list->Primo->hasFocus());
    }

    void bezPoleNeboDialoguNic()
    {
        auto okno = oknotestu::NoveOkno();
        QToolButton nesvazane;
        okno->KonverzeMilimetrClick(&nesvazane);
        QCOMPARE(FPrevodnik.Volani, 0);

        // The dialog failed to be created: the button does nothing.
        NastavitPrevodnikJednotek(nullptr);
        platform::NumericEdit pole;
        pole.setValue(4);
        QToolButton tlacitko;
        hlavni::SvazatJednotku(&tlacitko, &pole, TJednotkaPole::Milimetr);
        tlacitko.click();
        QCOMPARE(pole.value(), 4.0);
        QCOMPARE(FPrevodnik.Volani, 0);
    }
};

PELVANT_TEST(tst_HlavniJednotky)
#include "tst_HlavniJednotky.moc"

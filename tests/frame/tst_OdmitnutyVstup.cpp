#include "frame/DataModul.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/OdmitnutyVstup.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

using platform::NumberKind;
using platform::Refusal;

Q_DECLARE_METATYPE(platform::InputRefusal)

namespace {

QLocale Locale(const QString &nazev)
{
    return nazev == QLatin1String("cs") ? QLocale(QLocale::Czech, QLocale::Czechia)
                                        : QLocale(QLocale::English, QLocale::UnitedStates);
}

platform::InputRefusal Odmitnuti(Refusal Duvod, QChar Oddelovac, NumberKind Druh, const QString &Jazyk,
    double Od = 0, double Do = 0, QChar Znak = QChar(), int Mist = -1)
{
    return { Duvod, { Oddelovac, Druh, Locale(Jazyk), Mist, Od, Do }, Znak };
}

// A field made for a row of the typing tests, the one that gets the keys.
struct TPole
{
    std::unique_ptr<QWidget> Okno;
    QWidget *Klavesy = nullptr;
};

// "angle": a numeric field of 0 to 360; "units": a signed numeric field; "numeral": a spin
// field of 1 to 3999; "minutes": a spin field of 0 to 59; "pitch": an editable list with the
// decimal-number key filter; "roman": a line edit with the Roman-numeral key filter.
TPole NovePole(const QString &Druh)
{
    TPole p;
    if (Druh == QLatin1String("angle") || Druh == QLatin1String("units")) {
        auto *pole = new platform::NumericEdit;
        if (Druh == QLatin1String("angle"))
            pole->setRange(0, 360);
        else
            pole->setNumberKind(NumberKind::RealSigned);
        p.Okno.reset(pole);
    } else if (Druh == QLatin1String("numeral") || Druh == QLatin1String("minutes")) {
        auto *pole = new platform::SpinEdit;
        pole->setBounds(
            Druh == QLatin1String("numeral") ? 1 : 0, Druh == QLatin1String("numeral") ? 3999 : 59);
        p.Okno.reset(pole);
    } else if (Druh == QLatin1String("pitch")) {
        auto *pole = new platform::ComboBox;
        pole->setEditable(true);
        FiltrKlaves::Instaluj(pole, TDruhFiltru::Real);
        p.Okno.reset(pole);
    } else {
        auto *pole = new QLineEdit;
        FiltrKlaves::Instaluj(pole, TDruhFiltru::Rimsky);
        p.Okno.reset(pole);
    }
    p.Klavesy = p.Okno.get();
    return p;
}

QString Text(QWidget *Pole)
{
    if (auto *seznam = qobject_cast<platform::ComboBox *>(Pole))
        return seznam->text();
    if (auto *spin = qobject_cast<platform::SpinEdit *>(Pole))
        return spin->text();
    return qobject_cast<QLineEdit *>(Pole)->text();
}

} // namespace

// Why a field refused a key or a paste: the language file's words, shown in the data module's
// balloon at the field.
class tst_OdmitnutyVstup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_puvodni = JazykXML.Dokument();
        QVERIFY(m_jazyk.load(testsupport::sourceDataDir() + QStringLiteral("/lng/pelvant.xml")));
        JazykXML.setDokument(&m_jazyk);
        m_modul = std::make_unique<Tdm>();
        dm = m_modul.get();
    }

    void cleanupTestCase()
    {
        dm = nullptr;
        m_modul.reset();
        JazykXML.setDokument(m_puvodni);
    }

    void cleanup()
    {
        m_modul->jvbhNapoveda->cancelHint();
        testsupport::setLocale(Locale(QStringLiteral("cs")));
        FormatVstupu = QLocale::c();
    }

    void texty_data()
    {
        QTest::addColumn<platform::InputRefusal>("odmitnuti");
        QTest::addColumn<QString>("text");
        const QChar carka(u','), tecka(u'.');
        const NumberKind real = NumberKind::Real;
        QTest::newRow("letter, comma")
            << Odmitnuti(Refusal::Character, carka, real, "cs") << "Jen číslice a desetinný oddělovač „,“";
        QTest::newRow("letter, point")
            << Odmitnuti(Refusal::Character, tecka, real, "en") << "Jen číslice a desetinný oddělovač „.“";
        QTest::newRow("letter, signed") << Odmitnuti(Refusal::Character, carka, NumberKind::RealSigned, "cs")
                                        << "Jen číslice, desetinný oddělovač „,“ a znaménko minus";
        QTest::newRow("letter, scientific") << Odmitnuti(Refusal::Character, tecka, NumberKind::Scientific,
            "en") << "Jen číslice, desetinný oddělovač „.“, znaménko minus a exponent E";
        QTest::newRow("letter, whole numbers")
            << Odmitnuti(Refusal::Character, QChar(), real, "cs") << "Jen celé číslo";
        QTest::newRow("minus") << Odmitnuti(Refusal::Sign, carka, real, "cs")
                               << "Záporná hodnota zde není dovolena";
        QTest::newRow("second separator") << Odmitnuti(Refusal::Repeated, carka, real, "cs", 0, 0, carka)
                                          << "Znak „,“ smí být v čísle jen jednou";
        QTest::newRow("decimals") << Odmitnuti(Refusal::Decimals, carka, real, "cs", 1, 10, QChar(), 1)
                                  << "Počet desetinných míst nejvýše 1";
        QTest::newRow("range, comma")
            << Odmitnuti(Refusal::Range, carka, real, "cs", 0, 359.99999999) << "Rozsah 0 – 359,99999999";
        QTest::newRow("range, point")
            << Odmitnuti(Refusal::Range, tecka, real, "en", -99999, 99999) << "Rozsah -99999 – 99999";
        QTest::newRow("beyond a double")
            << Odmitnuti(Refusal::Overflow, carka, real, "cs") << "Číslo je mimo rozsah";
    }

    void texty()
    {
        QFETCH(platform::InputRefusal, odmitnuti);
        QTEST(TextOdmitnuti(odmitnuti), "text");
    }

    // The examples of fields that took another number without a word: each refused key now
    // shows its reason at the field, in both locales.
    void balonekUPole_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("balonek");
        QTest::newRow("angle -30, cs") << "angle"
                                       << "cs"
                                       << "-30"
                                       << "30"
                                       << "Záporná hodnota zde není dovolena";
        QTest::newRow("angle 400, en") << "angle"
                                       << "en"
                                       << "400"
                                       << "40"
                                       << "Rozsah 0 – 360";
        QTest::newRow("units 1e5, cs") << "units"
                                       << "cs"
                                       << "1e5"
                                       << "15"
                                       << "Jen číslice, desetinný oddělovač „,“ a znaménko minus";
        QTest::newRow("units 2,5,3, cs") << "units"
                                         << "cs"
                                         << "2,5,3"
                                         << "2,53"
                                         << "Znak „,“ smí být v čísle jen jednou";
        QTest::newRow("units 2.5.3, en") << "units"
                                         << "en"
                                         << "2.5.3"
                                         << "2.53"
                                         << "Znak „.“ smí být v čísle jen jednou";
        QTest::newRow("numeral 4000, cs") << "numeral"
                                          << "cs"
                                          << "4000"
                                          << "400"
                                          << "Rozsah 1 – 3999";
        QTest::newRow("minutes 75, en") << "minutes"
                                        << "en"
                                        << "75"
                                        << "7"
                                        << "Rozsah 0 – 59";
        QTest::newRow("pitch letters, cs") << "pitch"
                                           << "cs"
                                           << "1.x5"
                                           << "1,5"
                                           << "Jen číslice a desetinný oddělovač „,“";
        QTest::newRow("pitch letters, en") << "pitch"
                                           << "en"
                                           << "1,x5"
                                           << "1.5"
                                           << "Jen číslice a desetinný oddělovač „.“";
        QTest::newRow("roman digit") << "roman"
                                     << "cs"
                                     << "X1V"
                                     << "XV"
                                     << "Jen římské číslice I, V, X, L, C, D a M";
    }

    void balonekUPole()
    {
        QFETCH(QString, pole);
        QFETCH(QString, jazyk);
        QFETCH(QString, klavesy);
        testsupport::setLocale(Locale(jazyk));
        FormatVstupu = Locale(jazyk);
        const TPole p = NovePole(pole);
        QVERIFY(testsupport::showFocused(*p.Okno));
        if (auto *edit = p.Okno->findChild<QLineEdit *>())
            edit->clear(); // a spin field starts at its minimum
        QVERIFY(!m_modul->jvbhNapoveda->isShowing());
        testsupport::typeKeys(p.Klavesy, klavesy);
        QTEST(Text(p.Okno.get()), "text");
        QVERIFY(m_modul->jvbhNapoveda->isShowing());
        QVERIFY(m_modul->jvbhNapoveda->isVisible());
        QTEST(m_modul->jvbhNapoveda->text(), "balonek");
        // At the field: the field itself, or the edit inside it that took the keys.
        QWidget *u = m_modul->jvbhNapoveda->control();
        QVERIFY(u == p.Okno.get() || u->parentWidget() == p.Okno.get());
    }

    // Enter, Escape and Tab type nothing: the key filters let them pass without a word.
    void klavesyBezTextuProjdou()
    {
        const TPole p = NovePole(QStringLiteral("pitch"));
        QVERIFY(testsupport::showFocused(*p.Okno));
        for (const Qt::Key klavesa : { Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace })
            QTest::keyClick(p.Klavesy, klavesa);
        QVERIFY(!m_modul->jvbhNapoveda->isShowing());
    }

private:
    platform::XmlDocument m_jazyk;
    platform::XmlDocument *m_puvodni = nullptr;
    std::unique_ptr<Tdm> m_modul;
};

PELVANT_TEST(tst_OdmitnutyVstup)
#include "tst_OdmitnutyVstup.moc"

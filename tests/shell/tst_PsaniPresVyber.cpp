#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/shell/ZametaniStranek.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

using namespace zametani;

// A number the field holds, selected whole (Ctrl+A), and the keys typed over it: the text they
// leave is the one a person means.
struct TPrepis
{
    QString Drzi; // typed first, "." standing for the locale's separator
    QString Psano; // typed over it, "." for the other separator, which the field takes as its own
    QString Ukaze; // what the field then shows, "." for the locale's separator
};

// What the field takes: the bounds a number must lie in, whether it takes a minus and decimals.
struct TDruh
{
    double Dolni = -1e300;
    double Horni = 1e300;
    bool Minus = false;
    bool Desetinna = false;
};

std::optional<TDruh> DruhPole(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole)) {
        const platform::NumberRule pravidlo = cislo->rule();
        TDruh druh;
        druh.Minus = pravidlo.kind != platform::NumberKind::Real;
        druh.Desetinna = cislo->decimalPlaces() > 0 && pravidlo.decimals != 0;
        if (pravidlo.hasBounds())
            std::tie(druh.Dolni, druh.Horni) = std::pair(pravidlo.minimum, pravidlo.maximum);
        return druh;
    }
    if (const auto *spin = qobject_cast<const platform::SpinEdit *>(Pole))
        return TDruh { spin->minimum(), spin->maximum(), spin->minimum() < 0, spin->decimals() > 0 };
    return std::nullopt;
}

// The rewrites a field of its kind takes: a negative number typed over a selected negative one,
// and a decimal begun with the (other) separator typed over a selected decimal number.
QList<TPrepis> Prepisy(const TDruh &Druh)
{
    QList<TPrepis> prepisy;
    if (Druh.Minus && Druh.Dolni <= -3.5 && Druh.Horni >= 0)
        prepisy << (Druh.Desetinna ? TPrepis { "-3.5", "-2", "-2" } : TPrepis { "-3", "-2", "-2" });
    if (Druh.Desetinna && Druh.Dolni <= 0 && Druh.Horni >= 2.5)
        prepisy << TPrepis { "2.5", ".5", ".5" };
    return prepisy;
}

QString VLokalizaci(QString Text, QChar Tecka)
{
    return Text.replace(QLatin1Char('.'), Tecka);
}

} // namespace

// A key typed over a selection is judged on the text it leaves: on every field of every page and
// choice that takes a minus, a negative number typed over a selected negative one (Ctrl+A, then
// "-2" over "-3,5") is that number, and on every field that takes decimals, a decimal begun with
// the separator over a selected decimal one is that decimal, the other separator taken as the
// locale's. The oracle is the text the person typed. In a Czech and an English process.
class tst_PsaniPresVyber : public zametani::TZametaniOblasti
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    TOdpovedi FOdpovedi;

    void Overit() override
    {
        QFETCH(QString, kod);
        platform::TabSheet *list = Otevrit(FOkno, FOdpovedi, kod);
        QVERIFY2(list, qPrintable(kod));
        const QChar tecka = QLocale().decimalPoint().front();
        const QChar cizi = tecka == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        QStringList chyby;
        int prepsano = 0;
        for (const TSituace &s : Situace(list)) {
            Ukazat(list, s);
            for (QWidget *pole : Vstupy(list)) {
                const std::optional<TDruh> druh = DruhPole(pole);
                if (!druh)
                    continue;
                for (const TPrepis &p : Prepisy(*druh)) {
                    Ukazat(list, s);
                    const QString drzi = VLokalizaci(p.Drzi, tecka);
                    QVERIFY(zametani::Napsat(*FOkno, pole, drzi));
                    const QString zaznam
                        = QStringLiteral("[%1] %2 holding %3").arg(Popis(s), Nazev(pole), drzi);
                    if (Text(pole) != drzi) {
                        chyby << zaznam + QStringLiteral(": shows ") + Text(pole);
                        continue;
                    }
                    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(pole, VLokalizaci(p.Psano, cizi));
                    ++prepsano;
                    if (const QString ukaze = VLokalizaci(p.Ukaze, tecka); Text(pole) != ukaze)
                        chyby << zaznam
                                + QStringLiteral(": %1 typed over it shows %2, not %3")
                                      .arg(VLokalizaci(p.Psano, cizi), Text(pole), ukaze);
                }
            }
        }
        qInfo().noquote() << kod << prepsano << "fields typed over";
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void cleanup()
    {
        platform::setModalResponder(&testsupport::modals());
        FOkno.reset();
        pripravek::ZpetDoCestiny();
    }
};

PELVANT_TEST(tst_PsaniPresVyber)
#include "tst_PsaniPresVyber.moc"

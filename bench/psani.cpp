// The cost of one typed key in the program's number fields: the median time per key of a digit
// typed and erased again in a numeric field and a spin field, against a plain line edit and one
// with Qt's own double validator; and the time of the edit rule alone (acceptEdit) for a short
// number, for a pasted grouped number (also over a selection it shares its first digit with) and
// for the longest number a double holds (308 digits,
// where a further digit is refused as beyond a double); and the time a refusal's balloon takes to
// find its place at a field amid a dense form of fields, where every place beside it covers one.
// Run offscreen:
//
//   QT_QPA_PLATFORM=offscreen bench_psani
#include "bench/Median.h"
#include "platform/NumberInput.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Opakovani = 15;

// Median over the runs of the time of one call of Krok repeated Pocet times, in microseconds.
double Cas(const std::function<void()> &Krok, int Pocet)
{
    std::vector<double> casy;
    for (int o = 0; o < Opakovani; ++o) {
        QElapsedTimer hodiny;
        hodiny.start();
        for (int i = 0; i < Pocet; ++i)
            Krok();
        casy.push_back(double(hodiny.nsecsElapsed()) / 1000.0 / Pocet);
    }
    return Median(casy);
}

// Microseconds per key: a digit typed after Text and erased again, into the focused Pole.
double Klavesa(QWidget &Pole, QLineEdit &Edit, const QString &Text)
{
    Pole.show();
    Pole.activateWindow();
    Pole.setFocus();
    QApplication::processEvents();
    Edit.setText(Text);
    Edit.setModified(true);
    Edit.end(false);
    return Cas(
               [&] {
                   QTest::keyClick(&Pole, Qt::Key_5);
                   QTest::keyClick(&Pole, Qt::Key_Backspace);
               },
               2000)
        / 2;
}

void Vypis(const char *Nazev, double Mikrosekundy)
{
    std::printf("%-60s %9.3f us\n", Nazev, Mikrosekundy);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication aplikace(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    const QString kratke = QStringLiteral("1234,5");

    QLineEdit prosta;
    Vypis("key in a plain line edit", Klavesa(prosta, prosta, kratke));

    QLineEdit sValidatorem;
    sValidatorem.setValidator(new QDoubleValidator(&sValidatorem));
    Vypis("key in a line edit with Qt's double validator", Klavesa(sValidatorem, sValidatorem, kratke));

    platform::NumericEdit cislo;
    cislo.setDecimalPlaces(3);
    Vypis("key in a numeric field", Klavesa(cislo, cislo, kratke));
    cislo.setDecimalPlaces(0);
    Vypis("key in a numeric field holding 307 digits", Klavesa(cislo, cislo, QString(307, QLatin1Char('9'))));

    platform::SpinEdit spin;
    spin.setBounds(0, 1e6);
    spin.setDecimals(2);
    Vypis("key in a spin field", Klavesa(spin, *spin.findChild<QLineEdit *>(), kratke));

    platform::NumberRule pravidlo;
    pravidlo.separator = u',';
    pravidlo.locale = QLocale(QLocale::Czech, QLocale::Czechia);
    pravidlo.decimals = 3;
    const QString pred = kratke, po = kratke + QLatin1Char('5');
    Vypis("edit rule: one key after 1234,5",
        Cas([&] { (void)platform::acceptEdit(pred, po, pravidlo); }, 100000));
    const QString vlozene = QStringLiteral("1 234 567,5");
    Vypis("edit rule: 1 234 567,5 pasted",
        Cas([&] { (void)platform::acceptEdit({}, vlozene, pravidlo); }, 100000));
    const QString deset = QStringLiteral("10"), tisic = QStringLiteral("1 500");
    Vypis("edit rule: 1 500 pasted over a selected 10",
        Cas(
            [&] {
                (void)platform::acceptEdit(deset, tisic, pravidlo, platform::EditPlace { 0, 5 });
            },
            100000));
    pravidlo.decimals = 0;
    const QString plne = QString(308, QLatin1Char('9')), pres = plne + QLatin1Char('9');
    Vypis("edit rule: a 309th digit refused as beyond a double",
        Cas([&] { (void)platform::acceptEdit(plne, pres, pravidlo); }, 10000));

    // Twelve rows of eight fields: wherever the balloon stands beside the middle one, it covers a
    // field, so the whole search is walked.
    QWidget formular;
    auto *mrizka = new QGridLayout(&formular);
    mrizka->setSpacing(2);
    for (int r = 0; r < 12; ++r)
        for (int s = 0; s < 8; ++s)
            mrizka->addWidget(new platform::NumericEdit(&formular), r, s);
    formular.resize(900, 400);
    formular.show();
    QApplication::processEvents();
    QWidget *stred = mrizka->itemAtPosition(6, 4)->widget();
    platform::BalloonHint balonek;
    Vypis("refusal balloon placed amid 96 fields",
        Cas(
            [&] {
                balonek.activateHint(stred, QStringLiteral("Zadejte číslo."),
                    platform::BalloonHint::Icon::Error, QStringLiteral("Neplatný znak"), 0);
            },
            20));
    return 0;
}

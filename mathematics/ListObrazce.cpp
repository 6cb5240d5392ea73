#include "mathematics/ListObrazce.h"

#include "frame/JazykXML.h"
#include "frame/NahledF.h"
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/Tisk.h"
#include "frame/Vlastnosti.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/Tag.h"

#include <QFrame>
#include <QGridLayout>
#include <QLocale>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace obrazec {

namespace {

// The grid columns of a figure's row: the bar, the result button, the sign, the field, the unit.
constexpr int SloupecTlacitka = 1, SloupecPole = 3, SloupecJednotky = 4;
constexpr int SirkaPruhu = 4;

// Moves the control in grid cell (Radek, Z) to column Do, keeping its alignment.
void Presunout(QGridLayout *Mrizka, int Radek, int Z, int Do)
{
    QLayoutItem *polozka = Mrizka->itemAtPosition(Radek, Z);
    QWidget *prvek = polozka ? polozka->widget() : nullptr;
    if (!prvek)
        return;
    const Qt::Alignment zarovnani = polozka->alignment();
    Mrizka->removeWidget(prvek);
    Mrizka->addWidget(prvek, Radek, Do, zarovnani);
}

// The caption's colour while the button is enabled; disabled, it greys as any other.
void ObarvitTitulek(platform::ResultButton *Tlacitko, const QColor &Barva)
{
    QPalette paleta = Tlacitko->palette();
    for (QPalette::ColorGroup skupina : { QPalette::Active, QPalette::Inactive })
        paleta.setColor(skupina, QPalette::ButtonText, Barva);
    Tlacitko->setPalette(paleta);
}

QFrame *Pruh(QWidget *Rodic, const QColor &Barva)
{
    auto *pruh = new QFrame(Rodic);
    pruh->setFixedWidth(SirkaPruhu);
    pruh->setAutoFillBackground(true);
    QPalette paleta = pruh->palette();
    paleta.setColor(QPalette::Window, Barva);
    pruh->setPalette(paleta);
    return pruh;
}

} // namespace

void UpravitRadky(QGridLayout *Mrizka, const QList<TRadekVeliciny> &Radky, const QList<QColor> &Barvy)
{
    for (int i = 0; i < Radky.size(); ++i) {
        const TRadekVeliciny &r = Radky[i];
        // The fields take their hints from the language file by name. The file's hint ("-H")
        // replaces only a hint the control has: the result button and the field carry the
        // caption until it does.
        platform::setTag(r.Pole, -1);
        if (r.Tlacitko) {
            for (QWidget *prvek : { static_cast<QWidget *>(r.Tlacitko), r.Pole })
                Vlastnosti::setHint(prvek, r.Tlacitko->text());
        }
        if (platform::NumericEdit *cislo = r.Cislo())
            cislo->setZeroEmpty(true);
        if (r.JednotkaTlacitko) {
            // The unit buttons' hint, translated by the language file (K1001-H).
            platform::setTag(r.JednotkaTlacitko, 1001);
            Vlastnosti::setHint(r.JednotkaTlacitko,
                QStringLiteral("Umožní zjistit požadovanou hodnotu převedením z jiné jednotky"));
        }
        Presunout(Mrizka, i, 2, SloupecJednotky);
        Presunout(Mrizka, i, 1, SloupecPole);
        Presunout(Mrizka, i, 0, SloupecTlacitka);
        if (r.Tlacitko && Barvy.value(i).isValid())
            ObarvitTitulek(r.Tlacitko, Barvy[i]);
    }
    Mrizka->setColumnMinimumWidth(SloupecZnaku, 0);
    Mrizka->setColumnMinimumWidth(SloupecJednotky, 36);
    for (int i = 0; i < Radky.size();) {
        int konec = i + 1;
        while (konec < Radky.size() && Barvy.value(konec) == Barvy.value(i))
            ++konec;
        if (Barvy.value(i).isValid() && Radky[i].Pole)
            Mrizka->addWidget(Pruh(Radky[i].Pole->parentWidget(), Barvy[i]), i, 0, konec - i, 1);
        i = konec;
    }
}

void PridatZnak(const TRadekVeliciny &Radek, QWidget *Znak)
{
    QWidget *rodic = Radek.Pole ? Radek.Pole->parentWidget() : nullptr;
    if (!rodic)
        return;
    for (QGridLayout *mrizka : rodic->findChildren<QGridLayout *>()) {
        const int i = mrizka->indexOf(Radek.Pole);
        if (i < 0)
            continue;
        int radek = 0, sloupec = 0, vyska = 0, sirka = 0;
        mrizka->getItemPosition(i, &radek, &sloupec, &vyska, &sirka);
        mrizka->addWidget(Znak, radek, SloupecZnaku);
        return;
    }
}

QString BezSymbolu(const QString &Titulek)
{
    const qsizetype zavorka = Titulek.indexOf(QLatin1Char('('));
    return zavorka > 1 ? Titulek.left(zavorka - 1).trimmed() : QString();
}

void RadekSestavy(int N, const TRadekVeliciny &Radek, const QString &Symbol)
{
    const QString titulek = Radek.Titulek();
    sestava::Radek(N, Symbol.isEmpty() ? titulek : BezSymbolu(titulek), Radek.Pole, Radek.Jednotka());
    if (!Symbol.isEmpty() && ReportForm && ReportForm->rllblSymbolRadku(N))
        ReportForm->rllblSymbolRadku(N)->setCaption(Symbol);
}

void TiskRadku(const TRadekVeliciny &Radek)
{
    if (const platform::NumericEdit *cislo = Radek.Cislo())
        TiskRTF.TiskParametru(Radek.Titulek(), *cislo, Radek.Jednotka());
    else if (const platform::SpinEdit *spin = Radek.Spin())
        TiskRTF.TiskParametru(Radek.Titulek(), *spin, Radek.Jednotka());
}

void Tisk(const platform::RadioGroup *Volba, const QList<TRadekVeliciny> &Radky,
    const std::function<void(const TRadekVeliciny &)> &Radek)
{
    TiskRTF.TiskZahlavi();
    if (Volba)
        TiskRTF.TiskParametru(Volba->caption(), *Volba, QString());
    for (const TRadekVeliciny &r : Radky)
        Radek(r);
    TiskRTF.TiskZapati();
    if (FormNahled)
        FormNahled->NactiRtf(TiskRTF.RtfDokument());
}

QString Neexistuje(const char *Obrazec, const QString &Proc)
{
    const QString veta = JazykXML.Obecne(Obrazec);
    return Proc.isEmpty() ? veta : veta + QLatin1Char(' ') + Proc;
}

QString Podminka(const char *Klic)
{
    return JazykXML.Obecne(Klic);
}

QString Nekladna(const QString &Titulek)
{
    return JazykXML.Obecne("rsOBRAZECNEKLADNY").arg(Titulek);
}

QString MimoUhel(const QString &Titulek, double Mez)
{
    return JazykXML.Obecne("rsOBRAZECUHEL").arg(Titulek, QLocale().toString(Mez, 'g', 15));
}

TRozptyl Rozptyl(const QList<double> &Kroky, const std::function<double(qsizetype, double)> &Rozdil)
{
    TRozptyl r;
    r.Rozdil = Rozdil(-1, 0);
    // Values that meet the relation exactly need no spread.
    if (r.Rozdil == 0)
        return r;
    for (qsizetype i = 0; i < Kroky.size(); ++i) {
        double zmena = 0, smer = 0, nejblize = std::abs(r.Rozdil);
        for (const double posun : { Kroky[i], -Kroky[i] }) {
            const double d = Rozdil(i, posun);
            if (!std::isfinite(d))
                continue;
            zmena = std::max(zmena, std::abs(d - r.Rozdil));
            if (std::abs(d) < nejblize) {
                nejblize = std::abs(d);
                smer = posun;
            }
        }
        r.Mez += zmena;
        r.Smer.append(smer);
        if (zmena > 0)
            r.Zavisle.append(i);
    }
    return r;
}

double Hranice(const std::function<bool(double)> &Plati)
{
    if (!Plati(1))
        return std::numeric_limits<double>::quiet_NaN();
    // Halving 1 fifty-three times reaches the precision of a double.
    double neplati = 0, plati = 1;
    for (int i = 0; i < 53; ++i) {
        const double stred = (neplati + plati) / 2;
        (Plati(stred) ? plati : neplati) = stred;
    }
    return plati;
}

QString Nesouhlasi(const char *Klic, const QStringList &Titulky)
{
    QStringList uvozene;
    for (const QString &t : Titulky)
        uvozene.append(QStringLiteral("„%1“").arg(t));
    QString seznam = uvozene.value(0);
    for (qsizetype i = 1; i < uvozene.size(); ++i) {
        const QString spojka = i + 1 < uvozene.size()
            ? QStringLiteral(", ")
            : QLatin1Char(' ') + JazykXML.Obecne("rsOBRAZECSPOJKA") + QLatin1Char(' ');
        seznam += spojka + uvozene[i];
    }
    const QString text = JazykXML.Obecne(Klic ? Klic : "rsOBRAZECNESHODA");
    return text.contains(QLatin1String("%1")) ? text.arg(seznam) : text;
}

QString MimoPole(const QWidget *Pole, const QString &Titulek, double Hodnota)
{
    double zobrazena = Hodnota, nejvic = 0;
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole)) {
        if (cislo->minValue() == cislo->maxValue())
            return QString();
        const double rad = std::pow(10.0, cislo->decimalPlaces());
        zobrazena = std::round(Hodnota * rad) / rad;
        nejvic = cislo->maxValue();
    } else if (const auto *spin = qobject_cast<const platform::SpinEdit *>(Pole)) {
        zobrazena = std::nearbyint(Hodnota);
        nejvic = spin->maxValue();
    } else {
        return QString();
    }
    return zobrazena <= nejvic
        ? QString()
        : JazykXML.Obecne("rsOBRAZECMIMOPOLE").arg(Titulek, QLocale().toString(nejvic, 'g', 15));
}

} // namespace obrazec

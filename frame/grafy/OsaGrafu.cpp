#include "frame/grafy/OsaGrafu.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLocale>

#include <cmath>
#include <initializer_list>

namespace grafy {

namespace {

const char *const VlastnostKroku = "pelvantKrok";
// More lines than this make no readable grid (a step far too small for the range).
constexpr double NejvicZnacek = 1000;

// Labels the multiples of the axis' step within its range.
void Popsat(QCategoryAxis *Osa)
{
    for (const QString &popisek : Osa->categoriesLabels())
        Osa->remove(popisek);
    const double krok = Osa->property(VlastnostKroku).toDouble();
    if (!(krok > 0) || (Osa->max() - Osa->min()) / krok > NejvicZnacek)
        return;
    // A category ends at its label; the first starts a step lower, so that a line on the
    // range's very start is labelled too.
    Osa->setStartValue(Osa->min() - krok);
    const QLocale jazyk;
    for (double k = std::ceil(Osa->min() / krok); k * krok <= Osa->max(); ++k)
        Osa->append(jazyk.toString(k * krok, 'g', 6), k * krok);
}

} // namespace

QValueAxis *OsaHodnot(QChart *Graf)
{
    Graf->setLocale(QLocale());
    Graf->setLocalizeNumbers(true);
    auto *osa = new QCategoryAxis(Graf);
    osa->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Until a step is given, Qt's own ticks; localised labels take only formats that give a
    // precision.
    osa->setLabelFormat(QStringLiteral("%.6g"));
    QObject::connect(osa, &QValueAxis::rangeChanged, osa, [osa] {
        if (osa->property(VlastnostKroku).isValid())
            Popsat(osa);
    });
    return osa;
}

void Znacky(QValueAxis *Osa, double Krok)
{
    auto *osa = qobject_cast<QCategoryAxis *>(Osa);
    if (!osa)
        return;
    osa->setProperty(VlastnostKroku, Krok);
    Popsat(osa);
}

double KulatyKrok(double Rozpeti)
{
    const double hruby = Rozpeti / 5;
    const double rad = std::pow(10.0, std::floor(std::log10(hruby)));
    double krok = rad;
    for (const double nasobek : { 2.0, 5.0, 10.0 }) {
        if (krok >= hruby)
            break;
        krok = rad * nasobek;
    }
    return krok;
}

} // namespace grafy

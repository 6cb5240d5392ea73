#include "frame/grafy/OsaGrafu.h"

#include <QChart>
#include <QLocale>
#include <QValueAxis>

#include <cmath>
#include <initializer_list>

namespace grafy {

QValueAxis *OsaHodnot(QChart *Graf)
{
    Graf->setLocale(QLocale());
    Graf->setLocalizeNumbers(true);
    auto *osa = new QValueAxis(Graf);
    // Localised labels take only formats that give a precision.
    osa->setLabelFormat(QStringLiteral("%.6g"));
    return osa;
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

#pragma once

#include <QString>
#include <QtGlobal>

// An angle in decimal degrees and in degrees, minutes and seconds, and the name of its class
// (zero, acute, right, obtuse, straight, reflex, full).
namespace ZobrazeniUhlu {

class TZobrazeniUhlu
{
public:
    quint16 Stupne = 0;
    quint16 Minuty = 0;
    double Vteriny = 0;

    // Stupne + Minuty / 60 + Vteriny / 3600, nothing rounded.
    double VyslednyDesetinnyStupen(quint16 Stupne, quint16 Minuty, double Vteriny) const;
    // Sets Stupne, Minuty and Vteriny from decimal degrees: the whole degrees and minutes
    // truncated, the seconds with every digit (10.1 gives 10° 5' 59.99999999999872").
    void VyslednyStupen(double StupneDekadicky);
    // The class name of Uhel (degrees), a text of section "Polozky": "Uhel0" for 0 and for a
    // negative angle, "Uhel090", "Uhel90", "Uhel90180", "Uhel180", "Uhel180360" below 359.999,
    // "Uhel360" from 359.999 on. The bounds are exact comparisons.
    QString NazevUhlu(double Uhel) const;
    // The key of that name.
    static QString KlicUhlu(double Uhel);
};

extern TZobrazeniUhlu ZobrazeniUhlu;

} // namespace ZobrazeniUhlu

#include "tables/angles/ZobrazeniUhlu.h"

#include "frame/Prevody.h"
#include "tables/ZaznamyTabulky.h"

namespace ZobrazeniUhlu {

TZobrazeniUhlu ZobrazeniUhlu;

double TZobrazeniUhlu::VyslednyDesetinnyStupen(quint16 Stupne, quint16 Minuty, double Vteriny) const
{
    return PrevodyUhlu.StupneNaDesetiny(Stupne, Minuty, Vteriny);
}

void TZobrazeniUhlu::VyslednyStupen(double StupneDekadicky)
{
    PrevodyUhlu.DesetinyNaStupne(StupneDekadicky, Stupne, Minuty, Vteriny);
}

QString TZobrazeniUhlu::KlicUhlu(double Uhel)
{
    if (Uhel == 0)
        return QStringLiteral("Uhel0");
    if (Uhel > 0 && Uhel < 90)
        return QStringLiteral("Uhel090");
    if (Uhel == 90)
        return QStringLiteral("Uhel90");
    if (Uhel > 90 && Uhel < 180)
        return QStringLiteral("Uhel90180");
    if (Uhel == 180)
        return QStringLiteral("Uhel180");
    if (Uhel > 180 && Uhel < 359.999)
        return QStringLiteral("Uhel180360");
    if (Uhel >= 359.999)
        return QStringLiteral("Uhel360");
    return QStringLiteral("Uhel0");
}

QString TZobrazeniUhlu::NazevUhlu(double Uhel) const
{
    return tabulky::Polozka(KlicUhlu(Uhel));
}

} // namespace ZobrazeniUhlu

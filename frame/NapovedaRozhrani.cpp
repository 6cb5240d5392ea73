/*
 * Keeps the help folder location and the installed viewer in function-local statics, which are
 * constructed on first use, so a call during another file's static initialisation already finds
 * them built.
 */
#include "frame/NapovedaRozhrani.h"

namespace napoveda {

namespace {
QString &FUmisteni()
{
    static QString umisteni;
    return umisteni;
}

TZobrazeni &FZobrazeni()
{
    static TZobrazeni zobrazeni;
    return zobrazeni;
}
} // namespace

QString Umisteni()
{
    return FUmisteni();
}

void NastavitUmisteni(const QString &Umisteni)
{
    FUmisteni() = Umisteni;
}

void NastavitZobrazeni(TZobrazeni Zobrazeni)
{
    FZobrazeni() = std::move(Zobrazeni);
}

bool Zobrazit(int Kontext)
{
    if (!FZobrazeni())
        return false;
    FZobrazeni()(Kontext);
    return true;
}

} // namespace napoveda

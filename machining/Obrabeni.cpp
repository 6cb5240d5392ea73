/*
 * Defines the page objects of the machining calculations as globals and the small functions they
 * share. Those functions keep no state: they hand the marking, the refusal message and the report
 * over to other modules.
 */
#include "machining/Obrabeni.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/ReportF.h"
#include "frame/Varianty.h"
#include "frame/Znaceni.h"

namespace Obrabeni {

// In command-code order, A01 first.
TRezneRychlosti StrankaRezneRychlosti;
TOdebranyMaterial StrankaOdebranyMaterial;
THmotnostTrisek StrankaHmotnostTrisek;
TPrurezTrisky StrankaPrurezTrisky;
TTloustkaTrisky StrankaTloustkaTrisky;
TCasObrabeni StrankaCasObrabeni;
TJakostPovrchu StrankaJakostPovrchu;
TKuzelovitost StrankaKuzelovitost;
TFrezovaniZavitu StrankaFrezovaniZavitu;
TSpickaVrtaku StrankaSpickaVrtaku;
TPredvrtaniOtvoru StrankaPredvrtaniOtvoru;
TPravidelneOtvory StrankaPravidelneOtvory;
TMnozstviTepla StrankaMnozstviTepla;
TReznaSila StrankaReznaSila;
TVykon StrankaVykon;
TKrouticiMoment StrankaKrouticiMoment;

bool UhelPlati(double Uhel, const TRozsahUhlu &Rozsah)
{
    // Both ends are excluded: with UhelSklonu (0 to 90), 89.9 passes without a message, while 90
    // brings up the box and returns false.
    if (Rozsah.Obsahuje(Uhel))
        return true;
    Hlaseni.Dialog(tdInformace, JazykXML.Obecne(Rozsah.Klic), convar::rsINFORMACE, 0);
    return false;
}

void TObrabeni::ObarveniPole(QObject *Objekt, quint8 Obarvovat, convar::TColor Barva) const
{
    znaceni::ObarveniPole(Objekt, Obarvovat, Barva);
}

void TObrabeni::VycistitReport() const
{
    // Without a report form there is nothing to empty.
    if (ReportForm)
        ReportForm->VycistitReport();
}

} // namespace Obrabeni

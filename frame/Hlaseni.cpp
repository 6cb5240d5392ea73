#include "frame/Hlaseni.h"

#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "platform/Modal.h"

THlaseni Hlaseni;

int THlaseni::StylDialogu(int TypDialogu, int Priznaky)
{
    switch (TypDialogu) {
    case tdChyba:
        return Priznaky | platform::mb::IconError;
    case tdVarovani:
        return Priznaky | platform::mb::IconWarning;
    case tdInformace:
        return Priznaky | platform::mb::IconInformation;
    case tdPotvrzeni:
        return Priznaky != 0 ? Priznaky : platform::mb::YesNo | platform::mb::IconQuestion;
    default:
        return -1;
    }
}

int THlaseni::Dialog(int TypDialogu, const QString &Text, const QString &Nadpis, int Priznaky) const
{
    const int styl = StylDialogu(TypDialogu, Priznaky);
    if (styl < 0)
        return 0;
    return platform::messageBox(Text, Nadpis, styl);
}

int THlaseni::Dialog(const QString &Text, const QString &Nadpis, int Priznaky) const
{
    return platform::messageBox(Text, Nadpis, Priznaky);
}

void THlaseni::NeniVybrano() const
{
    Dialog(tdChyba, JazykXML.Obecne("rsNENIVYBPOLOZKA"), convar::rsCHYBA, 0);
}

bool THlaseni::PotvrditSmazani() const
{
    return Dialog(tdVarovani, JazykXML.Obecne("rsSMAZATVYBPOLOZKU"), convar::rsVAROVANI,
               platform::mb::YesNo | platform::mb::IconWarning)
        == platform::mb::IdYes;
}

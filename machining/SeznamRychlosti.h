#pragma once

#include "machining/Disciplina.h"
#include "machining/UzivatelskySeznam.h"
#include "platform/ListFile.h"

#include <QString>

// One row of a user's cutting-speed list: a description, the cutting speed in m/min and the
// feed (mm per revolution for turning and drilling, mm per tooth for milling) as texts with the
// locale's decimal separator.
struct TRadekRychlosti
{
    QString Popis;
    QString Rychlost;
    QString Posuv;
    platform::UnmappedElements Nezname = {};

    bool operator==(const TRadekRychlosti &) const = default;
};

// A cutting-speed list file ("rychlostis.xml", "rychlostif.xml", "rychlostiv.xml").
//
// File: <Polozky><P0><Popis/><RychlostC/><RychlostD/><PosuvC/><PosuvD/></P0>...</Polozky> in
// windows-1250; each number split at the decimal separator of convar::FormatCisel
// (DeleneCislo), so a text that is no number is kept as it is.
class TSeznamRychlosti : public TSeznamRadku<TRadekRychlosti>
{
public:
    using TSeznamRadku::TSeznamRadku;

protected:
    TRadekRychlosti RadekZeSouboru(const platform::ListRow &Zaznam) const override;
    platform::ListRow RadekSouboru(const TRadekRychlosti &Radek) const override;
};

// The file name of a discipline's list.
QString SouborRychlosti(TDisciplina Disciplina);
// The program's list of a discipline.
TSeznamRychlosti &SeznamRychlosti(TDisciplina Disciplina);

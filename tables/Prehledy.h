#pragma once

#include "frame/StrankaSestavy.h"

// Page logic of the reference sheets that preview and print what they show: paper formats,
// indexable inserts and bar-stock masses. The sheets' handlers compute and fill their controls;
// each page object only holds the valid-result flag the shell's preview and print commands test,
// and fills the standard report from the sheet.
namespace Prehledy {

class TPrehledy : public TStrankaSestavy
{
};

// Paper formats (E08): the chosen format, its size, sheet count, grammage and mass.
class TFormatyPapiru : public TPrehledy
{
public:
    void Nahled() const;
};

// Indexable inserts (E09): the decoded designation.
class TBritoveDesticky : public TPrehledy
{
public:
    void Nahled() const;
};

// Masses of bar stock (E11): the semi-product's dimensions, material and mass.
class THmotnostiMaterialu : public TPrehledy
{
public:
    void Nahled() const;
};

// The page objects, created in this order before any window and freed in the same order.
extern TFormatyPapiru FormatyPapiru;
extern TBritoveDesticky BritoveDesticky;
extern THmotnostiMaterialu HmotnostiMaterialu;

} // namespace Prehledy

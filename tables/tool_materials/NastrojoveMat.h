#pragma once

#include <cstdint>

namespace platform {
class ListView;
}

// The cutting-tool material tables of the tool-materials library, each filled into a list view.
namespace NastrojoveMat {

class TNasMat
{
public:
    // The kinds of one family of hard cutting materials (Skupina 0 carbides, 1 ceramics,
    // 2 diamond, 3 boron nitride): ISO designation, then the kind's name.
    void NaplnSeznam(platform::ListView *Seznam, std::uint8_t Skupina) const;
    // Carbides: kind, ISO group, bending strength, HV30, density.
    void ZnaceniSlinuteKarbidy(platform::ListView *Seznam) const;
    // Ceramics: kind, designation, composition, ceramic group.
    void ZnaceniKeramika(platform::ListView *Seznam) const;
    // Diamond and boron nitride: kind, designation, group, micro-hardness, density, thermal
    // conductivity.
    void ZnaceniDiamant(platform::ListView *Seznam) const;
    void ZnaceniNitridBoru(platform::ListView *Seznam) const;
    // Application groups P … H with the picture of each.
    void PouzivaniReznychMaterialu(platform::ListView *Seznam) const;
    // Tool steels: hardness and the seven temperatures; picture 6 unalloyed, 7 alloyed.
    void PrehledNastrojovychOceli(platform::ListView *Seznam) const;
};

extern TNasMat NasMat;

} // namespace NastrojoveMat

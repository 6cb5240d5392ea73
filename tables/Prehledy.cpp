#include "tables/Prehledy.h"

namespace Prehledy {

TFormatyPapiru FormatyPapiru;
TBritoveDesticky BritoveDesticky;
THmotnostiMaterialu HmotnostiMaterialu;

} // namespace Prehledy

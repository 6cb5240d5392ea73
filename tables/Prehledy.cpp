#include "tables/Prehledy.h"

#include "frame/ReportF.h"

namespace Prehledy {

TFormatyPapiru FormatyPapiru;
TBritoveDesticky BritoveDesticky;
THmotnostiMaterialu HmotnostiMaterialu;

void TPrehledy::VycistitReport() const
{
    if (ReportForm)
        ReportForm->VycistitReport();
}

} // namespace Prehledy

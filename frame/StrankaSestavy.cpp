#include "frame/StrankaSestavy.h"

#include "frame/ReportF.h"

void TStrankaSestavy::VycistitReport() const
{
    if (ReportForm)
        ReportForm->VycistitReport();
}

#include "tables/Prevod.h"

#include "frame/ReportF.h"

namespace Prevod {

TCiselneSoustavy StrankaCiselneSoustavy;
TCislice StrankaCislice;
TZobrazeniUhlu StrankaZobrazeniUhlu;
TSouradnice StrankaSouradnice;

void TPrevody::VycistitReport() const
{
    if (ReportForm)
        ReportForm->VycistitReport();
}

} // namespace Prevod

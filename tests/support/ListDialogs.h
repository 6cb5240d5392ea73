#pragma once

#include "precision/ToleranceF.h"
#include "tables/KonstantyDataF.h"
#include "tables/PorMatDataF.h"
#include "tables/ZnackyVelicinDataF.h"

namespace testsupport {

// The row dialogs of the tables' user lists and the favourite tolerances, as the program's start
// creates them (pripravek::Start() creates the machining ones). For tests that link those areas.
inline void createListDialogs()
{
    if (!FormKonstantyData)
        FormKonstantyData = new TFormKonstantyData();
    if (!FormZnackyVelicinData)
        FormZnackyVelicinData = new TFormZnackyVelicinData();
    if (!FormPorMatData)
        FormPorMatData = new TFormPorMatData();
    if (!FormTolerance)
        FormTolerance = new TFormTolerance();
}

} // namespace testsupport

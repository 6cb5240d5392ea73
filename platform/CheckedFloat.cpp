#include "platform/CheckedFloat.h"

namespace platform {

void raiseFloatFlags()
{
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    if (raised & FE_INVALID)
        throw InvalidOperationError();
    if (raised & FE_DIVBYZERO)
        throw DivisionByZeroError();
    if (raised & FE_OVERFLOW)
        throw OverflowError();
}

} // namespace platform

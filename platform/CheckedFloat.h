#pragma once

#include "platform/Exception.h"

#include <cfenv>
#include <type_traits>
#include <utility>

namespace platform {

// Runs a floating-point computation and raises the platform's error when it divided by zero,
// overflowed or did an invalid operation (0/0, sqrt(-1), ...). Underflow and inexact results
// are not errors. The hardware does not trap, so the guard reads the sticky FE flags.
// Throws the error of the first raised flag among invalid operation, division by zero and overflow.
void raiseFloatFlags();

template<typename Computation> auto checkedFloat(Computation &&computation)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    using Result = decltype(std::forward<Computation>(computation)());
    if constexpr (std::is_void_v<Result>) {
        std::forward<Computation>(computation)();
        raiseFloatFlags();
    } else {
        // volatile keeps the computation from being moved past the flag test
        volatile Result result = std::forward<Computation>(computation)();
        raiseFloatFlags();
        return static_cast<Result>(result);
    }
}

} // namespace platform

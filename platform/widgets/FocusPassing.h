#pragma once

#include <Qt>

namespace platform {

// A pop-up (a list, a menu) or another window takes the focus only for a while: a field it passes
// through is neither entered nor left.
inline bool passingFocus(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

} // namespace platform

#include "platform/widgets/InputRefusals.h"

namespace platform {

InputRefusals &InputRefusals::instance()
{
    static InputRefusals refusals;
    return refusals;
}

void InputRefusals::report(QWidget *field, const InputRefusal &refusal)
{
    Q_EMIT refused(field, refusal);
}

} // namespace platform

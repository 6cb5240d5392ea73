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

void InputRefusals::reportNoItem(QWidget *list, const QString &typed)
{
    Q_EMIT noItem(list, typed);
}

} // namespace platform

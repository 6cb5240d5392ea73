#pragma once

#include "platform/NumberInput.h"

#include <QObject>

class QWidget;

namespace platform {

// Where the number fields tell that they refused a person's edit, so that the program can say
// why at the field (its data module shows a balloon). One object for the whole program.
class InputRefusals : public QObject
{
    Q_OBJECT

public:
    static InputRefusals &instance();

    void report(QWidget *field, const InputRefusal &refusal);

Q_SIGNALS:
    void refused(QWidget *field, const platform::InputRefusal &refusal);
};

} // namespace platform

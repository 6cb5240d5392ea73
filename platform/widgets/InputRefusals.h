#pragma once

#include "platform/NumberInput.h"

#include <QObject>

class QWidget;

namespace platform {

// Where the number fields tell that they refused a person's edit, and the lists that their typed
// search found no item, so that the program can say why at the field or list (its data module
// shows a balloon). One object for the whole program.
class InputRefusals : public QObject
{
    Q_OBJECT

public:
    static InputRefusals &instance();

    void report(QWidget *field, const InputRefusal &refusal);
    // No item of `list` (a drop-down box, its open list, a list view) is or starts with `typed`.
    void reportNoItem(QWidget *list, const QString &typed);

Q_SIGNALS:
    void refused(QWidget *field, const platform::InputRefusal &refusal);
    void noItem(QWidget *list, const QString &typed);
};

} // namespace platform

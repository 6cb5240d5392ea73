/*
 * Passes each change of the tick on as changed(), without the new state toggled() carries.
 */
#include "platform/widgets/CheckBox.h"

namespace platform {

CheckBox::CheckBox(QWidget *parent)
    : CheckBox(QString(), parent)
{ }

CheckBox::CheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { Q_EMIT changed(); });
}

} // namespace platform

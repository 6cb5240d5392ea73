#pragma once

#include <QCheckBox>

namespace platform {

// Check box whose click event, changed(), runs whenever the ticked state changes: by the user
// and by setChecked() from code alike; setting the state it already has runs nothing.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);
    explicit CheckBox(const QString &caption, QWidget *parent = nullptr);

Q_SIGNALS:
    void changed();
};

} // namespace platform

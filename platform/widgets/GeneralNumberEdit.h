#pragma once

#include <QLineEdit>

namespace platform {

// A read-only field of a number written in the general format (formatGeneral: up to 15
// significant digits, fixed or scientific, "-0,0000174532925199433", "-1,23456789012345E-300").
// It asks its layout for the room of the widest text that format writes in the field's font, so
// that every such number shows whole, however narrow the window. Its text is set with setText()
// and shown as it is.
class GeneralNumberEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit GeneralNumberEdit(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The width that shows the widest text of the format whole.
    int widthForWidest() const;
};

} // namespace platform

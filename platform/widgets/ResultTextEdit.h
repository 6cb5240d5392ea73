#pragma once

#include "platform/widgets/UnmarkedSize.h"

#include <QLineEdit>

namespace platform {

// A line edit of text that a result may set bold (the Roman numeral): it asks its layout for the
// room of its unmarked font, as a number field does (see UnmarkedSize.h), so a result's bold
// coming or going moves neither the field nor its neighbours.
class ResultTextEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    MarkGrowth m_markGrowth;
};

} // namespace platform

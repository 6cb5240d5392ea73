#pragma once

#include "platform/widgets/UnmarkedSize.h"

#include <QFont>
#include <QLineEdit>
#include <QStringList>

namespace platform {

// A line edit of text that a result sets bold (the Roman numeral). It asks its layout for the
// room of its unmarked font, as a number field does (see UnmarkedSize.h), so a result's bold
// coming or going moves neither the field nor its neighbours; and for the room of the widest of
// the results it may show, set bold, so none is shown cut (a cut numeral reads as another one).
class ResultTextEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // The texts a result may write into the field.
    void setResultTexts(const QStringList &texts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The width that shows the widest result whole, set bold (0 without results).
    int widthForResults() const;

    MarkGrowth m_markGrowth;
    QStringList m_results;
    // The widest result's width, and the font it was measured in.
    mutable int m_widest = 0;
    mutable QFont m_measuredFont;
    mutable bool m_measured = false;
};

} // namespace platform

#include "platform/widgets/ResultTextEdit.h"

namespace platform {

QSize ResultTextEdit::sizeHint() const
{
    return QLineEdit::sizeHint() - m_markGrowth.hint(*this);
}

QSize ResultTextEdit::minimumSizeHint() const
{
    return QLineEdit::minimumSizeHint() - m_markGrowth.minimumHint(*this);
}

} // namespace platform

#include "platform/widgets/ResultTextEdit.h"

#include "platform/widgets/TextRoom.h"

#include <algorithm>

namespace platform {

void ResultTextEdit::setResultTexts(const QStringList &texts)
{
    m_results = texts;
    m_measured = false;
    updateGeometry();
}

int ResultTextEdit::widthForResults() const
{
    if (m_results.isEmpty())
        return 0;
    const QFont font = unmarkedFont(this->font());
    if (!m_measured || m_measuredFont != font) {
        QFont bold = font;
        bold.setBold(true);
        m_widest = 0;
        for (const QString &text : m_results)
            m_widest = std::max(m_widest, textWidth(bold, text));
        m_measuredFont = font;
        m_measured = true;
    }
    // The field's frame and margins around the room its text has.
    return width() - textRoom(*this) + m_widest;
}

QSize ResultTextEdit::sizeHint() const
{
    const QSize size = QLineEdit::sizeHint() - m_markGrowth.hint(*this);
    return { std::max(size.width(), widthForResults()), size.height() };
}

QSize ResultTextEdit::minimumSizeHint() const
{
    const QSize size = QLineEdit::minimumSizeHint() - m_markGrowth.minimumHint(*this);
    return { std::max(size.width(), widthForResults()), size.height() };
}

} // namespace platform

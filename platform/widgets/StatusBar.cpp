#include "platform/widgets/StatusBar.h"

#include <QLabel>

namespace platform {

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    m_panels[HintPanel] = new QLabel(this);
    m_panels[HintPanel]->setMinimumWidth(200);
    m_panels[NumLockPanel] = new QLabel(this);
    m_panels[NumLockPanel]->setFixedWidth(50);
    m_panels[NumLockPanel]->setAlignment(Qt::AlignCenter);
    addWidget(m_panels[HintPanel], 1);
    addPermanentWidget(m_panels[NumLockPanel]);
}

QString StatusBar::panelText(int panel) const
{
    return panel >= 0 && panel < panelCount() ? m_panels[panel]->text() : QString();
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    if (panel >= 0 && panel < panelCount())
        m_panels[panel]->setText(text);
}

} // namespace platform

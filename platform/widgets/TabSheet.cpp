#include "platform/widgets/TabSheet.h"

#include "platform/widgets/PageControl.h"

#include <QShowEvent>

namespace platform {

TabSheet::TabSheet(QWidget *parent)
    : QWidget(parent)
{ }

void TabSheet::setCaption(const QString &caption)
{
    m_caption = caption;
    if (m_pageControl)
        m_pageControl->rebuildTabs();
}

void TabSheet::setTabVisible(bool visible)
{
    if (m_tabVisible == visible)
        return;
    m_tabVisible = visible;
    if (m_pageControl)
        m_pageControl->rebuildTabs();
}

void TabSheet::setImageIndex(int index)
{
    if (m_imageIndex == index)
        return;
    m_imageIndex = index;
    if (m_pageControl)
        m_pageControl->rebuildTabs();
}

int TabSheet::pageIndex() const
{
    return m_pageControl ? m_pageControl->indexOf(this) : -1;
}

void TabSheet::activate()
{
    if (!m_pageControl)
        return;
    // Inner control first: when the area sheet comes up, only this sheet of it is shown.
    m_pageControl->setActivePage(this);
    for (QWidget *ancestor = m_pageControl->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *sheet = qobject_cast<TabSheet *>(ancestor)) {
            sheet->activate();
            break;
        }
    }
}

void TabSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Q_EMIT shown();
}

void TabSheet::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        Q_EMIT hidden();
}

} // namespace platform

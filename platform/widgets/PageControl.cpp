/*
 * Keeps three views of the same pages in step: the list m_pages, the widget stack in the same
 * order, and a tab bar refilled from the list with the visible tabs. The stack alone holds which
 * page is active. Code switches through setActivePageIndex, the user through onTabBarChanged; both
 * announce the switch, turn the stack, mend the focus and then report it. While rebuildTabs
 * refills the bar, m_internal makes onTabBarChanged ignore the bar's own signals.
 */
#include "platform/widgets/PageControl.h"

#include "platform/widgets/ImageList.h"
#include "platform/widgets/TabSheet.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace platform {

PageControl::PageControl(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabBar = new QTabBar(this);
    m_tabBar->setDrawBase(true);
    m_tabBar->setExpanding(false);
    m_stack = new QStackedWidget(this);
    m_stack->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_stack, 1);
    // A click on the tab that the bar already shows as current (while the active page has no
    // tab) changes no current index: take the click itself too.
    connect(m_tabBar, &QTabBar::currentChanged, this, &PageControl::onTabBarChanged);
    // An ordinary click can arrive through both signals; the second finds its page already active
    // and stops in onTabBarChanged.
    connect(m_tabBar, &QTabBar::tabBarClicked, this, &PageControl::onTabBarChanged);
}

// Child widgets are deleted by the base class destructor, after m_pages is gone, so a destroyed
// handler still connected would work on a dead list.
PageControl::~PageControl()
{
    // The pages die with this control's children: they no longer need to be forgotten.
    for (TabSheet *page : std::as_const(m_pages))
        disconnect(page, nullptr, this, nullptr);
}

TabSheet *PageControl::addPage(TabSheet *page)
{
    if (!page || m_pages.contains(page))
        return page;
    page->m_pageControl = this;
    connect(page, &QObject::destroyed, this, [this, page] {
        m_pages.removeAll(page);
        rebuildTabs();
    });
    m_pages.append(page);
    // Read before addWidget, because the stack makes its first widget current by itself;
    // pageAboutToActivate is not sent for that page.
    const bool first = m_stack->count() == 0;
    m_stack->addWidget(page);
    rebuildTabs();
    if (first)
        Q_EMIT activePageChanged(0);
    return page;
}

TabSheet *PageControl::addPage(const QString &objectName, const QString &caption)
{
    auto *page = new TabSheet;
    page->setObjectName(objectName);
    page->setCaption(caption);
    return addPage(page);
}

TabSheet *PageControl::replacePage(int index, TabSheet *page)
{
    TabSheet *old = this->page(index);
    if (!old || !page || m_pages.contains(page))
        return nullptr;
    const bool active = index == activePageIndex();
    disconnect(old, nullptr, this, nullptr);
    old->m_pageControl = nullptr;
    page->m_pageControl = this;
    connect(page, &QObject::destroyed, this, [this, page] {
        m_pages.removeAll(page);
        rebuildTabs();
    });
    m_pages[index] = page;
    // Inserting pushes the old page to index + 1, and the stack keeps it current if it was. With
    // page 1 active, the current index goes to 2, setCurrentIndex brings it back to 1, and
    // removing the old page leaves it there.
    m_stack->insertWidget(index, page);
    if (active)
        m_stack->setCurrentIndex(index);
    m_stack->removeWidget(old);
    // removeWidget does not change the parent; without this line the control would still delete a
    // page that the caller now owns.
    old->setParent(nullptr);
    rebuildTabs();
    return old;
}

TabSheet *PageControl::page(int index) const
{
    return index >= 0 && index < pageCount() ? m_pages[index] : nullptr;
}

TabSheet *PageControl::pageByName(const QString &objectName) const
{
    for (TabSheet *page : m_pages)
        if (page->objectName() == objectName)
            return page;
    return nullptr;
}

int PageControl::indexOf(const TabSheet *page) const
{
    for (int i = 0; i < pageCount(); ++i)
        if (m_pages[i] == page)
            return i;
    return -1;
}

int PageControl::activePageIndex() const
{
    return m_stack->currentIndex();
}

void PageControl::setActivePageIndex(int index)
{
    if (index < 0 || index >= pageCount() || index == activePageIndex())
        return;
    Q_EMIT pageAboutToActivate(index);
    m_stack->setCurrentIndex(index);
    keepFocusShown();
    // The stack must have switched by now, as rebuildTabs reads the active page from it to select
    // the tab.
    rebuildTabs();
    Q_EMIT activePageChanged(index);
}

void PageControl::keepFocusShown()
{
    QWidget *focus = window()->focusWidget();
    TabSheet *page = activePage();
    if (!page || !focus || focus->isVisible() || !m_stack->isAncestorOf(focus))
        return;
    // The focus chain is a ring through the whole window, so widgets outside the page are skipped
    // and coming back to the page ends the search.
    for (QWidget *w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    page->setFocus(Qt::OtherFocusReason);
}

TabSheet *PageControl::activePage() const
{
    return page(activePageIndex());
}

void PageControl::setActivePage(TabSheet *page)
{
    setActivePageIndex(indexOf(page));
}

void PageControl::setTabsVisible(bool visible)
{
    m_tabsVisible = visible;
    rebuildTabs();
}

// The tab bar holds a tab for each page whose tab is visible; a tab's data is its page index.
void PageControl::setImages(const ImageList *images)
{
    m_images = images;
    rebuildTabs();
}

void PageControl::rebuildTabs()
{
    // Hidden tabs are built when they are shown.
    if (!m_tabsVisible) {
        m_tabBar->setVisible(false);
        return;
    }
    m_internal = true;
    while (m_tabBar->count() > 0)
        m_tabBar->removeTab(m_tabBar->count() - 1);
    int current = -1;
    for (int i = 0; i < pageCount(); ++i) {
        if (!m_pages[i]->tabVisible())
            continue;
        const int tab = m_tabBar->addTab(m_pages[i]->caption());
        // Hidden tabs make tab and page numbers differ: with the middle one of three pages hidden,
        // tab 1 carries page 2.
        m_tabBar->setTabData(tab, i);
        if (m_images)
            m_tabBar->setTabIcon(tab, m_images->icon(m_pages[i]->imageIndex()));
        if (i == activePageIndex())
            current = tab;
    }
    // When the active page has no tab, the bar keeps the first tab, which it made current itself.
    if (current >= 0)
        m_tabBar->setCurrentIndex(current);
    m_tabBar->setVisible(m_tabsVisible && m_tabBar->count() > 0);
    m_internal = false;
}

void PageControl::onTabBarChanged(int tabIndex)
{
    // A click beside the tabs gives -1.
    if (m_internal || tabIndex < 0)
        return;
    const int index = m_tabBar->tabData(tabIndex).toInt();
    if (index == activePageIndex())
        return;
    Q_EMIT pageAboutToActivate(index);
    m_stack->setCurrentIndex(index);
    keepFocusShown();
    Q_EMIT activePageChanged(index);
    Q_EMIT changed();
}

} // namespace platform

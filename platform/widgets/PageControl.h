#pragma once

#include <QList>
#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace platform {

class ImageList;
class TabSheet;

// Pages of which one is active, with a tab bar to choose them. Tabs can be hidden one by one
// (TabSheet::setTabVisible) or all at once (setTabsVisible(false)): such pages are reached only
// from code, and a page whose tab is hidden can still be the active one.
//
// changed() is the control's change event: emitted only when the user chooses a tab.
// activePageChanged(index) follows every change of the active page, from code too.
class PageControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int activePageIndex READ activePageIndex WRITE setActivePageIndex)
    Q_PROPERTY(bool tabsVisible READ tabsVisible WRITE setTabsVisible)

public:
    explicit PageControl(QWidget *parent = nullptr);
    ~PageControl() override;

    // Appends a page (the control takes it over); the first page becomes the active one.
    TabSheet *addPage(TabSheet *page);
    // A new page with this object name and caption.
    TabSheet *addPage(const QString &objectName, const QString &caption);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // nullptr for an index out of range or an unknown name.
    TabSheet *page(int index) const;
    TabSheet *pageByName(const QString &objectName) const;
    int indexOf(const TabSheet *page) const;
    // Puts page in the place of the page at index (the control takes it over; the active index
    // stays) and gives the page that stood there back to the caller, who then owns it. nullptr
    // for an index out of range.
    TabSheet *replacePage(int index, TabSheet *page);

    // -1 while the control has no pages.
    int activePageIndex() const;
    // An index out of range changes nothing.
    void setActivePageIndex(int index);
    TabSheet *activePage() const;
    void setActivePage(TabSheet *page);

    // The pictures of the tabs, by each page's image index (not owned).
    const ImageList *images() const { return m_images; }
    void setImages(const ImageList *images);

    bool tabsVisible() const { return m_tabsVisible; }
    void setTabsVisible(bool visible);
    // The tab bar, for tests and styling.
    QTabBar *tabBar() const { return m_tabBar; }

Q_SIGNALS:
    void changed();
    void activePageChanged(int index);
    // Sent before the page at index becomes the active one (from code or by its tab), while the
    // old page is still active: a page built on demand is built here.
    void pageAboutToActivate(int index);

private:
    friend class TabSheet;

    void rebuildTabs();
    void onTabBarChanged(int tabIndex);
    // The page stack gives the focus back to the control that last had it on the page that comes
    // up, which may since have gone hidden with an inner page: such a focus moves to the first
    // control of the shown page that Tab reaches, so keys and F1 act on what the user sees.
    void keepFocusShown();

    QList<TabSheet *> m_pages;
    QTabBar *m_tabBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    const ImageList *m_images = nullptr;
    bool m_tabsVisible = true;
    bool m_internal = false;
};

} // namespace platform

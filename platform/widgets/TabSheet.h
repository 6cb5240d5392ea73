#pragma once

#include <QWidget>

namespace platform {

class PageControl;

// One page of a PageControl: a caption for its tab and for reports, and whether its tab is
// shown. shown() and hidden() are the sheet's show and hide events: they follow the sheet's
// visibility on screen, so switching pages hides the old sheet before it shows the new one,
// and showing or hiding a parent shows or hides its active sheet too.
class TabSheet : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool tabVisible READ tabVisible WRITE setTabVisible)

public:
    explicit TabSheet(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool tabVisible() const { return m_tabVisible; }
    void setTabVisible(bool visible);
    // The tab's picture in the control's image list; -1: none.
    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);

    // nullptr before the sheet is added to a page control.
    PageControl *pageControl() const { return m_pageControl; }
    // -1 before the sheet is added.
    int pageIndex() const;

    // Makes this sheet the active page of its control and, up the parent chain, the sheets
    // that hold that control, so that it is the sheet on screen.
    void activate();

Q_SIGNALS:
    void shown();
    void hidden();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class PageControl;

    QString m_caption;
    bool m_tabVisible = true;
    int m_imageIndex = -1;
    PageControl *m_pageControl = nullptr;
};

} // namespace platform

#pragma once

#include "platform/widgets/TypedSearch.h"

#include <QColor>
#include <QList>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace platform {

class ImageList;
class ListItem;

// A list view in report style: captioned columns (each with a tag and an alignment), items
// with sub-items and small pictures, whole-row single selection, and optionally a grouped view
// in which each item stands under the header of its group (groups without items are hidden,
// items without a known group follow the groups).
//
// Items are kept in the list's own order (index 0 first) whatever the grouped view shows;
// manage them through addItem/insertItem/removeItem/clearItems and the columns through
// addColumn, not through the QTreeWidget calls, which do not know the groups.
//
// Keys typed into the list search its rows as a drop-down box searches its items (TypedSearch), in
// the column of the current cell and the order the view shows them: the row that is the typed
// text or starts with it, "." and "," alike after a digit ("M16 x 1,5" finds "M16 x 1.5"),
// Backspace taking back a key. Where the keys find no row, the list goes back to the row it
// showed before the search, beeps and reports the text to InputRefusals.
//
// selectItem(item, selected) is emitted for every item that becomes selected or deselected,
// deselections first. changed(item) is emitted when an item's selected state changes, and
// changed(nullptr) when the list is emptied.
class ListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ListView(QWidget *parent = nullptr);
    ~ListView() override;

    // Columns. Column 0 shows the captions, column i the sub-item i - 1.
    int addColumn(
        const QString &caption, int width = 50, Qt::Alignment alignment = Qt::AlignLeft, int tag = 0);
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    QString columnCaption(int column) const;
    void setColumnCaption(int column, const QString &caption);
    int columnTag(int column) const;
    void setColumnTag(int column, int tag);
    Qt::Alignment columnAlignment(int column) const;
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // The caption as the column's header shows it now: whole, or cut at its end with "…" when the
    // column is too narrow for it (the tooltip over the header then shows it whole).
    QString shownColumnCaption(int column) const;
    void setColumnHeadersVisible(bool visible);

    // Groups, addressed by id and listed in the order they were added (index 0 first).
    bool groupView() const { return m_groupView; }
    void setGroupView(bool on);
    void addGroup(int groupId, const QString &header, Qt::Alignment alignment = Qt::AlignLeft);
    void clearGroups();
    int groupCount() const { return static_cast<int>(m_groups.size()); }
    // -1 for an index out of range.
    int groupIdAt(int index) const;
    // "" for an unknown id or index.
    QString groupHeader(int groupId) const;
    void setGroupHeader(int groupId, const QString &header);
    QString groupHeaderAt(int index) const;
    void setGroupHeaderAt(int index, const QString &header);

    // Items.
    int itemCount() const { return static_cast<int>(m_items.size()); }
    // nullptr for an index out of range.
    ListItem *item(int index) const;
    ListItem *addItem(
        const QString &caption, const QStringList &subItems = {}, int imageIndex = -1, int groupId = -1);
    // Inserts before the item at `index` (clamped to 0 .. itemCount()).
    ListItem *insertItem(int index, const QString &caption, const QStringList &subItems = {},
        int imageIndex = -1, int groupId = -1);
    // Deletes the item (nothing for an item of another list); no row is selected afterwards
    // when it was the selected one. Nothing is reported.
    void removeItem(ListItem *item);
    // Moves the item at `from` to index `to` (clamped), keeping its selection; nothing is
    // reported.
    void moveItem(int from, int to);
    void clearItems();
    int indexOf(const ListItem *item) const;
    // Sorts the items ascending by `less`; equal items keep their order.
    void sortBy(const std::function<bool(const ListItem *, const ListItem *)> &less);

    // The selected item, nullptr when none; setSelectedItem(nullptr) clears the selection.
    ListItem *selectedItem() const;
    void setSelectedItem(ListItem *item);
    int itemIndex() const;

    // Pictures of the items' image indexes (not owned).
    ImageList *smallImages() const { return m_smallImages; }
    void setSmallImages(ImageList *images);

    // Alternate row colours: the item at an even index gets `evenRowColor`, one at an odd index
    // the window background. Off: the platform's colours.
    void setAlternateRowColors(bool on, const QColor &evenRowColor = QColor());
    bool alternateRowColors() const { return m_alternate; }
    // The background the item at `index` is painted with; invalid when the list paints it
    // with its default colour.
    QColor rowBackground(int index) const;

    // Item changes made from code between the two calls are painted once.
    void beginUpdate();
    void endUpdate();

    void keyboardSearch(const QString &search) override;
    // The form keys typed and rows are compared in (TypedSearch::setKey).
    void setSearchKey(TypedSearch::Key key) { m_search.setKey(std::move(key)); }

Q_SIGNALS:
    void selectItem(platform::ListItem *item, bool selected);
    void changed(platform::ListItem *item);
    void columnClicked(int column);
    void listItemDoubleClicked(platform::ListItem *item);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void drawRow(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    friend class ListItem;

    struct Column
    {
        QString caption;
        int tag = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
    };
    struct Group
    {
        int id = -1;
        QTreeWidgetItem *header = nullptr;
    };

    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void relayout();
    void placeItem(ListItem *item);
    std::pair<QTreeWidgetItem *, int> treePlace(int index) const;
    // Puts the item into the tree at the place of its index, or takes it out (without a
    // selection, which is returned: whether it was selected).
    void attach(ListItem *item);
    bool detach(ListItem *item);
    void renumber(int from = 0);
    void updateGroupVisibility();
    QTreeWidgetItem *headerFor(int groupId) const;
    int groupIndexOf(int groupId) const;
    void refreshHeaderLabels();
    QIcon iconFor(int imageIndex) const;
    // The items in the order the view shows them, hidden ones left out.
    QList<ListItem *> shownItems() const;
    // The row of the search shown: current and selected; none for -1.
    void showFound(int row);

    QList<Column> m_columns;
    QList<Group> m_groups;
    QList<ListItem *> m_items;
    ImageList *m_smallImages = nullptr;
    QColor m_evenRowColor;
    bool m_alternate = false;
    bool m_groupView = false;
    int m_silent = 0; // > 0 while the tree is rebuilt: selection changes are not reported
    int m_updateDepth = 0;
    TypedSearch m_search;
    QList<ListItem *> m_searched; // the rows the search goes through
    int m_shownColumn = 0; // the column of the current cell, kept by the row a search finds
};

} // namespace platform

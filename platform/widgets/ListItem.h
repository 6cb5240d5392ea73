#pragma once

#include <QStringList>
#include <QTreeWidgetItem>

namespace platform {

class ListView;

// One row of a ListView: a caption (column 0), sub-items (columns 1, 2, ...; there may be more
// or fewer than columns), a small-image index, a state index and the id of its group.
class ListItem : public QTreeWidgetItem
{
public:
    ListItem();

    QString caption() const { return text(0); }
    void setCaption(const QString &caption);

    QStringList subItems() const { return m_subItems; }
    void setSubItems(const QStringList &subItems);
    // "" for an index out of range.
    QString subItem(int index) const;
    // Extends the sub-items with empty ones up to `index`; a negative index does nothing.
    void setSubItem(int index, const QString &text);
    void addSubItem(const QString &text);

    // -1: no picture.
    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);
    int stateIndex() const { return m_stateIndex; }
    void setStateIndex(int index) { m_stateIndex = index; }
    // -1: no group.
    int groupId() const { return m_groupId; }
    void setGroupId(int groupId);

    // Position in the list's item order (not the on-screen order of a grouped view); -1 when
    // the item belongs to no list.
    int index() const { return m_index; }
    ListView *listView() const { return m_listView; }

private:
    friend class ListView;
    void refreshCells();

    QStringList m_subItems;
    int m_imageIndex = -1;
    int m_stateIndex = -1;
    int m_groupId = -1;
    int m_index = -1;
    ListView *m_listView = nullptr;
};

} // namespace platform

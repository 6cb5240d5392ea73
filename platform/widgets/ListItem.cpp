#include "platform/widgets/ListItem.h"

#include "platform/widgets/ListView.h"

namespace platform {

ListItem::ListItem()
    : QTreeWidgetItem(QTreeWidgetItem::UserType)
{
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void ListItem::setCaption(const QString &caption)
{
    setText(0, caption);
}

void ListItem::setSubItems(const QStringList &subItems)
{
    m_subItems = subItems;
    refreshCells();
}

QString ListItem::subItem(int index) const
{
    return index >= 0 && index < m_subItems.size() ? m_subItems[index] : QString();
}

void ListItem::setSubItem(int index, const QString &text)
{
    if (index < 0)
        return;
    while (m_subItems.size() <= index)
        m_subItems.append(QString());
    m_subItems[index] = text;
    refreshCells();
}

void ListItem::addSubItem(const QString &text)
{
    m_subItems.append(text);
    refreshCells();
}

void ListItem::setImageIndex(int index)
{
    m_imageIndex = index;
    refreshCells();
}

void ListItem::setGroupId(int groupId)
{
    if (m_groupId == groupId)
        return;
    m_groupId = groupId;
    if (m_listView)
        m_listView->placeItem(this);
}

// Puts the sub-items into the list's columns with the columns' alignment, and the picture.
void ListItem::refreshCells()
{
    if (!m_listView)
        return;
    const int columns = m_listView->columnCount();
    for (int column = 0; column < columns; ++column) {
        if (column > 0)
            setText(column, subItem(column - 1));
        setTextAlignment(column, m_listView->columnAlignment(column) | Qt::AlignVCenter);
    }
    setIcon(0, m_listView->iconFor(m_imageIndex));
}

} // namespace platform

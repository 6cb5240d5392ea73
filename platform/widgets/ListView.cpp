#include "platform/widgets/ListView.h"

#include "platform/widgets/Colors.h"
#include "platform/widgets/FocusPassing.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/InputRefusals.h"
#include "platform/widgets/ListItem.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The column header of a list view. A caption wider than its column is cut at its end with "…"
// and shown whole in the tooltip over the section. (Qt's own header paints it whole and lets the
// section clip it, at the left too where the caption is right-aligned or centred.)
class ListHeader : public QHeaderView
{
public:
    explicit ListHeader(QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        // as the tree view sets up its own header
        setSectionsMovable(true);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    QString caption(int section) const
    {
        return model() ? model()->headerData(section, orientation(), Qt::DisplayRole).toString() : QString();
    }

    // The caption as the section shows it at its present width.
    QString shownCaption(int section) const
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        QHeaderView::initStyleOptionForIndex(&option, section);
        option.rect = QRect(0, 0, sectionSize(section), height());
        const int width = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
        // the style paints the caption of a highlighted section in bold
        QFont font = this->font();
        if (option.state & QStyle::State_On)
            font.setBold(true);
        return QFontMetrics(font).elidedText(option.text, Qt::ElideRight, width);
    }

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int section) const override
    {
        QHeaderView::initStyleOptionForIndex(option, section);
        option->text = shownCaption(section);
    }

    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            const auto *help = static_cast<QHelpEvent *>(event);
            const int section = logicalIndexAt(help->pos());
            if (section >= 0 && shownCaption(section) != caption(section)) {
                QToolTip::showText(help->globalPos(), caption(section), viewport());
                return true;
            }
        }
        return QHeaderView::viewportEvent(event);
    }
};

} // namespace

ListView::ListView(QWidget *parent)
    : QTreeWidget(parent)
    , m_search({ [this] { return int(m_searched.size()); },
          // Keys typed find a row by its caption, whichever cell was clicked last.
          [this](int row) { return m_searched[row]->text(0); },
          [this](int row) { return !m_searched[row]->isDisabled(); } })
{
    setHeader(new ListHeader(this));
    setColumnCount(0);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, &ListView::columnClicked);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListView::onSelectionChanged);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item && item->type() == QTreeWidgetItem::UserType)
            Q_EMIT listItemDoubleClicked(static_cast<ListItem *>(item));
    });
}

ListView::~ListView()
{
    // The base class empties the model after this part is gone: nothing may reach our slots.
    ++m_silent;
    disconnect(selectionModel(), nullptr, this, nullptr);
    for (const Group &group : std::as_const(m_groups))
        if (!group.header->treeWidget())
            delete group.header;
}

int ListView::addColumn(const QString &caption, int width, Qt::Alignment alignment, int tag)
{
    m_columns.append(Column { caption, tag, alignment });
    const int column = columnCount() - 1;
    setColumnCount(columnCount());
    refreshHeaderLabels();
    setColumnWidth(column, width);
    for (ListItem *item : std::as_const(m_items))
        item->refreshCells();
    for (const Group &group : std::as_const(m_groups))
        if (group.header->treeWidget())
            group.header->setFirstColumnSpanned(true);
    return column;
}

QString ListView::columnCaption(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns[column].caption : QString();
}

void ListView::setColumnCaption(int column, const QString &caption)
{
    if (column < 0 || column >= columnCount())
        return;
    m_columns[column].caption = caption;
    refreshHeaderLabels();
}

int ListView::columnTag(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns[column].tag : 0;
}

void ListView::setColumnTag(int column, int tag)
{
    if (column >= 0 && column < columnCount())
        m_columns[column].tag = tag;
}

Qt::Alignment ListView::columnAlignment(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns[column].alignment : Qt::AlignLeft;
}

void ListView::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= columnCount())
        return;
    m_columns[column].alignment = alignment;
    refreshHeaderLabels();
    for (ListItem *item : std::as_const(m_items))
        item->refreshCells();
}

QString ListView::shownColumnCaption(int column) const
{
    const auto *listHeader = dynamic_cast<const ListHeader *>(header());
    return listHeader && column >= 0 && column < columnCount() ? listHeader->shownCaption(column) : QString();
}

void ListView::setColumnHeadersVisible(bool visible)
{
    setHeaderHidden(!visible);
}

void ListView::setGroupView(bool on)
{
    if (m_groupView == on)
        return;
    m_groupView = on;
    relayout();
}

void ListView::addGroup(int groupId, const QString &header, Qt::Alignment alignment)
{
    if (QTreeWidgetItem *existing = headerFor(groupId)) {
        existing->setText(0, header);
        existing->setTextAlignment(0, alignment | Qt::AlignVCenter);
        return;
    }
    auto *item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    item->setText(0, header);
    item->setTextAlignment(0, alignment | Qt::AlignVCenter);
    QFont bold = font();
    bold.setBold(true);
    item->setFont(0, bold);
    m_groups.append(Group { groupId, item });
    if (!m_groupView)
        return;
    if (m_items.isEmpty()) {
        // Nothing to move: the new header goes last, hidden until it has items.
        addTopLevelItem(item);
        item->setFirstColumnSpanned(true);
        item->setExpanded(true);
        item->setHidden(true);
    } else {
        relayout();
    }
}

void ListView::clearGroups()
{
    const QList<Group> groups = m_groups;
    m_groups.clear();
    if (m_groupView)
        relayout(); // takes the items out of the old headers
    for (const Group &group : groups) {
        group.header->takeChildren();
        delete group.header;
    }
}

int ListView::groupIdAt(int index) const
{
    return index >= 0 && index < groupCount() ? m_groups[index].id : -1;
}

QString ListView::groupHeader(int groupId) const
{
    const QTreeWidgetItem *header = headerFor(groupId);
    return header ? header->text(0) : QString();
}

void ListView::setGroupHeader(int groupId, const QString &header)
{
    if (QTreeWidgetItem *item = headerFor(groupId))
        item->setText(0, header);
}

QString ListView::groupHeaderAt(int index) const
{
    return groupHeader(groupIdAt(index));
}

void ListView::setGroupHeaderAt(int index, const QString &header)
{
    if (index >= 0 && index < groupCount())
        m_groups[index].header->setText(0, header);
}

ListItem *ListView::item(int index) const
{
    return index >= 0 && index < itemCount() ? m_items[index] : nullptr;
}

ListItem *ListView::addItem(const QString &caption, const QStringList &subItems, int imageIndex, int groupId)
{
    return insertItem(itemCount(), caption, subItems, imageIndex, groupId);
}

ListItem *ListView::insertItem(
    int index, const QString &caption, const QStringList &subItems, int imageIndex, int groupId)
{
    index = std::clamp(index, 0, itemCount());
    auto *item = new ListItem;
    item->m_listView = this;
    item->m_groupId = groupId;
    item->m_imageIndex = imageIndex;
    item->m_subItems = subItems;
    item->setText(0, caption);
    item->refreshCells();
    m_items.insert(index, item);
    renumber(index);
    attach(item);
    return item;
}

void ListView::removeItem(ListItem *item)
{
    const int index = indexOf(item);
    if (index < 0)
        return;
    ++m_silent;
    detach(item);
    m_items.removeAt(index);
    delete item;
    --m_silent;
    renumber(index);
    updateGroupVisibility();
}

void ListView::moveItem(int from, int to)
{
    ListItem *item = this->item(from);
    if (!item)
        return;
    to = std::clamp(to, 0, itemCount() - 1);
    if (to == from)
        return;
    ++m_silent;
    const bool selected = detach(item);
    m_items.move(from, to);
    renumber(std::min(from, to));
    attach(item);
    if (selected)
        setSelectedItem(item);
    --m_silent;
}

void ListView::clearItems()
{
    ++m_silent;
    m_items.clear();
    // One reset of the tree instead of a removal per row: the headers are taken out first, so
    // that the reset deletes only rows.
    selectionModel()->clear();
    QList<QTreeWidgetItem *> underHeaders;
    for (const Group &group : std::as_const(m_groups)) {
        const int top = indexOfTopLevelItem(group.header);
        if (top >= 0)
            takeTopLevelItem(top);
        underHeaders += group.header->takeChildren();
    }
    clear();
    qDeleteAll(underHeaders);
    if (m_groupView)
        relayout(); // puts the headers back, hidden while empty
    --m_silent;
    Q_EMIT changed(nullptr);
}

int ListView::indexOf(const ListItem *item) const
{
    return item && item->m_listView == this ? item->m_index : -1;
}

void ListView::sortBy(const std::function<bool(const ListItem *, const ListItem *)> &less)
{
    std::stable_sort(m_items.begin(), m_items.end(), less);
    renumber();
    relayout();
}

ListItem *ListView::selectedItem() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    for (QTreeWidgetItem *item : selected)
        if (item->type() == QTreeWidgetItem::UserType)
            return static_cast<ListItem *>(item);
    return nullptr;
}

void ListView::setSelectedItem(ListItem *item)
{
    if (item && indexOf(item) < 0)
        return;
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
}

QList<ListItem *> ListView::shownItems() const
{
    QList<ListItem *> shown;
    const auto add = [&shown](QTreeWidgetItem *item) {
        if (item->type() == QTreeWidgetItem::UserType && !item->isHidden())
            shown.append(static_cast<ListItem *>(item));
    };
    for (int top = 0; top < topLevelItemCount(); ++top) {
        QTreeWidgetItem *item = topLevelItem(top);
        add(item);
        if (item->type() != QTreeWidgetItem::UserType && !item->isHidden() && item->isExpanded()) {
            for (int child = 0; child < item->childCount(); ++child)
                add(item->child(child));
        }
    }
    return shown;
}

void ListView::keyboardSearch(const QString &search)
{
    // A space that starts no search keeps its use (the view selects the current row with it).
    if (search.isEmpty() || (search == QLatin1String(" ") && !m_search.goesOn()))
        return;
    m_searched = shownItems();
    m_shownColumn = currentIndex().isValid() ? currentIndex().column() : 0;
    QTreeWidgetItem *current = currentItem();
    const auto *shown = current && current->type() == QTreeWidgetItem::UserType
        ? static_cast<ListItem *>(current)
        : selectedItem();
    showFound(m_search.type(search, int(m_searched.indexOf(shown))));
    if (!m_search.finds()) {
        QApplication::beep();
        InputRefusals::instance().reportNoItem(this, m_search.typed());
    }
}

void ListView::showFound(int row)
{
    ListItem *item = m_searched.value(row);
    if (!item || indexOf(item) < 0) {
        setCurrentIndex(QModelIndex());
        clearSelection();
        return;
    }
    setCurrentIndex(indexFromItem(item, m_shownColumn));
}

void ListView::keyPressEvent(QKeyEvent *event)
{
    // Backspace takes back the last key of a search; outside one it keeps its use.
    if (event->key() == Qt::Key_Backspace
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (const std::optional<int> row = m_search.takeBack()) {
            showFound(*row);
            event->accept();
            return;
        }
    }
    QTreeWidget::keyPressEvent(event);
}

void ListView::focusInEvent(QFocusEvent *event)
{
    // A list entered again starts a new search.
    if (!passingFocus(event->reason()))
        m_search.forget();
    QTreeWidget::focusInEvent(event);
}

int ListView::itemIndex() const
{
    return indexOf(selectedItem());
}

void ListView::setSmallImages(ImageList *images)
{
    m_smallImages = images;
    if (images)
        setIconSize(images->imageSize());
    for (ListItem *item : std::as_const(m_items))
        item->refreshCells();
}

void ListView::setAlternateRowColors(bool on, const QColor &evenRowColor)
{
    m_alternate = on;
    m_evenRowColor = evenRowColor;
    viewport()->update();
}

QColor ListView::rowBackground(int index) const
{
    if (!m_alternate || index < 0 || index >= itemCount())
        return QColor();
    return index % 2 == 0 ? m_evenRowColor : toQColor(colors::clWindow);
}

void ListView::beginUpdate()
{
    if (m_updateDepth++ == 0)
        setUpdatesEnabled(false);
}

void ListView::endUpdate()
{
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        setUpdatesEnabled(true);
}

// A group header is no row: a click on it neither selects nor deselects.
void ListView::mousePressEvent(QMouseEvent *event)
{
    const QTreeWidgetItem *hit = itemAt(event->position().toPoint());
    if (hit && hit->type() != QTreeWidgetItem::UserType) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void ListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QTreeWidgetItem *hit = itemAt(event->position().toPoint());
    if (hit && hit->type() != QTreeWidgetItem::UserType) {
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void ListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QTreeWidgetItem *item = itemFromIndex(index);
    if (m_alternate && item && item->type() == QTreeWidgetItem::UserType) {
        const QColor background = rowBackground(static_cast<const ListItem *>(item)->index());
        if (background.isValid())
            painter->fillRect(option.rect, background);
    }
    QTreeWidget::drawRow(painter, option, index);
}

void ListView::onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (m_silent > 0)
        return;
    const auto itemsOf = [this](const QItemSelection &selection) {
        QList<ListItem *> items;
        for (const QModelIndex &index : selection.indexes()) {
            QTreeWidgetItem *item = itemFromIndex(index);
            if (item && item->type() == QTreeWidgetItem::UserType) {
                auto *listItem = static_cast<ListItem *>(item);
                if (!items.contains(listItem))
                    items.append(listItem);
            }
        }
        return items;
    };
    const QList<ListItem *> gone = itemsOf(deselected);
    const QList<ListItem *> come = itemsOf(selected);
    for (ListItem *item : gone) {
        Q_EMIT selectItem(item, false);
        Q_EMIT changed(item);
    }
    for (ListItem *item : come) {
        Q_EMIT selectItem(item, true);
        Q_EMIT changed(item);
    }
}

// Takes every row out of the tree and puts it back in list order, under its group's header in
// the grouped view. The selection survives and nothing is reported.
void ListView::relayout()
{
    ++m_silent;
    ListItem *selected = selectedItem();
    // Headers of groups just removed may still stand in the tree with their items.
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->takeChildren();
    for (const Group &group : std::as_const(m_groups))
        group.header->takeChildren();
    while (topLevelItemCount() > 0)
        takeTopLevelItem(topLevelItemCount() - 1);

    QList<QTreeWidgetItem *> loose;
    if (m_groupView) {
        for (const Group &group : std::as_const(m_groups)) {
            addTopLevelItem(group.header);
            group.header->setFirstColumnSpanned(true);
        }
        for (ListItem *item : std::as_const(m_items)) {
            if (QTreeWidgetItem *header = headerFor(item->groupId()))
                header->addChild(item);
            else
                loose.append(item);
        }
        for (const Group &group : std::as_const(m_groups))
            group.header->setExpanded(true);
    } else {
        for (ListItem *item : std::as_const(m_items))
            loose.append(item);
    }
    addTopLevelItems(loose);
    updateGroupVisibility();
    if (selected) {
        setCurrentItem(selected);
        selected->setSelected(true);
    }
    --m_silent;
}

void ListView::placeItem(ListItem *item)
{
    if (!m_groupView)
        return;
    ++m_silent;
    const bool selected = detach(item);
    attach(item);
    updateGroupVisibility();
    if (selected)
        setSelectedItem(item);
    --m_silent;
}

// Where the item at `index` stands in the tree: under its group's header in the grouped view
// (after the items of that group that come before it in the list), else at the top level, where
// loose items follow the headers.
std::pair<QTreeWidgetItem *, int> ListView::treePlace(int index) const
{
    if (!m_groupView)
        return { nullptr, index };
    QTreeWidgetItem *header = headerFor(m_items[index]->groupId());
    int row = 0;
    for (int i = 0; i < index; ++i) {
        if (headerFor(m_items[i]->groupId()) == header)
            ++row;
    }
    return { header, header ? row : groupCount() + row };
}

void ListView::attach(ListItem *item)
{
    // The last item goes last under its header or at the top level: no count needed.
    const bool last = item->m_index == itemCount() - 1;
    QTreeWidgetItem *header = m_groupView ? headerFor(item->groupId()) : nullptr;
    if (!header) {
        if (last)
            addTopLevelItem(item);
        else
            insertTopLevelItem(treePlace(item->m_index).second, item);
        return;
    }
    if (last)
        header->addChild(item);
    else
        header->insertChild(treePlace(item->m_index).second, item);
    header->setHidden(false);
    header->setExpanded(true);
}

bool ListView::detach(ListItem *item)
{
    const bool selected = item->isSelected();
    // Taking out the current row would select its neighbour.
    if (selected || currentItem() == item)
        selectionModel()->clear();
    if (QTreeWidgetItem *parent = item->parent())
        parent->takeChild(parent->indexOfChild(item));
    else if (const int top = indexOfTopLevelItem(item); top >= 0)
        takeTopLevelItem(top);
    return selected;
}

void ListView::renumber(int from)
{
    for (int i = std::max(0, from); i < itemCount(); ++i)
        m_items[i]->m_index = i;
}

void ListView::updateGroupVisibility()
{
    if (!m_groupView)
        return;
    for (const Group &group : std::as_const(m_groups))
        group.header->setHidden(group.header->childCount() == 0);
}

QTreeWidgetItem *ListView::headerFor(int groupId) const
{
    const int index = groupIndexOf(groupId);
    return index >= 0 ? m_groups[index].header : nullptr;
}

int ListView::groupIndexOf(int groupId) const
{
    for (int i = 0; i < groupCount(); ++i)
        if (m_groups[i].id == groupId)
            return i;
    return -1;
}

void ListView::refreshHeaderLabels()
{
    QStringList captions;
    for (const Column &column : std::as_const(m_columns))
        captions.append(column.caption);
    setHeaderLabels(captions);
    for (int column = 0; column < columnCount(); ++column)
        headerItem()->setTextAlignment(column, m_columns[column].alignment | Qt::AlignVCenter);
}

QIcon ListView::iconFor(int imageIndex) const
{
    return m_smallImages ? m_smallImages->icon(imageIndex) : QIcon();
}

} // namespace platform

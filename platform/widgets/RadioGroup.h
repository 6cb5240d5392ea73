#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace platform {

// A framed group of radio buttons with a caption, laid out in `columns` columns (items run
// down the columns). itemIndexChanged() is the group's click event: it is emitted whenever
// the chosen item changes, by a click or by setItemIndex() from code; choosing the item that
// is already chosen emits nothing.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
    Q_PROPERTY(int columns READ columns WRITE setColumns)

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString &caption) { setTitle(caption); }

    QStringList items() const { return m_items; }
    // Replaces the items; the item index becomes -1.
    void setItems(const QStringList &items);
    int itemCount() const { return static_cast<int>(m_items.size()); }
    QString item(int index) const;
    // Replaces the caption of item `index`; nothing for an index out of range.
    void setItem(int index, const QString &text);

    // -1 when none is chosen; an index out of range chooses none.
    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);

    // At least 1.
    int columns() const { return m_columns; }
    void setColumns(int columns);

Q_SIGNALS:
    void itemIndexChanged(int index);

private:
    void rebuild();
    void onButtonToggled(int id, bool checked);

    QStringList m_items;
    int m_itemIndex = -1;
    int m_columns = 1;
    QButtonGroup *m_buttons = nullptr;
    QGridLayout *m_layout = nullptr;
};

} // namespace platform

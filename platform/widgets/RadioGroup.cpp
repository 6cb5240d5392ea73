/*
 * Shows a list of texts as radio buttons in a grid and keeps the chosen index, or -1 for none.
 * Each button's id in the group is its item's index, which ties m_items, the buttons and
 * m_itemIndex together. A click and a choice made by setItemIndex both end in onButtonToggled; new
 * items or a changed column count build the buttons afresh.
 */
#include "platform/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace platform {

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent)
{
    m_layout = new QGridLayout(this);
    m_buttons = new QButtonGroup(this);
    m_buttons->setExclusive(true);
    connect(m_buttons, &QButtonGroup::idToggled, this, &RadioGroup::onButtonToggled);
}

void RadioGroup::setItems(const QStringList &items)
{
    m_items = items;
    // Reset before rebuild so that no new button comes up checked; itemIndexChanged is not emitted
    // for it.
    m_itemIndex = -1;
    rebuild();
}

QString RadioGroup::item(int index) const
{
    return index >= 0 && index < itemCount() ? m_items[index] : QString();
}

void RadioGroup::setItem(int index, const QString &text)
{
    if (index < 0 || index >= itemCount())
        return;
    m_items[index] = text;
    if (QAbstractButton *button = m_buttons->button(index))
        button->setText(text);
}

void RadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= itemCount())
        index = -1;
    if (index == m_itemIndex)
        return;
    if (index < 0) {
        // An exclusive group cannot uncheck its last button: lift the rule for the moment.
        m_buttons->setExclusive(false);
        if (QAbstractButton *button = m_buttons->button(m_itemIndex))
            button->setChecked(false);
        m_buttons->setExclusive(true);
    } else {
        // Checking the button runs onButtonToggled at once, which stores the index and emits, so
        // the block below acts only when the choice is cleared.
        m_buttons->button(index)->setChecked(true);
    }
    if (m_itemIndex != index) { // the toggle handler reports a chosen button itself
        m_itemIndex = index;
        Q_EMIT itemIndexChanged(index);
    }
}

void RadioGroup::setColumns(int columns)
{
    // At least one column, since rebuild divides by it.
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    rebuild();
}

void RadioGroup::rebuild()
{
    for (QAbstractButton *button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    const int count = itemCount();
    // Rounded up, and items run down each column: 5 items in 2 columns give 3 rows, so item 4
    // stands in row 1, column 1.
    const int rows = (count + m_columns - 1) / m_columns;
    for (int i = 0; i < count; ++i) {
        auto *button = new QRadioButton(m_items[i], this);
        m_buttons->addButton(button, i);
        m_layout->addWidget(button, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
        // Restoring the choice emits nothing, because onButtonToggled finds this id already
        // stored.
        button->setChecked(i == m_itemIndex);
        button->show();
    }
}

void RadioGroup::onButtonToggled(int id, bool checked)
{
    if (!checked || id == m_itemIndex)
        return;
    m_itemIndex = id;
    Q_EMIT itemIndexChanged(id);
}

} // namespace platform

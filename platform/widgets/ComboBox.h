#pragma once

#include <QComboBox>

namespace platform {

// Combo box whose change event, changed(), runs only on a user change: choosing an item
// (also the one already chosen) or typing into an editable box. Setting the items, the item
// index or the text from code emits nothing.
class ComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit ComboBox(QWidget *parent = nullptr);

    // -1 when no item is chosen; an index out of range chooses none.
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index);

    QStringList items() const;
    // Replaces the items; the item index becomes -1 (an editable box keeps no text).
    void setItems(const QStringList &items);
    // Replaces the text of item `index`; nothing for an index out of range.
    void setItem(int index, const QString &text);

    // The editable box's text, or the chosen item's text.
    QString text() const { return currentText(); }
    void setText(const QString &text);

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;
    void setTextColor(const QColor &color);
    QColor textColor() const;

Q_SIGNALS:
    void changed();
    void entered();
    void exited();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void connectEditor();

    bool m_internal = false;
    QObject *m_connectedEditor = nullptr;
};

} // namespace platform

#include "platform/widgets/ComboBox.h"

#include "platform/widgets/FieldPalette.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace platform {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_internal)
            Q_EMIT changed();
    });
}

void ComboBox::setItemIndex(int index)
{
    m_internal = true;
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    m_internal = false;
}

QStringList ComboBox::items() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts.append(itemText(i));
    return texts;
}

void ComboBox::setItems(const QStringList &items)
{
    m_internal = true;
    clear();
    addItems(items);
    setCurrentIndex(-1);
    m_internal = false;
}

void ComboBox::setItem(int index, const QString &text)
{
    if (index >= 0 && index < count())
        setItemText(index, text);
}

void ComboBox::setText(const QString &text)
{
    m_internal = true;
    if (isEditable()) {
        setEditText(text);
    } else {
        setCurrentIndex(findText(text, Qt::MatchExactly));
    }
    m_internal = false;
}

void ComboBox::setBackgroundColor(const QColor &color)
{
    setFieldBackground(this, color);
    if (lineEdit())
        setFieldBackground(lineEdit(), color);
}

QColor ComboBox::backgroundColor() const
{
    return fieldBackground(this);
}

void ComboBox::setTextColor(const QColor &color)
{
    setFieldTextColor(this, color);
    if (lineEdit())
        setFieldTextColor(lineEdit(), color);
}

QColor ComboBox::textColor() const
{
    return fieldTextColor(this);
}

void ComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT entered();
}

void ComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT exited();
}

bool ComboBox::event(QEvent *event)
{
    connectEditor();
    return QComboBox::event(event);
}

// Typing into an editable box is a user change as well; the editor exists only once the box
// is made editable, so the connection is made before the box handles its next event.
void ComboBox::connectEditor()
{
    QLineEdit *editor = lineEdit();
    if (!editor || editor == m_connectedEditor)
        return;
    m_connectedEditor = editor;
    connect(editor, &QLineEdit::textEdited, this, [this] {
        if (!m_internal)
            Q_EMIT changed();
    });
}

} // namespace platform

#include "platform/widgets/ComboBox.h"

#include "platform/NumberText.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FocusPassing.h"
#include "platform/widgets/TextRoom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>

namespace platform {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_internal)
            Q_EMIT changed();
    });
    // Letters typed into the open list are searched here too, before the list's own search,
    // which ignores their case.
    view()->installEventFilter(this);
}

void ComboBox::setItemIndex(int index)
{
    m_internal = true;
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    m_internal = false;
}

void ComboBox::choose(int index)
{
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    setItemIndex(index);
    Q_EMIT changed();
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

QString ComboBox::text() const
{
    return showsShorter() ? m_whole : currentText();
}

void ComboBox::setText(const QString &text)
{
    m_internal = true;
    if (isEditable()) {
        m_shown.clear();
        setEditText(text);
    } else {
        setCurrentIndex(findText(text, Qt::MatchExactly));
    }
    m_internal = false;
    fitText();
}

void ComboBox::enterText(const QString &text)
{
    const bool differs = text != this->text();
    setText(text);
    if (QLineEdit *editor = lineEdit())
        editor->setModified(true);
    if (differs)
        Q_EMIT changed();
}

bool ComboBox::showsShorter() const
{
    // A text put in since (an item chosen, typing) replaced the shorter form.
    return !m_shown.isEmpty() && lineEdit() && lineEdit()->text() == m_shown;
}

void ComboBox::fitText()
{
    QLineEdit *editor = lineEdit();
    if (!editor || m_editing)
        return;
    const QString whole = text();
    const auto fits = [editor](const QString &shown) { return fitsIn(*editor, shown); };
    QString shown = whole;
    if (const std::optional<DisplayedNumber> number = readDisplayedNumber(whole); number && !fits(whole))
        shown = formatToFit(displayMask(*number), number->value, fits);
    m_whole = whole;
    m_shown = shown != whole ? shown : QString();
    showInEditor(shown);
}

void ComboBox::showInEditor(const QString &shown)
{
    QLineEdit *editor = lineEdit();
    if (editor->text() == shown)
        return;
    const bool modified = editor->isModified();
    m_internal = true;
    editor->setText(shown);
    m_internal = false;
    editor->setModified(modified);
    // A text wider than the box shows its start.
    editor->setCursorPosition(0);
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
    // The box is edited with its text whole.
    if (showsShorter())
        showInEditor(m_whole);
    m_shown.clear();
    m_editing = true;
    QComboBox::focusInEvent(event);
    if (passingFocus(event->reason()))
        return;
    // Letters typed in the box before it was left are no part of a new search.
    m_lastTyped.invalidate();
    Q_EMIT entered();
}

void ComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (passingFocus(event->reason()))
        return;
    m_editing = false;
    fitText();
    Q_EMIT exited();
}

void ComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    fitText();
}

bool ComboBox::event(QEvent *event)
{
    connectEditor();
    // A number shown shorter shows whole in the tool tip, before the box's own tip.
    if (event->type() == QEvent::ToolTip && showsShorter()) {
        showWholeText(this, *static_cast<QHelpEvent *>(event), m_whole);
        return true;
    }
    const bool result = QComboBox::event(event);
    if (changesTextRoom(event->type()))
        fitText();
    return result;
}

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress
        && searchTyped(*static_cast<QKeyEvent *>(event), view()))
        return true;
    return QComboBox::eventFilter(watched, event);
}

void ComboBox::keyPressEvent(QKeyEvent *event)
{
    if (!isEditable() && searchTyped(*event, nullptr))
        return;
    QComboBox::keyPressEvent(event);
}

bool ComboBox::searchTyped(const QKeyEvent &event, QAbstractItemView *list)
{
    const QString text = event.text();
    if (text.isEmpty() || !text.front().isPrint()
        || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const bool goesOn
        = m_lastTyped.isValid() && m_lastTyped.elapsed() < QApplication::keyboardInputInterval();
    // A space goes on with a search ("g 6", "W 1 1/2"); one that starts none keeps its use.
    if (event.key() == Qt::Key_Space && !goesOn)
        return false;
    m_lastTyped.start();
    m_typed = goesOn ? m_typed + text : text;
    const int current = list ? list->currentIndex().row() : currentIndex();
    // An item that is the typed text, or starts with it, wins ("11" finds 11, not the item after
    // 1). A new search starts after the current item, letters added to a search may keep it.
    int found = findTyped(m_typed, goesOn ? qMax(current, 0) : current + 1, true);
    // The same letter typed again, where no item starts with the letters typed, steps to the
    // next item that starts with it ("jj": from "j" to "js").
    if (found < 0 && m_typed.size() > 1 && m_typed.count(m_typed.front()) == m_typed.size())
        found = findTyped(m_typed.left(1), current + 1, false);
    if (found < 0 || found == current)
        return true;
    if (list) {
        list->setCurrentIndex(model()->index(found, modelColumn(), rootModelIndex()));
    } else {
        setCurrentIndex(found);
        Q_EMIT activated(found);
        Q_EMIT textActivated(itemText(found));
    }
    return true;
}

int ComboBox::findTyped(const QString &text, int from, bool whole) const
{
    QList<Qt::CaseSensitivity> cases { Qt::CaseSensitive };
    if (m_letterCase == LetterCase::PreferTyped)
        cases << Qt::CaseInsensitive;
    for (const Qt::CaseSensitivity sensitivity : cases) {
        // an item that is the typed text ("j") comes before one that goes on ("js")
        if (whole) {
            if (const int row = findItem(text, from, sensitivity, true); row >= 0)
                return row;
        }
        if (const int row = findItem(text, from, sensitivity, false); row >= 0)
            return row;
    }
    return -1;
}

int ComboBox::findItem(const QString &text, int from, Qt::CaseSensitivity sensitivity, bool whole) const
{
    const int rows = count();
    for (int i = 0; i < rows; ++i) {
        const int row = (from + i) % rows;
        const QString item = itemText(row);
        const bool matches
            = whole ? item.compare(text, sensitivity) == 0 : item.startsWith(text, sensitivity);
        if (matches
            && (model()->flags(model()->index(row, modelColumn(), rootModelIndex())) & Qt::ItemIsEnabled))
            return row;
    }
    return -1;
}

// Typing into an editable box is a user change as well; the editor exists only once the box
// is made editable, so the connection is made before the box handles its next event. Its
// completer, made after the editor, is held to the typed case from the next event on.
void ComboBox::connectEditor()
{
    QLineEdit *editor = lineEdit();
    if (!editor)
        return;
    if (QCompleter *completer = editor->completer()) {
        if (completer->caseSensitivity() != Qt::CaseSensitive)
            completer->setCaseSensitivity(Qt::CaseSensitive);
        // The editor completes a typed text with the first item of its completer that starts
        // with it. Sorted by their text, an item comes before those that go on from it: a typed
        // item is completed to itself ("1:5", not "1:50", which the box may list first).
        const auto *sorted = qobject_cast<const QSortFilterProxyModel *>(completer->model());
        if (!sorted || sorted->sourceModel() != model()) {
            auto *byText = new QSortFilterProxyModel(completer);
            byText->setSourceModel(model());
            byText->setSortCaseSensitivity(Qt::CaseSensitive);
            byText->sort(modelColumn());
            completer->setModel(byText);
        }
    }
    if (editor == m_connectedEditor)
        return;
    m_connectedEditor = editor;
    connect(editor, &QLineEdit::textEdited, this, [this] {
        if (!m_internal)
            Q_EMIT changed();
    });
}

} // namespace platform

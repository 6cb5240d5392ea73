#include "platform/widgets/ComboBox.h"

#include "platform/NumberInput.h"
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
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTimer>

namespace platform {

namespace {

// Whether `item` is `typed` (whole) or starts with it: each typed character the item's own in
// the case sensitivity, or a "." or "," where the item has the locale's decimal separator after
// a digit.
bool matchesTyped(const QString &item, const QString &typed, Qt::CaseSensitivity sensitivity, bool whole)
{
    if (item.size() < typed.size() || (whole && item.size() != typed.size()))
        return false;
    const QChar separator = decimalSeparator(QLocale());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar key = typed[i];
        const QChar own = item[i];
        if (QStringView(&key, 1).compare(QStringView(&own, 1), sensitivity) == 0)
            continue;
        if ((key == u'.' || key == u',') && own == separator && i > 0 && item[i - 1].isDigit())
            continue;
        return false;
    }
    return true;
}

} // namespace

// Sees every event of the program while a typed change is held back, to end the typing at a
// key or a mouse button pressed elsewhere before that event acts.
class ComboBox::TypingWatch : public QObject
{
public:
    explicit TypingWatch(ComboBox &box)
        : QObject(&box)
        , m_box(box)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_box.endsTyping(watched, *event))
            m_box.endTyping();
        return false;
    }

private:
    ComboBox &m_box;
};

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_typingEnd(new QTimer(this))
    , m_watch(new TypingWatch(*this))
{
    m_typingEnd->setSingleShot(true);
    connect(m_typingEnd, &QTimer::timeout, this, &ComboBox::endTyping);
    // An item activated (by the editor when it is left, too) is the change of a typing held back.
    connect(this, &QComboBox::activated, this, [this] {
        if (m_internal)
            return;
        dropTyping();
        Q_EMIT changed();
    });
    // Letters typed into the open list are searched here too, before the list's own search,
    // which ignores their case.
    view()->installEventFilter(this);
}

// A change still held back goes with the box; the program's events no longer reach it.
ComboBox::~ComboBox()
{
    dropTyping();
}

void ComboBox::setItemIndex(int index)
{
    dropTyping();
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
    dropTyping();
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
    dropTyping();
    m_internal = true;
    if (isEditable()) {
        m_shown.clear();
        // The wheel and the arrow keys step from the item the text is; from none, where no
        // item is the text.
        if (const int row = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            row != currentIndex()) {
            const QSignalBlocker quiet(row < 0 ? this : nullptr);
            setCurrentIndex(row);
        }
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
    // Leaving the box ends the typing, before the editor ends its editing; a window that takes
    // the focus for a while (or closes) leaves the typing to its time.
    const bool passing = passingFocus(event->reason());
    if (!passing)
        endTyping();
    QComboBox::focusOutEvent(event);
    if (passing)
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

void ComboBox::wheelEvent(QWheelEvent *event)
{
    endTyping();
    currentFromText();
    QComboBox::wheelEvent(event);
}

void ComboBox::showPopup()
{
    endTyping();
    currentFromText();
    QComboBox::showPopup();
}

void ComboBox::currentFromText()
{
    if (!isEditable())
        return;
    const int row = findText(text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0 && row != currentIndex()) {
        // The editor may report the item as activated: no change of the user's.
        m_internal = true;
        setCurrentIndex(row);
        m_internal = false;
    }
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
    if (!isEditable()) {
        if (searchTyped(*event, nullptr))
            return;
        if (keyRole(*event) == KeyRole::Other)
            endTyping();
        QComboBox::keyPressEvent(event);
        return;
    }
    const KeyRole role = keyRole(*event);
    if (role != KeyRole::Typing) {
        if (role == KeyRole::Other) {
            endTyping();
            // The arrow keys step from the item the text is.
            currentFromText();
        }
        QComboBox::keyPressEvent(event);
        return;
    }
    if (!typingGoesOn())
        endTyping();
    m_lastTyped.start();
    m_textBeforeKey = text();
    m_typingKey = true;
    if (const QChar separator = separatorFor(*event); !separator.isNull()) {
        QKeyEvent key(QEvent::KeyPress, separator == u',' ? Qt::Key_Comma : Qt::Key_Period,
            event->modifiers(), QString(separator), event->isAutoRepeat());
        QComboBox::keyPressEvent(&key);
        event->setAccepted(key.isAccepted());
    } else {
        QComboBox::keyPressEvent(event);
    }
    m_typingKey = false;
}

ComboBox::KeyRole ComboBox::keyRole(const QKeyEvent &event) const
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return KeyRole::Neutral;
    default:
        break;
    }
    if (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay)
        return KeyRole::Neutral;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return KeyRole::Other;
    const QString text = event.text();
    if ((!text.isEmpty() && text.front().isPrint()) || key == Qt::Key_Backspace
        || (key == Qt::Key_Delete && isEditable()))
        return KeyRole::Typing;
    return KeyRole::Other;
}

bool ComboBox::typingGoesOn() const
{
    return m_lastTyped.isValid() && m_lastTyped.elapsed() < QApplication::keyboardInputInterval();
}

bool ComboBox::endsTyping(const QObject *watched, const QEvent &event) const
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        return true;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        const KeyRole role = keyRole(static_cast<const QKeyEvent &>(event));
        if (role == KeyRole::Neutral)
            return false;
        // A window hands its keys on to a widget, and the box's keys go on to the widgets that
        // hold it while none takes them; the box's own keys of the typing go on with it.
        if (!watched->isWidgetType())
            return false;
        const auto *to = static_cast<const QWidget *>(watched);
        const bool own
            = to == this || to->isAncestorOf(this) || (lineEdit() && to == lineEdit()) || to == view();
        return !own || role == KeyRole::Other;
    }
    default:
        return false;
    }
}

void ComboBox::holdChange(int from)
{
    if (!m_held) {
        m_held = true;
        m_heldFrom = from;
        m_heldText = isEditable() ? m_textBeforeKey : QString();
        qApp->installEventFilter(m_watch);
    }
    m_typingEnd->start(QApplication::keyboardInputInterval());
}

void ComboBox::endTyping()
{
    m_lastTyped.invalidate();
    m_typingEnd->stop();
    if (!m_held)
        return;
    m_held = false;
    qApp->removeEventFilter(m_watch);
    if (isEditable()) {
        currentFromText();
        if (text() != m_heldText)
            Q_EMIT changed();
        return;
    }
    const int row = currentIndex();
    if (row >= 0 && row != m_heldFrom) {
        Q_EMIT activated(row);
        Q_EMIT textActivated(itemText(row));
    }
}

void ComboBox::dropTyping()
{
    m_typingEnd->stop();
    if (!m_held)
        return;
    m_held = false;
    qApp->removeEventFilter(m_watch);
}

QChar ComboBox::separatorFor(const QKeyEvent &event) const
{
    const QChar separator = decimalSeparator(QLocale());
    const QString typed = event.text();
    if (typed.size() != 1 || (typed[0] != u'.' && typed[0] != u',') || typed[0] == separator
        || (separator != u'.' && separator != u','))
        return {};
    const QLineEdit *editor = lineEdit();
    const int at = editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
    if (at == 0 || !editor->text().at(at - 1).isDigit())
        return {};
    // An item that holds the character after a digit has it for a meaning of its own.
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        for (qsizetype j = item.indexOf(typed[0]); j > 0; j = item.indexOf(typed[0], j + 1)) {
            if (item[j - 1].isDigit())
                return {};
        }
    }
    return separator;
}

bool ComboBox::searchTyped(const QKeyEvent &event, QAbstractItemView *list)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool goesOn = typingGoesOn();
    // Backspace takes back the last key of a search; outside one it keeps its use.
    if (event.key() == Qt::Key_Backspace) {
        if (!goesOn || m_typed.isEmpty())
            return false;
        m_typed.chop(1);
        m_typedRows.removeLast();
        showFound(m_typedRows.isEmpty() ? m_searchStart : m_typedRows.last(), list);
        return true;
    }
    const QString text = event.text();
    if (text.isEmpty() || !text.front().isPrint())
        return false;
    // A space goes on with a search ("g 6", "W 1 1/2"); one that starts none keeps its use.
    if (event.key() == Qt::Key_Space && !goesOn)
        return false;
    const int current = list ? list->currentIndex().row() : currentIndex();
    if (!goesOn) {
        // A new search: the typing before it has ended.
        endTyping();
        m_typed.clear();
        m_typedRows.clear();
        m_searchStart = current;
    }
    m_typed += text;
    // An item that is the typed text, or starts with it, wins ("11" finds 11, not the item after
    // 1). A new search starts after the current item, letters added to a search may keep it.
    int found = findTyped(m_typed, goesOn ? qMax(current, 0) : current + 1, true);
    // The same letter typed again, where no item starts with the letters typed, steps to the
    // next item that starts with it ("jj": from "j" to "js").
    if (found < 0 && m_typed.size() > 1 && m_typed.count(m_typed.front()) == m_typed.size())
        found = findTyped(m_typed.left(1), current + 1, false);
    m_typedRows << (found < 0 ? current : found);
    showFound(m_typedRows.last(), list);
    return true;
}

void ComboBox::showFound(int row, QAbstractItemView *list)
{
    m_lastTyped.start();
    if (list) {
        if (row != list->currentIndex().row())
            list->setCurrentIndex(model()->index(row, modelColumn(), rootModelIndex()));
        return;
    }
    if (row != currentIndex()) {
        holdChange(currentIndex());
        setCurrentIndex(row);
    } else if (m_held) {
        m_typingEnd->start(QApplication::keyboardInputInterval());
    }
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
        if (matchesTyped(itemText(row), text, sensitivity, whole)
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
    // A text typed key by key is the user's change when the typing ends; an edit by other means
    // (a paste, an undo) is one at once.
    connect(editor, &QLineEdit::textEdited, this, [this] {
        if (m_internal)
            return;
        if (m_typingKey) {
            holdChange(currentIndex());
            return;
        }
        endTyping();
        Q_EMIT changed();
    });
}

} // namespace platform

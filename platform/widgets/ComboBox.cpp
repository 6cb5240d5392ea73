#include "platform/widgets/ComboBox.h"

#include "platform/NumberInput.h"
#include "platform/NumberText.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/FocusPassing.h"
#include "platform/widgets/InputRefusals.h"
#include "platform/widgets/NumberValidator.h"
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
        m_box.watchTyping(watched, *event);
        return false;
    }

private:
    ComboBox &m_box;
};

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_search({ [this] { return count(); }, [this](int row) { return itemText(row); },
          [this](int row) {
              return bool(
                  model()->flags(model()->index(row, modelColumn(), rootModelIndex())) & Qt::ItemIsEnabled);
          } })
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

void ComboBox::setTakesNumbers(bool numbers)
{
    m_numbers = numbers;
    if (numbers && !m_orderKey) {
        m_orderKey = [](const QString &text) -> std::optional<double> {
            double value = 0;
            return tryStringToFloat(text, value) ? std::optional(value) : std::nullopt;
        };
    }
    connectEditor();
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
            const QString pred = currentText();
            {
                const QSignalBlocker quiet(row < 0 ? this : nullptr);
                setCurrentIndex(row);
            }
            // Choosing no item empties the text quietly; an empty text set is a change all the
            // same, which what follows the text (a figure beside it) must hear of.
            if (row < 0 && text.isEmpty() && !pred.isEmpty()) {
                Q_EMIT editTextChanged(text);
                Q_EMIT currentTextChanged(text);
            }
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
    m_search.forget();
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
    const int delta = event->angleDelta().y();
    if (const std::optional<int> row
        = delta != 0 && !view()->isVisible() ? neighbour(delta < 0) : std::nullopt) {
        stepTo(*row);
        event->accept();
        return;
    }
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
    if (row == currentIndex())
        return;
    // The editor may report the item as activated: no change of the user's. No item empties the
    // editor, which then shows its text again.
    QLineEdit *editor = lineEdit();
    const QString shown = editor->text();
    const int caret = editor->cursorPosition();
    const bool modified = editor->isModified();
    m_internal = true;
    {
        const QSignalBlocker quiet(row < 0 ? this : nullptr);
        setCurrentIndex(row);
    }
    if (editor->text() != shown) {
        editor->setText(shown);
        editor->setCursorPosition(caret);
    }
    editor->setModified(modified);
    m_internal = false;
}

std::optional<int> ComboBox::neighbour(bool down) const
{
    if (!isEditable() || currentIndex() >= 0 || !m_orderKey)
        return std::nullopt;
    const std::optional<double> value = m_orderKey(text());
    if (!value)
        return std::nullopt;
    QList<std::pair<int, double>> keyed;
    for (int row = 0; row < count(); ++row) {
        if (!(model()->flags(model()->index(row, modelColumn(), rootModelIndex())) & Qt::ItemIsEnabled))
            continue;
        if (const std::optional<double> key = m_orderKey(itemText(row)))
            keyed.append({ row, *key });
    }
    if (keyed.isEmpty())
        return -1;
    // The text stands at the first place of the list that takes it: at an item of its value,
    // between two items next to each other, or before the first or after the last.
    const double v = *value;
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        const double key = keyed[i].second;
        if (key == v) {
            const qsizetype next = down ? i + 1 : i - 1;
            return next >= 0 && next < keyed.size() ? keyed[next].first : -1;
        }
        if (i + 1 < keyed.size()) {
            const double after = keyed[i + 1].second;
            if ((key < v && v < after) || (after < v && v < key))
                return keyed[down ? i + 1 : i].first;
        }
    }
    const bool rises = keyed.size() < 2 || keyed[0].second <= keyed[1].second;
    const bool beforeFirst = rises ? v < keyed.front().second : v > keyed.front().second;
    if (down)
        return beforeFirst ? keyed.front().first : -1;
    return beforeFirst ? -1 : keyed.back().first;
}

void ComboBox::stepTo(int row)
{
    if (row < 0 || row == currentIndex())
        return;
    setCurrentIndex(row);
    Q_EMIT activated(row);
    Q_EMIT textActivated(itemText(row));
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
            if (takesCompletion(*event))
                m_completed.clear();
            endTyping();
            // The arrow keys step from the item the text is, or from the text to its neighbour.
            currentFromText();
            const bool arrow = (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
                && !(event->modifiers() & Qt::AltModifier);
            if (const std::optional<int> row
                = arrow ? neighbour(event->key() == Qt::Key_Down) : std::nullopt) {
                stepTo(*row);
                event->accept();
                return;
            }
        }
        QComboBox::keyPressEvent(event);
        return;
    }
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
    noteCompletion();
}

bool ComboBox::takesCompletion(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_End:
    case Qt::Key_Right:
        return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    default:
        return false;
    }
}

void ComboBox::noteCompletion()
{
    const QLineEdit *editor = lineEdit();
    const QString shown = editor->text();
    const bool completed = shown != m_typedText && shown.startsWith(m_typedText)
        && editor->selectionStart() == m_typedText.size()
        && editor->selectedText() == shown.mid(m_typedText.size());
    m_completed = completed ? shown : QString();
}

void ComboBox::dropCompletion()
{
    QLineEdit *editor = lineEdit();
    const QString completed = std::exchange(m_completed, QString());
    if (completed.isEmpty() || !editor || editor->text() != completed
        || editor->selectedText() != completed.mid(m_typedText.size()))
        return;
    const bool modified = editor->isModified();
    m_internal = true;
    editor->setText(m_typedText);
    m_internal = false;
    editor->setModified(modified);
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

void ComboBox::watchTyping(const QObject *watched, const QEvent &event)
{
    if (!endsTyping(watched, event))
        return;
    // Enter in the box takes the completion it shows before it ends the typing.
    if ((event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride)
        && takesCompletion(static_cast<const QKeyEvent &>(event))
        && (watched == this || (lineEdit() && watched == lineEdit())))
        m_completed.clear();
    endTyping();
}

void ComboBox::holdChange(int from)
{
    if (!m_held) {
        m_held = true;
        m_heldFrom = from;
        m_heldText = isEditable() ? m_textBeforeKey : QString();
        qApp->installEventFilter(m_watch);
    }
    // An editable box's text is judged as typed, however slowly.
    if (!isEditable())
        m_typingEnd->start(QApplication::keyboardInputInterval());
}

void ComboBox::endTyping()
{
    m_search.forget();
    m_typingEnd->stop();
    if (!m_held)
        return;
    m_held = false;
    qApp->removeEventFilter(m_watch);
    if (isEditable()) {
        dropCompletion();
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
    m_completed.clear();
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
    // Backspace takes back the last key of a search; outside one it keeps its use.
    if (event.key() == Qt::Key_Backspace) {
        const std::optional<int> row = m_search.takeBack();
        if (row)
            showFound(*row, list);
        return row.has_value();
    }
    const QString text = event.text();
    if (text.isEmpty() || !text.front().isPrint())
        return false;
    // A space goes on with a search ("g 6", "W 1 1/2"); one that starts none keeps its use.
    const bool goesOn = m_search.goesOn();
    if (event.key() == Qt::Key_Space && !goesOn)
        return false;
    // A new search: the typing before it has ended.
    if (!goesOn)
        endTyping();
    showFound(m_search.type(text, list ? list->currentIndex().row() : currentIndex()), list);
    if (!m_search.finds()) {
        QApplication::beep();
        InputRefusals::instance().reportNoItem(list ? static_cast<QWidget *>(list) : this, m_search.typed());
    }
    return true;
}

void ComboBox::showFound(int row, QAbstractItemView *list)
{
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
    // A box of numbers takes what a number field takes.
    const auto *numbers = qobject_cast<const NumberValidator *>(editor->validator());
    if (m_numbers && !numbers) {
        editor->setValidator(new NumberValidator(editor, [] {
            return NumberRule { decimalSeparator(QLocale()), NumberKind::Real, QLocale() };
        }));
    } else if (!m_numbers && numbers) {
        editor->setValidator(nullptr);
        delete numbers;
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
            m_typedText = lineEdit()->text();
            holdChange(currentIndex());
            return;
        }
        endTyping();
        Q_EMIT changed();
    });
}

} // namespace platform

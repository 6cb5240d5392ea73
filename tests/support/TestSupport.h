#pragma once

#include "platform/Modal.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>

class QDialog;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// Shared fixture of every test executable: a fixed locale, the offscreen platform, temporary
// config and data folders, the source data folder as the current folder, and a modal responder
// that fails the running test on any box or dialog it was not told to expect.
namespace testsupport {

// Answers the boxes and dialogs a test announced, in order, and records every box.
class ScriptedModals : public platform::ModalResponder
{
public:
    void expectBox(int answer = platform::mb::IdOk);
    void expectDialog(std::function<int(QDialog &)> answer);
    // Boxes shown since the last call, oldest first.
    QList<platform::MessageBoxRequest> takeBoxes();
    // Fails the test when an announced answer was not used.
    void verifyAllUsed();
    void reset();

    int messageBox(const platform::MessageBoxRequest &request) override;
    int dialog(QDialog &dialog) override;

private:
    QList<int> m_boxAnswers;
    QList<std::function<int(QDialog &)>> m_dialogAnswers;
    QList<platform::MessageBoxRequest> m_boxes;
};

ScriptedModals &modals();

// "cs_CZ" (decimal comma) unless a test switches: setLocale(QLocale(QLocale::English, ...)).
void setLocale(const QLocale &locale);
// Shows `window`, makes it the active window and gives `field` (by default the window itself)
// the keyboard focus, as a person's click would; false when the platform did not.
bool showFocused(QWidget &window, QWidget *field = nullptr);
// Types `text` into `widget` key by key as real key events with `modifiers` (KeypadModifier: on
// the numeric keypad); unlike QTest::keyClicks also characters outside ASCII.
void typeKeys(QWidget *widget, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types `keys` into a combo box or its open list as one keyboard search, key by key: a capital
// with Shift held, or without it (Caps Lock) when `shift` is false. The first key starts a new
// search however short the time since the last one, the others go on with it however slow the
// machine (QApplication::keyboardInputInterval() is set for each key: 0, then an hour; the
// caller restores it).
void typeSearch(QWidget *target, const QString &keys, bool shift);
// How a person ends the typing into a dialog's input and closes it with OK: Tab and a click on
// OK, the click alone (which takes the focus), or Enter (the default button, the focus kept).
enum class DialogExit { Tab, Click, Enter };
void leaveDialogInput(QWidget *input, QAbstractButton *ok, DialogExit exit);
// Why the text of `label` is not wholly on screen: the rectangle its words take, laid out at the
// label's width as the label draws them (wrapped when it wraps), measured with its font, lies
// outside the label or outside one of the widgets that hold it, up to its window; "" when it
// lies inside them all.
QString textOutside(const QLabel &label);
// Lets the windows lay themselves out again as the program does before it paints: the layout
// requests are posted, nested a few levels deep.
void layOut();
// Whether a line edit shows its text whole: its start and its end in view at once, as the edit lays
// the text out to paint it. A text wider than the edit scrolls to the caret, so that the caret at
// the text's start and at its end stand less than the text's width apart.
bool shownWhole(QLineEdit &edit);
// Why `shown`, a number as the program shows it, does not stand for `value`: "" when it reads back
// (readDisplayedNumber) as the value within half its last digit and the rounding of a double, or
// cut below the largest double where rounding would pass it.
QString notTheValue(const QString &shown, double value, const QLocale &locale = QLocale());
// The whole content of a file; empty when it cannot be read.
QByteArray readFile(const QString &path);
// Writes `bytes` as the whole content of a file, its folder created; fails the test when the file
// cannot be written.
void writeFile(const QString &path, const QByteArray &bytes);
// Runs `action`, which is to show exactly one box: the box's text, or "" when it showed none or
// more.
QString onlyBoxText(const std::function<void()> &action);
// The English words of the system's, Qt's and the platform's messages about files ("Unable",
// "file", "directory", "No such", "Permission", "denied", "space", ...) that `text` holds as
// whole words, in any case; none in a text that is Czech.
QStringList englishWords(const QString &text);
QString sourceDataDir();
QString testDataDir(); // tests/data of the source tree

using Factory = std::function<QObject *()>;
bool registerTest(const char *name, Factory factory);

} // namespace testsupport

// QCOMPARE of doubles is fuzzy (about 12 significant digits) and would pass a wrong last digit;
// PRESNE compares all 17, so two values pass only when they are the same double.
#define PRESNE(skutecna, ocekavana)                                                                          \
    QCOMPARE(QString::number(double(skutecna), 'g', 17), QString::number(double(ocekavana), 'g', 17))

// Registers a Qt Test class so that `tst_<folder> <name>` runs it.
#define PELVANT_TEST(Class)                                                                                  \
    static const bool Class##_registered = ::testsupport::registerTest(#Class, [] { return new Class; });

#pragma once

#include <QEvent>
#include <QString>

class QFont;
class QHelpEvent;
class QLineEdit;
class QWidget;

// How much of a line edit's width a text may take and still lie whole in it, as the edit lays it
// out: shared by the fields that show a number shorter where it does not fit and by those that
// ask for the room of their longest number, and the tool tip that shows a number whole where a
// shorter form of it shows.
namespace platform {

// The room for a text in `edit`: its contents less its text margins, the blank the edit keeps at
// either end of the text and the caret beside it, and a button inside its right end (a visible
// tool button of its own, as a numeric field's calculator button).
int textRoom(const QLineEdit &edit);
// The width `text` takes in the edit's font, or in `font` (as a mark would set it).
int textWidth(const QLineEdit &edit, const QString &text);
int textWidth(const QFont &font, const QString &text);
// Whether `text` lies whole in `edit`.
bool fitsIn(const QLineEdit &edit, const QString &text);
// Whether an event of this type can change the room a widget gives its text: its showing, a new
// font or style (a resize has its own handler).
bool changesTextRoom(QEvent::Type type);
// Shows `whole` in a tool tip at the help event's place, before the widget's own tip.
void showWholeText(QWidget *widget, const QHelpEvent &event, const QString &whole);

} // namespace platform

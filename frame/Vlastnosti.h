#pragma once

#include <QString>

class QObject;

// The hint every control and action carries, as one text "short|long": the part before "|"
// is the tool tip, the part after it the status-bar text (a hint without "|" serves as both).
// The whole text lives in the dynamic property "Hint", so it can be read back as it was set;
// the bool property "ShowHint" (true when absent) says whether the tool tip is shown at all.
namespace Vlastnosti {

inline constexpr char HintProperty[] = "Hint";
inline constexpr char ShowHintProperty[] = "ShowHint";

// "" for an object without a hint.
QString hintOf(const QObject *object);
// Stores the hint and sets the tool tip (only while ShowHint) and the status tip of a widget or
// an action; on other objects only the property.
void setHint(QObject *object, const QString &hint);

bool showHintOf(const QObject *object);
// Shows or hides the tool tip of the current hint.
void setShowHint(QObject *object, bool show);

// The part before the first "|", or the whole hint without one.
QString shortHint(const QString &hint);
// The part after the first "|", or the whole hint without one.
QString longHint(const QString &hint);

} // namespace Vlastnosti

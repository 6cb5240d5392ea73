#pragma once

class QObject;

// The integer `Tag` every control carries (language keys, number formats, the conversion
// buttons). It lives in the dynamic property "Tag"; an object without it has the tag 0.
namespace platform {

inline constexpr char TagProperty[] = "Tag";

int tagOf(const QObject *object);
void setTag(QObject *object, int tag);

} // namespace platform

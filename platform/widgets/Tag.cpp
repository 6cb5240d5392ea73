#include "platform/widgets/Tag.h"

#include <QObject>
#include <QVariant>

namespace platform {

int tagOf(const QObject *object)
{
    if (!object)
        return 0;
    const QVariant tag = object->property(TagProperty);
    return tag.isValid() ? tag.toInt() : 0;
}

void setTag(QObject *object, int tag)
{
    if (object)
        object->setProperty(TagProperty, tag);
}

} // namespace platform

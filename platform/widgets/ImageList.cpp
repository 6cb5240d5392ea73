#include "platform/widgets/ImageList.h"

#include <QFileInfo>

namespace platform {

ImageList::ImageList(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
}

int ImageList::add(const QIcon &icon)
{
    m_icons.append(icon);
    return count() - 1;
}

int ImageList::addFile(const QString &path)
{
    return add(QFileInfo::exists(path) ? QIcon(path) : QIcon());
}

void ImageList::replace(int index, const QIcon &icon)
{
    if (index >= 0 && index < count())
        m_icons[index] = icon;
}

QIcon ImageList::icon(int index) const
{
    return index >= 0 && index < count() ? m_icons[index] : QIcon();
}

QPixmap ImageList::pixmap(int index) const
{
    return icon(index).pixmap(m_size);
}

} // namespace platform

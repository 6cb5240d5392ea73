#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QSize>

namespace platform {

// A named list of small pictures (16 x 16 by default) addressed by index: menu, tool bar and
// list-view images.
class ImageList : public QObject
{
    Q_OBJECT

public:
    explicit ImageList(const QString &name = QString(), QObject *parent = nullptr);

    QSize imageSize() const { return m_size; }
    void setImageSize(const QSize &size) { m_size = size; }

    int count() const { return static_cast<int>(m_icons.size()); }
    // Returns the index of the new picture.
    int add(const QIcon &icon);
    // Adds the picture from a file or resource path; a missing file adds an empty picture, so
    // the indexes after it stay where they belong.
    int addFile(const QString &path);
    void replace(int index, const QIcon &icon);
    void clear() { m_icons.clear(); }
    // An empty icon for an index out of range (-1 included).
    QIcon icon(int index) const;
    QPixmap pixmap(int index) const;

private:
    QList<QIcon> m_icons;
    QSize m_size { 16, 16 };
};

} // namespace platform

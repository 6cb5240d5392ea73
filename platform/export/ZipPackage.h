#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform::exports {

// A zip container built in memory (deflated entries), such as an Office Open XML package.
class ZipPackage
{
public:
    void add(const QString &name, const QByteArray &data);
    // The whole archive. Throws SaveError when the archive cannot be built.
    QByteArray build() const;

private:
    struct Entry
    {
        QString name;
        QByteArray data;
    };
    QList<Entry> m_entries;
};

} // namespace platform::exports

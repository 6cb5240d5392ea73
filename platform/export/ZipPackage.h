#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace platform::exports {

// A zip container built in memory (deflated entries), such as an Office Open XML package.
class ZipPackage
{
public:
    void add(const QString &name, const QByteArray &data);
    // An entry read from Source when the archive is built (a staged part too large to hold
    // in memory); Source must stay open until then.
    void add(const QString &name, QIODevice &source);
    // The whole archive. Throws SaveError when the archive cannot be built.
    QByteArray build() const;

private:
    struct Entry
    {
        QString name;
        QByteArray data;
        QIODevice *source = nullptr;
    };
    QList<Entry> m_entries;
};

} // namespace platform::exports

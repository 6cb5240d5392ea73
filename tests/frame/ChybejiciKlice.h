#pragma once

#include "frame/JazykXML.h"

#include <QStringList>
#include <QTest>

// The language file read as at the program's start while it lives, and the keys that a lookup
// of the loaded texts did not find.
class ChybejiciKlice
{
public:
    ChybejiciKlice()
    {
        QVERIFY(JazykXML.Nacist(QStringLiteral("lng/pelvant.xml")));
        JazykXML.setChybejiciKlic([this](const QString &sekce, const QString &klic) {
            m_klice << sekce + QLatin1Char('/') + klic;
        });
    }
    ~ChybejiciKlice()
    {
        JazykXML.setChybejiciKlic({});
        JazykXML.setDokument(nullptr);
    }
    ChybejiciKlice(const ChybejiciKlice &) = delete;
    ChybejiciKlice &operator=(const ChybejiciKlice &) = delete;

    QStringList Klice() const { return m_klice; }

private:
    QStringList m_klice;
};

#include "tests/app/StartFixture.h"

#include "app/Spusteni.h"
#include "frame/convar.h"
#include "platform/ListFile.h"
#include "platform/RegistryStore.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace startfixture {

QString turningList()
{
    return convar::SlozkaDatAplikace() + QLatin1Char('/') + convar::NazevAplikace
        + QStringLiteral("/rychlostis.xml");
}

void openCuttingSpeedsWithList(int rows)
{
    platform::RegistryStore registry;
    QVERIFY(registry.openKey(QStringLiteral("Software\\Kwerta\\Pelvantor 8\\Pozice"), true));
    registry.writeString(QStringLiteral("PosledniPrikaz"), QStringLiteral("A01"));
    registry.closeKey();
    QList<platform::ListRow> content;
    content.reserve(rows);
    for (int i = 0; i < rows; ++i)
        content.append({ { QStringLiteral("Popis"), QStringLiteral("Ocel %1").arg(i) },
            { QStringLiteral("RychlostC"), QStringLiteral("120") },
            { QStringLiteral("RychlostD"), QStringLiteral("5") } });
    QVERIFY(platform::ListFile::save(turningList(), content).error.isEmpty());
}

void removeSettingsAndList()
{
    QFile::remove(platform::RegistryStore::defaultFilePath());
    QFile::remove(turningList());
}

int runToTheEnd()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(120000);
    return Spusteni::Spustit(*qApp);
}

} // namespace startfixture

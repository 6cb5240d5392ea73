#include "app/Spusteni.h"
#include "platform/Modal.h"
#include "platform/QtTranslations.h"

#include <QDir>

int main(int argc, char *argv[])
{
    Spusteni::TAplikace aplikace(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    platform::useQtModals();
    // Qt's own dialogs speak the program's language; without Qt's catalogue they stay English.
    platform::installQtTranslations(QStringLiteral("cs"));
    // Relative paths such as "lng/pelvant.xml" resolve against the data folder beside the program.
    QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
    return Spusteni::Spustit(aplikace);
}

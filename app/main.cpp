#include "app/Spusteni.h"
#include "platform/Modal.h"

#include <QDir>

int main(int argc, char *argv[])
{
    Spusteni::TAplikace aplikace(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    platform::useQtModals();
    // Relative paths such as "lng/pelvant.xml" resolve against the data folder beside the program.
    QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
    return Spusteni::Spustit(aplikace);
}

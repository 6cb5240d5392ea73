#include "frame/Grafy.h"

#include "frame/JazykXML.h"
#include "frame/grafy/ModulGrafu.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

namespace grafy {

namespace {

struct TModul
{
    TVytvoreniGrafu Vytvoreni = nullptr;
    QString Chyba;
};

TModul Nacist()
{
    TModul modul;
    // Beside the program, where the build puts it.
    QLibrary knihovna(QCoreApplication::applicationDirPath() + QStringLiteral("/pelvant_grafy"));
    // The system's reason is in English: the message names the module it looked for.
    modul.Chyba = QDir::toNativeSeparators(knihovna.fileName());
    if (!knihovna.load())
        return modul;
    modul.Vytvoreni = reinterpret_cast<TVytvoreniGrafu>(knihovna.resolve(NazevVytvoreni));
    // The module stays loaded: its charts live as long as their pages.
    return modul;
}

} // namespace

void *Vytvorit(const char *Druh, QWidget *Rodic, QString *Chyba)
{
    static const TModul modul = Nacist();
    void *graf = modul.Vytvoreni ? modul.Vytvoreni(Druh, Rodic) : nullptr;
    if (!graf && Chyba)
        *Chyba = modul.Chyba;
    return graf;
}

void Umistit(QWidget *Rodic, QWidget *Graf, const QString &Chyba)
{
    auto *rozvrzeni = new QVBoxLayout(Rodic);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    if (Graf) {
        rozvrzeni->addWidget(Graf);
        return;
    }
    auto *popis = new QLabel(JazykXML.Obecne("rsNENIGRAF") + QLatin1Char('\n') + Chyba, Rodic);
    popis->setAlignment(Qt::AlignCenter);
    popis->setWordWrap(true);
    rozvrzeni->addWidget(popis);
}

} // namespace grafy

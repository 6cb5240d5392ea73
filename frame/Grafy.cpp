#include "frame/Grafy.h"

#include "frame/JazykXML.h"
#include "frame/grafy/ModulGrafu.h"

#include <QCoreApplication>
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
    if (!knihovna.load()) {
        modul.Chyba = knihovna.errorString();
        return modul;
    }
    modul.Vytvoreni = reinterpret_cast<TVytvoreniGrafu>(knihovna.resolve(NazevVytvoreni));
    if (!modul.Vytvoreni)
        modul.Chyba = knihovna.errorString();
    // The module stays loaded: its charts live as long as their pages.
    return modul;
}

} // namespace

void *Vytvorit(const char *Druh, QWidget *Rodic, QString *Chyba)
{
    static const TModul modul = Nacist();
    void *graf = modul.Vytvoreni ? modul.Vytvoreni(Druh, Rodic) : nullptr;
    if (!graf && Chyba)
        *Chyba
            = modul.Vytvoreni ? QStringLiteral("no chart of kind %1").arg(QLatin1String(Druh)) : modul.Chyba;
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

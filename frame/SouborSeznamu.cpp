#include "frame/SouborSeznamu.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "platform/Exception.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include <memory>

namespace SouborSeznamu {

namespace {

// How many lists are being read now (a read may start while another one waits).
int Nacitani = 0;
bool Zavreni = false;

// Reads the file on a thread of its own. A file read within a moment is read as if in line;
// while a longer one is read, the window stays live: it repaints and takes every request but
// the user's input, which waits until the list is there.
platform::ListFile::Status Precist(const QString &Soubor, QList<platform::ListRow> &Radky)
{
    constexpr int Chvile = 50; // ms
    QEventLoop smycka;
    platform::ListFile::Status stav = platform::ListFile::Status::Missing;
    QList<platform::ListRow> radky;
    const std::unique_ptr<QThread> vlakno(QThread::create([&] {
        stav = platform::ListFile::read(Soubor, radky);
        QMetaObject::invokeMethod(&smycka, &QEventLoop::quit, Qt::QueuedConnection);
    }));
    ++Nacitani;
    vlakno->start();
    const bool smyckaMozna
        = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!vlakno->wait(QDeadlineTimer(Chvile)) && smyckaMozna)
        smycka.exec(QEventLoop::ExcludeUserInputEvents);
    vlakno->wait();
    --Nacitani;
    Radky = std::move(radky);
    return stav;
}

} // namespace

bool NacitaSe()
{
    return Nacitani > 0;
}

void PozadatZavreni(bool Pozadano)
{
    Zavreni = Pozadano;
}

bool ZavreniPozadano()
{
    return Zavreni;
}

platform::ListFile::Status Nacist(const QString &Soubor, QList<platform::ListRow> &Radky, QString &Hlaseni)
{
    using platform::ListFile::Status;
    const Status stav = Precist(Soubor, Radky);
    if (stav == Status::Missing)
        Hlaseni = JazykXML.Obecne("rsNENISOUBOR") + QLatin1Char(' ') + Soubor;
    else if (stav == Status::Unreadable)
        Hlaseni = JazykXML.Obecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + Soubor;
    return stav;
}

void Ulozit(const QString &Soubor, const QList<platform::ListRow> &Radky, const QString &Kodovani)
{
    const platform::ListFile::SaveResult vysledek = platform::ListFile::save(Soubor, Radky, Kodovani);
    if (!vysledek.keptCopy.isEmpty())
        Hlaseni.Dialog(tdInformace,
            JazykXML.Obecne("rsKOPIENECITELNEHO") + QLatin1Char(' ') + vysledek.keptCopy, convar::rsINFORMACE,
            0);
    if (!vysledek.error.isEmpty())
        throw platform::Exception(vysledek.error);
}

} // namespace SouborSeznamu

QString SlozkaUzivatelskychDat()
{
    if (!convar::SlozkaDat.isEmpty())
        return convar::SlozkaDat;
    return convar::SlozkaDatAplikace() + QLatin1Char('/') + convar::NazevAplikace;
}

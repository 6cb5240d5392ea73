#include "frame/SouborSeznamu.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "frame/convar_duvody.h"
#include "platform/Exception.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <memory>

namespace SouborSeznamu {

namespace {

// How many lists are being read now (a read may start while another one waits).
int Nacitani = 0;
// A close was asked for: reads running now stop, and none starts until the next main window.
std::atomic<bool> Zavreni = false;

// While a list is read, the window repaints and takes its close request, but a click or a key is
// ignored, as by a window that is busy: the page being opened is not there yet. A shortcut's key
// is ignored too, before its command runs.
class TNecinnyVstup : public QObject
{
public:
    TNecinnyVstup() { QCoreApplication::instance()->installEventFilter(this); }
    ~TNecinnyVstup() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *Udalost) override
    {
        switch (Udalost->type()) {
        case QEvent::ShortcutOverride:
            // taken, so that no shortcut runs for the key, which is then ignored
            Udalost->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }
};

// Reads the file on a thread of its own. A file read within a moment is read as if in line;
// while a longer one is read, the window stays live (TNecinnyVstup). A close asked for
// meanwhile cancels the read.
platform::ListFile::Status Precist(const QString &Soubor, QList<platform::ListRow> &Radky)
{
    using platform::ListFile::Status;
    Radky.clear();
    if (Zavreni)
        return Status::Cancelled;
    constexpr int Chvile = 50; // ms
    QEventLoop smycka;
    Status stav = Status::Missing;
    QList<platform::ListRow> radky;
    const std::unique_ptr<QThread> vlakno(QThread::create([&] {
        stav = platform::ListFile::read(Soubor, radky, &Zavreni);
        QMetaObject::invokeMethod(&smycka, &QEventLoop::quit, Qt::QueuedConnection);
    }));
    ++Nacitani;
    vlakno->start();
    const bool smyckaMozna
        = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!vlakno->wait(QDeadlineTimer(Chvile)) && smyckaMozna) {
        const TNecinnyVstup necinny;
        smycka.exec();
    }
    vlakno->wait();
    --Nacitani;
    // A close asked for once the file was read is no less a close: the rows are not handed over.
    if (Zavreni)
        return Status::Cancelled;
    Radky = std::move(radky);
    return stav;
}

// The reason a list could not be saved, in the program's words.
QString DuvodUlozeni(const platform::ListFile::SaveResult &Vysledek)
{
    using Selhani = platform::ListFile::SaveResult::Failure;
    convar::TTextyObecne texty;
    const QString &cesta = Vysledek.failedPath;
    switch (Vysledek.failure) {
    case Selhani::Folder:
        return texty("rsSLOZKUNELZEVYTVORIT", "složku %s nelze vytvořit", cesta) + QStringLiteral(": ")
            + convar::DuvodSystemu(texty, Vysledek.systemError);
    case Selhani::NotAFile:
        return texty("rsSOUBORNELZEZAPSAT", "soubor %s nelze zapsat", cesta) + QStringLiteral(": ")
            + texty("rsNENIBEZNYSOUBOR", "na jeho místě je složka nebo zvláštní soubor");
    case Selhani::Copy:
        return texty("rsKOPIINELZEULOZIT", "kopii nečitelného souboru nelze uložit jako %s", cesta)
            + QStringLiteral(": ") + convar::DuvodSystemu(texty, Vysledek.systemError);
    case Selhani::Write:
    case Selhani::None:
        break;
    }
    return texty("rsSOUBORNELZEZAPSAT", "soubor %s nelze zapsat", cesta) + QStringLiteral(": ")
        + convar::DuvodSystemu(texty, Vysledek.systemError);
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
    if (!vysledek.saved())
        throw platform::Exception(DuvodUlozeni(vysledek));
}

} // namespace SouborSeznamu

QString SlozkaUzivatelskychDat()
{
    if (!convar::SlozkaDat.isEmpty())
        return convar::SlozkaDat;
    return convar::SlozkaDatAplikace() + QLatin1Char('/') + convar::NazevAplikace;
}

#include "frame/SouborSeznamu.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "frame/convar_duvody.h"
#include "platform/Exception.h"
#include "platform/Modal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace SouborSeznamu {

namespace {

// How many lists are being read now (a read may start while another one waits), and how many
// passes over read rows run.
int Nacitani = 0;
int Pruchody = 0;
// A close was asked for: reads and passes running now stop, and none starts until the next main
// window.
std::atomic<bool> Zavreni = false;
// What the last read or save of each file (by its absolute path) found: what a save of it must
// keep.
QHash<QString, platform::ListFile::Version> &Verze()
{
    static QHash<QString, platform::ListFile::Version> verze;
    return verze;
}

QString Klic(const QString &Soubor)
{
    return QFileInfo(Soubor).absoluteFilePath();
}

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
platform::ListFile::Status Precist(
    const QString &Soubor, QList<platform::ListRow> &Radky, platform::ListFile::Version &Nalez)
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
        stav = platform::ListFile::read(Soubor, radky, &Zavreni, &Nalez);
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
    if (Zavreni || stav == Status::Cancelled)
        return Status::Cancelled;
    Verze().insert(Klic(Soubor), Nalez);
    Radky = std::move(radky);
    return stav;
}

// Why a file or the original of a copy could not be read, in the program's words.
QString DuvodCteni(convar::TTextyObecne &Texty, int Chyba)
{
    if (Chyba == EACCES || Chyba == EPERM)
        return Texty("rsNELZECIST", "program nemá oprávnění jej číst");
    return convar::DuvodSystemu(Texty, Chyba);
}

// The message of a file that is there but could not be read: the file and why.
QString ZpravaNecitelneho(const QString &Soubor, const platform::ListFile::Version &Nalez)
{
    using platform::ListFile::Problem;
    convar::TTextyObecne texty;
    QString duvod;
    switch (Nalez.problem) {
    case Problem::None:
    case Problem::Damaged:
        return JazykXML.Obecne("rsCHYBNYSOUBOR") + QLatin1Char(' ') + Soubor;
    case Problem::Folder:
        duvod = texty("rsSLOZKANAMISTE", "na jeho místě je složka");
        break;
    case Problem::Special:
        duvod = texty("rsZVLASTNISOUBOR", "na jeho místě je zvláštní soubor (roura nebo zařízení)");
        break;
    case Problem::TooLarge:
        duvod = texty("rsVELKYSEZNAM", "je větší než %s MiB, což žádný seznam programu není",
            QString::number(platform::ListFile::LargestFile >> 20));
        break;
    case Problem::System:
        duvod = DuvodCteni(texty, Nalez.systemError);
        break;
    case Problem::Encoding:
        duvod = texty("rsNEZNAMEKODOVANI", "je zapsán v kódování %s, které program nečte", Nalez.encoding);
        break;
    }
    return texty("rsSEZNAMNELZENACIST", "Soubor nelze načíst:") + QLatin1Char(' ') + Soubor
        + QStringLiteral(".\r(") + convar::Veta(duvod) + QStringLiteral(".)");
}

// Whether the file could be written but its folder cannot, where the save makes its temporary
// file (as the program's user: a root's privileges set aside count as absent).
bool JenSoubor(const QString &Soubor)
{
    const QByteArray slozka = QFile::encodeName(QFileInfo(Soubor).absolutePath());
    return ::faccessat(AT_FDCWD, slozka.constData(), W_OK, AT_EACCESS) != 0
        && ::faccessat(AT_FDCWD, QFile::encodeName(Soubor).constData(), W_OK, AT_EACCESS) == 0;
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
    case Selhani::Unread:
        return texty("rsPUVODNINELZEPRECIST", "soubor %s nelze přečíst, a tak ani uschovat jeho obsah", cesta)
            + QStringLiteral(": ") + DuvodCteni(texty, Vysledek.systemError);
    case Selhani::Copy:
        return texty("rsKOPIINELZEULOZIT", "kopii souboru nelze uložit jako %s", cesta) + QStringLiteral(": ")
            + convar::DuvodSystemu(texty, Vysledek.systemError);
    case Selhani::Write:
        if ((Vysledek.systemError == EACCES || Vysledek.systemError == EPERM) && JenSoubor(cesta))
            return texty("rsSOUBORNELZEZAPSAT", "soubor %s nelze zapsat", cesta) + QStringLiteral(": ")
                + texty("rsSLOZKABEZZAPISU",
                    "do složky %s nelze zapisovat a program ukládá seznam přes dočasný soubor v téže "
                    "složce; povolte zápis do této složky",
                    QFileInfo(cesta).absolutePath());
        break;
    case Selhani::None:
        break;
    }
    return texty("rsSOUBORNELZEZAPSAT", "soubor %s nelze zapsat", cesta) + QStringLiteral(": ")
        + convar::DuvodSystemu(texty, Vysledek.systemError);
}

// The key of the text that tells why a save kept the file it replaced.
const char *TextUschovani(platform::ListFile::SaveResult::Kept Uschovano)
{
    using K = platform::ListFile::SaveResult::Kept;
    switch (Uschovano) {
    case K::Changed:
        return "rsKOPIEJINEVERZE";
    case K::Partial:
        return "rsKOPIECASTECNEHO";
    case K::Nothing:
    case K::Unreadable:
        break;
    }
    return "rsKOPIENECITELNEHO";
}

// The first name of a copy of the list Seznam that nothing in Slozka has: the list's name with
// ".neulozeno" before its extension, then ".neulozeno.2", ".neulozeno.3", ...
QString VolnaKopie(const QString &Slozka, const QFileInfo &Seznam)
{
    const QString pripona = Seznam.suffix().isEmpty() ? QString() : QLatin1Char('.') + Seznam.suffix();
    for (int cislo = 1;; ++cislo) {
        const QString kopie = Slozka + QLatin1Char('/') + Seznam.completeBaseName()
            + QStringLiteral(".neulozeno")
            + (cislo > 1 ? QLatin1Char('.') + QString::number(cislo) : QString()) + pripona;
        const QFileInfo zabrano(kopie);
        if (!zabrano.exists() && !zabrano.isSymLink())
            return kopie;
    }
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

TPruchod::TPruchod()
{
    ++Pruchody;
}

TPruchod::~TPruchod()
{
    --Pruchody;
}

bool TPruchod::Dalsi()
{
    // Rows between two looks at the window: a few milliseconds of work.
    constexpr int Davka = 1000;
    if (Zavreni)
        return false;
    if (++FRadku % Davka == 0 && QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        const TNecinnyVstup necinny;
        // Timers wait until the pass has ended: a list view's delayed layout would lay out every
        // row added so far at each look.
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    }
    return !Zavreni;
}

bool Prochazi()
{
    return Pruchody > 0;
}

platform::ListFile::Status Nacist(const QString &Soubor, QList<platform::ListRow> &Radky, QString &Hlaseni)
{
    using platform::ListFile::Status;
    platform::ListFile::Version nalez;
    const Status stav = Precist(Soubor, Radky, nalez);
    if (stav == Status::Missing)
        Hlaseni = JazykXML.Obecne("rsNENISOUBOR") + QLatin1Char(' ') + Soubor;
    else if (stav == Status::Unreadable)
        Hlaseni = ZpravaNecitelneho(Soubor, nalez);
    return stav;
}

platform::ListFile::Status Nacist(
    const QString &Soubor, const QString &Vychozi, QList<platform::ListRow> &Radky, QString &Hlaseni)
{
    QString hlaseni;
    const platform::ListFile::Status stav = Nacist(Soubor, Radky, hlaseni);
    if (stav != platform::ListFile::Status::Missing) {
        if (!hlaseni.isEmpty())
            Hlaseni = hlaseni;
        return stav;
    }
    return Nacist(Vychozi, Radky, Hlaseni);
}

void Ulozit(const QString &Soubor, const QList<platform::ListRow> &Radky, const QString &Kodovani)
{
    using Uschovano = platform::ListFile::SaveResult::Kept;
    const QString klic = Klic(Soubor);
    const auto precteno = Verze().constFind(klic);
    const platform::ListFile::SaveResult vysledek = platform::ListFile::save(
        Soubor, Radky, Kodovani, precteno == Verze().cend() ? nullptr : &*precteno);
    if (vysledek.kept != Uschovano::Nothing)
        Hlaseni.Dialog(tdInformace,
            JazykXML.Obecne(TextUschovani(vysledek.kept)) + QLatin1Char(' ') + vysledek.keptCopy,
            convar::rsINFORMACE, 0);
    if (!vysledek.saved())
        throw platform::Exception(DuvodUlozeni(vysledek));
    Verze().insert(klic, vysledek.written);
}

void Ulozit(const TObsah &Obsah)
{
    Ulozit(Obsah.Soubor, Obsah.Radky, Obsah.Kodovani);
}

void HlasitNeulozeni(const QString &Nazev, const QString &Duvod)
{
    convar::TTextyObecne texty;
    Hlaseni.Dialog(tdChyba,
        texty("rsNELZEULOZITSOUBOR", "Nelze uložit soubor") + QStringLiteral(": ") + Nazev
            + QStringLiteral(".\r(") + Duvod + QStringLiteral(".)"),
        convar::rsCHYBA, 0);
}

QString UlozitKopii(const TObsah &Obsah)
{
    const QFileInfo seznam(Obsah.Soubor);
    platform::ListFile::SaveResult vysledek;
    for (const QString &slozka : { seznam.absolutePath(), QDir::homePath(), QDir::tempPath() }) {
        const QString kopie = VolnaKopie(slozka, seznam);
        vysledek = platform::ListFile::save(kopie, Obsah.Radky, Obsah.Kodovani);
        if (vysledek.saved())
            return kopie;
    }
    throw platform::Exception(DuvodUlozeni(vysledek));
}

bool NabidnoutKopii(const TObsah &Obsah, const QString &Duvod)
{
    namespace mb = platform::mb;
    convar::TTextyObecne texty;
    const QString nazev = QFileInfo(Obsah.Soubor).fileName();
    const QString otazka = texty("rsNELZEULOZITSOUBOR", "Nelze uložit soubor") + QStringLiteral(": ") + nazev
        + QStringLiteral(".\r(") + Duvod + QStringLiteral(".)\r")
        + texty("rsULOZITDOKOPIE", "Ano: uložit řádky seznamu do kopie v jiné složce.") + QLatin1Char('\r')
        + texty("rsNEUKLADAT", "Ne: neukládat, změny seznamu se ztratí.") + QLatin1Char('\r')
        + texty("rsNECHATOTEVRENE", "Zrušit: nechat okno otevřené, řádky v něm zůstanou.");
    switch (Hlaseni.Dialog(tdVarovani, otazka, convar::rsVAROVANI, mb::YesNoCancel)) {
    case mb::IdYes:
        break;
    case mb::IdNo:
        return true;
    default:
        return false;
    }
    try {
        const QString kopie = UlozitKopii(Obsah);
        Hlaseni.Dialog(tdInformace,
            texty("rsULOZENOVKOPII", "Řádky seznamu %s jsou uloženy v souboru", nazev) + QLatin1Char(' ')
                + kopie + QLatin1Char('.'),
            convar::rsINFORMACE, 0);
        return true;
    } catch (const platform::Exception &e) {
        Hlaseni.Dialog(tdChyba,
            texty("rsKOPIINELZE", "Řádky seznamu %s nelze uložit ani do kopie", nazev)
                + QStringLiteral(".\r(") + e.message() + QStringLiteral(".)\r")
                + texty("rsOKNOZUSTAVA", "Okno zůstává otevřené i s řádky seznamu."),
            convar::rsCHYBA, 0);
        return false;
    }
}

} // namespace SouborSeznamu

QString SlozkaUzivatelskychDat()
{
    if (!convar::SlozkaDat.isEmpty())
        return convar::SlozkaDat;
    return convar::SlozkaDatAplikace() + QLatin1Char('/') + convar::NazevAplikace;
}

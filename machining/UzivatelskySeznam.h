#pragma once

#include "frame/SouborSeznamu.h"
#include "platform/ListFile.h"

#include <QList>
#include <QObject>
#include <QString>

// A user list file of the machining pages (the cutting-speed lists, the resistance list) held in
// memory once for the whole program: every page that shows the file shows this object. A load
// tells them to show every row again (nacteno), an edit names the one row it changed, so a
// view changes that row alone. The saved flag is clear from the first change until the list is
// written. A list reads and writes its file through the one list loader and saver
// (SouborSeznamu); a derived list only maps its rows to the file's row elements.
class TUzivatelskySeznam : public QObject
{
    Q_OBJECT

public:
    // Soubor: the bare file name, looked for in the user data folder, then in "lng/".
    explicit TUzivatelskySeznam(const QString &Soubor, QObject *parent = nullptr);

    QString Soubor() const { return FSoubor; }

    bool Ulozeno() const { return FUlozeno; }
    void setUlozeno(bool Ulozeno) { FUlozeno = Ulozeno; }
    // Marks the list as changed without changing a row.
    void OznacitZmenu() { FUlozeno = false; }

    // Reads the list from the user data folder, else from "lng/" in the current folder: every
    // row of the file, in the order of the row numbers. A missing file leaves the rows and sets
    // Hlaseni to the "rsNENISOUBOR" message; a file that cannot be read empties the list and sets
    // Hlaseni to what says why (SouborSeznamu::Nacist). A list with unsaved changes is not read
    // again, nor one whose read or taking in a close stopped: its rows stay.
    void NactiSeznam(QString &Hlaseni);

    // Writes the rows, numbered from P0, atomically into the user data folder, creating the
    // folder when it is missing; a file there that could not be read is kept as a copy first.
    // Throws platform::Exception with the reason when the file cannot be written (the old file
    // then stays). Does not touch the saved flag.
    void Ulozit() const;
    // The file the list is written to and the rows it is to hold.
    SouborSeznamu::TObsah Obsah() const;

    // The path the list is written to.
    QString CestaUlozeni() const;

Q_SIGNALS:
    // The rows were read anew.
    void nacteno();
    // Row Index was added, changed or deleted (the rows after a new or deleted one moved).
    void pridano(int Index);
    void upraveno(int Index);
    void smazano(int Index);

protected:
    // Takes in the rows as the file holds them, a row at a time as Pruchod lets it; false (the
    // rows as they were) when it stopped the pass.
    virtual bool Prevzit(const QList<platform::ListRow> &Radky, SouborSeznamu::TPruchod &Pruchod) = 0;
    // The rows as the file holds them.
    virtual QList<platform::ListRow> RadkySouboru() const = 0;

private:
    QString FSoubor;
    bool FUlozeno = true;
};

// A user list of rows of type R with the edits that clear its saved flag. R keeps what a file's
// row holds beyond its fields (SouborSeznamu::Prevzit).
template<typename R> class TSeznamRadku : public TUzivatelskySeznam
{
public:
    using TUzivatelskySeznam::TUzivatelskySeznam;

    const QList<R> &Radky() const { return FRadky; }

    // Each clears the saved flag. Indexes out of range change nothing but the flag.
    void Pridat(const R &Radek)
    {
        FRadky.append(Radek);
        OznacitZmenu();
        Q_EMIT pridano(int(FRadky.size()) - 1);
    }
    // The row keeps what its file's row held beyond its fields.
    void Zmenit(int Index, const R &Radek)
    {
        OznacitZmenu();
        if (Index < 0 || Index >= FRadky.size())
            return;
        SouborSeznamu::Nahradit(FRadky[Index], Radek);
        Q_EMIT upraveno(Index);
    }
    void Smazat(int Index)
    {
        OznacitZmenu();
        if (Index < 0 || Index >= FRadky.size())
            return;
        FRadky.removeAt(Index);
        Q_EMIT smazano(Index);
    }

protected:
    // A row of the file as the list holds it, and back.
    virtual R RadekZeSouboru(const platform::ListRow &Zaznam) const = 0;
    virtual platform::ListRow RadekSouboru(const R &Radek) const = 0;

    bool Prevzit(const QList<platform::ListRow> &Radky, SouborSeznamu::TPruchod &Pruchod) override
    {
        const auto cist = [this](const platform::ListRow &z) { return RadekZeSouboru(z); };
        QList<R> radky;
        radky.reserve(Radky.size());
        for (const platform::ListRow &r : Radky) {
            if (!Pruchod.Dalsi())
                return false;
            radky.append(SouborSeznamu::Prevzit<R>(r, cist, Psat()));
        }
        FRadky = std::move(radky);
        return true;
    }
    QList<platform::ListRow> RadkySouboru() const override
    {
        QList<platform::ListRow> radky;
        radky.reserve(FRadky.size());
        for (const R &r : FRadky)
            radky.append(SouborSeznamu::Zapsat(r, Psat()));
        return radky;
    }

    QList<R> FRadky;

private:
    auto Psat() const
    {
        return [this](const R &r) { return RadekSouboru(r); };
    }
};

// Saves the list when it has unsaved changes and sets its flag; a failure shows the error box
// ("rsNELZEULOZITSOUBOR", the file name and the reason) and leaves the flag clear.
void UlozitZmeny(TUzivatelskySeznam &Seznam);

#pragma once

#include "frame/SouborSeznamu.h"
#include "platform/ListFile.h"

#include <QList>
#include <QObject>
#include <QString>

// A user list of rows of three texts (the constants, the quantity symbols): a name shown as the
// row's caption and two texts shown as its sub-items. The list remembers the file it was read
// from and is written back only there, in the user data folder.
namespace seznamy {

struct TRadek
{
    QString Nazev; // caption
    QString Text1; // sub-item 0
    QString Text2; // sub-item 1
    platform::UnmappedElements Nezname = {}; // the rest of the file's row

    bool operator==(const TRadek &) const = default;
};

// Ascending by caption, locale-aware and case-sensitive (the program's locale); negative, zero
// or positive.
int Porovnat(const QString &A, const QString &B);

class TSeznamTrojic : public QObject
{
    Q_OBJECT

public:
    // Soubor: the bare file name of the list the object holds first.
    explicit TSeznamTrojic(const QString &Soubor, QObject *parent = nullptr);

    const QList<TRadek> &Radky() const { return FRadky; }
    // The file the rows belong to.
    QString Soubor() const { return FSoubor; }

    bool Ulozeno() const { return FUlozeno; }
    void setUlozeno(bool Ulozeno) { FUlozeno = Ulozeno; }

    // Reads file Soubor from the user data folder, else from "lng/": every row in the order of
    // the row numbers. Missing: the rows stay and Hlaseni gets "rsNENISOUBOR lng/<Soubor>"; an
    // unreadable file empties the list and sets the message that says why
    // (SouborSeznamu::Nacist). Either way the list belongs to Soubor afterwards. Cancelled: a
    // close stopped the read or the taking in, the rows stay. A list with unsaved changes is not
    // read again (nothing happens, Loaded is returned).
    platform::ListFile::Status NactiSeznam(const QString &Soubor, QString &Hlaseni);
    // Writes every row atomically to the list's own file in the user data folder (folder created
    // when missing). Throws platform::Exception with the reason; the flag is the caller's.
    void Ulozit() const;
    QString CestaUlozeni() const;
    // The list's own file and the rows it is to hold.
    SouborSeznamu::TObsah Obsah() const;

    // Appends the row and sorts the list; returns where the row went. In a list sorted already
    // the row is put straight in its place, after the rows of an equal caption (as the sort
    // would put it). Each edit clears the saved flag; an index out of range changes nothing else.
    // A changed row keeps what its file's row held beyond its fields.
    int Pridat(const TRadek &Radek);
    void Zmenit(int Index, const TRadek &Radek);
    void Smazat(int Index);
    void Vyprazdnit();
    void OznacitZmenu();

    // Sorts by caption (Porovnat), equal captions keeping their order; returns where row
    // Sledovany went (-1 stays -1).
    int Seradit(int Sledovany = -1);
    // Whether the rows stand sorted by caption now.
    bool Serazeno() const { return FSerazeno; }

protected:
    // A row as the file holds it, and back.
    virtual TRadek Prevzit(const platform::ListRow &Radek) const = 0;
    virtual platform::ListRow RadekSouboru(const TRadek &Radek) const = 0;
    // The encoding the file is written in.
    virtual QString Kodovani() const = 0;

private:
    // Whether the rows at Index and Index + 1 stand in order (true when either is missing).
    bool VPoradi(int Index) const;

    QList<TRadek> FRadky;
    QString FSoubor;
    bool FUlozeno = true;
    bool FSerazeno = true;
};

} // namespace seznamy

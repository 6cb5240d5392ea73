#pragma once

#include "machining/Disciplina.h"

#include <QList>
#include <QObject>
#include <QString>

// One row of a user's cutting-speed list: a description, the cutting speed in m/min and the
// feed (mm per revolution for turning and drilling, mm per tooth for milling) as texts with the
// locale's decimal separator.
struct TRadekRychlosti
{
    QString Popis;
    QString Rychlost;
    QString Posuv;

    bool operator==(const TRadekRychlosti &) const = default;
};

// A cutting-speed list file ("rychlostis.xml", "rychlostif.xml", "rychlostiv.xml") held in
// memory once for the whole program: every page that shows the file shows this object, and
// changed() tells them to show it again. The saved flag is clear from the first change until
// the list is written.
//
// File: <Polozky><P0><Popis/><RychlostC/><RychlostD/><PosuvC/><PosuvD/></P0>...</Polozky> in
// windows-1250 (SouborSeznamu); each number split at the decimal separator of
// convar::FormatCisel (DeleneCislo), so a text that is no number is kept as it is.
class TSeznamRychlosti : public QObject
{
    Q_OBJECT

public:
    explicit TSeznamRychlosti(const QString &Soubor, QObject *parent = nullptr);

    // The bare file name.
    QString Soubor() const { return FSoubor; }
    const QList<TRadekRychlosti> &Radky() const { return FRadky; }

    bool Ulozeno() const { return FUlozeno; }
    void setUlozeno(bool Ulozeno) { FUlozeno = Ulozeno; }

    // Editing; each clears the saved flag. Indexes out of range change nothing but the flag.
    void Pridat(const TRadekRychlosti &Radek);
    void Zmenit(int Index, const TRadekRychlosti &Radek);
    void Smazat(int Index);
    // Marks the list as changed without changing a row.
    void OznacitZmenu();

    // Reads the list from the user data folder, else from "lng/" in the current folder: every
    // row of the file, in the order of the row numbers. A missing file leaves the rows and sets
    // Hlaseni to the "rsNENISOUBOR" message; a file that cannot be read empties the list and sets
    // Hlaseni to the "rsCHYBNYSOUBOR" message. A list with unsaved changes is not read again: its
    // rows stay.
    void NactiSeznam(QString &Hlaseni);

    // Writes the rows, numbered from P0, atomically into the user data folder, creating the
    // folder when it is missing; a file there that could not be read is kept as a copy first
    // (SouborSeznamu::Ulozit). Throws platform::Exception with the reason when the file cannot
    // be written (the old file then stays). Does not touch the saved flag.
    void Ulozit() const;

    // The path the list is written to.
    QString CestaUlozeni() const;

Q_SIGNALS:
    void zmeneno();

private:
    QString FSoubor;
    QList<TRadekRychlosti> FRadky;
    bool FUlozeno = true;
};

// The file name of a discipline's list.
QString SouborRychlosti(TDisciplina Disciplina);
// The program's list of a discipline.
TSeznamRychlosti &SeznamRychlosti(TDisciplina Disciplina);

// The user data folder the lists are saved in: convar::SlozkaDat, or where it belongs when
// the settings have not been read yet.
QString SlozkaUzivatelskychDat();

// Saves the list when it has unsaved changes and sets its flag; a failure shows the error box
// ("rsNELZEULOZITSOUBOR", the file name and the reason) and leaves the flag clear.
void UlozitZmeny(TSeznamRychlosti &Seznam);

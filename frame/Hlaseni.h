#pragma once

#include <QString>

#include <functional>

class QLineEdit;

enum TTypDialogu { tdChyba, tdVarovani, tdInformace, tdPotvrzeni };

// The program's message boxes and its one-line input window. Every box goes through the modal
// seam of the platform, so tests answer it without showing it.
class THlaseni
{
public:
    // Box of a kind: error, warning and information add their icon to the style word;
    // confirmation uses the caller's style word, or Yes/No with the question icon when it is 0.
    // Returns the pressed button's identifier; an unknown kind shows nothing and returns 0.
    int Dialog(int TypDialogu, const QString &Text, const QString &Nadpis, int Priznaky) const;
    // The box with the caller's style word unchanged.
    int Dialog(const QString &Text, const QString &Nadpis, int Priznaky) const;

    // Asks for one line of text; True and the edited text when confirmed with the button.
    bool EditDialog(
        const QString &Nadpis, const QString &Popisek, const QString &BtnOK, QString &Value) const;
    // As EditDialog with a second, cancelling button; Priprava, where given, prepares its line
    // edit before it shows (a search that takes a pasted cell as the text in it).
    bool VstupniDialog(const QString &Nadpis, const QString &Popisek, const QString &BtnOK,
        const QString &BtnX, QString &Value, const std::function<void(QLineEdit *)> &Priprava = {}) const;

    // The two boxes of deleting a list row: the error "rsNENIVYBPOLOZKA" when no row is selected,
    // and the warning "rsSMAZATVYBPOLOZKU" with Yes and No (true for Yes).
    void NeniVybrano() const;
    bool PotvrditSmazani() const;

    // The style word Dialog passes to the box for a kind (-1 for an unknown kind).
    static int StylDialogu(int TypDialogu, int Priznaky);

private:
    bool ZobrazitVstup(const QString &Nadpis, const QString &Popisek, const QString &BtnOK,
        const QString *BtnX, QString &Value, const std::function<void(QLineEdit *)> &Priprava) const;
};

extern THlaseni Hlaseni;

#pragma once

#include <QString>

class QLineEdit;
class TFormHlavni;

// Puts Text into the text field Pole of a page of window Okno as a person does, the field
// focused and emptied first: "Ctrl+V" and "Vložit" (the main window's Úpravy › Vložit) paste it
// from the clipboard, "drop" drops it on the field.
void VlozitText(TFormHlavni &Okno, QLineEdit *Pole, const QString &Jak, const QString &Text);

#pragma once

#include "platform/export/SaveDialog.h"

#include <QByteArray>
#include <QDialog>

#include <memory>

class QAction;
class QPrinter;
class QTextDocument;
class QTextEdit;
class QToolBar;

// The RTF preview window: shows a report document that the page's rich-text print method
// built with TTisk, prints it, sets up the printer and the page, and saves it as an RTF file.
class TFormNahled : public QDialog
{
    Q_OBJECT

public:
    explicit TFormNahled(QWidget *parent = nullptr);
    ~TFormNahled() override;

    QToolBar *atbNahled = nullptr;
    QTextEdit *redtNahled = nullptr;
    QAction *aZavrit = nullptr;
    QAction *aTisk = nullptr;
    QAction *aTiskNastaveni = nullptr;
    QAction *aStrankaNastaveni = nullptr;
    QAction *aUlozit = nullptr;

    // Shows the document; the bytes are also what aUlozit saves.
    void NactiRtf(const QByteArray &Rtf);
    QByteArray Rtf() const { return FRtf; }
    // The printer of aTisk, set up by aTiskNastaveni and aStrankaNastaveni: A4 with margins
    // of 25 mm on every side until the user changes them.
    QPrinter &Tiskarna();

    // Renders RTF of the kind TTisk writes (code page 1250; font and colour tables; \pard,
    // \qc/\ql/\qr/\qj, \par, \line, \tab, \f, \fs, \b, \i, \ul, \cf, \plain, \uN, \'xx and the
    // escaped "\", "{", "}") into `Dokument`; other control words and destinations are skipped.
    static void CtiRtf(const QByteArray &Rtf, QTextDocument &Dokument);

    void aZavritExecute();
    void aTiskExecute();
    void aTiskNastaveniExecute();
    void aStrankaNastaveniExecute();
    void aUlozitExecute();

private:
    QByteArray FRtf;
    std::unique_ptr<QPrinter> FTiskarna;
    platform::exports::SaveDialog FUlozit;
};

extern TFormNahled *FormNahled;

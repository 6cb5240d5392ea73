#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolBar;
class QAction;

// The help window: HTML pages of the help folder in a browser with contents, back and forward.
// A modal dialog does not block it: it is read beside the dialog it explains.
// A context number's topic is its own page "<number>.html" when the folder has one; otherwise
// the map "mapa.xml" of the folder names its page (with an optional anchor) in an area's
// overview. The map also names the contents page. A missing page shows a message in the window
// instead of the topic.
class TFormNapoveda : public QWidget
{
    Q_OBJECT

public:
    explicit TFormNapoveda(QWidget *parent = nullptr);
    ~TFormNapoveda() override;

    // Folder of the pages, relative to the current folder or absolute: the one set here, else
    // the program's help location (napoveda::Umisteni), else "lng/help".
    QString Slozka() const;
    void setSlozka(const QString &slozka) { FSlozka = slozka; }

    // The page of a context number, relative to the folder, with its anchor; the contents page
    // for a number of 0 or below.
    QString StrankaTematu(int kontext) const;

    void ZobrazTema(int kontext);
    void ZobrazObsah();
    // The page shown now (a file URL, with its anchor).
    QUrl Stranka() const;

    // Captions and messages from section "FormNapoveda" of the language file; a key without
    // text keeps the design text. Runs on every show.
    void NactiTexty();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class TProhlizecNapovedy;
    QString ZpravaChybiStranka(const QUrl &stranka) const;
    QUrl AdresaStranky(const QString &stranka) const;
    void Zobrazit(const QString &stranka, int kontext);
    // Stands over the modal dialog that is open, so that it does not block the window.
    void NadDialogem();

    QToolBar *tbNastroje;
    QAction *aObsah;
    QAction *aZpet;
    QAction *aVpred;
    QTextBrowser *tbNapoveda;
    QString FSlozka;
    int FKontext = 0; // the topic being opened, for the message of a missing page
    QString FNadpisChyby, FTemaChybi, FStrankaChybi, FOdkazObsah;
};

extern TFormNapoveda *FormNapoveda;

// Opens the help window (created on first use, non-modal) on the topic of the context number;
// a number of 0 or below (napoveda::Obsah) opens the contents. This is the viewer to install
// with napoveda::NastavitZobrazeni.
void NapovedaTema(int kontext);
// Opens the help window on the contents page.
void NapovedaObsah();

// The topic F1 opens over widget W: the help context of W or of its nearest parent that carries
// one; 0 (the contents) when none does. The tab bar of a page control has the topic of the page
// it shows (that of the first control on the page that carries one); any control of a
// calculation sheet that finds none below the sheet has the sheet's (likewise its first). A
// control of a dialog that finds none in the dialog has the topic of the window the dialog was
// opened over (of its focused control, or of the calculation sheet it shows), unless the dialog
// belongs to the whole program (napoveda::NastavitBezStranky).
int KontextPrvku(const QWidget *W);

// Makes the help window the program's help viewer (napoveda::Zobrazit) and F1 a key of the whole
// program that opens the topic of the focused control. Installing again changes nothing.
void InstalovatNapovedu();

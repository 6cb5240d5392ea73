#pragma once

#include "frame/HlavniRozhrani.h"
#include "frame/RegistrListu.h"
#include "frame/convar.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QActionGroup;
class QKeyEvent;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QPushButton;

namespace platform {
class ListView;
class NumericEdit;
class PageControl;
class StatusBar;
class TabSheet;
} // namespace platform

class TFormUvod;
class TStavNumLock;

// The main window: the five areas with their side bars and calculation sheets, the menus, the
// tool bar and the status bar, the commands that open, edit and leave calculations, and the
// life cycle that loads the settings and the language. The sheets are the pages' own classes
// (RegistrListu.h); the window holds nothing of any page.
class TFormHlavni : public QMainWindow, public THlavniRozhrani
{
    Q_OBJECT

public:
    explicit TFormHlavni(QWidget *parent = nullptr);
    ~TFormHlavni() override;

    // The settings that live in the window's components, as the registry stores them.
    convar::TNastaveniOkna NastaveniOkna() const;

    // What the pages see of the window.
    QWidget *Formular() override { return this; }
    QAction *Akce(const QString &Nazev) const override;
    platform::TabSheet *List(const QString &Nazev) override;
    QObject *amPolozky() const override { return FamPolozky; }
    void ZapnoutAkci(const QString &Akce) override;
    void SpustitAkci(const QString &Akce, QObject *Sender) override;
    void SkrytiMouseLeave(QObject *Sender) override;
    void PrvekEnter(QObject *Sender) override;
    void PrvekExit(QObject *Sender) override;
    void BarvenRadkuListView(platform::ListView *Seznam) override;
    void KonverzeJednotky(QAbstractButton *Tlacitko) override;

    // Structure: the area page control, the calculation page control and side bar of an area.
    platform::PageControl *pcModuly() const { return FpcModuly; }
    platform::PageControl *Vypocty(TOblast Oblast) const;
    // The area's side bar, with its items (made when the area is first shown).
    QToolBar *BocniLista(TOblast Oblast);
    QMenuBar *ActionMainMenuBar1() const { return FMenu; }
    QToolBar *atbNastroje() const { return FatbNastroje; }
    platform::StatusBar *JvStatusBar1() const { return FJvStatusBar1; }
    // The side-bar item of a calculation action; nullptr when it has none.
    QPushButton *PolozkaBocniListy(const QString &Akce);

    // Start and options: language, read-only colour, unit tool bar, number formats.
    void NactiJazyk();
    // Translates the program's other windows (all but the report form, the quick selection and
    // the splash) that exist.
    void PrelozitOkna();
    // The windows a user opens later (options, about, the pages' dialogs), which Vytvorit makes:
    // they wait until the main window is on screen, so that it appears sooner, and are made by
    // VytvoritOdlozenaOkna then, or earlier, when a command or the user's first key or click
    // comes before that, so that no command finds its window missing.
    void OdlozitOkna(std::function<void()> Vytvorit);
    // Makes the windows held by OdlozitOkna, once, and prepares them as the first show prepared
    // the main window: their texts and read-only colours.
    void VytvoritOdlozenaOkna();
    // Each acts on the window's built sheets, or on the part Koren alone.
    void ObarviJenProCteni(QObject *Koren = nullptr);
    void NastavNadpisyJednotek();
    void NastavFormatyCisel(QObject *Koren = nullptr);
    // Applies the row colours again to every list view bound to BarvenRadkuListView.
    void PrebarvitSeznamy();
    // Tools menu (F12): the options dialog, applied at once when confirmed.
    void aMoznostiExecute();

    // Runs the calculation action of the command code in PosledniPrikaz.
    void ObnovPosledniPrikaz();

    // The area buttons (F4 to F8): open the area's first calculation.
    void aNastrojeObrabeniExecute(QObject *Sender);
    void aNastrojePresnostExecute(QObject *Sender);
    void aNastrojeMatematikaExecute(QObject *Sender);
    void aNastrojePrevodyExecute(QObject *Sender);
    void aNastrojePrehledyExecute(QObject *Sender);

    // Edit menu: the focused numeric field, and the numeric fields of the open calculation.
    void aVyjmoutExecute();
    void aKopirovatExecute();
    void aVlozitExecute();
    void aVymazatExecute();
    void aVymazatVseExecute();

    // File menu: preview, print and export of the open calculation by its page's registered
    // outputs (VystupyStranek.h), and the print of the window's picture.
    void aNahledExecute(QObject *Sender);
    void aTiskExecute(QObject *Sender);
    void aExportExecute(QObject *Sender);
    void aTiskFormulareExecute(QObject *Sender);

    // Help menu.
    void asTemataExecute();
    void aLicenceExecute();
    void aSeznamNoremExecute();
    void aOAplikaciExecute();

    // Unit buttons: each sets the dialog's quantity kind and converts the button's field.
    void KonverzeMilimetrClick(QObject *Sender);
    void KonverzeMikrometrClick(QObject *Sender);
    void KonverzeMilimetrCtverecnyClick(QObject *Sender);
    void KonverzeMilimetrKrychlovyClick(QObject *Sender);
    void KonverzeStupenClick(QObject *Sender);
    void KonverzeMetrZaMinutuClick(QObject *Sender);
    void KonverzeMilimetrZaMinutuClick(QObject *Sender);
    void KonverzeMinutaClick(QObject *Sender);
    void KonverzeNewtonClick(QObject *Sender);
    void KonverzeMegaPascalClick(QObject *Sender);
    void KonverzeKiloWattClick(QObject *Sender);
    void KonverzeJouleZaMinutuClick(QObject *Sender);
    void KonverzeKilogramClick(QObject *Sender);
    void KonverzeGramClick(QObject *Sender);
    void KonverzeKilogramMetrKrychlovyClick(QObject *Sender);
    void KonverzeGramMetrCtverecnyClick(QObject *Sender);

    // The quick selection shown at start when VyberPolozek is on (step 0801005).
    void ZobrazitVyber();
    // The start's splash, hidden, for the first show to show again instead of making another;
    // after the first show the window keeps it hidden, for a close request still on its way.
    void PrevzitUvod(std::unique_ptr<TFormUvod> Uvod);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // One item of an action bar whose caption the language file gives by its tag.
    struct TPolozka
    {
        int Tag;
        QMenu *Nabidka; // a top menu of the menu bar, or
        QString Akce; // the action of a side-bar item (the item exists once its bar is filled)
    };

    void FormCreate();
    void FormShow();
    void FormActivate();
    // Saves the changed lists and writes the settings; false when the close is called off (the
    // user keeps the window open with a list that cannot be saved), before the settings.
    bool FormClose();
    // Saves the changed user lists; false when the user chose to keep the window open.
    bool UlozitSeznamy();
    // Whether a close request can be carried out now (see closeEvent).
    bool MuzeZavrit() const;
    void AplikaceIdle();
    void AplikaceHint(const QString &Hint);
    void PouzitNastaveniOkna(const convar::TNastaveniOkna &okno);

    void VytvoritAkce();
    QAction *NovaAkce(QObject *Vlastnik, const QString &Nazev, const QString &Titulek, const QString &Popis,
        const QString &Ikona = QString());
    void VytvoritNabidky();
    void VytvoritNastroje();
    void VytvoritOblasti();
    QToolBar *VytvoritBocniListu(TOblast Oblast);
    // Puts the items into an area's side bar, once: when the area is first shown or an item is
    // asked for.
    void NaplnitBocniListu(TOblast Oblast);
    void VytvoritListy();
    // Builds the registered sheet that waits in place Nazev, prepares it as the first show
    // prepared the window and puts it in its place; the sheet, or nullptr when none waits there.
    platform::TabSheet *Postavit(const QString &Nazev);
    // Builds the sheet at index of page control Pc when it waits there.
    void PostavitNaMiste(const platform::PageControl *Pc, int Index);
    // What the first show does to the whole window, done to a sheet built later.
    void PripravitList(platform::TabSheet *List);

    void SpustitOblast(TOblast Oblast);
    // The calculation sheet on screen: the active sheet of the shown area's page control.
    platform::TabSheet *AktualniList() const;
    // Runs the leaving hooks of the calculation that is no longer on screen.
    void ZmenaVypoctu();

    QList<platform::NumericEdit *> ZamerenaPole() const;
    // Whether the key is the shortcut of an Edit command, which acts on Pole, a numeric field of
    // this window, itself.
    bool PrikazPole(const QObject *Pole, const QKeyEvent &Klavesa) const;
    void KonverzePole(QObject *Sender, int Jednotka);

    QObject *FamHlavniMenu = nullptr;
    QObject *FamNastroje = nullptr;
    QObject *FamPolozky = nullptr;
    QActionGroup *FSkupinaVypoctu = nullptr;
    QActionGroup *FSkupinaOblasti = nullptr;
    QHash<QString, QAction *> FAkce;
    QHash<QString, platform::TabSheet *> FListy;
    // Sheets not built yet: the stand-in in their place and the registered way to build them.
    struct TCekajici
    {
        platform::TabSheet *Misto;
        RegistrListu::TTvorba Tvorba;
    };
    QHash<QString, TCekajici> FCekajici;
    QMenuBar *FMenu = nullptr;
    QToolBar *FatbNastroje = nullptr;
    platform::PageControl *FpcModuly = nullptr;
    platform::PageControl *FVypocty[5] = {};
    QToolBar *FBocniListy[5] = {};
    bool FBocniListaNaplnena[5] = {};
    QLabel *FNadpisyListy[5] = {};
    QHash<QString, QPushButton *> FPolozkyListy;
    // The action bars whose top-level items take their captions from "Nabidka" + tag: the menu
    // bar, then the side bars in the order of the main action manager.
    QList<QList<TPolozka>> FPruhy;
    platform::StatusBar *FJvStatusBar1 = nullptr;
    QList<QPointer<platform::ListView>> FBarveneSeznamy;
    QPointer<platform::TabSheet> FAktualniList;
    QTimer *FNecinnost = nullptr;
    // Closes the window once it can, after a close request that came while it could not.
    QTimer *FOdlozeneZavreni = nullptr;
    // The windows a user opens later, until they are made (OdlozitOkna).
    std::function<void()> FOdlozenaOkna;
    TStavNumLock *FNumLock = nullptr;
    std::unique_ptr<TFormUvod> FUvod;
    QString FHint;
    bool FZobrazeno = false;
    // The first show runs (FormShow).
    bool FPripravuje = false;
    // The first show has translated the window and applied its colours and number formats.
    bool FPripraveno = false;
    // The options that wait for the next start, as the number formats were last built with them.
    bool FFormatyVsechnaMista = false;
    bool FFormatyKoncoveNuly = false;

    // Menu settings that Qt has no property for; they round-trip through the registry.
    convar::TNastaveniOkna FNastaveniMenu;
    // The settings as the window had them once it read them: its close writes only what changed
    // since, so what other windows of the program saved meanwhile stays.
    convar::THodnotyNastaveni FNactenaNastaveni;
    // Values of page controls that the registry holds while their pages are not built.
    int FRezneRychlosti = 0;
};

extern TFormHlavni *FormHlavni;

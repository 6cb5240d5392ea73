// Preparing the window on its first show: the language file and the translation of the windows,
// the read-only colour, the unit tool bar and the number formats of the numeric fields.
#include "shell/HlavniF.h"

#include "frame/DataModul.h"
#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/MoznostiF.h"
#include "frame/NahledF.h"
#include "frame/Nastaveni.h"
#include "frame/OAplikaciF.h"
#include "frame/ObrazekF.h"
#include "frame/Vlastnosti.h"
#include "frame/Znaceni.h"
#include "machining/KonverzeF.h"
#include "machining/OdporyDataF.h"
#include "machining/OptimalizaceF.h"
#include "machining/RychlostiDataF.h"
#include "platform/Exception.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "platform/widgets/Tag.h"
#include "precision/PolovinaF.h"
#include "precision/ToleranceF.h"
#include "tables/BritoveDesticky7F.h"
#include "tables/KonstantyDataF.h"
#include "tables/ModulyF.h"
#include "tables/PorMatDataF.h"
#include "tables/RetezyF.h"
#include "tables/UhelSklonuF.h"
#include "tables/ZnackyVelicinDataF.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <utility>

// Every text comes from the JazykXML document, so it is loaded before anything is written. The
// texts then go to the bar items, the shared dialog captions, this window's components and last
// the other windows. Without a data module or a language file the method returns early and the
// captions stay as they were built.
void TFormHlavni::NactiJazyk()
{
    if (!dm)
        return; // no data module, no document to load into
    const QString soubor = Tdm::SouborJazyka();
    if (!QFileInfo::exists(soubor)) {
        // The texts are what is missing here, so the message carries its own wording in two
        // languages instead of asking JazykXML.
        Hlaseni.Dialog(tdChyba,
            QStringLiteral("Chybí jazykový soubor s texty. Aplikace bude ukončena!\r"
                           "Language file with texts is missing. The application will be closed!"),
            convar::NadpisChyby(), 0);
        // The window closes (and the program ends) once the message loop runs; the remaining
        // show steps still run untranslated before that.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    QString chyba;
    // A file that exists but cannot be loaded ends the method with the loader's own message,
    // before any caption has been changed.
    if (!JazykXML.Nacist(soubor, &chyba))
        throw platform::Exception(chyba);

    // The top-level items of the menu bar and the side bars.
    for (const QList<TPolozka> &pruh : std::as_const(FPruhy)) {
        for (const TPolozka &polozka : pruh) {
            // The key is built from the item's tag under this window's object name: an item with
            // Tag 3 takes the text "Nabidka3".
            const QString text = JazykXML.Retezec(objectName(), QStringLiteral("Nabidka%1").arg(polozka.Tag));
            // An item is either a top menu or a side-bar button looked up by its action name. The
            // lookup gives nullptr while the bar has not been filled, and the item is then
            // skipped.
            if (polozka.Nabidka)
                polozka.Nabidka->setTitle(text);
            else if (QPushButton *tlacitko = FPolozkyListy.value(polozka.Akce))
                tlacitko->setText(text);
        }
    }

    const QString obecne = QStringLiteral("Obecne");
    // These four are shared by the whole program, so they are read from the common section and not
    // from the section of a window.
    convar::rsCHYBA = JazykXML.Retezec(obecne, QStringLiteral("rsCHYBA"));
    convar::rsVAROVANI = JazykXML.Retezec(obecne, QStringLiteral("rsVAROVANI"));
    convar::rsINFORMACE = JazykXML.Retezec(obecne, QStringLiteral("rsINFORMACE"));
    convar::rsPOTVRZENI = JazykXML.Retezec(obecne, QStringLiteral("rsPOTVRZENI"));

    JazykXML.RetezceFormulare(this);
    // Set after the form's texts, so the application name stands as the title whatever that pass
    // wrote there.
    setWindowTitle(convar::NazevAplikace);
    // The side-bar headings are upper-case copies of the area captions. They must follow
    // RetezceFormulare, or they would copy the captions from before the translation.
    for (int i = 0; i < 5; ++i)
        FNadpisyListy[i]->setText(FpcModuly->page(i)->caption().toUpper());

    PrelozitOkna();
}

// The list is built from the global pointers on each call, so a window made since the last call is
// picked up by the next one. Translating a window again is expected: both NactiJazyk and
// VytvoritOdlozenaOkna come here.
void TFormHlavni::PrelozitOkna()
{
    // One that failed to be created, or is not created yet, is skipped.
    const QList<QWidget *> okna
        = { FormOAplikaci, FormMoznosti, FormKonstantyData, FormZnackyVelicinData, FormBritoveDesticky7,
              FormRetezy, FormModuly, FormUhelSklonu, FormPorMatData, FormObrazek, FormTolerance,
              FormPolovina, FormRychlostiData, FormOptimalizace, FormKonverze, FormOdporyData, FormNahled };
    for (QWidget *okno : okna) {
        if (okno)
            JazykXML.RetezceFormulare(okno);
    }
}

void TFormHlavni::OdlozitOkna(std::function<void()> Vytvorit)
{
    // Only stored here; a second call before the windows are made replaces the first function.
    FOdlozenaOkna = std::move(Vytvorit);
}

void TFormHlavni::VytvoritOdlozenaOkna()
{
    // Empty means that nothing was postponed or that the windows have already been made, so
    // callers may call this freely.
    if (!FOdlozenaOkna)
        return;
    // The member is emptied before the stored function runs. A command that comes back here while
    // the windows are being made therefore returns at the test above and does not make them twice.
    std::exchange(FOdlozenaOkna, {})();
    // If the language is not loaded yet, nothing is lost: NactiJazyk translates the existing
    // windows itself.
    if (JazykXML.Nacteny())
        PrelozitOkna();
    if (FormModuly)
        ObarviJenProCteni(FormModuly);
}

void TFormHlavni::aMoznostiExecute()
{
    // The options dialog may still be among the postponed windows. Without this call the test
    // below would drop the user's command.
    VytvoritOdlozenaOkna();
    if (!FormMoznosti)
        return;
    // The callbacks pass no Koren, so each one works on the whole window and not on a single
    // sheet.
    FormMoznosti->Spustit(FNastaveniMenu,
        { [this] { NastavFormatyCisel(); }, [this] { NastavNadpisyJednotek(); },
            [this] { PrebarvitSeznamy(); }, [this] { ObarviJenProCteni(); } });
}

void TFormHlavni::ObarviJenProCteni(QObject *Koren)
{
    static const char *const pole[] = {
        "edtAsciiZnak",
        "edtAsciiLatin2",
        "edtAsciiKamenickych",
        "edtAscii88592",
        "jvceModul",
        "jvceJeVystup",
        "jvceJeVystupZaokr",
        "edtCSVyber",
        "jvceCasObrSoCasH",
        "jvceCasObrSoCasS",
        "jvceCasObrFrCasH",
        "jvceCasObrFrCasS",
        "jvceCasObrVrCasH",
        "jvceCasObrVrCasS",
        "jvceFrezZavVyoseni",
        "jvceFrezZavPosuvMin",
        "jvcePredvrtOtvVysVrtak",
        "jvcePredvrtOtvVysVyhrubnik",
        "jvcePredvrtOtvVysVystruznik",
        "jvcePravOtvRoztecK",
        "jvcePravOtvRoztecnaR",
        "jvcePravOtvMeziUhel",
        "jvceMnozTeplaTeploJ",
        "jvceRezSilaSilaY",
        "jvceRezSilaSilaX",
        "jvceRezSilaSilaXYZ",
    };
    // Fields are found by object name, so renaming one on its sheet silently loses its colour
    // here. A name that is not found, such as one on a sheet not built yet, is skipped;
    // PripravitList colours that sheet later.
    for (const char *nazev : pole) {
        const QString jmeno = QLatin1String(nazev);
        // The gear module's field lies in its own dialog; the rest on the sheets, once built.
        QObject *vlastnik = Koren                 ? Koren
            : jmeno == QLatin1String("jvceModul") ? static_cast<QObject *>(FormModuly)
                                                  : this;
        if (QWidget *w = vlastnik ? vlastnik->findChild<QWidget *>(jmeno) : nullptr)
            Nastaveni.BarvaPozadi(w, convar::JenProCteni);
    }
}

void TFormHlavni::NastavNadpisyJednotek()
{
    auto *lista = findChild<QToolBar *>(QStringLiteral("atbJednotky"));
    if (!lista)
        return; // the units page is not built
    // Captions and hints exclude each other: with captions on the hints are off, with icons alone
    // the hints take over the naming of the units.
    lista->setToolButtonStyle(
        convar::JednotkyNadpisy ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    Vlastnosti::setShowHint(lista, !convar::JednotkyNadpisy);
    for (QAction *akce : lista->actions())
        Vlastnosti::setShowHint(akce, !convar::JednotkyNadpisy);
    // The hint flag is set on the bar, its actions and its button widgets separately, since each
    // is an object of its own.
    for (QToolButton *tlacitko : lista->findChildren<QToolButton *>())
        Vlastnosti::setShowHint(tlacitko, !convar::JednotkyNadpisy);
    lista->adjustSize();
}

void TFormHlavni::NastavFormatyCisel(QObject *Koren)
{
    // The table is static and filled once, so it holds pointers to the settings. Copied values
    // would keep the places and masks of the first call.
    struct TVyjimka
    {
        const char *Nazev;
        const quint8 *Mista;
        const QString *Format;
    };
    static const TVyjimka vyjimky[] = {
        { "jvceCiPalce", &convar::DesetinnychMistG, &convar::DesetinnyFormatG },
        { "jvceCiMilimetry", &convar::DesetinnychMistG, &convar::DesetinnyFormatG },
        { "jvceZuDekadicky", &convar::DesetinnychMistG, &convar::DesetinnyFormatG },
        { "jvceGfHodnota", &convar::DesetinnychMistG, &convar::DesetinnyFormatG },
        { "jvceUchylMerUchylka", &convar::DesetinnychMistG, &convar::DesetinnyFormatG },
        { "jvceUchylMerTolerance", &convar::DesetinnychMistG, &convar::DesetinnyFormatG },
        { "jvceZakUchylTolerance", &convar::DesetinnychMistT, &convar::DesetinnyFormatT },
        { "jvceZakUchylUchylkaHorni", &convar::DesetinnychMistT, &convar::DesetinnyFormatT },
        { "jvceZakUchylUchylkaDolni", &convar::DesetinnychMistT, &convar::DesetinnyFormatT },
        // Limit and mean sizes to the deviations' places: half a micrometre counts.
        { "jvceZakUchylRozmerHorni", &convar::DesetinnychMistT, &convar::DesetinnyFormatT },
        { "jvceZakUchylRozmerDolni", &convar::DesetinnychMistT, &convar::DesetinnyFormatT },
        { "jvceZakUchylStred", &convar::DesetinnychMistT, &convar::DesetinnyFormatT },
        { "jvceVseUchylTolerance", &convar::DesetinnychMistT, &convar::DesetinnyFormatT },
        { "jvceVseTolTolerance", &convar::DesetinnychMistT, &convar::DesetinnyFormatT },
        { "jvceGeoTolTolerance", &convar::DesetinnychMistT, &convar::DesetinnyFormatT },
        { "jvceTolOdlTolerance", &convar::DesetinnychMistT, &convar::DesetinnyFormatT },
        { "jvceUchylVykTolerance", &convar::DesetinnychMistT, &convar::DesetinnyFormatT },
        { "jvceZakUchylToleranceM", &convar::DesetinnychMist1, &convar::DesetinnyFormat1 },
    };
    // Only a pass over the whole window records the two options. A pass over one sheet borrows the
    // recorded values in PripravitList and must leave them alone.
    if (!Koren) {
        FFormatyVsechnaMista = convar::VsechnaDesetinnaMista;
        FFormatyKoncoveNuly = convar::KoncoveNuly;
    }
    for (platform::NumericEdit *pole : (Koren ? Koren : this)->findChildren<platform::NumericEdit *>()) {
        // A result rounded to the new places is still the press's number.
        znaceni::ZmenitTvar(pole, [pole] {
            // This leaves only the lambda: a field tagged -3 keeps its places and format but still
            // gets its calculator button below.
            if (platform::tagOf(pole) == -3)
                return;
            // Stored places and display mask are set apart. With DesetinnychMist at 2 and
            // VsechnaDesetinnaMista on, the field gets MaxDesetinnychMist places while its mask is
            // still made from 2.
            pole->setDecimalPlaces(
                convar::VsechnaDesetinnaMista ? convar::MaxDesetinnychMist : convar::DesetinnychMist);
            // The masks are rebuilt before use, because the exceptions below read them through
            // their pointers.
            convar::DesetinnyFormat = convar::MaskaDesetinnychMist(convar::DesetinnychMist);
            convar::DesetinnyFormatG = convar::MaskaDesetinnychMist(convar::DesetinnychMistG);
            convar::DesetinnyFormatT = convar::MaskaDesetinnychMist(convar::DesetinnychMistT);
            convar::DesetinnyFormat1 = convar::MaskaDesetinnychMist(convar::DesetinnychMist1);
            pole->setDisplayFormat(convar::DesetinnyFormat);
            for (const TVyjimka &v : vyjimky) {
                if (pole->objectName() == QLatin1String(v.Nazev)) {
                    // Overrides both general settings, so a listed field keeps its own number of
                    // places even when VsechnaDesetinnaMista is on.
                    pole->setDecimalPlaces(*v.Mista);
                    pole->setDisplayFormat(*v.Format);
                }
            }
        });
        if (!pole->isReadOnly())
            pole->setShowButton(convar::Kalkulacka);
    }
}

void TFormHlavni::PripravitList(platform::TabSheet *List)
{
    // The sub-page the settings hold for the cutting speeds.
    if (auto *pc = List->findChild<platform::PageControl *>(QStringLiteral("pcRezneRychlosti")))
        pc->setActivePageIndex(FRezneRychlosti);
    // A sheet built before the first show has prepared the window is prepared with it.
    if (!FPripraveno)
        return;
    // The sheet's texts are looked up under the window's object name, not under a name of the
    // sheet.
    if (JazykXML.Nacteny())
        JazykXML.RetezceCasti(List, objectName());
    ObarviJenProCteni(List);
    NastavNadpisyJednotek();
    // The sheet takes the formats the window's fields have: the two options that wait for the
    // next start keep the values the formats were last built with.
    const bool vsechna = std::exchange(convar::VsechnaDesetinnaMista, FFormatyVsechnaMista);
    // Say the formats were built with KoncoveNuly off and it has since been switched on: the sheet
    // is formatted with it off, like its neighbours, and the lines below put the new choice back.
    const bool nuly = std::exchange(convar::KoncoveNuly, FFormatyKoncoveNuly);
    // List must not be null: a null Koren would mean the whole window and record the borrowed
    // values.
    NastavFormatyCisel(List);
    convar::VsechnaDesetinnaMista = vsechna;
    convar::KoncoveNuly = nuly;
}

/*
 * Collects computed results of the precision sheets into list views. A declaration names each
 * list, its columns, the field that proves a result is there and the function that reads a row
 * from the sheet's controls by name. TSeznamVysledku builds the panel, tool bar and list from such
 * a declaration and connects the actions. Adding goes from the test field through the row function
 * to the list, so the texts of a row have to follow the order of the declared columns.
 */
#include "precision/SeznamVysledku.h"

#include "frame/DataModul.h"
#include "frame/Hlaseni.h"
#include "frame/HlavniRozhrani.h"
#include "frame/JazykXML.h"
#include "frame/KostraPaneluSeznamu.h"
#include "frame/Retezce.h"
#include "frame/StandardniSestava.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "platform/Modal.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"
#include "precision/Presnost.h"

#include <QAbstractButton>
#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace presnost {

namespace {

// Positions in the image list ilHlavniMenu of the data module, used by NastavitObrazky.
constexpr int ObrazekPridat = 21;
constexpr int ObrazekSmazat = 23;
constexpr int ObrazekSmazatVse = 9;

// Searches for a plain QWidget, so the same call serves number fields, selectors and labels. The
// result is the text as displayed; Zadano gives the typed one.
QString Text(const QWidget *Okno, const char *Nazev)
{
    return sestava::TextPole(Okno->findChild<QWidget *>(QLatin1String(Nazev)));
}

// A box that is not found counts as not ticked.
bool Zaskrtnuto(const QWidget *Okno, const char *Nazev)
{
    const auto *b = Okno->findChild<QAbstractButton *>(QLatin1String(Nazev));
    return b && b->isChecked();
}

// Limits and fits: "40,000 H7 (0,0250/0,0000)"; without the ISO system no field and grade.
TRadekVysledku RadekZakladniUchylky(const QWidget *Okno)
{
    QString nadpis = Text(Okno, "jvceZakUchylJmenovity");
    // Without the tick the row goes straight from the size to the deviations, for example "40,000
    // (0,1000/-0,1000)".
    if (Zaskrtnuto(Okno, "chkZakUchylPouzivat"))
        nadpis += QLatin1Char(' ') + Text(Okno, "cbxZakUchylPole") + Text(Okno, "cbxZakUchylStupen");
    nadpis += QStringLiteral(" (") + Text(Okno, "jvceZakUchylUchylkaHorni") + QLatin1Char('/')
        + Text(Okno, "jvceZakUchylUchylkaDolni") + QLatin1Char(')');
    // The mean size has to stay third here: ZobrazeniHodnotyTabulkyPresnost reads it by that
    // position on a double click.
    return { nadpis,
        QStringList { Text(Okno, "jvceZakUchylRozmerHorni"), Text(Okno, "jvceZakUchylRozmerDolni"),
            Text(Okno, "jvceZakUchylStred") }
            .join(QLatin1Char(';')) };
}

// What the user typed into a numeric field (the "text" of a row, as against the display text).
QString Zadano(const QWidget *Okno, const char *Nazev)
{
    const auto *pole = Okno->findChild<platform::NumericEdit *>(QLatin1String(Nazev));
    // A size typed as 40 stays "40" here, where the display text may carry decimals such as
    // "40,000". A missing field gives an empty text, so the texts after it keep their columns.
    return pole ? pole->editText() : QString();
}

// The chosen item of a radio group.
QString Volba(const QWidget *Okno, const char *Nazev)
{
    const auto *volba = Okno->findChild<platform::RadioGroup *>(QLatin1String(Nazev));
    return volba ? volba->item(volba->itemIndex()) : QString();
}

// Forging allowance: the perpendicular dimension; height, design, allowance.
TRadekVysledku RadekPridavkyVykovku(const QWidget *Okno)
{
    // The inputs are taken as typed and the allowance as displayed. The caption and three texts
    // fill the four columns of lvPridVykPridavek.
    return { Zadano(Okno, "jvcePridVykKolmo"),
        QStringList { Zadano(Okno, "jvcePridVykVyska"), Text(Okno, "cbxPridVykProvedeni"),
            Text(Okno, "jvcePridVykPridavek") }
            .join(QLatin1Char(';')) };
}

// Forging deviations: the kind of dimension; both dimensions, grade, deviations, tolerance.
TRadekVysledku RadekUchylkyVykovku(const QWidget *Okno)
{
    // The caption and six texts fill the seven columns of lvUchylVykUchylky; a text added or moved
    // here needs the same change in the declared columns.
    return { Volba(Okno, "rgpUchylVykRozmer"),
        QStringList { Zadano(Okno, "jvceUchylVykKolmo"), Zadano(Okno, "jvceUchylVykSmer"),
            Text(Okno, "cbxUchylVykStupen"), Text(Okno, "jvceUchylVykHorni"), Text(Okno, "jvceUchylVykDolni"),
            Text(Okno, "jvceUchylVykTolerance") }
            .join(QLatin1Char(';')) };
}

// Casting allowance: the greatest dimension; grade, allowance.
TRadekVysledku RadekPridavkyOdlitku(const QWidget *Okno)
{
    // One caption and two texts, for the three columns of lvTolOdlPridavky.
    return { Zadano(Okno, "jvceTolOdlPridRozmer"),
        QStringList { Text(Okno, "cbxTolOdlPridStupen"), Text(Okno, "jvceTolOdlPridavek") }.join(
            QLatin1Char(';')) };
}

// Casting tolerance: the kind; nominal dimension, grade, tolerance.
TRadekVysledku RadekToleranceOdlitku(const QWidget *Okno)
{
    return { Volba(Okno, "rgpTolOdlDruh"),
        QStringList { Zadano(Okno, "jvceTolOdlTolRozmer"), Text(Okno, "cbxTolOdlTolStupen"),
            Text(Okno, "jvceTolOdlTolerance") }
            .join(QLatin1Char(';')) };
}

// Casting deviation: the nominal dimension; governing dimension, grade, "±" and the deviation.
TRadekVysledku RadekUchylkyOdlitku(const QWidget *Okno)
{
    // The sign is read from the label beside the field, so the row shows the sign the sheet shows.
    // With "±" and 0,50 the last text is "± 0,50", with a space that the general deviations do not
    // have.
    const auto *plusMinus = Okno->findChild<QLabel *>(QStringLiteral("lblUchylOdlUchylka"));
    return { Zadano(Okno, "jvceUchylOdlJmenovity"),
        QStringList { Zadano(Okno, "jvceUchylOdlSmerodatny"), Text(Okno, "cbxUchylOdlStupen"),
            (plusMinus ? plusMinus->text() : QString()) + QLatin1Char(' ')
                + Text(Okno, "jvceUchylOdlUchylka") }
            .join(QLatin1Char(';')) };
}

// Geometric tolerances: "Rovinnost, Přímost" | "40 (7)" or, by IT grade, "40 (7-A)" |
// "0,040 mm (40,0 µm)".
TRadekVysledku RadekGeometrickeTolerance(const QWidget *Okno)
{
    const auto *druh = Okno->findChild<platform::RadioGroup *>(QStringLiteral("rgpGeoTolerance"));
    const auto *rozmer = Okno->findChild<platform::NumericEdit *>(QStringLiteral("jvceGeoTolJmenovity"));
    // Both controls are dereferenced below, so without either of them the row is left empty.
    if (!druh || !rozmer)
        return {};
    QString stupen = Text(Okno, "cbxGeoTolStupen");
    // The kinds at positions 0 to 3 have a degree alone, those from 4 on also a level. Degree 7
    // with level A gives "7-A", and the row then reads "40 (7-A)".
    if (druh->itemIndex() > 3)
        stupen += QLatin1Char('-') + Text(Okno, "cbxGeoTolRelativni");
    // The semicolon inside the literal ");" is the column separator, not punctuation. Size 40 and
    // degree 7 give the texts "40 (7);0,040 mm (40,0 µm)", which split into the two columns after
    // the kind.
    return { druh->item(druh->itemIndex()),
        rozmer->editText() + QStringLiteral(" (") + stupen + QStringLiteral(");")
            + Text(Okno, "jvceGeoTolTolerance") + QStringLiteral(" mm (") + Text(Okno, "jvceGeoTolToleranceM")
            + QStringLiteral(" µm)") };
}

// General deviations: "Délkové"; "40 (střední)"; "±0,3000"; "40,300"; "39,700". An angle has no
// limit sizes: "-"; "-".
TRadekVysledku RadekVseobecneUchylky(const QWidget *Okno)
{
    const auto *druh = Okno->findChild<platform::RadioGroup *>(QStringLiteral("rgpVseUchylky"));
    // The label's sign is put directly before the value, so "±" and 0,3000 become "±0,3000".
    QStringList texty { Zadano(Okno, "jvceVseUchylkyJmenovity") + QStringLiteral(" (")
            + Text(Okno, "cbeVseUchylTrida") + QLatin1Char(')'),
        Text(Okno, "lblVseUchylTolerance") + Text(Okno, "jvceVseUchylTolerance") };
    // Position 2 is the angle. The two dashes stand in for the limit sizes, so the row still has
    // four texts after its caption, as the five columns need.
    if (druh && druh->itemIndex() == 2)
        texty << QStringLiteral("-") << QStringLiteral("-");
    else
        texty << Text(Okno, "jvceVseUchylHorni") << Text(Okno, "jvceVseUchylDolni");
    return { Volba(Okno, "rgpVseUchylky"), texty.join(QLatin1Char(';')) };
}

// General geometrical tolerances: "Kolmost"; "150 (K)"; "0,6000".
TRadekVysledku RadekVseobecneTolerance(const QWidget *Okno)
{
    // Here too the semicolon in ");" parts the columns: 150, K and 0,6000 give "150 (K);0,6000".
    return { Volba(Okno, "rgpVseTolerance"),
        Zadano(Okno, "jvceVseTolJmenovity") + QStringLiteral(" (") + Text(Okno, "cbxVseTolTrida")
            + QStringLiteral(");") + Text(Okno, "jvceVseTolTolerance") };
}

// Gauge blocks: "100,000"; "K"; "0,00060 mm (0,600 µm)"; "0,00007 mm (0,070 µm)".
TRadekVysledku RadekUchylkyMerek(const QWidget *Okno)
{
    // Both units are read from their own fields and nothing is converted here, so the row repeats
    // the rounding of the sheet, as in 0,00060 mm beside 0,600 µm.
    const auto vMmAUm = [Okno](const char *Mm, const char *Um) {
        return Text(Okno, Mm) + QStringLiteral(" mm (") + Text(Okno, Um) + QStringLiteral(" µm)");
    };
    return { Text(Okno, "jvceUchylMerDelka"),
        QStringList { Text(Okno, "cbxUchylMerTrida"), vMmAUm("jvceUchylMerUchylka", "jvceUchylMerUchylkaM"),
            vMmAUm("jvceUchylMerTolerance", "jvceUchylMerToleranceM") }
            .join(QLatin1Char(';')) };
}

// The object name is the declaration's prefix plus the ending, so "aZakUchyl" and "Pridat" give
// "aZakUchylPridat". The action belongs to the tool bar and goes with it. The order of the calls
// is the order of the buttons.
QAction *Akce(QToolBar *Lista, const TDeklaraceSeznamu &D, const char *Konec, const QString &Titulek,
    const QString &Napoveda, int Tag)
{
    auto *akce = new QAction(Titulek, Lista);
    akce->setObjectName(D.Akce + QLatin1String(Konec));
    platform::setTag(akce, Tag);
    Vlastnosti::setHint(akce, Napoveda);
    Lista->addAction(akce);
    return akce;
}

// Only the answer Yes gives true; any other way of ending the box leaves the rows alone.
bool Potvrdit(const char *Klic)
{
    return Hlaseni.Dialog(tdVarovani, JazykXML.Obecne(Klic), convar::rsVAROVANI,
               platform::mb::YesNo | platform::mb::IconWarning)
        == platform::mb::IdYes;
}

} // namespace

// The list is built at the first call and stays unchanged until the program ends, so pointers and
// references to its entries remain valid. Each entry has one column for the caption and one for
// each text its row function joins. The limits and fits test the mean size, since their deviations
// may be zero or negative for a valid result and would fail the test for a value above 0.
const QList<TDeklaraceSeznamu> &DeklaraceSeznamu()
{
    static const QList<TDeklaraceSeznamu> seznamy {
        { QStringLiteral("lvZakladniUchylky"), QStringLiteral("aZakUchyl"),
            { { QStringLiteral("Rozměr"), 145 }, { QStringLiteral("Horní rozměr"), 75, Qt::AlignRight },
                { QStringLiteral("Dolní rozměr"), 75, Qt::AlignRight },
                { QStringLiteral("Středový rozměr"), 95, Qt::AlignRight } },
            QStringLiteral("jvceZakUchylStred"), RadekZakladniUchylky, true },
        { QStringLiteral("lvGeometrickeTolerance"), QStringLiteral("aGeoTol"),
            { { QStringLiteral("Druh tvaru a polohy"), 140 }, { QStringLiteral("Rozměr"), 75 },
                { QStringLiteral("Tolerance"), 100, Qt::AlignRight } },
            QStringLiteral("jvceGeoTolTolerance"), RadekGeometrickeTolerance },
        { QStringLiteral("lvVseobecneUchylky"), QStringLiteral("aVseUchyl"),
            { { QStringLiteral("Druh rozměru"), 95 }, { QStringLiteral("Rozměr"), 75 },
                { QStringLiteral("Tolerance"), 60, Qt::AlignRight },
                { QStringLiteral("Horní rozměr"), 75, Qt::AlignRight },
                { QStringLiteral("Dolní rozměr"), 75, Qt::AlignRight } },
            QStringLiteral("jvceVseUchylTolerance"), RadekVseobecneUchylky },
        { QStringLiteral("lvVseobecneTolerance"), QStringLiteral("aVseTol"),
            { { QStringLiteral("Druh tvaru a polohy"), 200 }, { QStringLiteral("Rozměr"), 100 },
                { QStringLiteral("Tolerance"), 60, Qt::AlignRight } },
            QStringLiteral("jvceVseTolTolerance"), RadekVseobecneTolerance },
        { QStringLiteral("lvUchylkyMerek"), QStringLiteral("aUchylMer"),
            { { QStringLiteral("Délka"), 60 }, { QStringLiteral("Třída"), 40 },
                { QStringLiteral("Dovolená úchylka"), 110, Qt::AlignRight },
                { QStringLiteral("Tolerance rozpětí"), 110, Qt::AlignRight } },
            QStringLiteral("jvceUchylMerUchylka"), RadekUchylkyMerek },
        { QStringLiteral("lvPridVykPridavek"), QStringLiteral("aPridVyk"),
            { { QStringLiteral("Rozměr kolmo"), 85 }, { QStringLiteral("Největší výška"), 85 },
                { QStringLiteral("Provedení"), 80 }, { QStringLiteral("Přídavek"), 60 } },
            QStringLiteral("jvcePridVykPridavek"), RadekPridavkyVykovku },
        { QStringLiteral("lvUchylVykUchylky"), QStringLiteral("aUchylVyk"),
            { { QStringLiteral("Druh"), 60 }, { QStringLiteral("Rozměr kolmo"), 95 },
                { QStringLiteral("Rozměr ve směru"), 95 }, { QStringLiteral("Stupeň"), 50, Qt::AlignRight },
                { QStringLiteral("Horní úchylka"), 80, Qt::AlignRight },
                { QStringLiteral("Dolní úchylka"), 80, Qt::AlignRight },
                { QStringLiteral("Tolerance"), 65, Qt::AlignRight } },
            QStringLiteral("jvceUchylVykTolerance"), RadekUchylkyVykovku },
        { QStringLiteral("lvUchylkyOdlitku"), QStringLiteral("aUchylOdl"),
            { { QStringLiteral("Jmenovitý"), 90 }, { QStringLiteral("Směrodatný"), 90 },
                { QStringLiteral("Přesnost"), 60, Qt::AlignRight },
                { QStringLiteral("Mezní úchylka"), 100, Qt::AlignRight } },
            QStringLiteral("jvceUchylOdlUchylka"), RadekUchylkyOdlitku },
        { QStringLiteral("lvTolOdlPridavky"), QStringLiteral("aPridOdl"),
            { { QStringLiteral("Největší rozměr"), 100 }, { QStringLiteral("Stupeň přídavku"), 100 },
                { QStringLiteral("Přídavek"), 75, Qt::AlignRight } },
            QStringLiteral("jvceTolOdlPridavek"), RadekPridavkyOdlitku },
        { QStringLiteral("lvTolOdlTolerance"), QStringLiteral("aTolOdl"),
            { { QStringLiteral("Druh tolerance"), 100 }, { QStringLiteral("Jmenovitý rozměr"), 75 },
                { QStringLiteral("Toleranční stupeň"), 75 },
                { QStringLiteral("Tolerance"), 60, Qt::AlignRight } },
            QStringLiteral("jvceTolOdlTolerance"), RadekToleranceOdlitku },
    };
    return seznamy;
}

// The name has to match exactly, including upper and lower case. The pointer leads into the static
// list, so the caller must not delete it.
const TDeklaraceSeznamu *DeklaraceSeznamu(const QString &Seznam)
{
    for (const TDeklaraceSeznamu &d : DeklaraceSeznamu()) {
        if (d.Seznam == Seznam)
            return &d;
    }
    return nullptr;
}

// The declaration is kept by reference and not copied, so it has to outlive this object; a
// temporary would leave FDeklarace dangling. Okno is kept as a plain pointer and is searched again
// at each adding, so controls may be created on the sheet after the panel.
TSeznamVysledku::TSeznamVysledku(const TDeklaraceSeznamu &Deklarace, QWidget *Okno, QWidget *Rodic)
    : QObject(Rodic)
    , FDeklarace(Deklarace)
    , FOkno(Okno)
{
    // Drops the leading "lv", so "lvZakladniUchylky" gives the panel code "ZakladniUchylky".
    const QString kod = Deklarace.Seznam.mid(2);
    const TKostraPaneluSeznamu kostra = VytvoritPanelSeznamu(kod, Rodic);
    FPanel = kostra.Panel;
    FLista = kostra.Lista;
    QVBoxLayout *rozvrzeni = kostra.Rozvrzeni;
    FPridat = Akce(FLista, Deklarace, "Pridat", QStringLiteral("&Přidat"),
        QStringLiteral("Přidá do seznamu vypočítané hodnoty"), -1);
    FSmazat = Akce(FLista, Deklarace, "Smazat", QStringLiteral("&Smazat"),
        QStringLiteral("Odstraní vybranou položku"), -1);
    FLista->addSeparator();
    FSmazatVse = Akce(FLista, Deklarace, "SmazatVse", QStringLiteral("S&mazat vše"),
        QStringLiteral("Odstraní všechny položky"), 0);

    FSeznam = new platform::ListView(FPanel);
    FSeznam->setObjectName(Deklarace.Seznam);
    platform::setTag(FSeznam, -1);
    for (const TSloupecVysledku &s : Deklarace.Sloupce)
        FSeznam->addColumn(s.Nadpis, s.Sirka, s.Zarovnani, -1);
    rozvrzeni->addWidget(FSeznam, 1);
    // The colouring of rows comes from the main window; a list built while there is none goes
    // without it.
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(FSeznam);
    // Needs the three actions made above. While the data module is not there this call does
    // nothing, and NastavitObrazky can be called again later.
    NastavitObrazky();

    connect(FPridat, &QAction::triggered, this, &TSeznamVysledku::PridatExecute);
    connect(FSmazat, &QAction::triggered, this, &TSeznamVysledku::SmazatExecute);
    connect(FSmazatVse, &QAction::triggered, this, &TSeznamVysledku::SmazatVseExecute);
    // Of the lists declared here only the limits and fits set this, as the handler expects the
    // mean size in the third sub-item. Passing this as the context ends the connection together
    // with the object.
    if (Deklarace.DvojityKlik)
        connect(FSeznam, &platform::ListView::listItemDoubleClicked, this,
            [this] { ZobrazeniHodnotyTabulkyPresnost(FSeznam); });
}

void TSeznamVysledku::NastavitObrazky()
{
    // The three pictures are set together, so the one on FSmazat tells for all of them, and a
    // repeated call changes nothing once they are there.
    if (!dm || !FSmazat->icon().isNull())
        return;
    FPridat->setIcon(dm->ilHlavniMenu->icon(ObrazekPridat));
    FSmazat->setIcon(dm->ilHlavniMenu->icon(ObrazekSmazat));
    FSmazatVse->setIcon(dm->ilHlavniMenu->icon(ObrazekSmazatVse));
}

void TSeznamVysledku::PridatExecute()
{
    const auto *test = FOkno->findChild<platform::NumericEdit *>(FDeklarace.Test);
    // The value alone is not enough, because a number may still stand in the field after an input
    // has changed; the change handler clears the computed mark, and the row is then refused. The
    // negated comparison also refuses a value that is not a number.
    if (!test || !(test->value() > 0) || !JeVypocteno(test))
        return;
    // The row is made of texts read at this moment, so later changes on the sheet do not alter
    // rows already collected.
    const TRadekVysledku radek = FDeklarace.Radek(FOkno);
    Retezce.PridatDoListView(FSeznam, radek.Nadpis, radek.Texty, -1);
}

void TSeznamVysledku::SmazatExecute()
{
    platform::ListItem *vybrana = FSeznam->selectedItem();
    // The missing selection is reported before the question, so the user is not asked to confirm a
    // deletion that has no row.
    if (!vybrana) {
        Hlaseni.NeniVybrano();
        return;
    }
    if (Hlaseni.PotvrditSmazani())
        FSeznam->removeItem(vybrana);
}

void TSeznamVysledku::SmazatVseExecute()
{
    // An empty list ends with the error box and never reaches the question.
    if (FSeznam->itemCount() == 0) {
        Hlaseni.Dialog(tdChyba, JazykXML.Obecne("rsNEJSOUPOLOZKY"), convar::rsCHYBA, 0);
        return;
    }
    if (Potvrdit("rsSMAZATVSECHNYPOLOZKY"))
        FSeznam->clearItems();
}

void ZobrazeniHodnotyTabulkyPresnost(QObject *Sender)
{
    // A sender that is no list view gives a null pointer here and therefore no selected row. The
    // return below covers both cases, and seznam can be used after it without another test.
    const auto *seznam = qobject_cast<platform::ListView *>(Sender);
    const platform::ListItem *vybrana = seznam ? seznam->selectedItem() : nullptr;
    if (!vybrana)
        return;
    // Sub-items count from 0 after the caption, while columns count the caption as column 0.
    // Sub-item 2 is therefore column 3, whose heading is used for the box below.
    const QString hodnota = vybrana->subItem(2);
    if (hodnota.isEmpty())
        return;
    // The box has no parent while there is no main window.
    QInputDialog box(hlavni::Okno() ? hlavni::Okno()->Formular() : nullptr);
    box.setWindowTitle(JazykXML.Obecne("rsVYBRANAPOLOZKA"));
    box.setLabelText(seznam->columnCaption(3));
    box.setTextValue(hodnota);
    // The result of the box is not used: the text can be selected and copied, but an edit made in
    // it does not reach the list.
    platform::execDialog(box);
}

} // namespace presnost

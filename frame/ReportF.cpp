/*
 * Builds four printable layouts out of bands, labels, pictures and memos at fixed pixel positions,
 * and hands their parts to the pages by name or row number. The constructor makes the tab pages
 * first, then the layouts on them, then the save filters, and last makes the form the host of the
 * layouts. A page usually clears the content band, writes into the labels it gets from the
 * accessors and ends with Dokoncit, which previews or prints. Builders and accessors share one
 * naming scheme, a prefix, a two-digit number and a layout suffix, so a change of a name on one
 * side must be made on the other too.
 */
#include "frame/ReportF.h"

#include "frame/Hlaseni.h"
#include "frame/HlavniRozhrani.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "frame/convar_duvody.h"
#include "platform/Modal.h"

#include <QTabWidget>
#include <QVBoxLayout>

// Starts as null and is not set by the constructor; code that uses it depends on the form having
// been created and assigned before.
TReportForm *ReportForm = nullptr;

using report::BandType;
using report::FontSpec;
using report::FontStyle;

namespace {

const QColor navy(0, 0, 128);

// The size is in pixels, like the label rectangles, so text and row heights stay in proportion.
FontSpec vzhled(
    const char *family, int pixelSize, report::FontStyles style = {}, const QColor &color = Qt::black)
{
    return FontSpec { QString::fromLatin1(family), pixelSize, style, color };
}

const FontSpec obsah = vzhled("Tahoma", 13);
const FontSpec symbol = vzhled("Symbol", 13);
// Used for rllblFn in buildStandard. Elsewhere a parameter or loop variable of the same name hides
// this font and means a report.
const FontSpec sestava = vzhled("Arial", 13);
const FontSpec nadpis = vzhled("Tahoma", 13, FontStyle::Bold | FontStyle::Underline);
// A fixed-pitch face keeps the columns of the memo tables aligned; the bold variant below has the
// same size, so a heading line fits the lines under it.
const FontSpec tabulka = vzhled("Courier New", 13);
const FontSpec tabulkaTucne = vzhled("Courier New", 13, FontStyle::Bold);

constexpr int RadekObsahu = 16; // height of a content label
// With labels 16 high, a pitch of 22 leaves a gap of 6 pixels between rows.
constexpr int Rozestup = 22; // row pitch

// Pads to two digits, so 7 gives "07" and 23 gives "23". The builders name the row labels with it
// and numbered() looks them up with it.
QString cislo(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Header band with the product name at the left and the right-aligned title; footer band with
// the info line. Both ruled in navy towards the content.
void zahlavi(report::Report *sestava, const QString &pasmo, const QString &produkt, const QString &titul,
    report::Band *&band, report::Label *&produktLbl, report::Label *&titulLbl)
{
    band = sestava->addBand(BandType::Header, pasmo, 27);
    band->setBottomRule(navy);
    // The arguments produkt and titul are object names of the labels, not their texts. The product
    // caption is set here once, while the title is left for the page to fill.
    produktLbl = band->addLabel(produkt, QRect(0, 3, 200, 19), vzhled("Arial", 16, FontStyle::Bold, navy));
    produktLbl->setCaption(convar::NazevAplikace);
    // The title takes the rest of the band from x = 218, clear of the product label, which ends at
    // 200.
    titulLbl = band->addLabel(titul, QRect(218, 4, report::Report::BandWidth - 218, 18),
        vzhled("Arial", 15, FontStyle::Bold), Qt::AlignRight);
    sestava->setTitleLabel(titulLbl);
}

void zapati(report::Report *sestava, const QString &pasmo, const QString &info, report::Band *&band,
    report::Label *&infoLbl)
{
    band = sestava->addBand(BandType::Footer, pasmo, 24);
    band->setTopRule(navy);
    infoLbl = band->addLabel(info, QRect(0, 6, report::Report::BandWidth, 15), vzhled("Arial", 11));
}

// A row's value label: what a page writes there in the locale's number form a spreadsheet keeps
// as a number; the page says where a value is a text.
void hodnota(report::Label *Popisek)
{
    Popisek->setDesignCellType(report::CellType::Number);
}

// The tabs appear in the order of the calls. The returned page serves as the place of one report
// layout.
QWidget *zalozka(QTabWidget *pg, const QString &jmeno, const QString &titulek)
{
    auto *ts = new QWidget(pg);
    ts->setObjectName(jmeno);
    pg->addTab(ts, titulek);
    return ts;
}

} // namespace

TReportForm::TReportForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportForm"));
    // Design texts of a window that is never shown.
    setWindowTitle(QStringLiteral("Report"));
    setFixedSize(850, 1145);
    QFont pismo(QStringLiteral("Tahoma"));
    pismo.setPixelSize(11);
    setFont(pismo);

    pgStandard = new QTabWidget(this);
    pgStandard->setObjectName(QStringLiteral("pgStandard"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgStandard);
    tsStandard = zalozka(pgStandard, QStringLiteral("tsStandard"), QStringLiteral("Standard"));
    tsPravidelneOtvory
        = zalozka(pgStandard, QStringLiteral("tsPravidelneOtvory"), QStringLiteral("Pravidelné otvory"));
    tsUchylkyZavitu
        = zalozka(pgStandard, QStringLiteral("tsUchylkyZavitu"), QStringLiteral("Úchylky závitů"));
    tsSouradnice = zalozka(pgStandard, QStringLiteral("tsSouradnice"), QStringLiteral("Souřadnice"));

    // The builders use the tab pages made above and set the layout pointers, which have no initial
    // values; layouts() and the lookups may be used only after all four have run.
    buildStandard();
    buildPravidelneOtvory();
    buildUchylkyZavitu();
    buildSouradnice();

    RLRichFilter1 = new report::SaveFilter(report::Format::Rtf, QStringLiteral("RLRichFilter1"), this);
    RLRichFilter1->setDisplayName(QStringLiteral("Formát RichText"));
    RLHTMLFilter1 = new report::SaveFilter(report::Format::Html, QStringLiteral("RLHTMLFilter1"), this);
    RLHTMLFilter1->setDisplayName(QStringLiteral("Webová stránka"));
    RLPDFFilter1 = new report::SaveFilter(report::Format::Pdf, QStringLiteral("RLPDFFilter1"), this);
    RLPDFFilter1->setDisplayName(QStringLiteral("PDF dokument"));
    RLXLSXFilter1 = new report::SaveFilter(report::Format::Xlsx, QStringLiteral("RLXLSXFilter1"), this);
    RLXLSXFilter1->setDisplayName(QStringLiteral("Tabulka Excel"));
    // The filters exist by now, so a layout that asks its host for saveFilters() gets valid
    // pointers.
    for (report::Report *sestava : layouts())
        sestava->setHost(this);
}

void TReportForm::buildStandard()
{
    rlrptStandard = new report::Report(QStringLiteral("rlrptStandard"), tsStandard);
    zahlavi(rlrptStandard, QStringLiteral("rlbandHlavicka"), QStringLiteral("rllblNazevAplikace"),
        QStringLiteral("rllblPolozka"), rlbandHlavicka, rllblNazevAplikace, rllblPolozka);

    RLBandObsah = rlrptStandard->addBand(BandType::Summary, QStringLiteral("RLBandObsah"), 994);
    for (int n = 1; n <= 23; ++n) {
        // Row 1 starts at 6 and row 23 at 6 + 22 * 22 = 490, so the rows end at 506, well above
        // the chart picture, which starts at 746.
        const int top = 6 + Rozestup * (n - 1);
        RLBandObsah->addLabel(QStringLiteral("rllblText_") + cislo(n), QRect(1, top, 71, RadekObsahu), obsah);
        RLBandObsah->addLabel(QStringLiteral("rllblSymbol_") + cislo(n), QRect(77, top, 102, RadekObsahu),
            symbol, Qt::AlignHCenter);
        // Columns run from left to right as text, symbol, value and unit. The value is
        // right-aligned and ends at 285, just before the unit at 291.
        hodnota(RLBandObsah->addLabel(QStringLiteral("rllblHodnota_") + cislo(n),
            QRect(192, top, 93, RadekObsahu), obsah, Qt::AlignRight));
        RLBandObsah->addLabel(
            QStringLiteral("rllblJednotka_") + cislo(n), QRect(291, top, 96, RadekObsahu), obsah);
    }
    rlimgZaklad = RLBandObsah->addPicture(QStringLiteral("rlimgZaklad"), QRect(408, 6, 307, 215), false);
    rllblText_Obr = RLBandObsah->addLabel(
        QStringLiteral("rllblText_Obr"), QRect(408, 227, 307, RadekObsahu), obsah, Qt::AlignHCenter);
    // The caption shares the left edge and the width of 307 with the picture above it; a fixed
    // size keeps it centred under that picture.
    rllblText_Obr->setAutoSize(false);
    // Three labels side by side form one formula line: right-aligned text, a single character in
    // the Symbol font and the rest of the formula. They are separate because each has its own
    // font.
    rllblFn = RLBandObsah->addLabel(
        QStringLiteral("rllblFn"), QRect(435, 249, 100, RadekObsahu), sestava, Qt::AlignRight);
    rllblSymbol = RLBandObsah->addLabel(
        QStringLiteral("rllblSymbol"), QRect(533, 249, 20, RadekObsahu), symbol, Qt::AlignHCenter);
    rllblVzorec
        = RLBandObsah->addLabel(QStringLiteral("rllblVzorec"), QRect(551, 249, 164, RadekObsahu), obsah);
    // Placed from the bottom up: 994 is the height of the band and 248 that of the picture. Change
    // the band height here as well if it changes above.
    rlimgTvorba = RLBandObsah->addPicture(
        QStringLiteral("rlimgTvorba"), QRect(0, 994 - 248, report::Report::BandWidth, 248), true);

    zapati(rlrptStandard, QStringLiteral("rlbandPaticka"), QStringLiteral("rllblInfo"), rlbandPaticka,
        rllblInfo);
}

void TReportForm::buildPravidelneOtvory()
{
    rlrptPravidelneOtvory = new report::Report(QStringLiteral("rlrptPravidelneOtvory"), tsPravidelneOtvory);
    zahlavi(rlrptPravidelneOtvory, QStringLiteral("rlbandHlavickaPa"), QStringLiteral("rllblNazevAplikacePa"),
        QStringLiteral("rllblPolozkaPa"), rlbandHlavickaPa, rllblNazevAplikacePa, rllblPolozkaPa);

    RLBandObsahPa = rlrptPravidelneOtvory->addBand(BandType::Summary, QStringLiteral("RLBandObsahPa"), 222);
    // The six rows end at 6 + 22 * 5 + 16 = 132, which leaves room for the list heading at 155 and
    // the list itself at 177. This layout has no symbol column.
    for (int n = 1; n <= 6; ++n) {
        const int top = 6 + Rozestup * (n - 1);
        RLBandObsahPa->addLabel(
            QStringLiteral("rllblText_%1Pa").arg(cislo(n)), QRect(1, top, 85, RadekObsahu), obsah);
        hodnota(RLBandObsahPa->addLabel(QStringLiteral("rllblHodnota_%1Pa").arg(cislo(n)),
            QRect(178, top, 107, RadekObsahu), obsah, Qt::AlignRight));
        RLBandObsahPa->addLabel(
            QStringLiteral("rllblJednotka_%1Pa").arg(cislo(n)), QRect(291, top, 110, RadekObsahu), obsah);
    }
    rlimgZakladPa
        = RLBandObsahPa->addPicture(QStringLiteral("rlimgZakladPa"), QRect(408, 6, 294, 215), false);
    rllblText_PaSouradnice = RLBandObsahPa->addLabel(
        QStringLiteral("rllblText_PaSouradnice"), QRect(0, 155, 398, RadekObsahu), nadpis);
    // The height of 16 is that of a single line; the list grows with the text the page writes.
    rlmSouradnice
        = RLBandObsahPa->addMemo(QStringLiteral("rlmSouradnice"), QRect(4, 177, 398, 16), tabulkaTucne);

    zapati(rlrptPravidelneOtvory, QStringLiteral("rlbandPatickaPa"), QStringLiteral("rllblInfoPa"),
        rlbandPatickaPa, rllblInfoPa);
}

void TReportForm::buildUchylkyZavitu()
{
    rlrptUchylkyZavitu = new report::Report(QStringLiteral("rlrptUchylkyZavitu"), tsUchylkyZavitu);
    zahlavi(rlrptUchylkyZavitu, QStringLiteral("RLBand1"), QStringLiteral("RLLabel1"),
        QStringLiteral("rllblPolozkaUz"), RLBand1, RLLabel1, rllblPolozkaUz);

    RLBandObsahUz = rlrptUchylkyZavitu->addBand(BandType::Summary, QStringLiteral("RLBandObsahUz"), 185);
    // Rows here have only text and value, which is why there is no unit accessor for this layout.
    // The fifth row ends at 110, above the heading at 131.
    for (int n = 1; n <= 5; ++n) {
        const int top = 6 + Rozestup * (n - 1);
        RLBandObsahUz->addLabel(
            QStringLiteral("rllblText_%1Uz").arg(cislo(n)), QRect(1, top, 85, RadekObsahu), obsah);
        hodnota(RLBandObsahUz->addLabel(QStringLiteral("rllblHodnota_%1Uz").arg(cislo(n)),
            QRect(274, top, 107, RadekObsahu), obsah, Qt::AlignRight));
    }
    rlimgZakladUz = RLBandObsahUz->addPicture(QStringLiteral("rlimgZakladUz"), QRect(664, 6, 38, 39), false);
    rllblText_Rozmery = RLBandObsahUz->addLabel(
        QStringLiteral("rllblText_Rozmery"), QRect(3, 131, 702, RadekObsahu), nadpis);
    // The heading memo ends at 153 + 16 = 169, exactly where the table starts. Both have the same
    // left edge, width and font size, so heading and columns line up; keep them equal.
    rlmHlavickaUz
        = RLBandObsahUz->addMemo(QStringLiteral("rlmHlavickaUz"), QRect(3, 153, 702, 16), tabulkaTucne);
    rlmRozmeryUz = RLBandObsahUz->addMemo(QStringLiteral("rlmRozmeryUz"), QRect(3, 169, 702, 16), tabulka);

    zapati(rlrptUchylkyZavitu, QStringLiteral("rlbandPatickaUz"), QStringLiteral("rllblInfoUz"),
        rlbandPatickaUz, rllblInfoUz);
}

void TReportForm::buildSouradnice()
{
    rlrptSouradnice = new report::Report(QStringLiteral("rlrptSouradnice"), tsSouradnice);
    zahlavi(rlrptSouradnice, QStringLiteral("RLBand2"), QStringLiteral("RLLabel2"),
        QStringLiteral("rllblPolozkaSo"), RLBand2, RLLabel2, rllblPolozkaSo);

    RLBand5 = rlrptSouradnice->addBand(BandType::Summary, QStringLiteral("RLBand5"), 994);
    const FontSpec hlavicka = vzhled("Tahoma", 13, FontStyle::Bold);
    // Two columns: a heading and two rows each.
    for (const int sloupec : { 0, 1 }) {
        // Moves the whole second block to the right: its values start at 121 + 376 = 497.
        const int posun = sloupec * 376;
        for (int radek = 0; radek < 3; ++radek) {
            // Numbers run down the first column and then the second: 1, 2, 3 and 4, 5, 6. Numbers
            // 1 and 4 are the headings.
            const int n = sloupec * 3 + radek + 1;
            const int top = 6 + Rozestup * radek;
            RLBand5->addLabel(QStringLiteral("rllblText_%1So").arg(cislo(n)),
                QRect(1 + posun, top, 86, RadekObsahu), radek == 0 ? hlavicka : obsah);
            // A heading has no value or unit label, so the accessors for those find nothing for
            // rows 1 and 4.
            if (radek == 0)
                continue;
            hodnota(RLBand5->addLabel(QStringLiteral("rllblHodnota_%1So").arg(cislo(n)),
                QRect(121 + posun, top, 108, RadekObsahu), obsah, Qt::AlignRight));
            RLBand5->addLabel(QStringLiteral("rllblJednotka_%1So").arg(cislo(n)),
                QRect(235 + posun, top, 111, RadekObsahu), obsah);
        }
    }
    // The line stands between the first block, whose units end at 346, and the second, which
    // starts at 377. It ends at 6 + 327 = 333, level with the bottom of both pictures at 84 + 249.
    RLDraw1 = RLBand5->addLine(QStringLiteral("RLDraw1"), QRect(354, 6, 1, 327), Qt::black);
    rlimgPolarniSo = RLBand5->addPicture(QStringLiteral("rlimgPolarniSo"), QRect(43, 84, 273, 249), true);
    rlimgKartezskeSo
        = RLBand5->addPicture(QStringLiteral("rlimgKartezskeSo"), QRect(394, 84, 273, 249), true);

    zapati(rlrptSouradnice, QStringLiteral("RLBand4"), QStringLiteral("rllblInfoSo"), RLBand4, rllblInfoSo);
}

// Joins prefix, two-digit number and suffix and asks the layout for that name: "rllblText_", 3 and
// "Pa" give "rllblText_03Pa". A number the layout has no row for gives null, so a caller that
// counts rows has to stay within the limits given in the header.
report::Label *TReportForm::numbered(
    const report::Report *layout, const QString &prefix, int n, const QString &suffix) const
{
    // Names hold exactly two digits, so numbers outside 1 to 99 cannot belong to a row and are
    // refused before a name is built.
    if (n < 1 || n > 99)
        return nullptr;
    return layout->label(prefix + cislo(n) + suffix);
}

report::Label *TReportForm::rllblText(int n) const
{
    return numbered(rlrptStandard, QStringLiteral("rllblText_"), n, {});
}

// Has a longer name than its sisters because rllblSymbol is already a data member, the symbol in
// the formula line, and a class cannot use one name for both.
report::Label *TReportForm::rllblSymbolRadku(int n) const
{
    return numbered(rlrptStandard, QStringLiteral("rllblSymbol_"), n, {});
}

report::Label *TReportForm::rllblHodnota(int n) const
{
    return numbered(rlrptStandard, QStringLiteral("rllblHodnota_"), n, {});
}

report::Label *TReportForm::rllblJednotka(int n) const
{
    return numbered(rlrptStandard, QStringLiteral("rllblJednotka_"), n, {});
}

report::Label *TReportForm::rllblTextPa(int n) const
{
    return numbered(rlrptPravidelneOtvory, QStringLiteral("rllblText_"), n, QStringLiteral("Pa"));
}

report::Label *TReportForm::rllblHodnotaPa(int n) const
{
    return numbered(rlrptPravidelneOtvory, QStringLiteral("rllblHodnota_"), n, QStringLiteral("Pa"));
}

report::Label *TReportForm::rllblJednotkaPa(int n) const
{
    return numbered(rlrptPravidelneOtvory, QStringLiteral("rllblJednotka_"), n, QStringLiteral("Pa"));
}

report::Label *TReportForm::rllblTextUz(int n) const
{
    return numbered(rlrptUchylkyZavitu, QStringLiteral("rllblText_"), n, QStringLiteral("Uz"));
}

report::Label *TReportForm::rllblHodnotaUz(int n) const
{
    return numbered(rlrptUchylkyZavitu, QStringLiteral("rllblHodnota_"), n, QStringLiteral("Uz"));
}

report::Label *TReportForm::rllblTextSo(int n) const
{
    return numbered(rlrptSouradnice, QStringLiteral("rllblText_"), n, QStringLiteral("So"));
}

// Null for 1 and 4, the headings of the two columns, as well as for numbers above 6.
report::Label *TReportForm::rllblHodnotaSo(int n) const
{
    return numbered(rlrptSouradnice, QStringLiteral("rllblHodnota_"), n, QStringLiteral("So"));
}

report::Label *TReportForm::rllblJednotkaSo(int n) const
{
    return numbered(rlrptSouradnice, QStringLiteral("rllblJednotka_"), n, QStringLiteral("So"));
}

// The order also decides which layout label(), memo() and picture() search first.
QList<report::Report *> TReportForm::layouts() const
{
    return { rlrptStandard, rlrptPravidelneOtvory, rlrptUchylkyZavitu, rlrptSouradnice };
}

// The first match wins. Numbered labels of different layouts do not collide, because the suffixes
// Pa, Uz and So keep their names apart and the standard layout has none.
report::Label *TReportForm::label(const QString &name) const
{
    for (const report::Report *sestava : layouts())
        if (report::Label *found = sestava->label(name))
            return found;
    return nullptr;
}

report::Memo *TReportForm::memo(const QString &name) const
{
    for (const report::Report *sestava : layouts())
        if (report::Memo *found = sestava->memo(name))
            return found;
    return nullptr;
}

report::Picture *TReportForm::picture(const QString &name) const
{
    for (const report::Report *sestava : layouts())
        if (report::Picture *found = sestava->picture(name))
            return found;
    return nullptr;
}

void TReportForm::VycistitReport()
{
    VycistitReport(rlrptStandard);
}

// Does nothing for a null layout. Header and footer bands are passed over, so the product name,
// the title and the info line keep their captions until they are written again.
void TReportForm::VycistitReport(report::Report *sestava)
{
    if (!sestava)
        return;
    for (report::Band *band : sestava->bands())
        if (band->type() == BandType::Summary)
            band->clear();
}

// Neither pointer is checked, so both must be valid, and Info should be the info label of the same
// layout, since nothing here ties the two together. Call it last, when the page has filled the
// content.
void TReportForm::Dokoncit(report::Report *Sestava, report::Label *Info) const
{
    Info->setCaption(JazykXML.Obecne("rsINFODATA"));
    // Without a main window the output gets a null parent instead of failing here.
    QWidget *okno = hlavni::Okno() ? hlavni::Okno()->Formular() : nullptr;
    // The flag is global and is read at this moment, so it has to be set before the page starts
    // its output.
    if (convar::NahledSestavy)
        Sestava->preview(okno);
    else
        Sestava->print(okno);
}

QString TReportForm::previewTitle() const
{
    return QStringLiteral("Náhled sestavy");
}

QString TReportForm::saveCommandText() const
{
    return QStringLiteral("Uložit sestavu");
}

// The filters stay the property of the form; the list only lends the pointers, in the order they
// were created.
QList<report::SaveFilter *> TReportForm::saveFilters() const
{
    return { RLRichFilter1, RLHTMLFilter1, RLPDFFilter1, RLXLSXFilter1 };
}

// Joins the path and the reason derived from the system error code into one message with a single
// OK button. Nothing is returned, so the save is not repeated from here.
void TReportForm::saveFailed(const QString &path, int systemError) const
{
    Hlaseni.Dialog(tdChyba, convar::NelzeUlozit(path, convar::DuvodSystemu(systemError)), convar::rsCHYBA,
        platform::mb::Ok);
}

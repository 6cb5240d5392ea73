// The goniometric functions sheet: its layout and its bindings.
#include "mathematics/goniometric_functions/GoniometrickeFunkceL.h"

#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/Obrazky.h"
#include "frame/RegistrListu.h"
#include "frame/Varianty.h"
#include "frame/convar.h"
#include "mathematics/goniometric_functions/GrafGonioFunkce.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Creates the widgets of the goniometric sheet and connects their signals to handlers defined in
// GoniometrickeFunkceL_obsluhy.cpp. The constructor calls VytvoritObsah before Propojit, an order
// that must stay because the connections need the finished widgets. The table and the chart are
// only set up empty here; rgpGonioFunkceClick fills them when the action opens the sheet or
// another function is chosen. The index of the chosen function links the selector, the formulas
// and the computation.
PELVANT_LIST(TListGoniometrickeFunkce, TOblast::Matematika, 1, "tsGoniometrickeFunkce");

namespace {

// The help topic of the goniometric functions.
constexpr int Kontext = 1402;

// A field of the angle or the value. A typed or computed 0 shows as "0" (sin 0° is a result
// like any other); a press that finds no result empties the field.
platform::NumericEdit *Pole(QWidget *Rodic, const char *Nazev)
{
    // The Qt parent owns the field and deletes it, so the sheet keeps plain pointers. The same
    // holds for the other widgets made with a parent here.
    auto *pole = new platform::NumericEdit(Rodic);
    pole->setObjectName(QLatin1String(Nazev));
    platform::setTag(pole, -1);
    pole->setMinimumWidth(120);
    napoveda::NastavitKontext(pole, Kontext);
    hlavni::SvazatFokus(pole);
    return pole;
}

QPushButton *Tlacitko(QWidget *Rodic, const char *Nazev, const char *Titulek)
{
    // The caption goes through UTF-8 because of letters such as the "Ú" in "Úhel"; the object name
    // is plain ASCII.
    auto *tlacitko = new QPushButton(QString::fromUtf8(Titulek), Rodic);
    tlacitko->setObjectName(QLatin1String(Nazev));
    platform::setTag(tlacitko, -1);
    napoveda::NastavitKontext(tlacitko, Kontext);
    return tlacitko;
}

} // namespace

// The array follows the order of the selector's items: index 2 gives "tg α = a / b". An index
// outside 0 to 5 gives an empty string, on which rgpGonioFunkceClick keeps the formula already
// shown.
QString TListGoniometrickeFunkce::Vzorec(int Typ)
{
    static const char *const vzorce[6] = { "sin α = a / c", "cos α = b / c", "tg α = a / b", "cotg α = b / a",
        "sec α = c / b", "cosec α = c / a" };
    return Typ >= 0 && Typ < 6 ? QString::fromUtf8(vzorce[Typ]) : QString();
}

TListGoniometrickeFunkce::TListGoniometrickeFunkce()
    : TKostraListu("tsGoniometrickeFunkce", "Goniometrické funkce", nullptr)
{
    VytvoritObsah();
    Propojit();
}

void TListGoniometrickeFunkce::VytvoritObsah()
{
    const TPodlist p = PridatObsah();
    // The handlers cast the item index straight to TGonioFunkceTyp, so reordering these captions
    // would compute a different function from the one named.
    rgpGonioFunkce = NovaVolba(this, "rgpGonioFunkce", "Funkce",
        { QStringLiteral("Sinus (sin)"), QStringLiteral("Kosinus (cos)"), QStringLiteral("Tangens (tg)"),
            QStringLiteral("Kotangens (cotg)"), QStringLiteral("Sekans (sec)"),
            QStringLiteral("Kosekans (cosec)") },
        Kontext);
    p.Nahore->addWidget(rgpGonioFunkce);

    jvceGfUhel = Pole(this, "jvceGfUhel");
    // The field takes more decimals than the five optional ones of its display mask, so the angle
    // shown may be rounded while the computation uses value().
    jvceGfUhel->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
    jvceGfUhel->setDisplayFormat(QStringLiteral(",0.#####"));
    // Both ends can be entered, yet the button handlers draw a computed point only strictly
    // between 0 and MaxUhel.
    jvceGfUhel->setRange(0, MaxUhel);
    // An angle of 0° has its values, and a value of 0 its angle.
    varianty::PovolitNulu(jvceGfUhel);
    jvceGfHodnota = Pole(this, "jvceGfHodnota");
    // Signed because results can be negative, such as cos 120° = -0.5. In the other direction
    // btnGfUhelClick refuses a value below 0.
    jvceGfHodnota->setNumberKind(platform::NumberKind::RealSigned);
    varianty::PovolitNulu(jvceGfHodnota);
    jvceGfHodnota->setDecimalPlaces(convar::DesetinnychMistG);
    // Builds the mask from the constant that also sets the table's decimals, so both change
    // together; a constant of 4 would give "0.####".
    jvceGfHodnota->setDisplayFormat(
        QStringLiteral("0.") + QString(convar::DesetinnychMistG, QLatin1Char('#')));
    btnGfUhel = Tlacitko(this, "btnGfUhel", "Úhel");
    btnGfHodnota = Tlacitko(this, "btnGfHodnota", "Hodnota");
    sbGfUhel = new QToolButton(this);
    sbGfUhel->setObjectName(QStringLiteral("sbGfUhel"));
    sbGfUhel->setText(QStringLiteral("°   "));
    hlavni::SvazatJednotku(sbGfUhel, jvceGfUhel, TJednotkaPole::Stupen);
    p.Mrizka->addWidget(btnGfUhel, 0, 0);
    p.Mrizka->addWidget(jvceGfUhel, 0, 1);
    p.Mrizka->addWidget(sbGfUhel, 0, 2);
    p.Mrizka->addWidget(btnGfHodnota, 1, 0);
    p.Mrizka->addWidget(jvceGfHodnota, 1, 1);

    // The formula of function 0 is only the starting text; rgpGonioFunkceClick replaces it.
    lblGonioFunkce = NovyPopisek(this, QStringLiteral("lblGonioFunkce"), Vzorec(0), 0);
    QFont tucne = lblGonioFunkce->font();
    tucne.setBold(true);
    tucne.setPointSizeF(tucne.pointSizeF() * 1.3);
    lblGonioFunkce->setFont(tucne);
    p.Mrizka->addWidget(lblGonioFunkce, 2, 0, 1, 3);
    imgGonioFunkce = new PictureBox(this);
    imgGonioFunkce->setObjectName(QStringLiteral("imgGonioFunkce"));
    imgGonioFunkce->setFixedSize(240, 180);
    QFile svg(QStringLiteral(":/mathematics/goniometric_functions/art/gonio_funkce.svg"));
    // If the resource cannot be opened, the picture stays empty and the rest of the sheet is still
    // built.
    if (svg.open(QIODevice::ReadOnly))
        imgGonioFunkce->setSvg(svg.readAll());
    p.Mrizka->addWidget(imgGonioFunkce, 3, 0, 1, 3);
    // Row 4 holds nothing and takes the spare height, which keeps the rows above it together at
    // the top.
    p.Mrizka->setRowStretch(4, 1);

    lvGonioFunkce = new platform::ListView(this);
    lvGonioFunkce->setObjectName(QStringLiteral("lvGonioFunkce"));
    platform::setTag(lvGonioFunkce, -1);
    // The angle is the item's caption and the value its subitem 0; lvGonioFunkceSelectItem reads
    // them back in these places to plot the selected row.
    lvGonioFunkce->addColumn(QStringLiteral("Úhel"), 100, Qt::AlignLeft, -1);
    lvGonioFunkce->addColumn(QStringLiteral("Hodnota"), 280, Qt::AlignLeft, -1);
    // Narrower when the chart beside it needs the room for its axis labels.
    lvGonioFunkce->setMinimumWidth(150);
    lvGonioFunkce->setMaximumWidth(200);
    napoveda::NastavitKontext(lvGonioFunkce, Kontext);
    // Without a main window the row colouring is left out.
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(lvGonioFunkce);
    p.Vedle->addWidget(lvGonioFunkce);

    chGonioFunkce = new TGrafGonioFunkce(this);
    chGonioFunkce->setObjectName(QStringLiteral("chGonioFunkce"));
    // The chart itself asks for the width its axis labels need.
    chGonioFunkce->setMinimumHeight(300);
    // The stretch gives the chart the width left over by the table, which is capped at 200.
    p.Vedle->addWidget(chGonioFunkce, 1);

    lblHlaseniGonioFunkce
        = PridatHlaseni(QStringLiteral("pnlGfHlaseni"), QStringLiteral("lblHlaseniGonioFunkce"));
    platform::setCaptionColor(lblHlaseniGonioFunkce, QColor(0xFF, 0x00, 0x00), true);
}

void TListGoniometrickeFunkce::Propojit()
{
    // A switch of function empties the numbers the presses wrote: a value and an angle of the
    // function before.
    PropojitVolbu(rgpGonioFunkce, &platform::RadioGroup::itemIndexChanged,
        &TListGoniometrickeFunkce::rgpGonioFunkceClick);
    // Each lambda captures its own field, which GonioFunkceChange compares to decide which one
    // gets the focus colour. That handler also clears the valid-result flag, so the button
    // handlers call Oznacit only after they have written the result.
    for (platform::NumericEdit *pole : { jvceGfUhel, jvceGfHodnota })
        connect(pole, &platform::NumericEdit::changed, this, [this, pole] { GonioFunkceChange(pole); });
    connect(btnGfHodnota, &QPushButton::clicked, this, &TListGoniometrickeFunkce::btnGfHodnotaClick);
    connect(btnGfUhel, &QPushButton::clicked, this, &TListGoniometrickeFunkce::btnGfUhelClick);
    // The bool is dropped, so the handler runs the same way for either of its values. It first
    // removes the old selection point and accepts a null item.
    connect(lvGonioFunkce, &platform::ListView::selectItem, this,
        [this](platform::ListItem *Item, bool) { lvGonioFunkceSelectItem(Item); });
    // The handler rebuilds the table and chart at once, so it is registered last, when all the
    // widgets exist.
    hlavni::RegistrovatOtevreni(QStringLiteral("aGoniometrickeFunkce"), this,
        [this](QObject *Sender) { aGoniometrickeFunkceExecute(Sender); });
}

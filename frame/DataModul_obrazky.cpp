#include "frame/DataModul.h"

#include "platform/widgets/ThemeIcon.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QSvgRenderer>

#include <iterator>

namespace {

// Pictures of the main menu, the side bars, the list tool bars and the quick selection, by
// index. Calculation items keep the indexes their actions and list rows refer to.
const char *const HlavniMenu[90] = {
    "document-print-preview", //  0 preview
    "document-print", //  1 print
    "printer", //  2 print the window
    "document-send", //  3 export
    "applications-engineering", //  4 cutting speeds
    "edit-cut", //  5 cut
    "edit-copy", //  6 copy
    "edit-paste", //  7 paste
    "edit-clear", //  8 clear the field
    "edit-clear-all", //  9 clear all
    "value-decrease", // 10 removed material
    "application-exit", // 11 exit
    "preferences-system", // 12 options
    "help-about", // 13 about
    "format-text-plaintext", // 14 SI prefixes
    "accessories-dictionary", // 15 SI units
    "drive-harddisk", // 16 binary prefixes
    "accessories-character-map", // 17 Greek alphabet
    "input-keyboard", // 18 ASCII table
    "utilities-terminal", // 19 CNC codes
    "accessories-calculator", // 20 constants
    "list-add", // 21 add
    "document-edit", // 22 edit
    "list-remove", // 23 delete
    "pan-end", // 24 marker of the sort column and of the active inner sheet
    "x-office-document", // 25 paper formats
    "applications-engineering", // 26 indexable inserts
    "font-x-generic", // 27 quantity symbols
    "applications-science", // 28 tool materials
    "package-x-generic", // 29 material masses
    "emblem-system", // 30 transmission wheels
    "x-office-drawing", // 31 technical symbols
    "emblem-important", // 32 hardness
    "view-dual", // 33 material comparison
    "view-list-ordered", // 34 units
    "help-contents", // 35 help topics
    "emblem-documents", // 36 licence
    "accessories-dictionary", // 37 list of standards
    "edit-find", // 38 find
    "list-remove-all", // 39 delete all
    "view-sort-ascending", // 40 sort ascending
    "view-sort-descending", // 41 sort descending
    "go-up", // 42 move up
    "go-down", // 43 move down
    "document-open", // 44 open a list
    "document-save", // 45 save a list
    "document-save-as", // 46 save as
    "view-refresh", // 47 recalculate
    "zoom-in", // 48 enlarge the picture
    "view-list", // 49 list
    "view-list-bullet", // 50 number systems
    "format-text-italic", // 51 numerals
    "object-rotate-right", // 52 angle display
    "find-location", // 53 coordinates
    "accessories-calculator", // 54 prime numbers
    "applications-science", // 55 goniometric functions
    "x-office-drawing", // 56 triangle
    "view-grid", // 57 rectangle
    "view-paged", // 58 rhomboid
    "view-continuous", // 59 trapezoid
    "emblem-system", // 60 regular polygon
    "radio", // 61 circle
    "zoom-original", // 62 ellipse
    "mark-location", // 63 two points
    "package-x-generic", // 64 prism
    "drive-optical", // 65 cylinder
    "media-optical", // 66 sphere
    "zoom-fit-best", // 67 limits and fits
    "view-more-horizontal", // 68 general deviations
    "view-more", // 69 general tolerances
    "object-flip-horizontal", // 70 geometric tolerances
    "applications-engineering", // 71 forging deviations
    "applications-engineering", // 72 casting tolerances
    "view-list-ordered", // 73 thread deviations
    "view-list-bullet", // 74 gauge blocks
    "package-x-generic", // 75 chip mass
    "object-select", // 76 chip cross-section
    "format-justify-fill", // 77 chip thickness
    "alarm", // 78 machining time
    "image-x-generic", // 79 surface quality
    "pan-down", // 80 taper
    "object-rotate-left", // 81 thread milling
    "go-bottom", // 82 drill point
    "radio-checked", // 83 pre-drilling
    "view-app-grid", // 84 hole patterns
    "weather-clear", // 85 amount of heat
    "go-jump", // 86 cutting force
    "battery-full-charged", // 87 power
    "view-refresh", // 88 torque
    "system-run", // 89 run
};

// The tool bar: exit, preview, print and the five area buttons.
const char *const Nastroje[8] = {
    "application-exit",
    "document-print-preview",
    "document-print",
    "applications-engineering",
    "zoom-fit-best",
    "accessories-calculator",
    "view-refresh",
    "x-office-spreadsheet",
};

QIcon Tema(const char *nazev)
{
    return platform::themeIcon(QString::fromLatin1(nazev) + QStringLiteral("-symbolic"));
}

// A round marker of one colour (the taper series).
QIcon Znacka(const QColor &barva)
{
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter malir(&obraz);
    malir.setRenderHint(QPainter::Antialiasing);
    malir.setPen(QPen(barva.darker(160), 1));
    malir.setBrush(barva);
    malir.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return QIcon(obraz);
}

// An icon drawn by its paint() when it is shown: each of its pixmaps is a painting on a
// transparent ground.
class TKreslenaIkona : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &Velikost, QIcon::Mode Rezim, QIcon::State Stav) override
    {
        QPixmap obraz(Velikost);
        obraz.fill(Qt::transparent);
        QPainter malir(&obraz);
        paint(&malir, QRect(QPoint(0, 0), Velikost), Rezim, Stav);
        return obraz;
    }
};

// A Greek letter in the list's picture size, drawn only when a list shows it.
class TPismeno : public TKreslenaIkona
{
public:
    explicit TPismeno(char32_t Znak)
        : FZnak(Znak)
    { }

    void paint(QPainter *Malir, const QRect &Misto, QIcon::Mode, QIcon::State) override
    {
        Malir->save();
        Malir->setRenderHint(QPainter::TextAntialiasing);
        QFont pismo(QStringLiteral("DejaVu Serif"));
        pismo.setPixelSize(Misto.height() * 7 / 8);
        Malir->setFont(pismo);
        Malir->setPen(QColor(0x1f, 0x2d, 0x3d));
        Malir->drawText(Misto, Qt::AlignCenter, QString::fromUcs4(&FZnak, 1));
        Malir->restore();
    }

    QIconEngine *clone() const override { return new TPismeno(FZnak); }

private:
    char32_t FZnak;
};

QIcon Pismeno(char32_t znak)
{
    return QIcon(new TPismeno(znak));
}

// A picture of the program's SVG artwork, read and drawn only when a list shows it: the start
// loads no picture format.
class TKresba : public TKreslenaIkona
{
public:
    explicit TKresba(const QString &Soubor)
        : FSoubor(Soubor)
    { }

    void paint(QPainter *Malir, const QRect &Misto, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer kresba(FSoubor);
        Malir->save();
        Malir->setRenderHint(QPainter::Antialiasing);
        kresba.render(Malir, Misto);
        Malir->restore();
    }

    QIconEngine *clone() const override { return new TKresba(FSoubor); }

private:
    QString FSoubor;
};

} // namespace

void Tdm::PripravitTemaIkon()
{
    // Without a desktop theme the pictures come from the installed Adwaita theme, looked for
    // in the system's data folders also when the user's data folder is elsewhere.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    QStringList cesty = QIcon::themeSearchPaths();
    QString systemove = qEnvironmentVariable("XDG_DATA_DIRS");
    if (systemove.isEmpty())
        systemove = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &slozka : systemove.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString ikony = slozka + QStringLiteral("/icons");
        if (!cesty.contains(ikony))
            cesty << ikony;
    }
    if (cesty != QIcon::themeSearchPaths())
        QIcon::setThemeSearchPaths(cesty);
}

QIcon Tdm::ObrazekHlavnihoMenu(int Index)
{
    if (Index < 0 || Index >= static_cast<int>(std::size(HlavniMenu)))
        return {};
    return Tema(HlavniMenu[Index]);
}

void Tdm::NaplnSeznamy()
{
    PripravitTemaIkon();
    for (const char *nazev : HlavniMenu)
        ilHlavniMenu->add(Tema(nazev));
    for (const char *nazev : Nastroje)
        ilNastroje->add(Tema(nazev));

    // The general tolerance classes fine, medium, coarse and very coarse.
    for (const char *trida : { "f", "m", "c", "v" })
        ilVseUchylky->add(
            QIcon(new TKresba(QStringLiteral(":/frame/art/vse-uchylky-%1.svg").arg(QLatin1String(trida)))));
    // The thread families' profiles, in the order of the thread sheets (metric, Whitworth, G,
    // R, armoured conduit, trapezoidal, unified inch).
    for (const char *rodina : { "m", "w", "g", "rx", "p", "tr", "unx" })
        ilZavity->add(QIcon(QStringLiteral(":/frame/art/zavit-%1.svg").arg(QLatin1String(rodina))));

    // Series 1, 2 and 3 of the taper table.
    ilRady->add(Znacka(QColor(0x2e, 0xa0, 0x43)));
    ilRady->add(Znacka(QColor(0xf2, 0xc2, 0x1b)));
    ilRady->add(Znacka(QColor(0xd0, 0x30, 0x2c)));

    // Gear modules: picture i marks series i (index 0, no series, stays empty).
    ilModuly->add(QIcon());
    ilModuly->add(Pismeno(U'1'));
    ilModuly->add(Pismeno(U'2'));

    // The 24 capitals alpha to omega, then the 24 small letters (final sigma is not a letter of
    // its own): row i of the alphabet list shows picture 24 + i.
    for (const char32_t posun : { 0x00, 0x20 }) {
        for (char32_t velke = U'\u0391'; velke <= U'\u03A9'; ++velke) {
            if (velke != U'\u03A2')
                ilReckaAbeceda->add(Pismeno(velke + posun));
        }
    }
}

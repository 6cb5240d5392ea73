#include "frame/Tisk.h"

#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "platform/export/LinePattern.h"
#include "platform/export/TextEncoding.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/TabSheet.h"

#include <QApplication>
#include <QComboBox>

#include <optional>

TTisk TiskRTF;

namespace {

const QString vzorParametru = QStringLiteral("\\pard\\f1%-35s%15s %-1s \\par");
const QString vzorParametruT = QStringLiteral("\\pard\\f1%-35s  %17s %13s \\par");
const QString vzorSouradnic = QStringLiteral("%6s  %-1s %11s   %-1s %11s");
const QString vzorTabulkyL = QStringLiteral("%-45s  %17s %13s");
const QString vzorSloupce = QStringLiteral("%-60s");

// The widget's own enabled flag, not that of its parents.
bool Povolen(const QWidget &Prvek)
{
    return !Prvek.testAttribute(Qt::WA_ForceDisabled);
}

bool Tisknout(const QColor &Pismo, const QColor &Pozadi)
{
    return !convar::TiskVypocitane || TTisk::Spocitano(Pismo, Pozadi);
}

QWidget *HlavniOkno()
{
    const QWidgetList okna = QApplication::topLevelWidgets();
    for (QWidget *okno : okna)
        if (okno->objectName() == QLatin1String("FormHlavni"))
            return okno;
    return nullptr;
}

// The caption of the active sub-page of the main window's active area; none for another area.
std::optional<QString> AktivniStranka(const QWidget *Hlavni)
{
    static const char *const oblasti[]
        = { "pcObrabeni", "pcPresnost", "pcMatematika", "pcPrevody", "pcPrehledy" };
    const auto *moduly
        = Hlavni ? Hlavni->findChild<platform::PageControl *>(QStringLiteral("pcModuly")) : nullptr;
    if (!moduly)
        return std::nullopt;
    const int index = moduly->activePageIndex();
    if (index < 0 || index > 4)
        return std::nullopt;
    const auto *oblast = Hlavni->findChild<platform::PageControl *>(QString::fromLatin1(oblasti[index]));
    const platform::TabSheet *stranka = oblast ? oblast->activePage() : nullptr;
    return stranka ? stranka->caption() : QString();
}

} // namespace

QString TTisk::RtfText(const QString &Text)
{
    QString out;
    out.reserve(Text.size());
    for (const QChar c : Text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (platform::exports::windows1250Byte(c.unicode()) >= 0 && !c.isSurrogate()) {
            out += c;
        } else {
            // RTF gives the code unit as a signed 16-bit number, followed by its fallback.
            out += QStringLiteral("\\u%1?").arg(static_cast<qint16>(c.unicode()));
        }
    }
    return out;
}

bool TTisk::Spocitano(const QColor &Pismo, const QColor &Pozadi)
{
    const QColor nepocitane = platform::toQColor(convar::HodnotyNepocitane);
    switch (convar::Obarvovat) {
    case 0:
        return Pismo.rgb() != nepocitane.rgb();
    case 1:
        return Pozadi.rgb() != nepocitane.rgb();
    default:
        return true;
    }
}

void TTisk::RadekRtf(const QString &Vzor, const QStringList &Texty)
{
    TiskovaSestava << platform::exports::formatPattern(Vzor, Texty, &TTisk::RtfText);
}

void TTisk::ParametrRtf(const QString &Popis, const QString &Vysledek, const QString &Jednotka)
{
    RadekRtf(vzorParametru, { Popis, Vysledek, Jednotka });
}

void TTisk::TiskZahlavi()
{
    TiskovaSestava.clear();
    const QWidget *hlavni = HlavniOkno();
    TiskovaSestava << QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fnil\\fcharset238 "
        "Calibri;}{\\f1\\fnil\\fcharset238 Courier New;}}");
    TiskovaSestava << QStringLiteral("{\\colortbl ;\\red0\\green0\\blue64;}");
    TiskovaSestava << QStringLiteral("\\pard\\qc\\cf1\\b\\f0\\fs24 ")
            + RtfText(hlavni ? hlavni->windowTitle() : QString()) + QStringLiteral(" \\cf0\\b0\\par");
    TiskovaSestava << QStringLiteral("\\par");
    if (const auto stranka = AktivniStranka(hlavni))
        TiskovaSestava << QStringLiteral("\\pard\\fs22\\b\\ul ") + RtfText(*stranka)
                + QStringLiteral("\\ul0\\b0\\par");
}

void TTisk::TiskParametru(const QString &Popis, const QString &Vysledek, const QString &Jednotka)
{
    if (!Vysledek.isEmpty())
        ParametrRtf(Popis, Vysledek, Jednotka);
}

void TTisk::TiskParametruT(const QString &Popis, const QString &Vysledek, const QString &Jednotka)
{
    if (!Vysledek.isEmpty())
        RadekRtf(vzorParametruT, { Popis, Vysledek, Jednotka });
}

void TTisk::TiskParametru(
    const QString &Popis, const platform::NumericEdit &Vysledek, const QString &Jednotka)
{
    if (Vysledek.value() > 0 && Povolen(Vysledek)
        && Tisknout(Vysledek.textColor(), Vysledek.backgroundColor()))
        ParametrRtf(Popis, Vysledek.displayText(), Jednotka);
}

void TTisk::TiskParametruZ(
    const QString &Popis, const platform::NumericEdit &Vysledek, const QString &Jednotka)
{
    if (Povolen(Vysledek) && Tisknout(Vysledek.textColor(), Vysledek.backgroundColor()))
        ParametrRtf(Popis, Vysledek.displayText(), Jednotka);
}

void TTisk::TiskParametruK(
    const QString &Popis, const platform::NumericEdit &Vysledek, const QString &Jednotka)
{
    if (Vysledek.value() > 0 && Tisknout(Vysledek.textColor(), Vysledek.backgroundColor()))
        ParametrRtf(Popis, Vysledek.displayText(), Jednotka);
}

void TTisk::TiskParametru(const QString &Popis, const platform::SpinEdit &Vysledek, const QString &Jednotka)
{
    if (Vysledek.value() > 0 && Povolen(Vysledek)
        && Tisknout(Vysledek.textColor(), Vysledek.backgroundColor()))
        ParametrRtf(Popis, Vysledek.text(), Jednotka);
}

void TTisk::TiskParametru(const QString &Popis, const QComboBox &Vysledek, const QString &Jednotka)
{
    if (!Vysledek.currentText().isEmpty() && Povolen(Vysledek))
        ParametrRtf(Popis, Vysledek.currentText(), Jednotka);
}

void TTisk::TiskParametru(const QString &Popis, const platform::RadioGroup &Vysledek, const QString &Jednotka)
{
    if (Vysledek.itemIndex() >= 0)
        ParametrRtf(Popis, Vysledek.item(Vysledek.itemIndex()), Jednotka);
}

void TTisk::TiskTabulky(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3,
    const QString &Sloupec4, const QString &Sloupec5)
{
    RadekRtf(QStringLiteral("\\pard\\f1%6s  %-1s %11s   %-1s %11s \\par"),
        { Sloupec1, Sloupec2, Sloupec3, Sloupec4, Sloupec5 });
}

void TTisk::TiskTabulky(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3)
{
    RadekRtf(vzorParametruT, { Sloupec1, Sloupec2, Sloupec3 });
}

void TTisk::TiskZapati()
{
    TiskovaSestava << QStringLiteral("\\par") << QStringLiteral("\\par") << QStringLiteral("\\par");
    const QString klic
        = convar::TiskVypocitane ? QStringLiteral("rsINFODATA") : QStringLiteral("rsINFODATABEZVYPOCTU");
    TiskovaSestava << QStringLiteral("\\pard\\qc\\f0\\fs16 ")
            + RtfText(JazykXML.Retezec(QStringLiteral("Obecne"), klic)) + QStringLiteral(" \\par");
    TiskovaSestava << QStringLiteral("}");
}

void TTisk::TiskTabulkyTxt(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3,
    const QString &Sloupec4, const QString &Sloupec5)
{
    TiskovaSestava << platform::exports::formatPattern(
        vzorSouradnic, { Sloupec1, Sloupec2, Sloupec3, Sloupec4, Sloupec5 });
}

void TTisk::TiskTabulkyTxt(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3)
{
    TiskovaSestava << platform::exports::formatPattern(
        QStringLiteral("%-35s  %17s %13s"), { Sloupec1, Sloupec2, Sloupec3 });
}

void TTisk::TiskTabulkyTxtL(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3)
{
    TiskovaSestava << platform::exports::formatPattern(vzorTabulkyL, { Sloupec1, Sloupec2, Sloupec3 });
}

void TTisk::TiskTabulkyTxt(const QString &Sloupec)
{
    TiskovaSestava << platform::exports::formatPattern(vzorSloupce, { Sloupec });
}

void TTisk::TabulkaTxt(
    report::Memo &Memo, const QList<QStringList> &Radky, const QList<report::CellType> &Typy)
{
    TiskovaSestava.clear();
    QList<report::LineCells> bunky;
    for (const QStringList &texty : Radky) {
        QString vzor;
        if (texty.size() == 5) {
            TiskTabulkyTxt(texty[0], texty[1], texty[2], texty[3], texty[4]);
            vzor = vzorSouradnic;
        } else if (texty.size() == 3) {
            TiskTabulkyTxtL(texty[0], texty[1], texty[2]);
            vzor = vzorTabulkyL;
        } else {
            TiskTabulkyTxt(texty.value(0));
            vzor = vzorSloupce;
        }
        const QList<platform::exports::PatternField> sloupce = platform::exports::patternFields(vzor);
        report::LineCells radek;
        for (qsizetype i = 0; i < sloupce.size(); ++i)
            radek.append({ texty.value(i), Typy.value(i, report::CellType::Text), sloupce[i].start,
                sloupce[i].width, sloupce[i].left ? Qt::AlignLeft : Qt::AlignRight });
        bunky << radek;
    }
    Memo.setLines(TiskovaSestava, bunky);
}

QByteArray TTisk::RtfDokument() const
{
    QByteArray bytes;
    for (const QString &radek : TiskovaSestava) {
        bytes += platform::exports::encodeWindows1250(radek, platform::exports::Unmappable::QuestionMark);
        bytes += "\r\n";
    }
    return bytes;
}

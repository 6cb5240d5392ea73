#include "precision/Presnost.h"

#include "frame/ChranenyVypocet.h"
#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "precision/ExportSeznamu.h"

#include <QAbstractButton>
#include <QLabel>

// Created in this order, freed in the same order when the program ends.
namespace Presnost {
TZakladniUchylky ZakladniUchylky;
TVseobecneUchylky VseobecneUchylky;
TVseobecneTolerance VseobecneTolerance;
TGeometrickeTolerance GeometrickeTolerance;
TUchylkyVykovku UchylkyVykovku;
TToleranceOdlitku ToleranceOdlitku;
} // namespace Presnost
TUchylkyZavitu UchylkyZavitu;
namespace Presnost {
TUchylkyMerek UchylkyMerek;
} // namespace Presnost

namespace Presnost {

void TZakladniUchylky::ExportDat() const
{
    presnost::ExportStranky(QStringLiteral("tsZakladniUchylky"), {}, { QStringLiteral("lvZakladniUchylky") });
}

void TVseobecneUchylky::ExportDat() const
{
    presnost::ExportStranky(
        QStringLiteral("tsVseobecneUchylky"), {}, { QStringLiteral("lvVseobecneUchylky") });
}

void TVseobecneTolerance::ExportDat() const
{
    presnost::ExportStranky(
        QStringLiteral("tsVseobecneTolerance"), {}, { QStringLiteral("lvVseobecneTolerance") });
}

void TGeometrickeTolerance::ExportDat() const
{
    presnost::ExportStranky(
        QStringLiteral("tsGeometrickeTolerance"), {}, { QStringLiteral("lvGeometrickeTolerance") });
}

void TUchylkyVykovku::ExportDat() const
{
    presnost::ExportStranky(QStringLiteral("tsUchylkyVykovku"), QStringLiteral("pcUchylkyVykovku"),
        { QStringLiteral("lvPridVykPridavek"), QStringLiteral("lvUchylVykUchylky") });
}

void TToleranceOdlitku::ExportDat() const
{
    presnost::ExportStranky(QStringLiteral("tsToleranceOdlitku"), QStringLiteral("pcToleranceOdlitku"),
        { QStringLiteral("lvTolOdlPridavky"), QStringLiteral("lvTolOdlTolerance") });
}

void TUchylkyMerek::ExportDat() const
{
    presnost::ExportStranky(QStringLiteral("tsUchylkyMerek"), {}, { QStringLiteral("lvUchylkyMerek") });
}

} // namespace Presnost

namespace presnost {

namespace {

QStringList Nazvy(const char *Text)
{
    return QString::fromLatin1(Text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QWidget *Najit(QWidget *Okno, const QString &Nazev)
{
    return Okno->findChild<QWidget *>(Nazev);
}

} // namespace

const QList<TZmenaListu> &ZmenyListu()
{
    using namespace Presnost;
    static const QList<TZmenaListu> zmeny {
        { "ZakladniUchylkyChange",
            Nazvy("jvceZakUchylJmenovity cbxZakUchylPole cbxZakUchylStupen jvceZakUchylUchylkaHorni "
                  "jvceZakUchylUchylkaDolni"),
            &ZakladniUchylky,
            Nazvy("jvceZakUchylTolerance jvceZakUchylToleranceM jvceZakUchylRozmerHorni "
                  "jvceZakUchylRozmerDolni "
                  "jvceZakUchylStred"),
            Nazvy("jvceZakUchylStred"), Nazvy("jvceZakUchylUchylkaHorni jvceZakUchylUchylkaDolni"),
            QStringLiteral("chkZakUchylPouzivat"), QStringLiteral("lblHlaseniZaklUchyl") },
        { "jvceZakUchylZmerenyChange", Nazvy("jvceZakUchylZmereny"), nullptr,
            Nazvy("jvceZakUchylOdHorniho jvceZakUchylOdStredu jvceZakUchylOdDolniho"),
            Nazvy("jvceZakUchylOdHorniho jvceZakUchylOdStredu jvceZakUchylOdDolniho"), {}, {},
            QStringLiteral("lblHlaseniZaklUchyl") },
        { "VseobecneUchylkyChange", Nazvy("jvceVseUchylkyJmenovity cbeVseUchylTrida"), &VseobecneUchylky,
            Nazvy("jvceVseUchylTolerance jvceVseUchylHorni jvceVseUchylDolni"),
            Nazvy("jvceVseUchylTolerance jvceVseUchylHorni jvceVseUchylDolni"), {}, {},
            QStringLiteral("lblHlaseniVseUchyl") },
        { "VseobecneToleranceChange", Nazvy("jvceVseTolJmenovity cbxVseTolTrida"), &VseobecneTolerance,
            Nazvy("jvceVseTolTolerance"), Nazvy("jvceVseTolTolerance"), {}, {},
            QStringLiteral("lblHlaseniVseTol") },
        { "GeometrickeToleranceChange", Nazvy("jvceGeoTolJmenovity cbxGeoTolStupen cbxGeoTolRelativni"),
            &GeometrickeTolerance, Nazvy("jvceGeoTolTolerance jvceGeoTolToleranceM"),
            Nazvy("jvceGeoTolTolerance jvceGeoTolToleranceM"), {}, {}, QStringLiteral("lblHlaseniGeoTol") },
        { "PridavkyVykovkuChange", Nazvy("jvcePridVykKolmo jvcePridVykVyska cbxPridVykProvedeni"),
            &UchylkyVykovku, Nazvy("jvcePridVykPridavek"), Nazvy("jvcePridVykPridavek"), {}, {},
            QStringLiteral("lblHlaseniUchylVyk") },
        { "UchylkyVykovkuChange", Nazvy("jvceUchylVykKolmo jvceUchylVykSmer cbxUchylVykStupen"),
            &UchylkyVykovku, Nazvy("jvceUchylVykHorni jvceUchylVykDolni jvceUchylVykTolerance"),
            Nazvy("jvceUchylVykHorni jvceUchylVykDolni jvceUchylVykTolerance"), {}, {},
            QStringLiteral("lblHlaseniUchylVyk") },
        { "UchylkyOdlitkuChange", Nazvy("jvceUchylOdlJmenovity jvceUchylOdlSmerodatny cbxUchylOdlStupen"),
            nullptr, Nazvy("jvceUchylOdlUchylka"), Nazvy("jvceUchylOdlUchylka"), {}, {},
            QStringLiteral("lblHlaseniUchylOdlitku") },
        { "PridavkyOdlitkuChange", Nazvy("jvceTolOdlPridRozmer cbxTolOdlPridStupen"), &ToleranceOdlitku,
            Nazvy("jvceTolOdlPridavek"), Nazvy("jvceTolOdlPridavek"), {}, {},
            QStringLiteral("lblHlaseniTolOdl") },
        { "ToleranceOdlitkuChange", Nazvy("jvceTolOdlTolRozmer cbxTolOdlTolStupen"), &ToleranceOdlitku,
            Nazvy("jvceTolOdlTolerance"), Nazvy("jvceTolOdlTolerance"), {}, {},
            QStringLiteral("lblHlaseniTolOdl") },
        { "UchylkyMerekChange", Nazvy("jvceUchylMerDelka cbxUchylMerTrida"), &UchylkyMerek,
            Nazvy("jvceUchylMerUchylka jvceUchylMerUchylkaM jvceUchylMerTolerance jvceUchylMerToleranceM"),
            Nazvy("jvceUchylMerUchylka jvceUchylMerUchylkaM jvceUchylMerTolerance jvceUchylMerToleranceM"),
            {}, {}, QStringLiteral("lblHlaseniUchylMer") },
    };
    return zmeny;
}

const TZmenaListu *ZmenaListu(const char *Obsluha)
{
    for (const TZmenaListu &z : ZmenyListu()) {
        if (qstrcmp(z.Obsluha, Obsluha) == 0)
            return &z;
    }
    return nullptr;
}

namespace {

// The result fields of a change handler as the sheet stands: those of Pozadi, and those of
// PozadiKdyz while its check box is ticked.
QStringList PoleVysledku(const TZmenaListu &Zmena, QWidget *Okno)
{
    QStringList pole = Zmena.Pozadi;
    const auto *podminka = qobject_cast<const QAbstractButton *>(Najit(Okno, Zmena.Podminka));
    if (podminka && podminka->isChecked())
        pole << Zmena.PozadiKdyz;
    return pole;
}

} // namespace

void ProvestZmenu(const TZmenaListu &Zmena, QObject *Sender, QWidget *Okno)
{
    // The focus colour tells the focus: a choice from the favourites has left it where it was.
    if (const auto *pole = qobject_cast<QWidget *>(Sender); pole && pole->hasFocus())
        Nastaveni.BarvaPozadi(Sender, convar::Kurzor);
    // On a sheet with sub-pages the computed marks, cleared below, are the flag of the handler's
    // own sub-page, whichever is shown.
    if (Zmena.Priznak)
        Zmena.Priznak->SpravnyVysledek = false;
    // A typed number leaves the results to go grey; a choice (a class, a grade) leaves none.
    if (Sender && Zmena.Vstupy.contains(Sender->objectName())
        && !qobject_cast<platform::NumericEdit *>(Sender))
        VyprazdnitVysledky(Zmena, Okno);
    const QStringList pozadi = PoleVysledku(Zmena, Okno);
    for (const QString &nazev : pozadi) {
        if (QWidget *pole = Najit(Okno, nazev)) {
            // Clears the computed colour and mark; the style is the Styl list's.
            const platform::FontStyle styl = platform::fontStyle(pole);
            znaceni::Odznacit(pole);
            platform::setFontStyle(pole, styl);
            Nastaveni.BarvaPozadi(pole, convar::JenProCteni);
        }
    }
    for (const QString &nazev : Zmena.Styl) {
        if (QWidget *pole = Najit(Okno, nazev))
            platform::setFontStyle(pole, {});
    }
    if (auto *hlaseni = qobject_cast<QLabel *>(Najit(Okno, Zmena.Hlaseni)))
        hlaseni->clear();
}

void VyprazdnitVysledky(const TZmenaListu &Zmena, QWidget *Okno)
{
    for (const QString &nazev : PoleVysledku(Zmena, Okno))
        znaceni::Vyprazdnit(Najit(Okno, nazev));
}

void VyprazdnitVysledky(const char *Obsluha, QWidget *Okno)
{
    if (const TZmenaListu *zmena = ZmenaListu(Obsluha))
        VyprazdnitVysledky(*zmena, Okno);
}

void Odmitnout(const char *Obsluha, QWidget *Okno, int Kod, const QString &TextChyby)
{
    VyprazdnitVysledky(Obsluha, Okno);
    Hlasit(Kod, TextChyby);
}

void OznacitVypocet(QWidget *Pole)
{
    znaceni::OznacitSpocitane(Pole);
}

bool JeVypocteno(const QWidget *Pole)
{
    return Pole && znaceni::ObsahujeSpocitane(Pole);
}

void Hlasit(int Kod, const QString &TextChyby)
{
    if (Kod == 99) {
        modely::ZobrazitChybu(platform::Exception(TextChyby));
        return;
    }
    const QString text = JazykXML.Retezec(QStringLiteral("Uchylky"),
        QStringLiteral("uch") + QStringLiteral("%1").arg(Kod, 3, 10, QLatin1Char('0')));
    if (Kod == 1)
        Hlaseni.Dialog(tdChyba, text, convar::rsCHYBA, 0);
    else if (Kod == 102)
        Hlaseni.Dialog(tdVarovani, text, convar::rsVAROVANI, 0);
    else
        Hlaseni.Dialog(tdInformace, text, convar::rsINFORMACE, 0);
}

} // namespace presnost

#include "precision/en20286.h"

#include "frame/Hlaseni.h"
#include "frame/SouborSeznamu.h"
#include "frame/convar.h"
#include "platform/ListFile.h"

namespace en20286 {

namespace {

const QString Pole = QStringLiteral("Pole");
const QString Stupen = QStringLiteral("Stupen");

TOblibenaTolerance Oblibena(const platform::ListRow &Radek)
{
    return { Radek.text(Pole), Radek.text(Stupen) };
}

platform::ListRow RadekSouboru(const TOblibenaTolerance &Tolerance)
{
    return { { Pole, Tolerance.Pole }, { Stupen, Tolerance.Stupen } };
}

QString CestaUlozeni()
{
    return SlozkaUzivatelskychDat() + QLatin1Char('/') + QLatin1String(SouborOblibenych);
}

} // namespace

void TZakladniUchylky::NactiSeznam(QList<TOblibenaTolerance> &Seznam)
{
    Seznam.clear();
    FUlozeno = true;
    QList<platform::ListRow> radky;
    QString hlaseni;
    switch (SouborSeznamu::Nacist(CestaUlozeni(), QLatin1String(SouborOblibenych), radky, hlaseni)) {
    case platform::ListFile::Status::Missing:
    case platform::ListFile::Status::Cancelled:
        return;
    case platform::ListFile::Status::Unreadable:
        Hlaseni.Dialog(
            tdChyba, convar::rsCHYBA + QStringLiteral(" 0812001:\r") + hlaseni, convar::rsCHYBA, 0);
        return;
    case platform::ListFile::Status::Loaded:
        for (const platform::ListRow &radek : radky)
            Seznam.append(SouborSeznamu::Prevzit<TOblibenaTolerance>(radek, Oblibena, RadekSouboru));
        return;
    }
}

void TZakladniUchylky::Ulozit(const QList<TOblibenaTolerance> &Seznam)
{
    SouborSeznamu::Ulozit(Obsah(Seznam));
    FUlozeno = true;
}

SouborSeznamu::TObsah TZakladniUchylky::Obsah(const QList<TOblibenaTolerance> &Seznam)
{
    QList<platform::ListRow> radky;
    for (const TOblibenaTolerance &t : Seznam)
        radky.append(SouborSeznamu::Zapsat(t, RadekSouboru));
    return { CestaUlozeni(), radky };
}

} // namespace en20286

#include "machining/SeznamOdporu.h"

#include "platform/ListFile.h"

namespace {

const QString Material = QStringLiteral("Material");
const QString Odpor = QStringLiteral("Odpor");

} // namespace

TSeznamOdporu::TSeznamOdporu(QObject *parent)
    : TSeznamRadku(QStringLiteral("odpory.xml"), parent)
{ }

TRadekOdporu TSeznamOdporu::RadekZeSouboru(const platform::ListRow &Zaznam) const
{
    return { Zaznam.text(Material), Zaznam.text(Odpor) };
}

QList<platform::ListRow> TSeznamOdporu::RadkySouboru() const
{
    QList<platform::ListRow> radky;
    radky.reserve(FRadky.size());
    for (const TRadekOdporu &r : FRadky)
        radky.append({ { Material, r.Material }, { Odpor, r.Odpor } });
    return radky;
}

TSeznamOdporu &SeznamOdporu()
{
    static TSeznamOdporu seznam;
    return seznam;
}

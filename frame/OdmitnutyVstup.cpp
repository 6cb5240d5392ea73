#include "frame/OdmitnutyVstup.h"

#include "frame/JazykXML.h"
#include "platform/NumberText.h"
#include "platform/export/LinePattern.h"

QString TextObecne(const char *Klic, const QStringList &Hodnoty)
{
    return platform::exports::formatPattern(JazykXML.Obecne(Klic), Hodnoty);
}

QString TextOdmitnuti(const platform::InputRefusal &Odmitnuti)
{
    using platform::Refusal;
    const platform::NumberRule &pravidlo = Odmitnuti.rule;
    switch (Odmitnuti.reason) {
    case Refusal::Sign:
        return TextObecne("rsBEZZNAMENKA");
    case Refusal::SignPlace:
        return TextObecne(
            pravidlo.kind == platform::NumberKind::Scientific ? "rsZNAMENKOEXPONENT" : "rsZNAMENKONAZACATKU");
    case Refusal::Repeated:
        return TextObecne("rsJENJEDNOU", { Odmitnuti.character });
    case Refusal::Decimals:
        return TextObecne("rsDESETINNAMISTA", { QString::number(pravidlo.decimals) });
    case Refusal::Range:
        return TextObecne("rsROZSAH",
            { platform::formatGeneral(pravidlo.minimum, pravidlo.locale),
                platform::formatGeneral(pravidlo.maximum, pravidlo.locale) });
    case Refusal::Overflow:
        return TextObecne("rsMIMOROZSAH");
    case Refusal::None:
    case Refusal::Character:
        break;
    }
    // What the field takes at all.
    if (pravidlo.separator.isNull())
        return TextObecne("rsJENCELECISLO");
    switch (pravidlo.kind) {
    case platform::NumberKind::Real:
        return TextObecne("rsJENCISLICE", { pravidlo.separator });
    case platform::NumberKind::RealSigned:
        return TextObecne("rsJENCISLICEZNAMENKO", { pravidlo.separator });
    case platform::NumberKind::Scientific:
        return TextObecne("rsJENCISLICEVEDA", { pravidlo.separator });
    }
    return QString();
}

// tabledump EXPORT [SELECTOR]: prints the records of one export of the delivered table libraries,
// one per line, in UTF-8. Numbers come out with the decimal separator of the user's locale.

#include "libs/binprefix/binprefix.h"
#include "libs/drawsymbols/drawsymbols.h"
#include "libs/nccodes/nccodes.h"
#include "libs/redukce/redukce.h"

#include <QStringList>
#include <QTextStream>

#include <cstring>

namespace {

using PlainExport = void (*)(QStringList &);
using SelectorExport = void (*)(unsigned char, QStringList &);

// In each entry of Exports exactly one of the two pointers is set. main calls selector when it is
// not null and otherwise calls plain without testing it, so an entry with both null would crash.
struct Export
{
    const char *name;
    PlainExport plain;
    SelectorExport selector;
};

// Names are compared byte for byte, so case matters. They must be unique because the search in
// main does not stop at a match and a later duplicate would win.
constexpr Export Exports[] = {
    { "RidiciSystemy", RidiciSystemy, nullptr },
    { "SinCAdresy", SinCAdresy, nullptr },
    { "SinCPrikazoveFunkce", SinCPrikazoveFunkce, nullptr },
    { "SinCSpecialniFunkce", SinCSpecialniFunkce, nullptr },
    { "SinCStrojniFunkce", SinCStrojniFunkce, nullptr },
    { "SinDAdresy", SinDAdresy, nullptr },
    { "SinDPrikazoveFunkce", SinDPrikazoveFunkce, nullptr },
    { "SinDSpecialniFunkce", SinDSpecialniFunkce, nullptr },
    { "SinDStrojniFunkce", SinDStrojniFunkce, nullptr },
    { "HeidenIsoAdresy", HeidenIsoAdresy, nullptr },
    { "HeidenIsoPrikazoveFunkce", HeidenIsoPrikazoveFunkce, nullptr },
    { "HeidenIsoSpecialniFunkce", HeidenIsoSpecialniFunkce, nullptr },
    { "HeidenIsoStrojniFunkce", HeidenIsoStrojniFunkce, nullptr },
    { "DataSvarovanychRetezu", nullptr, DataSvarovanychRetezu },
    { "DataValeckovychRetezu", nullptr, DataValeckovychRetezu },
    { "PolozkyKol", nullptr, PolozkyKol },
    { "Moduly", Moduly, nullptr },
    { "SkupinySymbolu", SkupinySymbolu, nullptr },
    { "SeznamProfilu", SeznamProfilu, nullptr },
    { "SeznamSvaru", SeznamSvaru, nullptr },
    { "SeznamToleranceTaP", SeznamToleranceTaP, nullptr },
    { "SeznamValivaLoziska", SeznamValivaLoziska, nullptr },
    { "SeznamPotrubi", SeznamPotrubi, nullptr },
    { "SeznamKinemSchem", SeznamKinemSchem, nullptr },
    { "SeznamHydPneuSchem", SeznamHydPneuSchem, nullptr },
    { "PredponyBinarni", PredponyBinarni, nullptr },
};

// Returns the exit status 2, so that main can end every argument error with one return statement.
// The text goes to the error stream, which leaves standard output to the records.
int usage(QTextStream &err)
{
    err << "usage: tabledump EXPORT [SELECTOR 0-255]\nexports:\n";
    for (const Export &entry : Exports)
        err << "  " << entry.name << (entry.selector ? " SELECTOR" : "") << '\n';
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (argc < 2 || argc > 3)
        return usage(err);

    const Export *chosen = nullptr;
    for (const Export &entry : Exports) {
        if (std::strcmp(entry.name, argv[1]) == 0)
            chosen = &entry;
    }
    if (!chosen) {
        err << "tabledump: unknown export " << argv[1] << '\n';
        return usage(err);
    }
    // A third argument must be present exactly when the export takes a selector: "PolozkyKol"
    // alone is refused, and so is "Moduly 1".
    if ((chosen->selector != nullptr) != (argc == 3)) {
        err << "tabledump: " << chosen->name << (chosen->selector ? " needs" : " takes no") << " selector\n";
        return usage(err);
    }

    QStringList records;
    if (chosen->selector) {
        bool ok = false;
        // Text that is not a number, or a negative one, leaves ok false. The limit has to be
        // tested before the cast below, which would turn 256 into 0 and print the records of
        // another kind.
        const uint selector = QString::fromLocal8Bit(argv[2]).toUInt(&ok);
        if (!ok || selector > 255) {
            err << "tabledump: selector must be 0 to 255\n";
            return usage(err);
        }
        chosen->selector(static_cast<unsigned char>(selector), records);
    } else {
        chosen->plain(records);
    }
    // An empty list is not an error: "PolozkyKol 7" prints nothing and the status is still 0.
    for (const QString &record : records)
        out << record << '\n';
    return 0;
}

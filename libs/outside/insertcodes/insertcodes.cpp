#include "libs/outside/insertcodes/insertcodes.h"

namespace {

// One record per item; the texts are UTF-8.
template<std::size_t N> void Vypsat(QStringList &Seznam, const char *const (&Zaznamy)[N])
{
    Seznam.clear();
    for (const char *zaznam : Zaznamy)
        Seznam.append(QString::fromUtf8(zaznam));
}

// Shape groups: equilateral and equiangular, equilateral only, equiangular only, neither,
// round.
constexpr const char *Tvary[] = {
    "H;120°;BdTvarH;BdSkupinaStranyUhly",
    "O;135°;BdTvarO;BdSkupinaStranyUhly",
    "P;108°;BdTvarP;BdSkupinaStranyUhly",
    "R;–;BdTvarR;BdSkupinaKruhova",
    "S;90°;BdTvarS;BdSkupinaStranyUhly",
    "T;60°;BdTvarT;BdSkupinaStranyUhly",
    "C;80°;BdTvarC;BdSkupinaStrany",
    "D;55°;BdTvarD;BdSkupinaStrany",
    "E;75°;BdTvarE;BdSkupinaStrany",
    "M;86°;BdTvarM;BdSkupinaStrany",
    "V;35°;BdTvarV;BdSkupinaStrany",
    "W;80°;BdTvarW;BdSkupinaStrany",
    "L;90°;BdTvarL;BdSkupinaUhly",
    "A;85°;BdTvarA;BdSkupinaZadna",
    "B;82°;BdTvarB;BdSkupinaZadna",
    "K;55°;BdTvarK;BdSkupinaZadna",
};

constexpr const char *UhlyHrbetu[] = {
    "A;3°",
    "B;5°",
    "C;7°",
    "D;15°",
    "E;20°",
    "F;25°",
    "G;30°",
    "N;0°",
    "P;11°",
    "O;BdUhelHrbetuJiny",
};

constexpr const char *Provedeni_[] = {
    "N;BdProvedeniN",
    "A;BdProvedeniA",
    "R;BdProvedeniR",
    "M;BdProvedeniM",
    "F;BdProvedeniF",
    "G;BdProvedeniG",
    "W;BdProvedeniW",
    "Q;BdProvedeniQ",
    "B;BdProvedeniB",
    "C;BdProvedeniC",
    "H;BdProvedeniH",
    "J;BdProvedeniJ",
    "T;BdProvedeniT",
    "U;BdProvedeniU",
    "X;BdProvedeniX",
};

constexpr const char *ReznaHrana_[] = {
    "F;BdReznaHranaF",
    "E;BdReznaHranaE",
    "T;BdReznaHranaT",
    "S;BdReznaHranaS",
    "K;BdReznaHranaK",
    "P;BdReznaHranaP",
};

constexpr const char *SmerPosuvu_[] = {
    "R;BdSmerPosuvuR",
    "L;BdSmerPosuvuL",
    "N;BdSmerPosuvuN",
};

} // namespace

void TvarDesticky(QStringList &Seznam)
{
    Vypsat(Seznam, Tvary);
}

void UhelHrbetu(QStringList &Seznam)
{
    Vypsat(Seznam, UhlyHrbetu);
}

void Provedeni(QStringList &Seznam)
{
    Vypsat(Seznam, Provedeni_);
}

void ReznaHrana(QStringList &Seznam)
{
    Vypsat(Seznam, ReznaHrana_);
}

void SmerPosuvu(QStringList &Seznam)
{
    Vypsat(Seznam, SmerPosuvu_);
}

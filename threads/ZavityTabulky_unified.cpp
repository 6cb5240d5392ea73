#include "threads/Zavity.h"
#include "threads/ZavityTabulky.h"

// Size designations of the unified inch series (ASME B1.1) and the threads per inch of the graded
// series, in the order of the size lists.

namespace Zavity {

// clang-format off
const QStringList RozmeryUNC{
    QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3"), QStringLiteral("#4"),
    QStringLiteral("#5"), QStringLiteral("#6"), QStringLiteral("#8"), QStringLiteral("#10"),
    QStringLiteral("#12"), QStringLiteral("1/4"), QStringLiteral("5/16"), QStringLiteral("3/8"),
    QStringLiteral("7/16"), QStringLiteral("1/2"), QStringLiteral("9/16"), QStringLiteral("5/8"),
    QStringLiteral("3/4"), QStringLiteral("7/8"), QStringLiteral("1"), QStringLiteral("1 1/8"),
    QStringLiteral("1 1/4"), QStringLiteral("1 3/8"), QStringLiteral("1 1/2"), QStringLiteral("1 3/4"),
    QStringLiteral("2"), QStringLiteral("2 1/4"), QStringLiteral("2 1/2"), QStringLiteral("2 3/4"),
    QStringLiteral("3"), QStringLiteral("3 1/4"), QStringLiteral("3 1/2"), QStringLiteral("3 3/4"),
    QStringLiteral("4"),
};

const QStringList RozmeryUNF{
    QStringLiteral("#0"), QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3"),
    QStringLiteral("#4"), QStringLiteral("#5"), QStringLiteral("#6"), QStringLiteral("#8"),
    QStringLiteral("#10"), QStringLiteral("#12"), QStringLiteral("1/4"), QStringLiteral("5/16"),
    QStringLiteral("3/8"), QStringLiteral("7/16"), QStringLiteral("1/2"), QStringLiteral("9/16"),
    QStringLiteral("5/8"), QStringLiteral("3/4"), QStringLiteral("7/8"), QStringLiteral("1"),
    QStringLiteral("1 1/8"), QStringLiteral("1 1/4"), QStringLiteral("1 3/8"), QStringLiteral("1 1/2"),
};

const QStringList RozmeryUNEF{
    QStringLiteral("#12"), QStringLiteral("1/4"), QStringLiteral("5/16"), QStringLiteral("3/8"),
    QStringLiteral("7/16"), QStringLiteral("1/2"), QStringLiteral("9/16"), QStringLiteral("5/8"),
    QStringLiteral("11/16"), QStringLiteral("3/4"), QStringLiteral("13/16"), QStringLiteral("7/8"),
    QStringLiteral("15/16"), QStringLiteral("1"), QStringLiteral("1 1/16"), QStringLiteral("1 1/8"),
    QStringLiteral("1 3/16"), QStringLiteral("1 1/4"), QStringLiteral("1 5/16"), QStringLiteral("1 3/8"),
    QStringLiteral("1 7/16"), QStringLiteral("1 1/2"), QStringLiteral("1 9/16"), QStringLiteral("1 5/8"),
    QStringLiteral("1 11/16"),
};

const QStringList RozmeryUN4{
    QStringLiteral("2 1/2"), QStringLiteral("2 5/8"), QStringLiteral("2 3/4"), QStringLiteral("2 7/8"),
    QStringLiteral("3"), QStringLiteral("3 1/8"), QStringLiteral("3 1/4"), QStringLiteral("3 3/8"),
    QStringLiteral("3 1/2"), QStringLiteral("3 5/8"), QStringLiteral("3 3/4"), QStringLiteral("3 7/8"),
    QStringLiteral("4"), QStringLiteral("4 1/8"), QStringLiteral("4 1/4"), QStringLiteral("4 3/8"),
    QStringLiteral("4 1/2"), QStringLiteral("4 5/8"), QStringLiteral("4 3/4"), QStringLiteral("4 7/8"),
    QStringLiteral("5"), QStringLiteral("5 1/8"), QStringLiteral("5 1/4"), QStringLiteral("5 3/8"),
    QStringLiteral("5 1/2"), QStringLiteral("5 5/8"), QStringLiteral("5 3/4"), QStringLiteral("5 7/8"),
    QStringLiteral("6"),
};

const QStringList RozmeryUN6{
    QStringLiteral("1 3/8"), QStringLiteral("1 7/16"), QStringLiteral("1 1/2"), QStringLiteral("1 9/16"),
    QStringLiteral("1 5/8"), QStringLiteral("1 11/16"), QStringLiteral("1 3/4"), QStringLiteral("1 13/16"),
    QStringLiteral("1 7/8"), QStringLiteral("1 15/16"), QStringLiteral("2"), QStringLiteral("2 1/8"),
    QStringLiteral("2 1/4"), QStringLiteral("2 3/8"), QStringLiteral("2 1/2"), QStringLiteral("2 5/8"),
    QStringLiteral("2 3/4"), QStringLiteral("2 7/8"), QStringLiteral("3"), QStringLiteral("3 1/8"),
    QStringLiteral("3 1/4"), QStringLiteral("3 3/8"), QStringLiteral("3 1/2"), QStringLiteral("3 5/8"),
    QStringLiteral("3 3/4"), QStringLiteral("3 7/8"), QStringLiteral("4"), QStringLiteral("4 1/8"),
    QStringLiteral("4 1/4"), QStringLiteral("4 3/8"), QStringLiteral("4 1/2"), QStringLiteral("4 5/8"),
    QStringLiteral("4 3/4"), QStringLiteral("4 7/8"), QStringLiteral("5"), QStringLiteral("5 1/8"),
    QStringLiteral("5 1/4"), QStringLiteral("5 3/8"), QStringLiteral("5 1/2"), QStringLiteral("5 5/8"),
    QStringLiteral("5 3/4"), QStringLiteral("5 7/8"), QStringLiteral("6"),
};

const QStringList RozmeryUN8{
    QStringLiteral("1"), QStringLiteral("1 1/16"), QStringLiteral("1 1/8"), QStringLiteral("1 3/16"),
    QStringLiteral("1 1/4"), QStringLiteral("1 5/16"), QStringLiteral("1 3/8"), QStringLiteral("1 7/16"),
    QStringLiteral("1 1/2"), QStringLiteral("1 9/16"), QStringLiteral("1 5/8"), QStringLiteral("1 11/16"),
    QStringLiteral("1 3/4"), QStringLiteral("1 13/16"), QStringLiteral("1 7/8"), QStringLiteral("1 15/16"),
    QStringLiteral("2"), QStringLiteral("2 1/8"), QStringLiteral("2 1/4"), QStringLiteral("2 3/8"),
    QStringLiteral("2 1/2"), QStringLiteral("2 5/8"), QStringLiteral("2 3/4"), QStringLiteral("2 7/8"),
    QStringLiteral("3"), QStringLiteral("3 1/8"), QStringLiteral("3 1/4"), QStringLiteral("3 3/8"),
    QStringLiteral("3 1/2"), QStringLiteral("3 5/8"), QStringLiteral("3 3/4"), QStringLiteral("3 7/8"),
    QStringLiteral("4"), QStringLiteral("4 1/8"), QStringLiteral("4 1/4"), QStringLiteral("4 3/8"),
    QStringLiteral("4 1/2"), QStringLiteral("4 5/8"), QStringLiteral("4 3/4"), QStringLiteral("4 7/8"),
    QStringLiteral("5"), QStringLiteral("5 1/8"), QStringLiteral("5 1/4"), QStringLiteral("5 3/8"),
    QStringLiteral("5 1/2"), QStringLiteral("5 5/8"), QStringLiteral("5 3/4"), QStringLiteral("5 7/8"),
    QStringLiteral("6"),
};

const QStringList RozmeryUN12{
    QStringLiteral("9/16"), QStringLiteral("5/8"), QStringLiteral("11/16"), QStringLiteral("3/4"),
    QStringLiteral("13/16"), QStringLiteral("7/8"), QStringLiteral("15/16"), QStringLiteral("1"),
    QStringLiteral("1 1/16"), QStringLiteral("1 1/8"), QStringLiteral("1 3/16"), QStringLiteral("1 1/4"),
    QStringLiteral("1 5/16"), QStringLiteral("1 3/8"), QStringLiteral("1 7/16"), QStringLiteral("1 1/2"),
    QStringLiteral("1 9/16"), QStringLiteral("1 5/8"), QStringLiteral("1 11/16"), QStringLiteral("1 3/4"),
    QStringLiteral("1 13/16"), QStringLiteral("1 7/8"), QStringLiteral("1 15/16"), QStringLiteral("2"),
    QStringLiteral("2 1/8"), QStringLiteral("2 1/4"), QStringLiteral("2 3/8"), QStringLiteral("2 1/2"),
    QStringLiteral("2 5/8"), QStringLiteral("2 3/4"), QStringLiteral("2 7/8"), QStringLiteral("3"),
    QStringLiteral("3 1/8"), QStringLiteral("3 1/4"), QStringLiteral("3 3/8"), QStringLiteral("3 1/2"),
    QStringLiteral("3 5/8"), QStringLiteral("3 3/4"), QStringLiteral("3 7/8"), QStringLiteral("4"),
    QStringLiteral("4 1/8"), QStringLiteral("4 1/4"), QStringLiteral("4 3/8"), QStringLiteral("4 1/2"),
    QStringLiteral("4 5/8"), QStringLiteral("4 3/4"), QStringLiteral("4 7/8"), QStringLiteral("5"),
    QStringLiteral("5 1/8"), QStringLiteral("5 1/4"), QStringLiteral("5 3/8"), QStringLiteral("5 1/2"),
    QStringLiteral("5 5/8"), QStringLiteral("5 3/4"), QStringLiteral("5 7/8"), QStringLiteral("6"),
};

const QStringList RozmeryUN16{
    QStringLiteral("3/8"), QStringLiteral("7/16"), QStringLiteral("1/2"), QStringLiteral("9/16"),
    QStringLiteral("5/8"), QStringLiteral("11/16"), QStringLiteral("3/4"), QStringLiteral("13/16"),
    QStringLiteral("7/8"), QStringLiteral("15/16"), QStringLiteral("1"), QStringLiteral("1 1/16"),
    QStringLiteral("1 1/8"), QStringLiteral("1 3/16"), QStringLiteral("1 1/4"), QStringLiteral("1 5/16"),
    QStringLiteral("1 3/8"), QStringLiteral("1 7/16"), QStringLiteral("1 1/2"), QStringLiteral("1 9/16"),
    QStringLiteral("1 5/8"), QStringLiteral("1 11/16"), QStringLiteral("1 3/4"), QStringLiteral("1 13/16"),
    QStringLiteral("1 7/8"), QStringLiteral("1 15/16"), QStringLiteral("2"), QStringLiteral("2 1/8"),
    QStringLiteral("2 1/4"), QStringLiteral("2 3/8"), QStringLiteral("2 1/2"), QStringLiteral("2 5/8"),
    QStringLiteral("2 3/4"), QStringLiteral("2 7/8"), QStringLiteral("3"), QStringLiteral("3 1/8"),
    QStringLiteral("3 1/4"), QStringLiteral("3 3/8"), QStringLiteral("3 1/2"), QStringLiteral("3 5/8"),
    QStringLiteral("3 3/4"), QStringLiteral("3 7/8"), QStringLiteral("4"), QStringLiteral("4 1/8"),
    QStringLiteral("4 1/4"), QStringLiteral("4 3/8"), QStringLiteral("4 1/2"), QStringLiteral("4 5/8"),
    QStringLiteral("4 3/4"), QStringLiteral("4 7/8"), QStringLiteral("5"), QStringLiteral("5 1/8"),
    QStringLiteral("5 1/4"), QStringLiteral("5 3/8"), QStringLiteral("5 1/2"), QStringLiteral("5 5/8"),
    QStringLiteral("5 3/4"), QStringLiteral("5 7/8"), QStringLiteral("6"),
};

const QStringList RozmeryUN20{
    QStringLiteral("1/4"), QStringLiteral("5/16"), QStringLiteral("3/8"), QStringLiteral("7/16"),
    QStringLiteral("1/2"), QStringLiteral("9/16"), QStringLiteral("5/8"), QStringLiteral("11/16"),
    QStringLiteral("3/4"), QStringLiteral("13/16"), QStringLiteral("7/8"), QStringLiteral("15/16"),
    QStringLiteral("1"), QStringLiteral("1 1/16"), QStringLiteral("1 1/8"), QStringLiteral("1 3/16"),
    QStringLiteral("1 1/4"), QStringLiteral("1 5/16"), QStringLiteral("1 3/8"), QStringLiteral("1 7/16"),
    QStringLiteral("1 1/2"), QStringLiteral("1 9/16"), QStringLiteral("1 5/8"), QStringLiteral("1 11/16"),
    QStringLiteral("1 3/4"), QStringLiteral("1 13/16"), QStringLiteral("1 7/8"), QStringLiteral("1 15/16"),
    QStringLiteral("2"), QStringLiteral("2 1/8"), QStringLiteral("2 1/4"), QStringLiteral("2 3/8"),
    QStringLiteral("2 1/2"), QStringLiteral("2 5/8"), QStringLiteral("2 3/4"), QStringLiteral("2 7/8"),
    QStringLiteral("3"),
};

const QStringList RozmeryUN28{
    QStringLiteral("#12"), QStringLiteral("1/4"), QStringLiteral("5/16"), QStringLiteral("3/8"),
    QStringLiteral("7/16"), QStringLiteral("1/2"), QStringLiteral("9/16"), QStringLiteral("5/8"),
    QStringLiteral("11/16"), QStringLiteral("3/4"), QStringLiteral("13/16"), QStringLiteral("7/8"),
    QStringLiteral("15/16"), QStringLiteral("1"), QStringLiteral("1 1/16"), QStringLiteral("1 1/8"),
    QStringLiteral("1 3/16"), QStringLiteral("1 1/4"), QStringLiteral("1 5/16"), QStringLiteral("1 3/8"),
    QStringLiteral("1 7/16"), QStringLiteral("1 1/2"),
};

const QStringList RozmeryUN32{
    QStringLiteral("#6"), QStringLiteral("#8"), QStringLiteral("#10"), QStringLiteral("#12"),
    QStringLiteral("1/4"), QStringLiteral("5/16"), QStringLiteral("3/8"), QStringLiteral("7/16"),
    QStringLiteral("1/2"), QStringLiteral("9/16"), QStringLiteral("5/8"), QStringLiteral("11/16"),
    QStringLiteral("3/4"), QStringLiteral("13/16"), QStringLiteral("7/8"), QStringLiteral("15/16"),
    QStringLiteral("1"),
};

// clang-format on

namespace Tabulky {

// clang-format off
const std::array<double, 33> ZavituNaPalecUNC{
    64, 56, 48, 40, 40, 32, 32, 24, 24, 20, 18, 16, 14, 13, 12, 11, 10,
    9, 8, 7, 7, 6, 6, 5, 4.5, 4.5, 4, 4, 4, 4, 4, 4, 4,
};
const std::array<double, 24> ZavituNaPalecUNF{
    80, 72, 64, 56, 48, 44, 40, 36, 32, 28, 28, 24, 24, 20, 20, 18, 18,
    16, 14, 12, 12, 12, 12, 12,
};
const std::array<double, 25> ZavituNaPalecUNEF{
    32, 32, 32, 32, 28, 28, 24, 24, 24, 20, 20, 20, 20, 20, 18, 18, 18,
    18, 18, 18, 18, 18, 18, 18, 18,
};
// clang-format on

} // namespace Tabulky
} // namespace Zavity

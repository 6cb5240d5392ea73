#include "mathematics/primes/SeznamPrvocisel.h"

void TSeznamPrvocisel::Nastavit(std::vector<quint32> &&Prvocisla)
{
    beginResetModel();
    FPrvocisla = std::move(Prvocisla);
    endResetModel();
}

int TSeznamPrvocisel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FPrvocisla.size());
}

QVariant TSeznamPrvocisel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return Text(index.row());
}

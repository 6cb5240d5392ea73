#pragma once

#include <QAbstractListModel>

#include <vector>

// The primes of the last search as a list model: it owns the numbers and formats a row (the
// prime in decimal, no separators) only when a view or writer asks for it.
class TSeznamPrvocisel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the list by Prvocisla in one reset.
    void Nastavit(std::vector<quint32> &&Prvocisla);
    void Vyprazdnit() { Nastavit({}); }

    qsizetype Pocet() const { return qsizetype(FPrvocisla.size()); }
    quint32 Prvocislo(qsizetype Radek) const { return FPrvocisla[std::size_t(Radek)]; }
    // Row Radek as the list shows it.
    QString Text(qsizetype Radek) const { return QString::number(Prvocislo(Radek)); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::vector<quint32> FPrvocisla;
};

#pragma once

#include <QList>
#include <QStringList>

class QLabel;

// The hint at the bottom of a calculation sheet that tells which fields a result needs: a bold
// heading ("Potřebná pole pro vyplnění:") and the captions of the rows of each input combination
// (their result buttons' or caption labels' texts), joined by "+", the combinations separated by
// " / ".
class TNapovedaVstupu
{
public:
    TNapovedaVstupu(QLabel *Vyplnit, QLabel *CoVyplnit);

    // Shows the heading and the text.
    void Zobrazit(const QString &Text) const;
    // Hides both labels and empties the text.
    void Skryt() const;

    // "A+B / C+D" from the captions (empty ones, of rows a sub-page lacks, are left out).
    static QString Text(const QList<QStringList> &Kombinace);

private:
    QLabel *FVyplnit;
    QLabel *FCoVyplnit;
};

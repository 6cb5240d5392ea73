#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QLabel;

// The hint at the bottom of a calculation sheet that tells which fields a result needs: a bold
// heading ("Potřebná pole pro vyplnění:") and the captions of the result buttons of each input
// combination, joined by "+", the combinations separated by " / ".
class TNapovedaVstupu
{
public:
    TNapovedaVstupu(QLabel *Vyplnit, QLabel *CoVyplnit);

    // Shows the heading and the text.
    void Zobrazit(const QString &Text) const;
    // Hides both labels and empties the text.
    void Skryt() const;

    // "A+B / C+D" from the buttons' captions (nullptr entries are left out).
    static QString Text(const QList<QList<const QAbstractButton *>> &Kombinace);

private:
    QLabel *FVyplnit;
    QLabel *FCoVyplnit;
};

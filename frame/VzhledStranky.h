#pragma once

#include <QFont>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <any>
#include <utility>

class QWidget;

namespace grafy {
class TGraf;
}

// What a sheet shows besides its numbers and choices: the look of its fields (their colours and
// font, the computed mark), the underline of its result buttons, and the texts, visibility and
// look of its labels (the hint row, the message lines, the signs "≈"), and its charts. The
// opening of a page runs its handlers, whose change handler takes all of these; where the opening
// changed no choice or input, the page is given them back, and shows what it showed when it was
// left (TKostraListu::Otevrit).
class TVzhledStranky
{
public:
    // The look of sheet List as it stands.
    explicit TVzhledStranky(QWidget *List);

    // Gives the sheet its look back, but on the parts Vynechat (sub-pages, or the sheet itself)
    // and the controls in them; outside the sheet's sub-pages only with MimoPodlisty.
    void Obnovit(const QList<QWidget *> &Vynechat, bool MimoPodlisty) const;

private:
    struct TPrvek
    {
        QPointer<QWidget> Prvek;
        QPalette Paleta;
        QFont Pismo;
        // A field's computed mark, a label's text and whether it is hidden.
        QVariant Znacka;
        QString Text;
        bool Skryty = false;
    };
    QPointer<QWidget> FList;
    QList<TPrvek> FPrvky;
    QList<std::pair<QPointer<grafy::TGraf>, std::any>> FGrafy;
};

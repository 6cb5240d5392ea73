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
    // How the text label behaves. Obycejny: shown with the heading and hidden with it.
    // ZpravovyPopisek: never hidden; the text is grey (#808080) and regular while shown, and
    // hiding leaves it empty in red (#FF0000) bold, so a text put there later stands out.
    enum class TStyl { Obycejny, ZpravovyPopisek };

    TNapovedaVstupu(QLabel *Vyplnit, QLabel *CoVyplnit, TStyl Styl = TStyl::Obycejny);

    // Shows the heading and the text.
    void Zobrazit(const QString &Text) const;
    // Hides the heading and puts the message back into the text label (empty without one; an
    // empty label is hidden in the ordinary style).
    void Skryt() const;
    // A message of the sheet (a result that needs a word, an input that cannot be computed) in
    // the text label: it replaces a hint that shows, and stays until it is replaced or emptied;
    // a hint shown meanwhile covers it until the hint is hidden. An empty text removes it and
    // leaves a hint that shows alone.
    void Zprava(const QString &Text);
    // The message the text label keeps behind a hint.
    const QString &UlozenaZprava() const { return FZprava; }

    // "A+B / C+D" from the captions (empty ones, of rows a sub-page lacks, are left out); a page
    // may separate the combinations otherwise (Oddelovac).
    static QString Text(
        const QList<QStringList> &Kombinace, const QString &Oddelovac = QStringLiteral(" / "));

private:
    QLabel *FVyplnit;
    QLabel *FCoVyplnit;
    TStyl FStyl;
    QString FZprava;
};

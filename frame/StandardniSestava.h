#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

// The steps every page's Nahled shares when it fills the standard layout of the report form
// (ReportForm->rlrptStandard): the title, rows of text, value and unit, the footer, and the
// preview or print. Nothing happens while there is no report form.
namespace sestava {

// Empties the content and sets the title: the module's caption, " (", the sub-page's caption
// and " )"; the module's caption alone when there is no sub-page.
void Zacit(const QString &Modul, const QString &Podlist = QString());

// Row N (from 1): the result button's caption, the field's displayed text in the field's font
// style (a computed value prints bold, a not-used one struck out) and the unit.
void Radek(int N, const QAbstractButton *Tlacitko, const QWidget *Pole, const QString &Jednotka);

// The footer text ("Obecne" / "rsINFODATA"), then the preview when convar::NahledSestavy is on,
// the print otherwise.
void Dokoncit();

// The text a field shows when it does not have the focus.
QString TextPole(const QWidget *Pole);

} // namespace sestava

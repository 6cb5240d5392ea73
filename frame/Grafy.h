#pragma once

#include <QString>
#include <QWidget>

#include <any>

// The pages' charts are drawn by a module of their own (the chart library and the graphics
// libraries it needs), loaded when the first chart is made: a chart costs the program's start
// nothing. Each kind of chart has an interface of its own (a class of pure virtual methods, the
// page's) that the module's chart implements together with QWidget.
namespace grafy {

// A new chart of kind Druh in Rodic, as the module's object of interface I: I::Widget() is its
// widget, owned by Rodic. nullptr when the module or that kind is missing; Chyba then names the module's
// file.
void *Vytvorit(const char *Druh, QWidget *Rodic, QString *Chyba = nullptr);

// Puts a chart made by Vytvorit into Rodic, filling it: Graf (the chart's widget), or without
// one the message "rsNENIGRAF" with Chyba below it.
void Umistit(QWidget *Rodic, QWidget *Graf, const QString &Chyba);

// A page's chart as the page holds it: the widget in its place. The main window's clear-all
// command empties it.
class TGraf : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // No points, the axes at their empty range.
    virtual void Vycistit() = 0;
    // What the chart shows, and the chart given it back: a page opened again, whose handlers
    // emptied its chart, shows the chart it showed when it was left.
    virtual std::any Stav() const = 0;
    virtual void Obnovit(const std::any &Stav) = 0;
};

template<typename I> I *Vytvorit(const char *Druh, QWidget *Rodic, QString *Chyba = nullptr)
{
    return static_cast<I *>(Vytvorit(Druh, Rodic, Chyba));
}

} // namespace grafy

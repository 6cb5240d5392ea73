#pragma once

#include "platform/widgets/TabSheet.h"

// The sheet of a calculation whose page has not registered its own sheet class: an empty sheet
// with the sheet's name and caption that shows the caption in its middle.
class TNahradniList : public platform::TabSheet
{
    Q_OBJECT

public:
    TNahradniList(const QString &Nazev, const QString &Titulek, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

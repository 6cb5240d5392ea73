#pragma once

#include <QDialog>

// Gear module calculation dialog.
class TFormModuly : public QDialog
{
    Q_OBJECT

public:
    explicit TFormModuly(QWidget *parent = nullptr);
};

extern TFormModuly *FormModuly;

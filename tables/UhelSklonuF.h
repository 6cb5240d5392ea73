#pragma once

#include <QDialog>

// Helix angle calculation dialog.
class TFormUhelSklonu : public QDialog
{
    Q_OBJECT

public:
    explicit TFormUhelSklonu(QWidget *parent = nullptr);
};

extern TFormUhelSklonu *FormUhelSklonu;

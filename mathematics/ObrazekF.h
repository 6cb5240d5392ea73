#pragma once

#include <QDialog>

// The enlarged picture window.
class TFormObrazek : public QDialog
{
    Q_OBJECT

public:
    explicit TFormObrazek(QWidget *parent = nullptr);
};

extern TFormObrazek *FormObrazek;

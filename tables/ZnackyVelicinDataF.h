#pragma once

#include <QDialog>

// Row dialog of the quantity-symbol lists.
class TFormZnackyVelicinData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormZnackyVelicinData(QWidget *parent = nullptr);
};

extern TFormZnackyVelicinData *FormZnackyVelicinData;

#pragma once

#include <QDialog>

// Code picker of the indexable-insert page.
class TFormBritoveDesticky7 : public QDialog
{
    Q_OBJECT

public:
    explicit TFormBritoveDesticky7(QWidget *parent = nullptr);
};

extern TFormBritoveDesticky7 *FormBritoveDesticky7;

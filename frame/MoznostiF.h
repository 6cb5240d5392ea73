#pragma once

#include <QDialog>

// The options dialog.
class TFormMoznosti : public QDialog
{
    Q_OBJECT

public:
    explicit TFormMoznosti(QWidget *parent = nullptr);
};

extern TFormMoznosti *FormMoznosti;

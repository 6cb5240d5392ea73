#pragma once

#include <QDialog>

// The chain table window.
class TFormRetezy : public QDialog
{
    Q_OBJECT

public:
    explicit TFormRetezy(QWidget *parent = nullptr);
};

extern TFormRetezy *FormRetezy;

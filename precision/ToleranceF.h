#pragma once

#include <QDialog>

// The favourite tolerances dialog.
class TFormTolerance : public QDialog
{
    Q_OBJECT

public:
    explicit TFormTolerance(QWidget *parent = nullptr);
};

extern TFormTolerance *FormTolerance;

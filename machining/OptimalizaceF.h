#pragma once

#include <QDialog>

// The speed optimisation dialog.
class TFormOptimalizace : public QDialog
{
    Q_OBJECT

public:
    explicit TFormOptimalizace(QWidget *parent = nullptr);
};

extern TFormOptimalizace *FormOptimalizace;

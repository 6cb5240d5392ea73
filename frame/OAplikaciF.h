#pragma once

#include <QDialog>

// The about window.
class TFormOAplikaci : public QDialog
{
    Q_OBJECT

public:
    explicit TFormOAplikaci(QWidget *parent = nullptr);
};

extern TFormOAplikaci *FormOAplikaci;

#pragma once

#include <QDialog>

// Dialog of the half of the middle dimension.
class TFormPolovina : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPolovina(QWidget *parent = nullptr);
};

extern TFormPolovina *FormPolovina;

#pragma once

#include <QDialog>

// Row dialog of the material comparison.
class TFormPorMatData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPorMatData(QWidget *parent = nullptr);
};

extern TFormPorMatData *FormPorMatData;

#pragma once

#include <QDialog>

// Row dialog of the cutting-speed lists.
class TFormRychlostiData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormRychlostiData(QWidget *parent = nullptr);
};

extern TFormRychlostiData *FormRychlostiData;

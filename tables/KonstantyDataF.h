#pragma once

#include <QDialog>

// Row dialog of the constants list.
class TFormKonstantyData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormKonstantyData(QWidget *parent = nullptr);
};

extern TFormKonstantyData *FormKonstantyData;

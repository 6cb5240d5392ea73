#pragma once

#include <QDialog>

// Row dialog of the specific cutting resistances.
class TFormOdporyData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormOdporyData(QWidget *parent = nullptr);
};

extern TFormOdporyData *FormOdporyData;

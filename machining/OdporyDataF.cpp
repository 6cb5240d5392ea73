#include "machining/OdporyDataF.h"

TFormOdporyData *FormOdporyData = nullptr;

TFormOdporyData::TFormOdporyData(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormOdporyData"));
}

#include "tables/PorMatDataF.h"

TFormPorMatData *FormPorMatData = nullptr;

TFormPorMatData::TFormPorMatData(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPorMatData"));
}

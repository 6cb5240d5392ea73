#include "tables/ZnackyVelicinDataF.h"

TFormZnackyVelicinData *FormZnackyVelicinData = nullptr;

TFormZnackyVelicinData::TFormZnackyVelicinData(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormZnackyVelicinData"));
}

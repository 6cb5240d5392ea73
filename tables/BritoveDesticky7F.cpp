#include "tables/BritoveDesticky7F.h"

TFormBritoveDesticky7 *FormBritoveDesticky7 = nullptr;

TFormBritoveDesticky7::TFormBritoveDesticky7(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormBritoveDesticky7"));
}

#include "mathematics/ObrazekF.h"

TFormObrazek *FormObrazek = nullptr;

TFormObrazek::TFormObrazek(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormObrazek"));
}

#include "tables/ModulyF.h"

TFormModuly *FormModuly = nullptr;

TFormModuly::TFormModuly(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormModuly"));
}

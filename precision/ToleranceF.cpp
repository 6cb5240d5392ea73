#include "precision/ToleranceF.h"

TFormTolerance *FormTolerance = nullptr;

TFormTolerance::TFormTolerance(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTolerance"));
}

#include "tables/RetezyF.h"

TFormRetezy *FormRetezy = nullptr;

TFormRetezy::TFormRetezy(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormRetezy"));
}

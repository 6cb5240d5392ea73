#include "machining/RychlostiDataF.h"

TFormRychlostiData *FormRychlostiData = nullptr;

TFormRychlostiData::TFormRychlostiData(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormRychlostiData"));
}

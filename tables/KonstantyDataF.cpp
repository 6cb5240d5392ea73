#include "tables/KonstantyDataF.h"

TFormKonstantyData *FormKonstantyData = nullptr;

TFormKonstantyData::TFormKonstantyData(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormKonstantyData"));
}

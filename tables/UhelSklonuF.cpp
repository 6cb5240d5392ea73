#include "tables/UhelSklonuF.h"

TFormUhelSklonu *FormUhelSklonu = nullptr;

TFormUhelSklonu::TFormUhelSklonu(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUhelSklonu"));
}

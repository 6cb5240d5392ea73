#include "frame/MoznostiF.h"

TFormMoznosti *FormMoznosti = nullptr;

TFormMoznosti::TFormMoznosti(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMoznosti"));
}

#include "frame/OAplikaciF.h"

TFormOAplikaci *FormOAplikaci = nullptr;

TFormOAplikaci::TFormOAplikaci(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormOAplikaci"));
}

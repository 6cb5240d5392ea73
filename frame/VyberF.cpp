#include "frame/VyberF.h"

TFormVyber *FormVyber = nullptr;

TFormVyber::TFormVyber(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVyber"));
}

#include "precision/PolovinaF.h"

TFormPolovina *FormPolovina = nullptr;

TFormPolovina::TFormPolovina(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPolovina"));
}

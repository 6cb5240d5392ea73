#include "machining/OptimalizaceF.h"

TFormOptimalizace *FormOptimalizace = nullptr;

TFormOptimalizace::TFormOptimalizace(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormOptimalizace"));
}

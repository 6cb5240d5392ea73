#include "machining/KonverzeF.h"

TFormKonverze *FormKonverze = nullptr;

TFormKonverze::TFormKonverze(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormKonverze"));
}

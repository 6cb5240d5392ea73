#include "frame/NahledF.h"

TFormNahled *FormNahled = nullptr;

TFormNahled::TFormNahled(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormNahled"));
}

#include "frame/DataModul.h"

Tdm *dm = nullptr;

Tdm::Tdm(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("dm"));
}

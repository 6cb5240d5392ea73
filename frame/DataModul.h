#pragma once

#include <QObject>

// The data module: image lists, the language and working XML documents, the balloon hint.
class Tdm : public QObject
{
    Q_OBJECT

public:
    explicit Tdm(QObject *parent = nullptr);
};

extern Tdm *dm;

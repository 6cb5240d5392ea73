#pragma once

#include <QWidget>

// The splash window shown while the program starts.
class TFormUvod : public QWidget
{
    Q_OBJECT

public:
    explicit TFormUvod(QWidget *parent = nullptr);
};

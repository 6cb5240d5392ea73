#pragma once

#include <QDialog>

// The quick selection window.
class TFormVyber : public QDialog
{
    Q_OBJECT

public:
    explicit TFormVyber(QWidget *parent = nullptr);
};

extern TFormVyber *FormVyber;

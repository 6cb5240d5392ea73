#pragma once

#include <QDialog>

// Unit-conversion dialog of numeric fields.
class TFormKonverze : public QDialog
{
    Q_OBJECT

public:
    explicit TFormKonverze(QWidget *parent = nullptr);
};

extern TFormKonverze *FormKonverze;

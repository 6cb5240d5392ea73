#pragma once

#include <QDialog>

// The RTF preview window.
class TFormNahled : public QDialog
{
    Q_OBJECT

public:
    explicit TFormNahled(QWidget *parent = nullptr);
};

extern TFormNahled *FormNahled;

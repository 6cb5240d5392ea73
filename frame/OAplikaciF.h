#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The about window: product name, description, version, file date, platform, copyright, the
// library notice and the web address. The version data come from the program file on every show.
class TFormOAplikaci : public QDialog
{
    Q_OBJECT

public:
    explicit TFormOAplikaci(QWidget *parent = nullptr);

    // The file whose version data are shown; the running program unless set.
    QString SouborProgramu() const { return FSouborProgramu; }
    void setSouborProgramu(const QString &soubor) { FSouborProgramu = soubor; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void FormShow();
    void Label5Click();
    void Label5MouseMove();
    void Label5MouseLeave();
    void Umistit();

    QWidget *JvGradient1;
    QLabel *Label1;
    QLabel *lblPopis;
    QFrame *Bevel1;
    QFrame *Bevel2;
    QLabel *lblVerzePopis;
    QLabel *lblVerze;
    QLabel *lblDatum;
    QLabel *lblPlatforma;
    QLabel *lblPrava;
    QLabel *lblKnihovny;
    QLabel *Label5;
    QPushButton *btnOK;
    QString FSouborProgramu;
};

extern TFormOAplikaci *FormOAplikaci;

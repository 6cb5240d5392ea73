#pragma once

#include <QWidget>

class QLabel;

// The splash window shown while the program starts and while the main window is first shown:
// the artwork, the maker's line and the program's version read from the program file. It never
// takes the focus from the program's windows, and it does not close on a close request (the
// window manager's, Alt+F4): it passes the request on as zavritPozadano, a request to close the
// program.
class TFormUvod : public QWidget
{
    Q_OBJECT

public:
    // Where the window appears when shown: over the main window (at start, when that is not yet
    // visible, the screen's centre) or in the screen's centre.
    enum class Placement { MainWindowCentre, ScreenCentre };

    explicit TFormUvod(QWidget *parent = nullptr);

    Placement placement() const { return FPlacement; }
    void setPlacement(Placement placement) { FPlacement = placement; }

    // The file whose version is shown; the running program unless set.
    QString SouborProgramu() const { return FSouborProgramu; }
    void setSouborProgramu(const QString &soubor) { FSouborProgramu = soubor; }

Q_SIGNALS:
    void zavritPozadano();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void Umistit();

    QLabel *Image1;
    QLabel *lblFirma;
    QLabel *Label1;
    QLabel *lblVerze;
    Placement FPlacement = Placement::MainWindowCentre;
    QString FSouborProgramu;
};

#pragma once

#include <QWidget>

class QLabel;

// The splash window shown while the program starts and while the main window is first shown:
// the artwork, the maker's line and the program's version read from the program file. Then it
// is the program's only window on screen, so it is an ordinary (borderless) window that takes
// the focus as any new window does: the window manager's close (Alt+F4) reaches it. It does not
// close on such a request but passes it on as zavritPozadano, a request to close the program.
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

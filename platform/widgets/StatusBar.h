#pragma once

#include <QStatusBar>

class QLabel;

namespace platform {

// The main window's status bar: panel 0 (wide) shows the current hint, panel 1 (narrow)
// shows "NUM" while Num Lock is on.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    static constexpr int HintPanel = 0;
    static constexpr int NumLockPanel = 1;

    explicit StatusBar(QWidget *parent = nullptr);

    int panelCount() const { return 2; }
    // "" for an unknown panel.
    QString panelText(int panel) const;
    // Nothing for an unknown panel.
    void setPanelText(int panel, const QString &text);

private:
    QLabel *m_panels[2] = { nullptr, nullptr };
};

} // namespace platform

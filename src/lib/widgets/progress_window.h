#pragma once

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

namespace vardel {

/// A window in the centre of the screen with one progress bar. It draws its own title bar, so that no
/// window manager adds buttons to close, minimise or maximise it: the user cannot close it.
class barra_de_progreso : public QFrame {
public:
    explicit barra_de_progreso(QWidget* parent = nullptr);

    /// 0 is shown as 1, and a value beyond the maximum as the maximum. Lets the windows repaint.
    void set_progress(int value);
    /// A maximum below 1 counts as 1.
    void set_max(int maximum);
    void set_title(const QString& text) { setWindowTitle(text); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel m_caption{this};
    QProgressBar m_bar{this};
};

// One progress window for the whole program. Before newBar, the others raise an Error.

/// Makes the window, in place of any earlier one, without showing it.
void newBar();
barra_de_progreso& barra();
void setTitle(const QString& text);
void setMax(int maximum);
/// The value 0 also shows the window.
void setVal(int value);
void hideBar();

} // namespace vardel

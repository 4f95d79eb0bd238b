#pragma once

#include <QProgressBar>

namespace vardel {

/// A window in the centre of the screen with one progress bar. The user cannot close it.
class barra_de_progreso : public QWidget {
public:
    explicit barra_de_progreso(QWidget* parent = nullptr);

    /// 0 is shown as 1, and a value beyond the maximum as the maximum. Lets the windows repaint.
    void set_progress(int value);
    /// A maximum below 1 counts as 1.
    void set_max(int maximum);
    void set_title(const QString& text) { setWindowTitle(text); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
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

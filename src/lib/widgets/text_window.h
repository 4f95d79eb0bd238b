#pragma once

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace vardel {

/// The frame of the browse and of the format editor: a window measured in characters of a fixed-pitch
/// font, which the user may move, resize and zoom.
class TextWindow : public QDialog {
public:
    /// `area` is in text columns and rows from the corner of the window that opens this one.
    TextWindow(const QString& title, QRect area);

    /// Fills the window with the widget, in the fixed-pitch font.
    void setContent(QWidget& content);
    /// Shows a line under the content; an empty text takes it away.
    void showProblem(const QString& text);
    /// Shows the window and waits for it; true when it was accepted.
    bool run();
    /// For a step that talks to the user from inside one of Qt's handlers, which no exception may cross.
    /// An Error is shown under the content; the program's end closes the window and goes on from run().
    void perform(const std::function<void()>& step);
    void done(int result) override;

    /// Asked before the window closes; false keeps it open.
    std::function<bool()> mayClose;

private:
    QVBoxLayout m_layout{this};
    QLabel m_problem{this};
    std::exception_ptr m_programEnd;
};

} // namespace vardel

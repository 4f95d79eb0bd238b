#pragma once

#include <QString>

namespace vardel {

/// The numbers are those that the library's question routines hand to their callers.
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageBox {
    enum class Icon { Warning, Information, Question, Stop };
    enum class Buttons { Ok, YesNo, YesNoCancel };

    QString text;
    /// Empty for the caption of the current window.
    QString title;
    Icon icon = Icon::Warning;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
    /// A box that refuses or warns ends what the user typed after the input that led to it, which was
    /// meant for a screen that has gone on otherwise. One that only informs, or asks, leaves it to reach
    /// the screen in turn.
    bool onlyInforms = false;

    bool endsTypedAhead() const { return !onlyInforms && icon != Icon::Question; }
};

/// How code that has no window of its own reaches the user. The main window implements it.
class Messages {
public:
    virtual ~Messages() = default;

    /// Shows the box and waits for the answer.
    virtual Answer show(const MessageBox& box) = 0;
    /// Puts a text on the status bar's message line.
    virtual void status(const QString& text) = 0;
    /// A small window that goes away at the next key or click. Does not wait.
    virtual void passingNote(const QString& text) = 0;
    /// Lets the window repaint during a long step; keys wait for it to end, and clicks are ignored. Cheap
    /// enough to call for every row. Throws ProgramEnd when the program has been told to end.
    virtual void keepResponsive() = 0;
    /// The cancel check of a procedure's loop: after Esc, asks whether to cancel, and tells the answer.
    virtual bool cancelRequested() = 0;

    /// The warning box.
    void warn(const QString& text) { show({.text = text}); }
    /// The confirmation box; true for Yes.
    bool confirm(const QString& question, Answer defaultAnswer = Answer::Yes);
};

/// Unwinds the program to main(), which ends with `exitStatus`. It is no std::exception, so that
/// code which handles failures does not stop it.
struct ProgramEnd {
    int exitStatus = 0;
};

/// The messages in use. While none are installed, texts go to standard error and questions are refused.
Messages& messages();

/// Installs an implementation for as long as it lives.
class MessagesInUse {
public:
    explicit MessagesInUse(Messages& implementation);
    ~MessagesInUse();
    Q_DISABLE_COPY_MOVE(MessagesInUse)

private:
    Messages* m_previous;
};

} // namespace vardel

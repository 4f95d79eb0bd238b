#pragma once

#include "platform/host/messages.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace vardel::test {

/// Stands in for the main window where a test has none: keeps what the user would have seen.
class RecordedMessages : public Messages {
public:
    std::vector<MessageBox> boxes;
    QStringList statusLines;
    QStringList notes;
    /// Given to the boxes in turn; when they run out a box gets its default answer.
    std::deque<Answer> answers;
    /// Runs whenever a long step lets the window repaint.
    std::function<void()> whileWaiting;
    bool cancel = false;

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const MessageBox& box : boxes)
            texts << box.text;
        return texts;
    }

    Answer show(const MessageBox& box) override
    {
        boxes.push_back(box);
        if (answers.empty())
            return box.defaultAnswer;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void status(const QString& text) override { statusLines << text; }
    void passingNote(const QString& text) override { notes << text; }
    void keepResponsive() override
    {
        if (whileWaiting)
            whileWaiting();
    }
    bool cancelRequested() override { return cancel; }

private:
    MessagesInUse m_inUse{*this};
};

} // namespace vardel::test

/*
 * Keeps one pointer to the Messages in use, which messages() reads and MessagesInUse exchanges and
 * later puts back; at first it points to a fallback that writes to standard error.
 */
#include "platform/host/messages.h"

#include <cstdio>
#include <utility>

namespace vardel {
namespace {

class StandardErrorMessages : public Messages {
public:
    Answer show(const MessageBox& box) override
    {
        status(box.text);
        // Nobody can answer here, so defaultAnswer is ignored: confirm() returns false even when
        // its default is Yes.
        return box.buttons == MessageBox::Buttons::Ok ? Answer::Ok : Answer::No;
    }
    void status(const QString& text) override { std::fprintf(stderr, "%s\n", qUtf8Printable(text)); }
    void passingNote(const QString& text) override { status(text); }
    void keepResponsive() override {}
    bool cancelRequested() override { return false; }
};

Messages*& current()
{
    static StandardErrorMessages standardError;
    static Messages* inUse = &standardError;
    return inUse;
}

} // namespace

bool Messages::confirm(const QString& question, Answer defaultAnswer)
{
    return show({.text = question,
                 .icon = MessageBox::Icon::Question,
                 .buttons = MessageBox::Buttons::YesNo,
                 .defaultAnswer = defaultAnswer}) == Answer::Yes;
}

Messages& messages()
{
    return *current();
}

MessagesInUse::MessagesInUse(Messages& implementation) : m_previous(std::exchange(current(), &implementation))
{
}

// Nested objects must end in the reverse order of their making, or the pointer could go back to an
// implementation already gone.
MessagesInUse::~MessagesInUse()
{
    current() = m_previous;
}

} // namespace vardel

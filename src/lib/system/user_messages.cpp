#include "lib/system/user_messages.h"

#include "platform/host/messages.h"

namespace vardel {
namespace {

int ask(const QString& question, MessageBox::Buttons buttons)
{
    return static_cast<int>(messages().show({.text = question,
                                             .title = "Confirmación de usuario",
                                             .icon = MessageBox::Icon::Question,
                                             .buttons = buttons,
                                             .defaultAnswer = Answer::No}));
}

} // namespace

int msgnw(const QString& text)
{
    messages().status(text);
    return 0;
}

int askYN(const QString& question)
{
    return ask(question, MessageBox::Buttons::YesNo);
}

int askYNC(const QString& question)
{
    return ask(question, MessageBox::Buttons::YesNoCancel);
}

} // namespace vardel

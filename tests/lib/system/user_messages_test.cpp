/*
 * Asks questions through recorded message boxes and checks their title, buttons and the Windows
 * codes returned: 6 for yes, 7 for no and 2 for cancel.
 */
#include "lib/system/user_messages.h"
#include "support/printers.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(UserMessages, QuestionsDefaultToNoAndAnswerWithTheirCodes)
{
    test::RecordedMessages user;
    // No answer is queued yet, so the box gives its default. The answers set next are used up in
    // order.
    EXPECT_EQ(askYN("¿Borra?"), 7);
    user.answers = {Answer::Yes, Answer::Cancel};
    EXPECT_EQ(askYN("¿Borra?"), 6);
    EXPECT_EQ(askYNC("¿Graba?"), 2);

    ASSERT_EQ(user.boxTexts(), (QStringList{"¿Borra?", "¿Borra?", "¿Graba?"}));
    EXPECT_EQ(user.boxes[0].title, "Confirmación de usuario");
    EXPECT_EQ(user.boxes[0].buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(user.boxes[2].buttons, MessageBox::Buttons::YesNoCancel);
}

} // namespace
} // namespace vardel

/*
 * Queues key presses on a zero timer before opening a menu by name, so that they arrive while
 * xPopUp is still waiting, and checks which entry's action ran.
 */
#include "lib/widgets/named_menus.h"

#include "platform/values/error.h"
#include "support/printers.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

TEST(NamedMenus, RunTheChosenBarAndNoOther)
{
    QStringList run;
    defineMenu("Edición",
               {{"&Copiar", [&] { run << "copiar"; }}, {}, {"Cortar"}, {"&Pegar", [&] { run << "pegar"; }}});
    const auto popUp = [](const QList<Qt::Key>& keys) {
        QTimer::singleShot(0, [keys] {
            for (const Qt::Key key : keys)
                QTest::keyClick(QApplication::activePopupWidget(), key);
        });
        xPopUp(" EDICIÓN ");
    };
    popUp({Qt::Key_Down, Qt::Key_Escape});
    // The second Down passes the empty entry and Cortar, which has no action, and lands on Pegar.
    popUp({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(run, QStringList{"pegar"});
    EXPECT_THROW(xPopUp("otro"), Error);
}

} // namespace
} // namespace vardel::test

#pragma once

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

// Keys for whichever widget has the focus.

namespace vardel::test {

inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
}

inline void typeText(const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString{character},
                            {});
}

inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 60'000));
}

} // namespace vardel::test

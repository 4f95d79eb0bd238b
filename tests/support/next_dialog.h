#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace vardel::test {

/// Plays the user in the next modal Qt dialog that opens. The test fails when none opens while this
/// object lives, and when the steps leave the dialog open.
class NextDialog {
public:
    explicit NextDialog(std::function<void(QDialog&)> steps)
    {
        m_poll.callOnTimeout([this, steps = std::move(steps), before = QApplication::activeModalWidget()] {
            const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == before)
                return;
            m_poll.stop();
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, 60'000));
            steps(*dialog);
            if (dialog && dialog->isVisible()) {
                ADD_FAILURE() << "The dialog stayed open: " << dialog->windowTitle().toStdString();
                dialog->QDialog::done(QDialog::Rejected);
            }
        });
        m_poll.start(0);
    }
    ~NextDialog() { EXPECT_FALSE(m_poll.isActive()) << "No dialog opened"; }
    Q_DISABLE_COPY_MOVE(NextDialog)

private:
    QTimer m_poll;
};

} // namespace vardel::test

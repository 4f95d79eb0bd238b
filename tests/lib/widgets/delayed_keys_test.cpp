#include "lib/widgets/delayed_keys.h"

#include "keyboard.h"
#include "support/printers.h"

#include <QBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QShortcut>

namespace vardel::test {
namespace {

class DelayedKeys : public testing::Test {
protected:
    DelayedKeys()
    {
        (new QVBoxLayout{&window})->addWidget(&first);
        window.layout()->addWidget(&second);
        showActive(window);
    }

    void waitForText(const QLineEdit& field, const QString& text)
    {
        QEventLoop waiting;
        QObject::connect(&field, &QLineEdit::textChanged, &waiting, [&](const QString& now) {
            if (now == text)
                waiting.quit();
        });
        QTimer::singleShot(30'000, &waiting, &QEventLoop::quit);
        waiting.exec();
        EXPECT_EQ(field.text(), text);
    }

    QWidget window;
    QLineEdit first;
    QLineEdit second;
    zelvtimer timer;
};

TEST_F(DelayedKeys, TypesCharactersAndNamedKeysWhereTheFocusIs)
{
    timer.start("descartado", 1);
    timer.start("Año{leftarrow}{BACKSPACE}{SHIFT+END}{LBRACE}{TAB}x{CTRL+A}{nada}{", 1);
    EXPECT_EQ(timer.estado(), 1);
    waitForText(second, "{nada}{");
    EXPECT_EQ(first.text(), "A{");
    EXPECT_EQ(timer.estado(), 0);
}

TEST_F(DelayedKeys, FollowIntoADialogThatOneOfThemOpens)
{
    new QShortcut{Qt::Key_F4, &window, [&] { second.setText(QInputDialog::getText(&window, "", "")); }};
    timer.start("{F4}dentro{ENTER}", 1);
    waitForText(second, "dentro");
}

TEST_F(DelayedKeys, AStoppedSequenceIsNeverTyped)
{
    timer.start("no", 1);
    timer.stop();
    zelvtimer later;
    later.start("sí", 30);
    waitForText(first, "sí");
}

} // namespace
} // namespace vardel::test

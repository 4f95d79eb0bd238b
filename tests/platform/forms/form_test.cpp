/*
 * Drives a form by keys, mouse, clipboard and menus, and checks what its fields accept, show and
 * store, and how boxes, focus and long steps behave. The fixture opens the form in its
 * constructor, so each FormTest starts on an empty first field. act() and inspect() run code that
 * touches the widgets, and post() queues a step in the form as a procedure would be. A box that a
 * step raises holds that step until the test answers it, so a test must answer before it types on.
 */
#include "lib/system/open_forms.h"
#include "platform/forms/controls/calculator.h"
#include "platform/forms/form.h"
#include "platform/office/dialogs.h"
#include "platform/values/error.h"
#include "support/console.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace vardel::test {
namespace {

/// A form with one field of each kind.
class Fields : public Form {
public:
    Fields()
        : Form({.name = "Fields",
                .caption = "Campos",
                .program = "Fields",
                .programField = "Pgmname",
                .helpTopic = 7,
                .settings = decimalComma})
    {
        // The fields are added in the order in which Tab visits them: name, amount, date, day. The
        // tests count on that order when they press Tab or fill in several fields.
        for (const auto& [name, shape] : {std::pair{"name", mask::upper(5)},
                                          {"amount", mask::digits(3, 2)},
                                          {"date", mask::longDate},
                                          {"day", mask::shortDate}})
            frame().addLine(name, {&add<TextField>(name, shape)});
        // An action that fails on purpose: F9 runs it, and its Error should reach the user as a
        // box with this text.
        define("fail", [] { throw Error("No anduvo."); });
        bindKey(Qt::Key_F9, "fail");
        setMenus(standardMenus({entry::programName}));
        tag = "campos de prueba";
    }
};

class FormTest : public testing::Test, public ScreenDriver {
protected:
    FormTest()
    {
        open([] { Fields{}.run(); });
    }

    // Gives the stored value, where text() gives what is shown: an amount can be the number 12 and
    // read "12,00". The field must exist, since the result of the cast is not checked.
    Value valueOf(const char* field)
    {
        return inspect([&](MainWindow&) { return dynamic_cast<Field*>(find(field))->value(); });
    }
    void put(const char* field, const Value& value)
    {
        act([&] { dynamic_cast<Field*>(find(field))->setValue(value); });
    }
    QString calculatorDisplay()
    {
        return inspect([](MainWindow&) {
            return QApplication::activePopupWidget()->findChild<QLabel*>("display")->text();
        });
    }
};

TEST_F(FormTest, TextTakesOnlyWhatItsColumnCanStore)
{
    // The column's code page has ñ but not ж, so ж is dropped. The é then arrives through an input
    // method event, a path that sends no key press, and must pass the same filter.
    type("ñaж");
    act([] {
        QInputMethodEvent deadKey;
        deadKey.setCommitString("é");
        QApplication::sendEvent(QApplication::focusWidget(), &deadKey);
    });
    EXPECT_EQ(valueOf("name"), "ÑAÉ  ");
    // Three of the five places are taken, so x and y fit and z is lost.
    type("xyz");
    EXPECT_EQ(text("name"), "ÑAÉXY");
}

TEST_F(FormTest, APasteIsOneLineAndIsMeasuredOnWhatTheFieldKeeps)
{
    // Tabs and line ends become a blank, \r\n a single one, and characters that cannot be stored
    // go before the length is measured. "ab\r\ncжжжd" thus keeps its d; counted first, the three ж
    // would have used up the places.
    const std::pair<const char*, const char*> pasted[] = {
        {"a\tж€", "A €  "},
        {"ab\r\ncжжжd", "AB CD"},
        {"x\ny\u2028z", "X Y Z"},
        {"abcdefg", "ABCDE"},
    };
    for (const auto& [text, kept] : pasted) {
        // Leaving the field and coming back selects its content, so the paste replaces the text of
        // the case before.
        press("Tab Shift+Tab");
        paste(text);
        EXPECT_EQ(valueOf("name"), kept) << "the content is selected on entry";
    }

    // One right click opens the field's menu, whether the field had the focus or not.
    for (const auto& [keys, pastedText, kept] :
         {std::tuple{"Tab Shift+Tab", "ab\tcd", "AB CD"}, {"Tab", "xy", "XY   "}}) {
        press(keys);
        act([text = pastedText] { QApplication::clipboard()->setText(text); });
        click("name", Qt::RightButton);
        clickAt([] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            const QString shortcut = QKeySequence{QKeySequence::Paste}.toString(QKeySequence::NativeText);
            // The entry is recognised by the shortcut after its tab, which does not depend on the
            // wording of the caption. If no menu is open the list is empty and the empty pair is
            // returned.
            for (QAction* entry : menu ? menu->actions() : QList<QAction*>{}) {
                if (entry->text().endsWith(u'\t' + shortcut))
                    return std::pair{static_cast<QWidget*>(menu), menu->actionGeometry(entry).center()};
            }
            return std::pair<QWidget*, QPoint>{};
        });
        EXPECT_EQ(valueOf("name"), kept) << "from the field's own menu, after " << keys;
        EXPECT_EQ(focus(), "name");
    }
}

TEST_F(FormTest, NumbersKeepToTheirMask)
{
    // The mask has three whole digits and two decimals: "12345,678" keeps 123, skips 45, and after
    // the comma keeps 67. Point and comma both start the decimals, and the letter and the minus
    // sign are ignored.
    const std::tuple<const char*, const char*, Decimal> cases[] = {
        {"12,5", "12,50", 12.5_dec},
        {"12.5", "12,50", 12.5_dec},
        {"1a-2", "12,00", 12},
        {"12345,678", "123,67", 123.67_dec},
        {",", "0,00", 0},
    };
    press("Tab");
    for (const auto& [typed, shown, value] : cases) {
        type(typed);
        press("Tab Shift+Tab");
        EXPECT_EQ(text("amount"), shown);
        EXPECT_EQ(valueOf("amount"), value);
    }
    paste("1.234,5");
    EXPECT_EQ(valueOf("amount"), 0);
}

TEST_F(FormTest, DatesFollowTheCenturyRuleAndAnImpossibleOneKeepsTheFocus)
{
    press("Tab Tab");
    // Slashes end a short day or month, so 5/3/40 is 5 March, and the year 40 is read as 1940, not
    // 2040.
    fillIn({"5/3/40", "31122039"});
    EXPECT_EQ(valueOf("date"), QDate(1940, 3, 5));
    EXPECT_EQ(text("date"), "05/03/1940");
    EXPECT_EQ(valueOf("day"), QDate(2039, 12, 31));

    click("date");
    type("30022024");
    // 30 February exists in no year, so leaving the field raises the box and the click on the name
    // does not move the focus.
    click("name");
    EXPECT_EQ(boxTitle(), "Campos");
    EXPECT_EQ(answer(), "Fecha inválida");
    EXPECT_EQ(focus(), "date");
    press("Delete");
    EXPECT_EQ(valueOf("date"), QDate{});
    press("End");
    type("01122026");
    EXPECT_EQ(valueOf("date"), QDate(2026, 12, 1)) << "an empty date is typed from its start";
}

TEST_F(FormTest, AValueThatTheMaskCannotShowSurvivesUntilItIsTypedOver)
{
    // The mask has room for three whole digits and two decimals, less than this number needs.
    // Going through the field must not cut the value to what is shown.
    put("amount", 1234.567_dec);
    put("day", QDate{1925, 1, 2});
    // The x is no digit and is refused, so amount and day are entered and left without a change.
    fillIn({"", "x", "", "x"});
    EXPECT_EQ(valueOf("amount"), 1234.567_dec);
    EXPECT_EQ(valueOf("day"), QDate(1925, 1, 2));
}

TEST_F(FormTest, ARightClickOpensTheCalculatorOrTheCalendar)
{
    click("amount", Qt::RightButton);
    // 1500 is too large for the field, so the calculator stays open and says so. It goes on from
    // that result: 1500 / 7 is 214.2857, stored as 214.29.
    type("500*3");
    press("Return");
    EXPECT_EQ(calculatorDisplay(), "Fuera de rango");
    type("/7");
    press("Return");
    EXPECT_EQ(valueOf("amount"), 214.29_dec);

    put("date", QDate{2024, 2, 28});
    click("date", Qt::RightButton);
    // One step right of 28 February 2024 is the 29th, as it is a leap year, and Return takes it
    // over. Below, Esc drops the same step and closes the calendar but not the form.
    press("Right Return");
    EXPECT_EQ(text("date"), "29/02/2024");
    click("date", Qt::RightButton);
    press("Right Esc");
    EXPECT_EQ(text("date"), "29/02/2024");
    EXPECT_EQ(form(), "Fields");
}

TEST(Calculator, WorksInExactDecimalsAndSurvivesADivisionByZero)
{
    const auto after = [](const QString& keys) {
        Calculator calculator{10};
        for (const QChar key : keys)
            calculator.press(key);
        return calculator;
    };
    EXPECT_EQ(after("0.1+0,2=").value(), 0.3_dec);
    // The calculator starts at 10. The backspace turns 12 into 1, giving 9, and the minus typed
    // after the * replaces it, so 9 - 2 is 7.
    EXPECT_EQ(after("-12\b*-2=").value(), 7);
    EXPECT_TRUE(after("/0=").failed());
    // Typing a digit after a failed division starts a new calculation: 4 + 1, without the former
    // 10.
    EXPECT_EQ(after("/0=4+1=").value(), 5);
}

TEST_F(FormTest, MenusWorkByMouseAndByAltKey)
{
    EXPECT_FALSE(isShown("Pgmname"));
    chooseMenu("Acciones", "Panel Id On/Off");
    EXPECT_TRUE(isShown("Pgmname"));
    type("a");
    EXPECT_EQ(text("name"), "A");
    press("Alt+A Down Return");
    EXPECT_TRUE(hasReturned());
}

TEST_F(FormTest, EachMenuEntryShowsItsKeyInTheProgramsLanguage)
{
    // As the program does before its first screen.
    press("Esc");
    ASSERT_TRUE(hasReturned());
    // The form is closed first and opened again after this call, so that its menus are built with
    // the translated texts.
    act([] { translateQtTexts(); });
    open([] { Fields{}.run(); });
    const auto entries = [this](const QString& menu) {
        return inspect([&](MainWindow& window) {
            QStringList captions;
            for (const QAction* pad : window.menuBar()->actions()) {
                // The menu's title carries an & before its Alt letter, which is removed for the
                // comparison.
                if (pad->text().remove(u'&') == menu) {
                    for (const QAction* entry : pad->menu()->actions())
                        captions << entry->text();
                }
            }
            return captions;
        });
    };
    // Asks Qt for the name of the key, so the expected text follows the language and platform as
    // the menu does.
    const auto key = [](QKeyCombination key) { return QKeySequence{key}.toString(QKeySequence::NativeText); };
    EXPECT_EQ(entries("Acciones"), list("Confirmar\t" + key(Qt::ALT | Qt::Key_C), "Cerrar\tEsc",
                                        "Panel Id On/Off\t" + key(Qt::Key_F2)));
    EXPECT_EQ(entries("Ver"),
              list("Primero\t" + key(Qt::CTRL | Qt::Key_Home), "Anterior\t" + key(Qt::Key_F7),
                   "Siguiente\t" + key(Qt::Key_F8), "Ultimo\t" + key(Qt::CTRL | Qt::Key_End)));
    EXPECT_EQ(entries("Ayuda"), list("Contenido\t" + key(Qt::Key_F1)));
}

TEST_F(FormTest, ABoxHasOnlyItsCloseBox)
{
    press("F9");
    const Qt::WindowFlags flags =
        inspect([](MainWindow&) { return QApplication::activeModalWidget()->windowFlags(); });
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "without it the window manager adds its own";
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(answer(), "No anduvo.");
}

TEST_F(FormTest, ABoxMinimisedComesBackWithTheProgramInFrontAndStillWaitsForItsAnswer)
{
    type("abc");
    press("F9");
    for (const bool itsBox : {true, false, true}) {
        minimiseAndRestore(itsBox);
        // box() reads the message and leaves it open; answer() below closes it. The d that follows
        // must then be added to "ABC", not replace it.
        EXPECT_EQ(box(), "No anduvo.");
    }
    EXPECT_EQ(answer(), "No anduvo.");
    type("d");
    EXPECT_EQ(text("name"), "ABCD");
    EXPECT_EQ(focus(), "name");
}

TEST_F(FormTest, AWindowMinimisedDuringAStepStaysSoUntilTheUserBringsItBack)
{
    act([] {
        // The minimising is queued from within the step, so it can happen only once the step lets
        // events through: after the step has begun and not before.
        MainWindow::current().forms().back()->post([] {
            QMetaObject::invokeMethod(
                qApp, [] { MainWindow::current().showMinimized(); }, Qt::QueuedConnection);
            MainWindow::current().input().repaintOnly();
            messages().warn("Terminado.");
        });
    });
    EXPECT_EQ(answer(), "Terminado.");
    EXPECT_TRUE(isMinimised()) << "the program came back by itself";
    // The window has to be brought back first, since the d is typed into it.
    restoreFromTaskBar();
    type("d");
    EXPECT_EQ(text("name"), "D");
}

TEST_F(FormTest, AfterTheMenuBarTheFieldIsAsItWasAndTabGoesOn)
{
    type("abc");
    // Going out and back selects "ABC". If the selection outlives the visit to the menu bar, the d
    // replaces it and the text is "D"; otherwise it would be added.
    press("Tab Shift+Tab Alt+A Esc Esc");
    type("d");
    EXPECT_EQ(text("name"), "D");
    press("Alt+A Esc Tab");
    EXPECT_EQ(focus(), "amount");
}

TEST_F(FormTest, AnErrorIsShownAndTheFormGoesOn)
{
    type("abc");
    press("F9");
    EXPECT_EQ(answer(), "No anduvo.");
    type("d");
    EXPECT_EQ(text("name"), "ABCD");
}

TEST_F(FormTest, TheEndOfTheProgramClosesAnOpenBoxAndTheForm)
{
    press("F9");
    requestEnd();
    // No answer is given to the box: the end of the program has to close it, or the form would
    // never return.
    EXPECT_TRUE(hasReturned());
}

/// Does what Qt does when a drop-down list closes as its field is destroyed: gives the focus back to the
/// field that had it, which lies further on in the same form.
class ClosingList : public QWidget {
public:
    explicit ClosingList(QWidget*& focusBack) : m_focusBack(focusBack) {}
    // Emitted by hand, so that the form hears of a focus change at a moment when it is being
    // destroyed itself.
    ~ClosingList() override { Q_EMIT qApp->focusChanged(this, m_focusBack); }
    Q_DISABLE_COPY_MOVE(ClosingList)

private:
    QWidget*& m_focusBack;
};

TEST(FormEnd, TheFocusCanMoveWhileAFormIsDestroyed)
{
    ScreenDriver driver;
    driver.open([] {
        Form form{{.name = "Choices", .caption = "Opciones", .program = "Choices"}};
        QWidget* focusBack = nullptr;
        // The list is added before the field, while focusBack is still null.
        form.frame().addLine("Opción", {new ClosingList{focusBack}});
        focusBack = &form.add<TextField>("name", mask::upper(5));
        form.frame().addLine("Nombre", {focusBack});
        // The form is local to this lambda and is destroyed as the lambda ends, so hasReturned()
        // is true only when the destruction is over as well.
        form.run();
    });
    driver.press("Esc");
    EXPECT_TRUE(driver.hasReturned());
}

TEST_F(FormTest, KeysTypedAheadReachTheFieldsInTurn)
{
    act([this] {
        // The six keys are sent in one act(), without waiting for the form between them. For
        // letters and digits Qt's key code equals the character code of the capital, so 'a' gives
        // Qt::Key_A.
        for (const QChar key : QString{"ab\t12\t"})
            sendKey(key == u'\t' ? int{Qt::Key_Tab} : key.toUpper().unicode(), {}, key);
    });
    EXPECT_EQ(text("name"), "AB");
    EXPECT_EQ(text("amount"), "12,00");
    EXPECT_EQ(focus(), "date");
}

TEST_F(FormTest, EscDuringAProcedureAsksWhetherToCancel)
{
    std::vector<bool> cancelled;
    act([&] {
        MainWindow::current().forms().back()->post([&] {
            // No Esc has been pressed yet, so this answers false at once. The Esc queued next is
            // found by the second call, which shows the question and returns true when the test
            // answers "Sí".
            cancelled.push_back(messages().cancelRequested());
            QMetaObject::invokeMethod(
                qApp, [this] { sendKey(Qt::Key_Escape, {}, {}); }, Qt::QueuedConnection);
            cancelled.push_back(messages().cancelRequested());
        });
    });
    EXPECT_EQ(answer("Sí"), "¿Cancela el programa? (S/N)");
    EXPECT_THAT(cancelled, testing::ElementsAre(false, true));
    // Esc normally closes this form; here it cancelled the step and was used up by it.
    EXPECT_EQ(form(), "Fields");
}

TEST_F(FormTest, KeysPressedDuringALongStepWaitForItToEnd)
{
    act([this] {
        MainWindow::current().forms().back()->post([this] {
            bool pressed = false;
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    sendKey(Qt::Key_A, {}, "a");
                    sendKey(Qt::Key_Escape, {}, {});
                    pressed = true;
                },
                Qt::QueuedConnection);
            // Lets events through until both keys have been sent. The queued lambda refers to the
            // local flag, so the step must not end before it has run.
            while (!pressed)
                messages().keepResponsive();
        });
    });
    type("b");
    // The a waited for the step to end and came before the b. The Esc was not passed on to the
    // form, which would have closed.
    EXPECT_EQ(text("name"), "AB") << "Esc asked to cancel the step, which had nothing to cancel";
}

TEST_F(FormTest, OtherCodeFindsAFormByItsTagAndRunsItsActionsByName)
{
    type("abc");
    act([] {
        EXPECT_EQ(findFormByTag("otros"), nullptr);
        // The form's tag is "campos de prueba", so its first word is enough to find it.
        Form* found = findFormByTag("campos");
        // In a lambda ASSERT_NE leaves just the lambda; the test itself goes on.
        ASSERT_NE(found, nullptr);
        EXPECT_FALSE(found->MB_Local_Run("no such action"));
        // The order matters: && runs the cut only after everything has been selected, which leaves
        // the name empty.
        EXPECT_TRUE(found->MB_Local_Run("Select All") && found->MB_Local_Run("CUT"));
    });
    EXPECT_EQ(text("name"), "");
}

} // namespace
} // namespace vardel::test

#include "audit/audit_panel.h"
#include "platform/forms/form.h"
#include "platform/forms/transactions/transaction.h"
#include "shell/main_panel.h"
#include "support/console.h"
#include "support/on_both_engines.h"
#include "users/user_transaction.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>

#include <cstdio>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include <dlfcn.h>

namespace vardel::test {
namespace {

int fromEnvironment(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// Where the random user is, for the last words of a process that a sanitizer ends: the test's own
/// report would never be written.
struct Whereabouts {
    int seed = 0;
    int step = 0;
    char screen[64] = "";
};
Whereabouts whereabouts;

void tellWhereabouts()
{
    std::fprintf(stderr, "The random user of seed %d was at step %d, on the screen %s.\n", whereabouts.seed,
                 whereabouts.step, whereabouts.screen);
}

/// A user who presses keys and clicks at random. VARDEL_RANDOM_STEPS and VARDEL_RANDOM_SEED give other runs.
class RandomUser : public ConsoleOnBothEngines {
protected:
    RandomUser()
    {
        whereabouts.seed = seed;
        // GCC's AddressSanitizer and UndefinedBehaviorSanitizer are two libraries, each with its own
        // callback; clang's are one. Other builds have neither.
        using Setter = void (*)(void (*)());
        const auto tellFrom = [](void* library) {
            if (auto set = reinterpret_cast<Setter>(dlsym(library, "__sanitizer_set_death_callback")))
                set(&tellWhereabouts);
        };
        tellFrom(RTLD_DEFAULT);
        if (void* undefinedBehaviour = dlopen("libubsan.so.1", RTLD_LAZY | RTLD_NOLOAD))
            tellFrom(undefinedBehaviour);
    }

    /// Whether another workstation could lock the table's rows now. SQLite has no row locks, and a write
    /// takes the whole database, so there another connection's write must not have to wait.
    bool isFree(const QString& table)
    {
        const QString text = database.engine() == Engine::Sqlite
                                 ? QString("UPDATE [USUARI] SET UsuaCod = UsuaCod WHERE 1 = 0")
                                 : QString("SELECT 1 FROM [%1] WITH (UPDLOCK) WHERE 1 = 1 ").arg(table);
        DbStatus status = DbStatus::Done;
        if (database.engine() == Engine::Sqlite)
            status = m_other.execute({"other", text, {}}, {}, LockAction::Off);
        else
            status =
                Statement{m_other, {"other", text, {}, {{"one", SqlType::Int}}}}.open({}, LockAction::Off);
        m_other.commit();
        return status != DbStatus::Locked;
    }

    /// On PostgreSQL, the rows of the transactions' tables that another workstation cannot lock, against
    /// those that the open screens hold; empty when they are the same.
    QString lockMismatch()
    {
        if (database.engine() != Engine::Postgres)
            return {};
        // A text key is filled with blanks on the right, and may begin with some of its own.
        const auto textOf = [](const Value& value) {
            if (value.type() == ValueType::Number)
                return value.number().toString();
            QString text = value.toString();
            while (text.endsWith(u' '))
                text.chop(1);
            return text;
        };
        const auto keyText = [&](const QString& table, const Row& key) {
            QStringList values;
            for (const Value& value : key.values())
                values << textOf(value);
            return table + " " + values.join(u'|');
        };
        const std::set<QString> held = inspect([&](MainWindow& window) {
            std::set<QString> rows;
            for (const Form* form : window.forms()) {
                if (const auto* transaction = dynamic_cast<const Transaction*>(form)) {
                    for (const Transaction::HeldRow& row : transaction->heldRows())
                        rows.insert(keyText(row.table, row.key));
                }
            }
            return rows;
        });
        const std::pair<const char*, const char*> tables[] = {{"USUARI", "UsuaCod"},
                                                              {"LOGIN", "LogiWkSt"},
                                                              {"SUCU", "SucuCod"},
                                                              {"ESCALA", "EscaCod"},
                                                              {"ESCALON", "EscaCod, Escalon"}};
        std::set<QString> visible;
        std::set<QString> locked;
        for (const auto& [table, key] : tables) {
            for (const Row& row : database.query(QString("SELECT %1 FROM %2").arg(key, table))) {
                visible.insert(keyText(table, row));
                locked.insert(keyText(table, row));
            }
            for (const Row& row :
                 database.query(QString("SELECT %1 FROM %2 FOR UPDATE SKIP LOCKED").arg(key, table)))
                locked.erase(keyText(table, row));
        }
        // A row inserted and not yet committed is held, but another workstation does not see it.
        QStringList wrong;
        for (const QString& row : held) {
            if (visible.contains(row) && !locked.contains(row))
                wrong << row + " is shown but free";
        }
        for (const QString& row : locked) {
            if (!held.contains(row))
                wrong << row + " is locked but not shown";
        }
        if (!wrong.isEmpty())
            wrong << "the screens: " + inspect([](MainWindow& window) {
                         QStringList screens;
                         for (const Form* form : window.forms())
                             screens << form->definition().name;
                         return screens.join(u' ') + ", " + window.findChild<QLabel*>("modePanel")->text();
                     });
        return wrong.join("; ");
    }

    int below(qsizetype limit) { return static_cast<int>(m_random() % limit); }
    QString oneOf(const QStringList& choices) { return choices[below(choices.size())]; }

    void step()
    {
        // A program minimised by the box of a form's title is brought back before anything else is done.
        if (isMinimised()) {
            restoreFromTaskBar();
            ++windowActions["restore after the minimise box"];
            return;
        }
        static const QStringList moves{"Tab",       "Tab",    "Tab",  "Return", "Return", "Shift+Tab",
                                       "Down",      "Down",   "Up",   "Left",   "Right",  "Space",
                                       "Backspace", "Delete", "Home", "End",    "PgUp",   "PgDown"};
        static const QStringList commands{"F1",    "F2",        "F3",       "F4",     "F4",     "F4",
                                          "F5",    "F6",        "F6",       "F6",     "F7",     "F8",
                                          "F9",    "F9",        "Esc",      "Alt+C",  "Alt+A",  "Alt+V",
                                          "Alt+S", "Ctrl+Home", "Ctrl+End", "Ctrl+V", "Ctrl+X", "Ctrl+Z"};
        const int kind = below(100);
        if (kind < 3)
            windowAction();
        else if (kind < 30)
            press(oneOf(moves));
        else if (kind < 48)
            press(oneOf(commands));
        else if (kind < 60) {
            // A double tap or a fast typist: two or three keys before the program has dealt with one.
            QStringList burst;
            for (int key = 0, keys = 2 + below(2); key < keys; ++key)
                burst << oneOf(below(2) == 0 ? moves : commands);
            pressWithoutPause(burst.join(u' '));
        } else if (kind < 75)
            type(oneOf({"0", "1", "2", "3", "7", ",", ".", "a", "Ñ", "%", "'"}));
        else
            clickAt([this] { return somewhere(); }, below(8) == 0 ? Qt::RightButton : Qt::LeftButton,
                    1 + (below(8) == 0));
    }

    /// What a desktop does to the windows: the main window's and the title bar's of a box or dialog.
    void windowAction()
    {
        static const QSize sizes[] = {{640, 480}, {800, 600}, {1280, 900}};
        switch (below(6)) {
        case 0:
            minimiseAndRestore();
            ++windowActions["minimise and restore"];
            break;
        case 1:
            minimiseAndRestore(true);
            ++windowActions["minimise the box or dialog in front, and restore"];
            break;
        case 2:
            maximiseAndRestore();
            ++windowActions["maximise and restore"];
            break;
        case 3: {
            const QSize size =
                below(2) == 0 ? sizes[below(std::size(sizes))] : QSize{400 + below(1000), 300 + below(700)};
            resizeWindow(size);
            m_resized = true;
            ++windowActions["resize"];
            break;
        }
        case 4:
            if (m_resized) {
                restoreWindow();
                m_resized = false;
                ++windowActions["restore the size"];
            }
            break;
        default:
            // The main window's close box ends the program, which the random user goes on using.
            if (inspect([](MainWindow&) {
                    const QWidget* front = QApplication::activeModalWidget();
                    return front && front->windowType() != Qt::Popup;
                })) {
                closeFromDesktop();
                ++windowActions["close the box or dialog in front"];
            }
            break;
        }
    }

    /// What is wrong with the program as it waits for the user; empty when nothing is.
    QString fault()
    {
        return inspect([this](MainWindow& window) -> QString {
            if (window.forms().empty())
                return "no form is open";
            const Form& form = *window.forms().back();
            visited.insert(form.definition().name);
            qstrncpy(whereabouts.screen, form.definition().name.toLatin1().constData(),
                     sizeof whereabouts.screen);
            // The system's file and printer dialogs could write anywhere.
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                const QString text = dialog->property("text").toString();
                if (!dialog->inherits("QMessageBox"))
                    dialog->close();
                return text.contains("Aborting") || text.contains("Se esperaba") || text.contains("columna")
                           ? text
                           : QString{};
            }
            const QWidget* focus = window.focusWidget();
            const bool inMenus = QApplication::activePopupWidget() || focus == window.menuBar();
            return inMenus || (focus && focus->isVisible() && form.frame().isAncestorOf(focus))
                       ? QString{}
                       : form.definition().name + " has no focus";
        });
    }

    std::set<QString> visited;
    std::map<QString, int> windowActions;
    const int seed = fromEnvironment("VARDEL_RANDOM_SEED", 1);

private:
    /// A point of one of the widgets in front of the user.
    std::pair<QWidget*, QPoint> somewhere()
    {
        QWidget* top = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                         : QApplication::activeModalWidget();
        QWidget* area = top              ? top
                        : below(12) == 0 ? static_cast<QWidget*>(&MainWindow::current())
                                         : &MainWindow::current().forms().back()->frame();
        QList<QWidget*> widgets = area->findChildren<QWidget*>();
        widgets.removeIf([](const QWidget* widget) {
            return !widget->isVisible() || widget->size().isEmpty() || widget->inherits("QLabel");
        });
        QWidget* widget = widgets.isEmpty() ? area : widgets[below(widgets.size())];
        return {widget, {below(widget->width()), below(widget->height())}};
    }

    std::mt19937 m_random = std::mt19937(seed);
    bool m_resized = false;
    Database m_other{database.connectionString()};
};

RUN_ON_BOTH_ENGINES(RandomUser);

TEST_P(RandomUser, NeverBreaksTheProgramOrLeavesALockBehind)
{
    sandbox.installProgram("xdg-open", "exit 0");
    database.run("DELETE FROM AUDITO WHERE UsuaCod > 3");
    const Command programs[] = {
        [this] { runMainPanel(app); },
        [this] { tusuari(app, 11); },
        [this] { waudito(app, 2); },
        [this] { screens.tlogin(); },
        [this] { screens.tescala(0); },
        [this] { screens.tescala(1); },
        [this] { screens.tsucurs(0, TrnMode::INS); },
        [this] { screens.tsucurs(0, TrnMode::UPD); },
        [this] { screens.tsucurs(5, TrnMode::DLT); },
        [this] { screens.tsucurs(0, TrnMode::DSP); },
    };
    const auto expectNoLocks = [this] {
        for (const char* table : {"USUARI", "LOGIN", "SUCU", "ESCALA", "ESCALON", "AUDITO"})
            EXPECT_TRUE(isFree(table)) << table;
    };

    const int steps = fromEnvironment("VARDEL_RANDOM_STEPS", 2000);
    for (int number = 0, runs = 0; number < steps && !HasFailure(); ++number) {
        if (hasReturned()) {
            expectNoLocks();
            open(programs[runs++ % std::size(programs)]);
            continue;
        }
        ASSERT_EQ(fault(), "") << "before step " << number << " of seed " << seed;
        if (number % 10 == 0) {
            ASSERT_EQ(lockMismatch(), "") << "before step " << number << " of seed " << seed
                                          << ", on the screen " << whereabouts.screen;
        }
        whereabouts.step = number;
        step();
    }
    if (HasFailure())
        tellWhereabouts();
    while (!hasReturned())
        requestEnd();
    expectNoLocks();
    std::cout << steps << " steps on " << visited.size() << " screens\n";
    for (const auto& [action, count] : windowActions)
        std::cout << count << " times " << action.toStdString() << "\n";
}

} // namespace
} // namespace vardel::test

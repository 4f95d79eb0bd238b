#pragma once

#include "common/app.h"
#include "support/no_screens.h"
#include "support/on_both_engines.h"

#include <deque>

namespace vardel::test {

/// A workstation list in which the person makes the given choices in turn; nothing closes it unchosen.
class WorkstationChoices : public NoScreens {
public:
    std::deque<std::optional<QString>> choices;
    std::function<void()> whileOpen = [] {};

    void wselpues(QString& workstation) override
    {
        ASSERT_FALSE(choices.empty());
        whileOpen();
        workstation = choices.front().value_or(workstation);
        choices.pop_front();
    }
};

/// The sample business, with "mperez" (user 2, bound to CAJA1) logged on at the machine CAJA2 (user 3's).
class SessionFixture : public OnBothEngines {
protected:
    void useWindowsUserMode() { database.run("INSERT INTO EMPRES VALUES (7, 'Modo Windows')"); }

    QStringList workstationsOf(int user)
    {
        return database.lines(QString("SELECT LogiWkSt FROM LOGIN WHERE WkstUsua = %1 ORDER BY 1").arg(user));
    }
    Value bindingOf(int user)
    {
        return database.value(QString("SELECT UsuaWkSt FROM USUARI WHERE UsuaCod = %1").arg(user));
    }
    QStringList allUsers() { return database.lines("SELECT * FROM USUARI ORDER BY UsuaCod"); }
    QStringList allWorkstations() { return database.lines("SELECT * FROM LOGIN ORDER BY LogiWkSt"); }

    WorkstationChoices list;
    App app{database.db(), list, {.workstation = "CAJA2", .user = "mperez"}};
};

} // namespace vardel::test

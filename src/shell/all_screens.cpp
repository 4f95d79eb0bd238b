/*
 * Forwards each screen call to the free function of the same name, with the application object
 * this class owns. That object refers back to this one as its Screens, so one screen can open
 * another through it.
 */
#include "shell/all_screens.h"

#include "branches/branch_transaction.h"
#include "branches/workstation_transaction.h"
#include "picklists/lists.h"
#include "scales/scale_transaction.h"

namespace vardel {

AllScreens::AllScreens(Database& database, Identity identity, Clock clock)
    : m_app{database, *this, std::move(identity), std::move(clock)}
{
}

void AllScreens::wselpues(QString& workstation)
{
    // Without the qualifier the name would find this member, not the free function.
    vardel::wselpues(m_app, workstation);
}

void AllScreens::wselusua(int& user)
{
    vardel::wselusua(m_app, user);
}

void AllScreens::wselsucu(int& branch)
{
    vardel::wselsucu(m_app, branch);
}

void AllScreens::wselesca(int& scale)
{
    vardel::wselesca(m_app, scale);
}

void AllScreens::wselescalon(int scale, Decimal& step)
{
    vardel::wselescalon(m_app, scale, step);
}

void AllScreens::tlogin()
{
    vardel::tlogin(m_app);
}

void AllScreens::tsucurs(int branch, TrnMode mode)
{
    vardel::tsucurs(m_app, branch, mode);
}

void AllScreens::tescala(int scale)
{
    vardel::tescala(m_app, scale);
}

} // namespace vardel

#include "branches/branch_transaction.h"

#include "branches/branch_table.h"
#include "common/columns.h"
#include "platform/forms/controls/choice_field.h"
#include "platform/forms/transactions/fixed_mode_transaction.h"
#include "platform/forms/window/pictures.h"
#include "session/context.h"
#include "session/picture_folders.h"
#include "session/session_header.h"

#include <QLabel>

namespace vardel {
namespace {

using namespace col;

TransactionDefinition branchDefinition()
{
    return {
        .form = {.name = "CT54",
                 .caption = "Sucursal",
                 .program = "TSucurs",
                 .programField = "CT54V27",
                 .icon = "trn.ico",
                 .banner = "trns.bmp",
                 .helpTopic = 54},
        .table = branchTable(),
        .navigation = "T00543",
    };
}

class BranchTransaction : public FixedModeTransaction {
public:
    BranchTransaction(App& app, int branch, TrnMode mode)
        : FixedModeTransaction(app.db, branchDefinition(), mode), m_app(app)
    {
        addFields();
        m_header.emplace(
            *this, app,
            SessionHeaderFields{"CT54V21", "CT54V17", "CT54V18", "CT54V20", "CT54V19", "CT54V15", "CT54V28"},
            addButtons());
        pin(branch);
        define(action::first, [this] { navigate([this] { return keptAtZero(navigator().first()); }); });
        define(action::last, [this] { navigate([this] { return keptAtZero(navigator().last()); }); });
    }

protected:
    void start() override
    {
        m_header->show(puspusu(m_app));
        FixedModeTransaction::start();
    }

    std::optional<Value> chooseKey(const Value& key) override
    {
        int branch = key.integer();
        m_app.screens.wselsucu(branch);
        return branch;
    }

    void shown(Origin origin) override
    {
        m_header->showToday();
        if (m_originConfirms->value().isEmpty())
            m_originConfirms->setValue("N");
        // The branch that has just been entered keeps its logo on the screen.
        if (origin != Origin::ClearedAfterInsert)
            m_logo->setPixmap(installedPicture(pbscofs(m_app, keyField().value().integer()).path));
    }

private:
    /// "First" and "last" search from the key 0, which stays in the key field when there is no branch.
    std::optional<Row> keptAtZero(std::optional<Row> found)
    {
        if (!found)
            keyField().setValue(0);
        return found;
    }

    TextField* text(const char* name, const Column& column, Mask shape, int helpTopic = 0)
    {
        auto& field = addField<TextField>(name, column, shape);
        field.setHelpTopic(helpTopic);
        return &field;
    }

    void addFields()
    {
        frame().addLine("Sucursal", {text("CT54A175", SucuCod, mask::digits(3), 327855),
                                     text("CT54A176", SucuNom, mask::upper(25))});
        frame().addLine("Dirección", {text("CT54A188", SucuDir, mask::upper(40))});
        frame().addLine("Teléfono", {text("CT54A189", SucuTel, mask::text(25))});
        frame().addLine("RUT", {text("CT54A1749", SucuRuc, mask::text(14), 329429)});

        auto* heading = new QLabel{R"(Path para imagenes carpetas ejemplo c:\imagenes\)"};
        QFont underlined;
        underlined.setUnderline(true);
        heading->setFont(underlined);
        heading->setContentsMargins(0, 8, 0, 0);
        frame().addWideLine({heading});
        frame().addLine("Fotoper", {text("CT54A2488", SucuFPerPa, mask::upper(40), 330168)});
        frame().addLine("Fotopro", {text("CT54A2489", SucuFProPa, mask::upper(40), 330169)});
        frame().addLine("EFactur", {text("CT54A3095", SucuDGIPat, mask::text(40))});

        m_originConfirms =
            &addField<ChoiceField>("CT54A2048", SucuCnfTMO, std::vector<Choice>{{"S", "Si"}, {"N", "No"}});
        m_originConfirms->setHelpTopic(329728);
        frame().addLine("El origen del 'TMOV'  puede confirmarlo", {m_originConfirms});
        frame().addLine("Código de Sucursal Equivalente DGI", {text("CT54A3195", SucuCDGI, mask::digits(3))});

        m_logo = new QLabel;
        m_logo->setObjectName("CT54V24");
        m_logo->setAccessibleName("Logo de la sucursal");
        m_logo->setFrameStyle(QFrame::StyledPanel);
        m_logo->setScaledContents(true);
        m_logo->setFixedSize(200, 140);
        frame().addBeside(*m_logo);
    }

    App& m_app;
    std::optional<SessionHeader> m_header;
    ChoiceField* m_originConfirms = nullptr;
    QLabel* m_logo = nullptr;
};

} // namespace

TrnMode tsucurs(App& app, int branch, TrnMode mode)
{
    BranchTransaction transaction{app, branch, mode};
    transaction.runOnce();
    return transaction.mode();
}

} // namespace vardel

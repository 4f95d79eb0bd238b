#include "branches/workstation_transaction.h"

#include "common/columns.h"
#include "platform/forms/controls/check_field.h"
#include "platform/forms/transactions/transaction.h"
#include "session/context.h"
#include "session/session_header.h"

namespace vardel {
namespace {

using namespace col;
using enum SqlType;

TransactionDefinition workstationDefinition()
{
    return {
        .form = {.name = "CT139",
                 .caption = "Puestos",
                 .program = "TLogin",
                 .programField = "CT139V23",
                 .icon = "trn.ico",
                 .banner = "trnchica.bmp",
                 .helpTopic = 139},
        .table =
            {
                .name = "LOGIN",
                .columns = {LogiWkSt, WkStDesc, WkstUsua, WKstModulo, WkstDTip, WkstDNro, RollNro, RollSer,
                            WksSeNr, ResPedi, WkstRemoto, SucuCod},
                .key = {LogiWkSt},
                .lockedRead = "T01392",
                .insert = "T01395",
                .update = "T01396",
                .remove = "T01397",
                .deleteChecks =
                    {
                        {"T01398",
                         "KAUDTO",
                         {{"kAudFecha", Date}, {"kAudHora", Char, 8}},
                         {"LogiWkSt"},
                         " Auditoria "},
                        {"T01399",
                         "KVENTA",
                         {{"kventip", Char, 7}, {"kvennro", Int}},
                         {"LogiWkSt"},
                         " informix.kventa "},
                        {"T013910", "AUDITO", {AudiFecha, AudiHora}, {"LogiWkSt"}, " Auditoria "},
                    },
                .insertOnly = {Cod_sector, Cod_seccio, WkStFPerPa, WkStFProPa, WkstDGIPat},
            },
        .navigation = "T01394",
        .modeRead = "T013911",
    };
}

const Reference branch{.table = "SUCU",
                       .columns = {SucuNom},
                       .key = {SucuCod},
                       .read = "T01393",
                       .lockedRead = "T01393U",
                       .missing = R"(No existe "Sucursal"..)"};

class WorkstationTransaction : public Transaction {
public:
    explicit WorkstationTransaction(App& app)
        : Transaction(app.db, workstationDefinition()),
          m_app(app),
          m_code(addField<TextField>("CT139A199", LogiWkSt, mask::text(10))),
          m_description(addField<TextField>("CT139A714", WkStDesc, mask::text(30))),
          m_branch(addField<TextField>("CT139A175", SucuCod, mask::digits(3))),
          m_branchName(addDisplay("CT139A176", mask::upper(25), "")),
          m_remote(addField<CheckField>("CT139A1751", WkstRemoto, "Remoto")),
          m_title(addCompanyTitle(*this, "CT139V22", addButtons()))
    {
        frame().addLine("Puesto", {&m_code});
        frame().addLine("Descripción", {&m_description});
        frame().addLine("Sucursal", {&m_branch, &addPromptButton("Prompt175", m_branch), &m_branchName});
        frame().addLine({}, {&m_remote});

        m_branch.setHelpTopic(327855);
        refer(m_branch, branch, [this](const Row& row) { m_branchName.setValue(row[SucuNom]); });
        setPrompt(m_branch, [this] {
            int branch = m_branch.value().integer();
            m_app.screens.wselsucu(branch);
            m_branch.setValue(branch);
        });
    }

protected:
    void start() override { m_title.setValue(pgetnemp(m_app)); }

    std::optional<Value> chooseKey(const Value& key) override
    {
        QString workstation = key.text();
        m_app.screens.wselpues(workstation);
        return workstation;
    }

    void shown(Origin origin) override
    {
        m_branchName.setValue(origin == Origin::Stored ? branchName().value_or("") : "");
    }

private:
    std::optional<Value> branchName()
    {
        const auto row = stored().read(branch.lookUp(), record());
        return row ? std::optional{(*row)[SucuNom]} : std::nullopt;
    }

    App& m_app;
    TextField& m_code;
    TextField& m_description;
    TextField& m_branch;
    TextField& m_branchName;
    CheckField& m_remote;
    TextField& m_title;
};

} // namespace

void tlogin(App& app)
{
    WorkstationTransaction{app}.runOnce();
}

} // namespace vardel

/*
 * Edits one row of USUARI in a transaction form opened on a given user. userDefinition() gives the
 * base class the columns, the names of the statements and the references to look for before a
 * deletion. The constructor binds the fields to their columns, lays them out, adds the rules and
 * lastly pins the form to the user. start() then opens or closes the scale and its step according
 * to who is working.
 */
#include "users/user_transaction.h"

#include "common/columns.h"
#include "lib/text/password_scramble.h"
#include "platform/forms/controls/check_field.h"
#include "platform/forms/transactions/transaction.h"
#include "session/context.h"
#include "session/session_header.h"

namespace vardel {
namespace {

using namespace col;
using SqlType::Char, SqlType::Date, SqlType::Int, SqlType::SmallInt;

// Each entry gives a statement's name, a table that refers to users, the columns to read from it,
// its column with the user's code and the text that names it in a message. CDOCUM stands twice
// because a purchase holds users in two columns, and a user found in only one of them still counts
// as referred to.
std::vector<DeleteCheck> userReferences()
{
    // Shared by the two CDOCUM entries, which differ only in statement name and user column.
    const Columns purchase{{"CDocuTip", Char, 7}, {"CDocuNro", Int}, {"Nro_acreed", Int}};
    return {
        {"T01498", "CDOCUM", purchase, {"CDocuCoUsu"}, " Comprobante de Compra "},
        {"T01499", "CDOCUM", purchase, {"CDocuApUsu"}, " Comprobante de Compra "},
        {"T014910", "CUPONES", {{"FichaCod", Char, 14}, {"CupNro", Char, 12}}, {"CupUCod"}, " Cupones "},
        {"T014911", "TRASIE", {{"RasiTip", Char, 7}, {"RasiNro", Int}}, {"RasiUsuaCo"}, " Trasiego "},
        {"T014912", "KAUDTO", {{"kAudFecha", Date}, {"kAudHora", Char, 8}}, {"UsuaCod"}, " Auditoria "},
        {"T014913",
         "CAMPCALL",
         {{"CampCod", Char, 12}, {"FichaCod", Char, 14}, {"CallNro", Int}},
         {"UsuaCod"},
         " Llamadas en Campaña "},
        {"T014914",
         "GESTOR",
         {{"CarpTipo", Char, 4}, {"CarpNro", Int}, {"GestFecha", Date}, {"GestDocuNr", Char, 15}},
         {"UsuaCod"},
         " Gestoria "},
        {"T014915", "KSESION", {{"ksescod", Char, 12}}, {"UsuaCod"}, " informix.ksesion "},
        {"T014916", "CABAST", {{"Nro_asient", Int}}, {"UsuaCod"}, " CabAsto "},
        {"T014917", "AUDITO", {AudiFecha, AudiHora}, {"UsuaCod"}, " Auditoria "},
        {"T014918",
         "RIGHTS",
         {{"MenuCod", SmallInt}, {"MenuOpt", SmallInt}, UsuaCod},
         {"UsuaCod"},
         " Permiso "},
    };
}

TransactionDefinition userDefinition()
{
    // UsuaPwd belongs here although no field shows it: the rule on the name sets its value for a
    // new row.
    const Columns all{UsuaCod,  UsuaPwd,    UsuaNom,  UsuaNoLogi, UsuaFecBaj, UsuaPwdFec,
                      UsuaWNom, UsuaDefSuc, UsuaWkSt, EscaCod,    Escalon};
    return {
        .form = {.name = "CT149",
                 .caption = "Usuarios",
                 .program = "TUsuari",
                 .programField = "CT149V24",
                 .icon = "trn.ico",
                 .banner = "trnchica.bmp",
                 .helpTopic = 149,
                 .settings = decimalComma},
        .table = {.name = "USUARI",
                  .columns = all,
                  .key = {UsuaCod},
                  .lockedRead = "T01492",
                  .insert = "T01495",
                  .update = "T01496",
                  .remove = "T01497",
                  .deleteChecks = userReferences()},
        .navigation = "T01494",
        .modeRead = "T014919",
    };
}

// Members are initialised in the order of their declarations, so the fields are created in that
// order, and the buttons after all of them, as an argument for m_title. Moving a declaration
// changes this, whatever the initialiser list says.
class UserTransaction : public Transaction {
public:
    UserTransaction(App& app, int user)
        : Transaction(app.db, userDefinition()),
          m_app(app),
          m_code(addField<TextField>("CT149A481", UsuaCod, mask::digits(3))),
          m_name(addField<TextField>("CT149A645", UsuaNom, mask::upper(10))),
          m_noRelogin(addField<CheckField>("CT149A1835", UsuaNoLogi, "No ReLogin")),
          m_windowsName(addField<TextField>("CT149A3287", UsuaWNom, mask::text(20))),
          m_passwordDate(addField<TextField>("CT149A2287", UsuaPwdFec, mask::longDate)),
          m_leavingDate(addField<TextField>("CT149A1966", UsuaFecBaj, mask::longDate)),
          m_scale(addField<TextField>("CT149A3248", EscaCod, mask::digits(4))),
          m_step(addField<TextField>("CT149A3249", Escalon, mask::digits(7, 2))),
          m_branch(addField<TextField>("CT149A3288", UsuaDefSuc, mask::digits(3))),
          m_workstation(addField<TextField>("CT149A3289", UsuaWkSt, mask::text(20))),
          m_title(addCompanyTitle(*this, "CT149V22", addButtons()))
    {
        layOut();
        addRules();
        pin(user);
    }

protected:
    void start() override
    {
        m_title.setValue(pgetnemp(m_app));
        // The test is on the user who is working, not on the one being edited, so users cannot
        // change the scale or step of their own row unless they are the supervisor.
        const bool supervisor = pgetusua(m_app).code == SupervisorCode;
        m_scale.setOpen(supervisor);
        m_step.setOpen(supervisor);
    }

    // There is always a result: if the list leaves the number alone, the key that came in goes
    // back.
    std::optional<Value> chooseKey(const Value& key) override { return chosen(key, &Screens::wselusua); }

private:
    void layOut()
    {
        // Closed to everyone, unlike the scale and the step, which start() may open.
        for (TextField* shownOnly : {&m_passwordDate, &m_leavingDate, &m_workstation})
            shownOnly->setOpen(false);
        frame().addLine("Usuario", {&m_code});
        frame().addLine("Nombre Usuario", {&m_name, &m_noRelogin});
        frame().addLine("Nombre Windows", {&m_windowsName});
        frame().addLine("Fecha de Contraseña", {&m_passwordDate});
        frame().addLine("Fecha de Baja", {&m_leavingDate});
        // The button belongs to the prompt that addRules() sets on the same field.
        frame().addLine("Escala", {&m_scale, &addPromptButton("Prompt3248", m_scale)});
        frame().addLine("Escalón", {&m_step, &addPromptButton("Prompt3249", m_step)});
        frame().addLine("Sucursal por Defecto", {&m_branch});
        frame().addLine("Puesto Actual", {&m_workstation});
    }

    void addRules()
    {
        setCheck(m_name, [this] {
            // A new user's first password is the user's name.
            if (mode() == TrnMode::INS)
                carry(UsuaPwd, encripta(m_name.value().text()));
            // The name is never refused here; the check is there for what it does to the password.
            return true;
        });
        // Scale and step together are the key of ESCALON, so a step is looked up under the scale
        // on the form: step 2 of scale 1 does not make step 2 valid for scale 3.
        refer(m_step, {.table = "ESCALON",
                       .columns = {EscaCod},
                       .key = {EscaCod, Escalon},
                       .read = "T01493",
                       .lockedRead = "T01493U",
                       .missing = R"(No existe "Escalon"..)"});

        setPrompt(m_scale, [this] { m_scale.setValue(chosen(m_scale.value(), &Screens::wselesca)); });
        setPrompt(m_branch, [this] { m_branch.setValue(chosen(m_branch.value(), &Screens::wselsucu)); });
        // chosen() does not fit here: a step is a decimal, and its list also needs the scale. The
        // list works on a local copy, so if it changes nothing the field gets its own value back.
        setPrompt(m_step, [this] {
            Decimal step = m_step.value().number();
            m_app.screens.wselescalon(m_scale.value().integer(), step);
            m_step.setValue(step);
        });
    }

    // Opens one of the lists on a copy of the code and returns what the list left there. With 7
    // and &Screens::wselsucu, the branch list starts from 7, and 7 comes back unless the list
    // writes another code. The member pointer still calls the override of the object behind
    // `screens`.
    int chosen(const Value& code, void (Screens::*list)(int&)) const
    {
        int result = code.integer();
        (m_app.screens.*list)(result);
        return result;
    }

    App& m_app;
    TextField& m_code;
    TextField& m_name;
    CheckField& m_noRelogin;
    TextField& m_windowsName;
    TextField& m_passwordDate;
    TextField& m_leavingDate;
    TextField& m_scale;
    TextField& m_step;
    TextField& m_branch;
    TextField& m_workstation;
    TextField& m_title;
};

} // namespace

void tusuari(App& app, int user)
{
    // The form is a temporary, so it and its fields are gone once runOnce() returns.
    UserTransaction{app, user}.runOnce();
}

} // namespace vardel

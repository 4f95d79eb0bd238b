#include "scales/scale_transaction.h"

#include "common/columns.h"
#include "platform/forms/transactions/transaction.h"
#include "platform/host/messages.h"
#include "session/context.h"
#include "session/session_header.h"

namespace vardel {
namespace {

using namespace col;

TransactionDefinition scaleDefinition()
{
    return {
        .form = {.name = "CT527",
                 .caption = "Escala",
                 .program = "TEscala",
                 .programField = "CT527V14",
                 .icon = "trn.ico",
                 .banner = "trns.bmp",
                 .helpTopic = 527,
                 .minimiseBox = true},
        .table =
            {
                .name = "ESCALA",
                .columns = {EscaCod, EscaDes, EscaDFech, EscaHFech},
                .key = {EscaCod},
                .lockedRead = "T05273",
                .insert = "T05275",
                .update = "T05276",
                .remove = "T05277",
                .deleteChecks =
                    {
                        {"T052712",
                         "PREFCO",
                         {{"CPrefCod", SqlType::SmallInt}},
                         {"CPrefEScal"},
                         " Preferencia Compras "},
                        {"T052713", "ESCALON", {EscaCod, Escalon}, {"EscaCod"}, " Escalon "},
                    },
            },
        .navigation = "T05274",
        .modeRead = "T052716",
        .afterLockedDeletion = TrnMode::UPD,
    };
}

TableDefinition stepTable()
{
    return {
        .name = "ESCALON",
        .columns = {EscaCod, Escalon, EscaPct, EscaMontoM, EscaMontoU},
        .key = {EscaCod, Escalon},
        .lockedRead = "T05272",
        .insert = "T05278",
        .update = "T05279",
        .remove = "T052710",
        .deleteChecks = {{"T052714", "USUARI", {UsuaCod}, {"EscaCod", "Escalon"}, " Usuario "}},
    };
}

class ScaleTransaction : public Transaction {
public:
    ScaleTransaction(App& app, int scale) : Transaction(app.db, scaleDefinition()), m_app(app)
    {
        frame().addLine("Escala", {&addField<TextField>("CT527A3248", EscaCod, mask::digits(4)),
                                   &addField<TextField>("CT527A3244", EscaDes, mask::text(30))});
        frame().addLine("Vigencia",
                        {validity("CT527A3246", EscaHFech, "Campo Esca HFech fuera de rango"), "-",
                         validity("CT527A3245", EscaDFech, "Campo Esca DFech fuera de rango")});
        addSteps();
        m_header.emplace(*this, app,
                         SessionHeaderFields{"CT527V10", "CT527V8", "CT527V7", "CT527V11", "CT527V6",
                                             "CT527V9", "CT527V15"},
                         addButtons());
        pin(scale);
    }

protected:
    void start() override { m_header->show(puspusu(m_app)); }
    void shown(Origin) override { m_header->showToday(); }

private:
    TextField* validity(const char* name, const Column& column, const char* refusal)
    {
        auto& field = addField<TextField>(name, column, mask::shortDate);
        setCheck(field, [&field, refusal] {
            const bool storable = field.value().isEmpty() || field.value().date() >= EmptyDate;
            if (!storable)
                messages().warn(refusal);
            return storable;
        });
        return &field;
    }

    void addSteps()
    {
        const TableDefinition steps = stepTable();
        addDetail(
            {"CT527S29",
             {{" Escalon ", Escalon, mask::digits(7, 2), "CT527S29A3249"},
              {" % ", EscaPct, mask::digits(2, 2), "CT527S29A3247"},
              {" Monto MN ", EscaMontoM, mask::digits(12), "CT527S29A3268"},
              {" Monto US ", EscaMontoU, mask::digits(12), "CT527S29A3269"}}},
            steps,
            selectFrom(
                "T052711", steps.name, steps.columns,
                "WITH (NOLOCK) WHERE ([EscaCod] = ?) AND ([EscaCod] = ?) ORDER BY [EscaCod], [Escalon] ",
                {EscaCod, EscaCod}, 10));
    }

    App& m_app;
    std::optional<SessionHeader> m_header;
};

} // namespace

void tescala(App& app, int scale)
{
    ScaleTransaction{app, scale}.runOnce();
}

} // namespace vardel

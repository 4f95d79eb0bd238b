#include "audit/purge_panel.h"

#include "audit/purge.h"
#include "lib/imports/index_hooks.h"
#include "platform/forms/controls/choice_field.h"
#include "platform/forms/panels/dialog_panel.h"
#include "platform/host/messages.h"

#include <QLabel>

namespace vardel {
namespace {

constexpr int daysKeptByDefault = 7;
constexpr int mostDaysKept = 199;

class PurgePanel : public DialogPanel {
public:
    explicit PurgePanel(App& app)
        : DialogPanel({.name = "CW402",
                       .caption = "Borrar Auditoría",
                       .program = "WDelAudi",
                       .programField = "CW402V21",
                       .icon = "adv.ico",
                       .banner = "confgra.bmp",
                       .helpTopic = 262546}),
          m_app(app),
          m_today(app.clock().date()),
          m_cutOff(add<TextField>("CW402V15", mask::longDate)),
          m_option(add<ChoiceField>("CW402V22", std::vector<Choice>{{"S", "Si"}, {"N", "No"}}))
    {
        m_cutOff.setValue(m_today.addDays(-daysKeptByDefault));
        m_option.setValue("N");

        auto* heading = new QLabel{"Borrar Registros de Auditoría anteriores al"};
        QFont bold;
        bold.setBold(true);
        heading->setFont(bold);
        m_cutOff.setAccessibleName(heading->text());
        frame().addWideLine({heading, &m_cutOff});
        frame().addWideLine({"(Los Registros se Agregarán al Archivo AUDITO.TXT)"});
        frame().addWideLine({"Confirma------>", &m_option});
        addButtons("\\<Confirmar");

        define(action::confirm, [this] {
            close();
            purgeIfConfirmed();
        });
    }

private:
    void purgeIfConfirmed()
    {
        const QDate cutOff = m_cutOff.value().date();
        if (m_option.value() != "S" || cutOff >= m_today || cutOff < m_today.addDays(-mostDaysKept)) {
            messages().warn("Borrado Cancelado");
            return;
        }
        pdelaudi(m_app, cutOff);
        xPaIndex("AUDITO");
    }

    App& m_app;
    const QDate m_today;
    TextField& m_cutOff;
    ChoiceField& m_option;
};

} // namespace

void wdelaudi(App& app)
{
    PurgePanel{app}.run();
}

} // namespace vardel

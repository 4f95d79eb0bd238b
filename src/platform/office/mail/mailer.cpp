/*
 * Picks a mail profile, proves it against its server and then sends under it. start() comes first,
 * then logOn(), then send(), which refuses to work without a successful logon. What they share is
 * m_loggedOn, a copy of the profile that is set only after the server has accepted it. Each check
 * and each message makes its own SMTP exchange.
 */
#include "platform/office/mail/mailer.h"

#include "platform/office/dialogs.h"
#include "platform/office/mail/smtp.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace vardel {
namespace {

// Gives the chosen name, or nothing when the user cancels.
std::optional<QString> askForProfile(const std::vector<settings::MailProfile>& profiles,
                                     const QString& reason)
{
    QDialog dialog{dialogParent()};
    dialog.setWindowTitle("Elegir perfil de correo");

    auto* explanation = new QLabel{reason};
    // The reason can quote the server or a profile name, and a label would otherwise interpret
    // markup found in it.
    explanation->setTextFormat(Qt::PlainText);
    explanation->setWordWrap(true);
    explanation->setMinimumWidth(50 * dialog.fontMetrics().averageCharWidth());
    auto* choice = new QComboBox;
    choice->setObjectName("profile");
    for (const settings::MailProfile& profile : profiles)
        choice->addItem(profile.name);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("Aceptar", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Cancelar", QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // The layout makes the dialog the parent of all these widgets, so they are deleted with it.
    auto* layout = new QFormLayout{&dialog};
    layout->setVerticalSpacing(12);
    layout->addRow(explanation);
    layout->addRow("&Perfil:", choice);
    layout->addRow(buttons);
    return runDialog(dialog) ? std::optional{choice->currentText()} : std::nullopt;
}

} // namespace

std::optional<Mailer> Mailer::start()
{
    auto profiles = settings::mailProfiles();
    // A Mailer thus starts with at least one profile, and the dialog has something to offer.
    if (profiles.empty())
        return std::nullopt;
    return Mailer{std::move(profiles)};
}

bool Mailer::logOn(const QString& profileName)
{
    // Cleared first, so that after a failed logon send() cannot go on under the previous profile.
    m_loggedOn.reset();
    if (const auto failure = tryLogOn(trimBlanks(profileName))) {
        // The dialog comes once; if the chosen profile fails as well, its reason is dropped and
        // the result is false.
        if (const auto chosen = askForProfile(m_profiles, *failure))
            tryLogOn(*chosen);
    }
    return m_loggedOn.has_value();
}

std::optional<QString> Mailer::tryLogOn(const QString& profileName)
{
    const auto profile = std::find_if(m_profiles.begin(), m_profiles.end(), [&](const auto& candidate) {
        // An empty name matches at once and so yields the first profile. Among names that differ
        // only in case, the first wins.
        return profileName.isEmpty() || candidate.name.compare(profileName, Qt::CaseInsensitive) == 0;
    });
    if (profile == m_profiles.end())
        return QString("No existe el perfil de correo %1.").arg(profileName);
    try {
        checkSmtpLogon(*profile);
    } catch (const Error& error) {
        return error.message();
    }
    m_loggedOn = *profile;
    return std::nullopt;
}

void Mailer::send(const MailMessage& message, const Clock& clock) const
{
    if (!m_loggedOn)
        throw Error("No se inició la sesión de correo.");
    // The message is composed in full before any connection is made, so a bad address or an
    // unreadable attachment stops it here.
    sendBySmtp(*m_loggedOn, composeMail(message, m_loggedOn->sender, clock()));
}

} // namespace vardel

#include "einvoice/services/cfe_vendor.h"

#include "einvoice/conversions.h"
#include "einvoice/http/web_service.h"
#include "lib/text/xml_scanning.h"
#include "platform/host/settings.h"
#include "platform/values/text.h"

#include <QDir>

namespace vardel {
namespace {

QString vendorHost()
{
    const QString word = lowerCase(settings::vendorFolderWord());
    const bool inThatFolder = !word.isEmpty() && lowerCase(QDir::currentPath()).contains(word);
    return inThatFolder ? settings::vendorFirstHost() : settings::vendorSecondHost();
}

} // namespace

Decimal xEnvioUCFE(const QByteArray& envelope)
{
    const auto component =
        WebService::create(serviceUrl("http", vendorHost(), "/Inbox/CfeService.svc?singleWsdl"));
    if (!component)
        return -1;
    const QString answer =
        component->callws(settings::vendorAddress() + "/ucfe/inbox/webservice/ICfeService/Invoke",
                          settings::senderTaxNumber(), charactersOf(envelope));
    // 0 is a real answer code, so a code that cannot be read must not count as 0.
    const QString code = getValue(gettoken(answer.toUtf8(), "CodRta", 1)).trimmed().replace(',', '.');
    return Decimal::parse(code).value_or(-1);
}

} // namespace vardel

#include "einvoice/signature_checks.h"

#include "lib/text/xml_scanning.h"
#include "support/tools.h"

namespace vardel::test {

testing::AssertionResult signatureVerifies(const QByteArray& document, const QString& certificateFile)
{
    const ToolResult result =
        runTool("xmlsec1", {"--verify", "--trusted-pem", certificateFile, "-"}, document);
    if (result.status == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.errors.toStdString() << document.toStdString();
}

QByteArrayList signedElements(const QByteArray& text, const QByteArray& tag)
{
    QByteArrayList elements;
    for (QByteArray next; !(next = gettoken(text, tag, static_cast<int>(elements.size()) + 1)).isEmpty();)
        elements << next;
    return elements;
}

} // namespace vardel::test

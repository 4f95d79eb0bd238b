#include "platform/office/pdf_conversion.h"

#include "platform/host/paths.h"
#include "platform/host/programs.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace vardel {

bool convertToPdf(const QString& document, const QString& pdf)
{
    constexpr std::chrono::minutes timeLimit{3};
    const QString office = QStandardPaths::findExecutable("soffice");
    const QTemporaryDir work{privateTempFolder() + "/pdf-XXXXXX"};
    if (office.isEmpty() || !work.isValid())
        return false;
    QFile::remove(pdf);

    // With the user's own profile, the request would be handed to a LibreOffice that is already open.
    const QString profile = QUrl::fromLocalFile(work.filePath("profile")).toString(QUrl::FullyEncoded);
    const QFileInfo source{document};
    const auto status = runProgram(office,
                                   {"-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf",
                                    "--outdir", work.path(), source.absoluteFilePath()},
                                   timeLimit);
    // It also ends with 0 when it could not read the document; only the file tells.
    return status == 0 && QFile::rename(work.filePath(source.completeBaseName() + ".pdf"), pdf);
}

} // namespace vardel

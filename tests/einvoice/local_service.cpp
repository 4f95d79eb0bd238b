/*
 * Runs a Python server as a child process and talks to it through files in a temporary folder: the
 * answer and the behaviour go in, and the log of requests comes out. The constructor prepares the
 * certificate and files, starts the process, learns its port from its output and then points the
 * environment at it.
 */
#include "einvoice/local_service.h"

#include "einvoice/test_certificate.h"
#include "support/tools.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace vardel::test {

LocalService::LocalService(Sandbox& sandbox)
{
    // The certificate is self-signed, so clients accept it only because VARDEL_WS_CA names it
    // below. Host name checks go by the three DNS names, not by the subject.
    const QString certificate = m_folder.filePath("server.pem");
    openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-noenc", "-keyout",
             m_folder.filePath("server.key"), "-out", certificate, "-subj", "/CN=Test services", "-addext",
             "subjectAltName=DNS:dgi.test,DNS:bcu.test,DNS:localhost"});
    // Both calls come before the start, so the server finds its files and requests() can read an
    // empty log before the first call.
    writeFile(m_folder.filePath("requests"), {});
    answerWith({});

    m_server.start(python, {sourcePath("tests/einvoice/local_service.py"), m_folder.path()});
    // Output may arrive in pieces, so the loop goes on until a whole line is there. A wait fails
    // after two minutes or when the process ends, and its error output then explains why.
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead(120'000))
            throw std::runtime_error("No local service: " + m_server.readAllStandardError().toStdString());
    }
    m_port = m_server.readLine().trimmed().toInt();

    for (const char* proxy : {"http_proxy", "https_proxy"})
        sandbox.setVariable(proxy, QString{"http://127.0.0.1:%1"}.arg(m_port));
    // The exception for localhost is what lets port() be reached directly while other hosts go
    // through the proxy. stop() leaves all these settings as they are.
    sandbox.setVariable("no_proxy", "localhost");
    sandbox.setVariable("VARDEL_WS_CA", certificate);
    sandbox.setVariable("VARDEL_DGI_HOST", "dgi.test");
    sandbox.setVariable("VARDEL_BCU_HOST", "bcu.test");
    sandbox.setVariable("VARDEL_VENDOR_HOST_1", "vendor1.test");
    sandbox.setVariable("VARDEL_VENDOR_HOST_2", "vendor2.test");
}

LocalService::~LocalService()
{
    stop();
}

void LocalService::stop()
{
    // kill() does not wait for the end, so waitForFinished() keeps the folder from being deleted
    // under a live process. Both calls do nothing once the process has ended, so a test may stop
    // the service before the destructor does.
    m_server.kill();
    m_server.waitForFinished();
}

void LocalService::answerWith(const QByteArray& answer, Behaviour behaviour)
{
    // The names are indexed by the value of Behaviour and must keep its order: BreaksOff is 2 and
    // gives "cut".
    constexpr const char* names[] = {"", "fault", "cut", "silent"};
    writeFile(m_folder.filePath("answer"), answer);
    writeFile(m_folder.filePath("behaviour"), names[static_cast<int>(behaviour)]);
}

QByteArray LocalService::receptionAnswer(QByteArray document)
{
    // The document travels as text inside xmlData. The ampersand is replaced first; otherwise the
    // "&lt;" made from "<" would turn into "&amp;lt;".
    return R"(<Envelope xmlns="http://schemas.xmlsoap.org/soap/envelope/"><Body>)"
           R"(<Dataout xmlns="http://dgi.gub.uy"><xmlData>)" +
           document.replace('&', "&amp;").replace('<', "&lt;") + "</xmlData></Dataout></Body></Envelope>";
}

std::vector<LocalService::Request> LocalService::requests() const
{
    std::vector<Request> all;
    for (const QByteArray& line : readFile(m_folder.filePath("requests")).split('\n')) {
        // Each line is one JSON object. The empty piece after the last line end parses to an empty
        // object and is skipped, as is a line that is not valid JSON.
        const QJsonObject request = QJsonDocument::fromJson(line).object();
        if (!request.isEmpty())
            all.push_back({request["url"].toString(), request["soapAction"].toString(),
                           request["contentType"].toString(),
                           QByteArray::fromBase64(request["body"].toString().toLatin1()),
                           request["signatureVerifies"].toBool()});
    }
    return all;
}

LocalService::Request LocalService::lastRequest() const
{
    const auto all = requests();
    if (all.empty())
        throw std::runtime_error("The local service has had no request");
    return all.back();
}

} // namespace vardel::test

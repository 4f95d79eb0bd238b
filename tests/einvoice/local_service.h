#pragma once

#include "support/sandbox.h"

#include <QProcess>

#include <vector>

namespace vardel::test {

/// A real HTTPS server that stands in for every web service, for as long as it lives. It points the
/// settings at the hosts dgi.test, bcu.test, vendor1.test and vendor2.test, and serves them all as the
/// process's proxy, so that calls keep their own ports and nothing leaves this machine.
class LocalService {
public:
    enum class Behaviour {
        Answers,
        /// The answer has the status 500, as a SOAP fault does.
        Faults,
        /// The connection ends before the length that was announced.
        BreaksOff,
        StaysSilent,
    };

    struct Request {
        QString url;
        /// Both headers as they came.
        QString soapAction;
        QString contentType;
        QByteArray body;
        /// The verdict of xmlsec1 on the Body, with the certificate in the envelope.
        bool signatureVerifies = false;
    };

    explicit LocalService(Sandbox& sandbox);
    ~LocalService();
    Q_DISABLE_COPY_MOVE(LocalService)

    /// What every request gets from now on.
    void answerWith(const QByteArray& answer, Behaviour behaviour = Behaviour::Answers);
    /// The reception service's answer that carries a document.
    static QByteArray receptionAnswer(QByteArray document);

    std::vector<Request> requests() const;
    /// Throws when there has been none.
    Request lastRequest() const;
    /// Where it is reached without the proxy, as "localhost".
    int port() const { return m_port; }
    void stop();

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    int m_port = 0;
};

} // namespace vardel::test

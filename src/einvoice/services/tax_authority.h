#pragma once

#include "platform/host/clock.h"
#include "platform/values/decimal.h"

// Signed calls to the tax authority's e-invoice services. They need a certificate session, and give an
// empty result when there is none, no host is set, or no answer with the expected element arrives.

namespace vardel {

/// Sends one operation and gives the element of the answer that matters, tags included.
///
/// "sobre", "reporte" and "estado" go to the reception service, and their result is in UTF-8.
/// The file "_dgihomologacion.txt" in the working directory sends them to the certification service, and
/// otherwise "_dgiprueba.txt" to the test service. The other operations are the queries below, whose
/// result is in Latin-1.
QByteArray xcall(const QString& operation, const QByteArray& payload, const Clock& clock = systemClock);

/// 1 when this workstation is set up to call the reception service; else 0, after a note.
int xHayWS();

/// The e-mail address of an issuer of electronic invoices.
QString xRutMail(const QString& taxNumber);
/// The day on which it became one.
QDate xRutFecha(const QString& taxNumber);
/// The state of one CFE.
QByteArray xStatCFE(const Decimal& type, const QString& series, const Decimal& number);
/// The envelopes in which one CFE was sent.
QByteArray xEnviosCFE(const Decimal& type, const QString& series, const Decimal& number);
/// The sendings of one daily report.
QByteArray xStatRep(const QString& summaryDate, const QString& sequence);
/// The response to a daily report.
QByteArray xRespRep(const QString& receiverId);
/// The CFE of one type received from an issuer between two dates.
QByteArray xDiaCFE(const QString& issuerTaxNumber, const Decimal& type, const QString& from,
                   const QString& to);

} // namespace vardel

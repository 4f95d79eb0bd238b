/*
 * Builds the text of one interchange file out of an envelope file and writes it. The envelope is
 * read whole; the cover values and the first CFE are cut out of its bytes, the two remarks are
 * added as UTF-8, and the result goes to a name derived from the envelope's own.
 */
#include "einvoice/adenda.h"

#include "einvoice/xml/element_search.h"
#include "einvoice/xml/markup.h"
#include "lib/system/file_strings.h"
#include "lib/text/xml_scanning.h"
#include "platform/host/paths.h"
#include "platform/host/settings.h"

#include <QByteArrayList>

namespace vardel {
namespace {

QString interchangeFileOf(const QString& envelopeFile)
{
    // Only the separators change, one character for another, so a position found in this copy
    // holds in envelopeFile too.
    const QString path = QString{envelopeFile}.replace(u'/', u'\\');
    const qsizetype nameStart = path.lastIndexOf(u'\\') + 1;
    const qsizetype accepted = path.indexOf("\\ACEPTADS", 0, Qt::CaseInsensitive);
    // The backslash before ACEPTADS is kept and the name is cut at its first dot:
    // C:\cfe\ACEPTADS\S1.xml gives C:\cfe\S1AD.xml, and S1.v2.xml gives S1AD.xml.
    return envelopeFile.left(accepted < 0 ? nameStart : accepted + 1) +
           path.mid(nameStart).section(u'.', 0, 0) + "AD.xml";
}

/// What comes from the envelope is copied byte for byte, or the CFE's signature would break.
QByteArray interchangeText(const QByteArray& envelope, const QString& observations, const QString& notes)
{
    const auto value = [&envelope](QByteArrayView name) { return getValue(gettoken(envelope, name, 1)); };
    const QByteArrayList lines{
        xml::declaration,
        R"(<EnvioCFE_entreEmpresas version="1.0")" +
            xml::attribute("xmlns", settings::cfeNamespace()).toUtf8() + ">",
        R"(<Caratula version="1.0">)",
        "<RutReceptor>" + value("DocRecep").trimmed() + "</RutReceptor>",
        "<RUCEmisor>" + value("RUCEmisor").trimmed() + "</RUCEmisor>",
        "<Idemisor>" + value("Idemisor").trimmed() + "</Idemisor>",
        "<CantCFE>1</CantCFE>",
        "<Fecha>" + value("Fecha") + "</Fecha>",
        "<X509Certificate>" + value("X509Certificate") + "</X509Certificate>",
        "</Caratula>",
        "<CFE_Adenda>",
        xml::firstElement(envelope, "CFE").toByteArray(),
        "<Adenda>",
        xml::textElement("Observaciones", observations).toUtf8(),
        xml::textElement("Notas", notes).toUtf8(),
        "</Adenda>",
        "</CFE_Adenda>",
        "</EnvioCFE_entreEmpresas>",
    };
    // Line breaks fall between the entries, so the CFE's own bytes stay as they were.
    return lines.join('\n');
}

} // namespace

void xAdenda(const QString& envelopeFile, const QString& observations, const QString& notes)
{
    if (fileExists(envelopeFile))
        WriteFileFromString(interchangeFileOf(envelopeFile),
                            interchangeText(ReadStringfromFile(envelopeFile), observations, notes));
}

} // namespace vardel

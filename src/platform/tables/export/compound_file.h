#pragma once

#include <QByteArray>

namespace vardel {

/// An OLE compound file that holds one stream.
QByteArray compoundFile(const char* streamName, const QByteArray& content);

} // namespace vardel

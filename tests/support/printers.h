#pragma once

#include "platform/values/row.h"

#include <ostream>

// How GoogleTest shows our values in a failed expectation.

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDate& date, std::ostream* out);
void PrintTo(const QDateTime& moment, std::ostream* out);
QT_END_NAMESPACE

namespace vardel {

void PrintTo(const Decimal& number, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Row& row, std::ostream* out);

} // namespace vardel

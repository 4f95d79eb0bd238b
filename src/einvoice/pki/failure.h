#pragma once

#include <QString>

#include <optional>

namespace vardel::pki {

/// Why an operation failed. The numbers reach the library's callers, for whom -1 is "no such file".
enum class Failure {
    None = 0,
    CannotRead = -2,
    CannotWrite = -3,
    BadData = -4,
    WrongPassPhrase = -5,
    OperationFailed = -6,
};

/// The most recent failure; a later success leaves it in place.
Failure lastFailure();
/// Empty for a number that is no failure.
QString describe(Failure failure);

/// Records a failure, as in `return fail(Failure::BadData)`.
std::nullopt_t fail(Failure failure);

} // namespace vardel::pki

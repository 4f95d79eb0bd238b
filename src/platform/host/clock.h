#pragma once

#include <QDateTime>

#include <functional>

namespace vardel {

/// Tells the local date and time. It is passed in wherever the time matters, so that tests can set it.
using Clock = std::function<QDateTime()>;

inline QDateTime systemClock()
{
    return QDateTime::currentDateTime();
}

} // namespace vardel

#pragma once

#include <QString>

namespace vardel {

/// The screens that other folders open. Each is modal: the call returns when it has closed.
class Screens {
public:
    virtual ~Screens() = default;

    /// The workstation list: hands back the chosen `LogiWkSt`, or leaves `workstation` as it is.
    virtual void wselpues(QString& workstation) = 0;
};

} // namespace vardel

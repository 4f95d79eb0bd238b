#pragma once

#include "platform/forms/transactions/trn_mode.h"
#include "platform/values/decimal.h"

namespace vardel {

/// The screens that other folders open. Each is modal: the call returns when it has closed.
class Screens {
public:
    virtual ~Screens() = default;

    // The lists hand back the chosen key, or leave their last argument as it is.

    /// The workstation list.
    virtual void wselpues(QString& workstation) = 0;
    /// The user list.
    virtual void wselusua(int& user) = 0;
    /// The branch list.
    virtual void wselsucu(int& branch) = 0;
    /// The scale list.
    virtual void wselesca(int& scale) = 0;
    /// The list of one scale's steps.
    virtual void wselescalon(int scale, Decimal& step) = 0;

    /// The workstation transaction.
    virtual void tlogin() = 0;
    /// The branch transaction.
    virtual void tsucurs(int branch, TrnMode mode) = 0;
    /// The salary-scale transaction.
    virtual void tescala(int scale) = 0;
};

} // namespace vardel

#pragma once

namespace vardel {

/// What a transaction is doing with the row on the screen: insert, update, delete, or only display it.
enum class TrnMode { INS, UPD, DLT, DSP };

} // namespace vardel

#pragma once

namespace vardel {

/// Makes the PKI layer ready, including the old ciphers that key files still use. The start-up runs it;
/// further calls do nothing.
void decpki();

} // namespace vardel

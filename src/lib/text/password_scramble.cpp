#include "lib/text/password_scramble.h"

#include "platform/host/settings.h"
#include "platform/values/text.h"

namespace vardel {

QString xencripta(const QString& text)
{
    const int threshold = settings::scrambleThreshold();
    const int amount = settings::scrambleAmount();
    QByteArray bytes = toWindowsLatin1(text);
    for (char& byte : bytes) {
        const int code = static_cast<unsigned char>(byte);
        byte = static_cast<char>(code > threshold ? code - amount : code + amount);
    }
    return fromWindowsLatin1(bytes);
}

QString encripta(const QString& text)
{
    constexpr int passwordWidth = 10;
    return xencripta(padRight(text, passwordWidth));
}

} // namespace vardel

/*
 * Encodes a text as a QR symbol, draws it one pixel per module, enlarges it and writes it as BMP.
 */
#include "einvoice/qr_image.h"

#include "lib/system/file_strings.h"
#include "platform/values/c_handle.h"

#include <QBuffer>
#include <QImage>

#include <qrencode.h>

namespace vardel {
namespace {

constexpr int pixelsPerModule = 3;
/// The white margin that readers need, in modules.
constexpr int quietZone = 4;

QImage imageOf(const QRcode& symbol)
{
    // The margin lies on both sides: a symbol 21 modules wide gives 21 + 2 * 4 = 29, and 87 pixels
    // after scaling.
    const int side = symbol.width + 2 * quietZone;
    QImage modules{side, side, QImage::Format_RGB32};
    modules.fill(Qt::white);
    for (int y = 0; y < symbol.width; ++y) {
        for (int x = 0; x < symbol.width; ++x) {
            // The lowest bit tells a dark module; the other bits are libqrencode's own marks.
            if (symbol.data[y * symbol.width + x] & 1)
                modules.setPixelColor(quietZone + x, quietZone + y, Qt::black);
        }
    }
    // The default fast transformation blends no colours, so edges stay sharp.
    return modules.scaled(side * pixelsPerModule, side * pixelsPerModule);
}

} // namespace

int xQRBitMap(const QString& text, const QString& file)
{
    constexpr int smallestVersionThatFits = 0;
    const QByteArray bytes = text.toUtf8();
    const CHandle<QRcode, QRcode_free> symbol{QRcode_encodeData(
        static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.data()),
        smallestVersionThatFits, QR_ECLEVEL_M)};
    // Built in memory first, so that a failure up to here does not touch the file.
    QBuffer bitmap;
    if (!symbol || !imageOf(*symbol).save(&bitmap, "BMP"))
        return 0;
    return WriteFileFromString(file, bitmap.data()) > 0 ? 1 : 0;
}

} // namespace vardel

#include "support/virtual_display.h"

#include <QFile>
#include <QThread>
#include <QtEndian>

#include <stdexcept>

namespace vardel::test {

VirtualDisplay::VirtualDisplay(bool keepsPicture, QSize size)
{
    const QString screen = QString("%1x%2x24").arg(size.width()).arg(size.height());
    QStringList options{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    // The server then keeps the screen's picture in a file there.
    if (keepsPicture)
        options << "-fbdir" << m_screens.path();
    m_server.start("Xvfb", options);
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead(120'000))
            throw std::runtime_error("Xvfb did not start");
    }
    m_name = u':' + QString::fromLatin1(m_server.readLine().trimmed());
}

void VirtualDisplay::startWindowManager()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_name);
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.start("openbox", {});
    if (!m_windowManager.waitForStarted())
        throw std::runtime_error("openbox did not start");
    // A window manager names itself on the root window once it has taken the screen.
    for (int tries = 0; tries < 500; ++tries) {
        QProcess look;
        look.setProcessEnvironment(environment);
        look.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        look.waitForFinished();
        if (look.readAllStandardOutput().contains("window id"))
            return;
        QThread::msleep(20);
    }
    throw std::runtime_error("openbox did not take the screen");
}

VirtualDisplay::~VirtualDisplay()
{
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        m_windowManager.waitForFinished();
    }
    m_server.terminate();
    m_server.waitForFinished();
}

QImage VirtualDisplay::picture() const
{
    // An X window dump: a header of numbers of four bytes, most significant first, a name, a colour map of
    // twelve bytes an entry, and the rows of pixels in the server's order.
    QFile file{m_screens.filePath("Xvfb_screen0")};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dump = file.readAll();
    const auto field = [&dump](int index) {
        return dump.size() >= 100 ? qFromBigEndian<quint32>(dump.constData() + 4 * index) : 0U;
    };
    enum {
        HeaderSize = 0,
        Width = 4,
        Height = 5,
        ByteOrder = 7,
        BitsPerPixel = 11,
        BytesPerLine = 12,
        RedMask = 14,
        Colours = 19
    };
    const qsizetype start = field(HeaderSize) + 12 * qsizetype{field(Colours)};
    const int width = static_cast<int>(field(Width));
    const int height = static_cast<int>(field(Height));
    const qsizetype bytesPerLine = field(BytesPerLine);
    // The server's own format on this kind of machine; any other is not read.
    if (field(BitsPerPixel) != 32 || field(ByteOrder) != 0 || field(RedMask) != 0xff0000 ||
        QSysInfo::ByteOrder != QSysInfo::LittleEndian || dump.size() < start + bytesPerLine * height)
        return {};
    return QImage{reinterpret_cast<const uchar*>(dump.constData() + start), width, height, bytesPerLine,
                  QImage::Format_RGB32}
        .copy();
}

} // namespace vardel::test

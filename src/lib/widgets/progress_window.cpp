#include "lib/widgets/progress_window.h"

#include "platform/host/messages.h"
#include "platform/office/dialogs.h"
#include "platform/values/error.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace vardel {
namespace {

QPointer<barra_de_progreso>& publicWindow()
{
    static QPointer<barra_de_progreso> window;
    return window;
}

void releasePublicWindow()
{
    delete publicWindow().data();
}

} // namespace

barra_de_progreso::barra_de_progreso(QWidget* parent) : QFrame(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box);
    m_caption.setObjectName("caption");
    m_caption.setTextFormat(Qt::PlainText);
    m_caption.setContentsMargins(8, 3, 8, 3);
    m_caption.setAutoFillBackground(true);
    QPalette colours = m_caption.palette();
    colours.setColor(QPalette::Window, QColor{0x24, 0x47, 0x6b});
    colours.setColor(QPalette::WindowText, Qt::white);
    m_caption.setPalette(colours);
    QFont bold = m_caption.font();
    bold.setBold(true);
    m_caption.setFont(bold);
    m_bar.setObjectName("barra");

    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(&m_caption);
    auto* inside = new QVBoxLayout;
    inside->setContentsMargins(9, 9, 9, 9);
    inside->addWidget(&m_bar);
    layout->addLayout(inside);
    setWindowTitle("Form1");
    setFixedSize(56 * fontMetrics().averageCharWidth(), sizeHint().height());
    move(screen()->availableGeometry().center() - rect().center());
}

void barra_de_progreso::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange)
        m_caption.setText(windowTitle());
    QFrame::changeEvent(event);
}

void barra_de_progreso::set_progress(int value)
{
    m_bar.setValue(std::clamp(value, 1, m_bar.maximum()));
    if (isVisible())
        messages().keepResponsive();
}

void barra_de_progreso::set_max(int maximum)
{
    m_bar.setMaximum(std::max(maximum, 1));
}

void barra_de_progreso::closeEvent(QCloseEvent* event)
{
    event->setAccepted(!event->spontaneous());
}

void newBar()
{
    releasePublicWindow();
    publicWindow() = new barra_de_progreso{dialogParent()};
    // A window without a parent must still go before the application does.
    qRemovePostRoutine(releasePublicWindow);
    qAddPostRoutine(releasePublicWindow);
}

barra_de_progreso& barra()
{
    if (!publicWindow())
        throw Error("No se creó la barra de progreso.");
    return *publicWindow();
}

void setTitle(const QString& text)
{
    barra().set_title(text);
}

void setMax(int maximum)
{
    barra().set_max(maximum);
}

void setVal(int value)
{
    if (value == 0)
        barra().show();
    barra().set_progress(value);
}

void hideBar()
{
    barra().hide();
}

} // namespace vardel

/*
 * Centres a splash-style label on the parent window, or on the screen when there is no parent, and
 * shows it as soon as it is constructed.
 */
#include "lib/widgets/wait_window.h"

#include "platform/office/dialogs.h"

#include <QScreen>

namespace vardel {

WaitWindow::WaitWindow(const QString& message) : m_window(message, dialogParent(), Qt::SplashScreen)
{
    constexpr int columns = 50;
    constexpr int lines = 5;

    m_window.setObjectName("waitWindow");
    // The window that has the keyboard keeps it when this one appears.
    m_window.setAttribute(Qt::WA_ShowWithoutActivating);
    m_window.setTextFormat(Qt::PlainText);
    m_window.setAlignment(Qt::AlignCenter);
    m_window.setFrameShape(QFrame::Box);

    const QFontMetrics metrics = m_window.fontMetrics();
    const QSize size{columns * metrics.horizontalAdvance(u'0'), lines * metrics.lineSpacing()};
    // 50 by 5 characters is the least size; a message that needs more room grows it through
    // sizeHint().
    QRect place{{}, size.expandedTo(m_window.sizeHint())};
    const QWidget* parent = m_window.parentWidget();
    place.moveCenter(parent ? parent->mapToGlobal(parent->rect().center())
                            : m_window.screen()->availableGeometry().center());
    m_window.setGeometry(place);
    m_window.show();
}

} // namespace vardel

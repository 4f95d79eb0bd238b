#include "platform/forms/window/main_window.h"

#include "platform/forms/form.h"
#include "platform/forms/window/desktop.h"
#include "platform/forms/window/message_boxes.h"
#include "platform/forms/window/pictures.h"
#include "platform/forms/window/window_group.h"
#include "platform/host/desktop.h"
#include "platform/values/error.h"

#include <QApplication>
#include <QCloseEvent>
#include <QExposeEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

namespace vardel {
namespace {

constexpr int repaintMilliseconds = 40;

MainWindow*& instance()
{
    static MainWindow* window = nullptr;
    return window;
}

QLabel* statusPanel(const char* name)
{
    auto* panel = new QLabel;
    panel->setObjectName(name);
    panel->setTextFormat(Qt::PlainText);
    panel->setContentsMargins(6, 0, 6, 0);
    return panel;
}

} // namespace

MainWindow::MainWindow()
    : m_desktop(new Desktop{this}),
      m_messageLine(statusPanel("messageLine")),
      m_modePanel(statusPanel("modePanel")),
      m_input(*m_desktop)
{
    instance() = this;
    new WindowGroup{*this};
    setCentralWidget(m_desktop);
    setContextMenuPolicy(Qt::NoContextMenu);
    menuBar()->setNativeMenuBar(false);
    // Some styles do not show that Alt has given the keyboard to the menu bar.
    menuBar()->setStyleSheet(
        "QMenuBar::item:selected { background: palette(highlight); color: palette(highlighted-text); }");
    // The forms must not jump when a screen without menus follows one that has them.
    menuBar()->setMinimumHeight(fontMetrics().height() + 10);

    m_modePanel->setFrameStyle(QFrame::StyledPanel);
    m_modePanel->hide();
    m_messageLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addPermanentWidget(m_messageLine, 1);
    statusBar()->addPermanentWidget(m_modePanel);
    statusBar()->setMinimumHeight(fontMetrics().height() + 10);

    setGeometry(screen()->availableGeometry());
    m_sinceRepaint.start();
}

MainWindow::~MainWindow()
{
    instance() = nullptr;
}

MainWindow& MainWindow::current()
{
    if (!instance())
        throw Error("El programa no tiene ventana principal.");
    return *instance();
}

void MainWindow::push(Form& form)
{
    if (!m_forms.empty())
        m_forms.back()->frame().setEnabled(false);
    m_coveredMessages.push_back(m_messageLine->text());
    m_forms.push_back(&form);
    m_input.activeFormChanged();
}

void MainWindow::pop()
{
    m_forms.back()->frame().hide();
    m_forms.pop_back();
    // What the closed screen said was about that screen; the one beneath gets back what it said.
    m_messageLine->setText(m_coveredMessages.back());
    m_coveredMessages.pop_back();
    m_input.activeFormChanged();
    if (!m_forms.empty())
        m_forms.back()->activate();
}

void MainWindow::maximise(const QString& backgroundPicture)
{
    m_desktop->setPicture(installedPicture(backgroundPicture));
    showMaximized();
    activateWindow();
    // The window system tells of the window's activation just after its first exposure. Qt would paint the
    // whole window at the exposure and then, once the window system has taken that picture, paint again
    // what looks different in an active window. Painted after the events that came with the exposure, the
    // window is painted once.
    if (m_firstPaint != FirstPaint::NotYet)
        return;
    m_firstPaint = FirstPaint::Done;
    if (QWindow* window = windowHandle(); window && !isActiveWindow()) {
        m_firstPaint = FirstPaint::Deferred;
        window->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool deferring = m_firstPaint == FirstPaint::Deferred || m_firstPaint == FirstPaint::Queued;
    if (watched != windowHandle() || event->type() != QEvent::Expose || !deferring || m_passingExposure)
        return QMainWindow::eventFilter(watched, event);
    // Qt learns that the window is on the screen, without painting it yet.
    QExposeEvent withoutPainting{QRegion{}};
    m_passingExposure = true;
    QCoreApplication::sendEvent(watched, &withoutPainting);
    m_passingExposure = false;
    if (m_firstPaint == FirstPaint::Deferred) {
        m_firstPaint = FirstPaint::Queued;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (QWindow* window = windowHandle())
                    window->removeEventFilter(this);
                m_firstPaint = FirstPaint::Done;
                repaint();
            },
            Qt::QueuedConnection);
    }
    return true;
}

void MainWindow::showMode(const QString& mode)
{
    m_modePanel->setText(mode);
    m_modePanel->setVisible(!mode.isEmpty());
}

QString MainWindow::messageLine() const
{
    return m_messageLine->text();
}

void MainWindow::showHelp(int topic)
{
    if (!m_helpFile.isEmpty() && !openHelpViewer(m_helpFile, topic))
        warn("No se pudo abrir el visor de ayuda.");
}

void MainWindow::requestEnd()
{
    m_input.close();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            window->close();
    }
}

void MainWindow::endIfRequested() const
{
    if (m_input.isClosed())
        throw ProgramEnd{};
}

Answer MainWindow::show(const MessageBox& box)
{
    endIfRequested();
    MessageBox titled = box;
    if (titled.title.isEmpty())
        titled.title = m_forms.empty() ? windowTitle() : m_forms.back()->definition().caption;
    // Keys that the user typed while the program worked are still on their way; they belong to the screen
    // they were typed on, and must not answer a box that they never saw. A box that refuses what the
    // input led to ends them: the focus goes where the refusal puts it, not where they would have taken it.
    m_input.repaintOnly();
    if (titled.endsTypedAhead())
        m_input.dropTypedAhead();
    const Answer answer = showMessageBox(*this, titled);
    endIfRequested();
    // What was typed before the box belongs to the screen beneath, which the user sees anew now: what would
    // decide something there must wait until he has looked at it.
    m_input.contentChanged();
    if (isVisible())
        activateWindow();
    return answer;
}

void MainWindow::status(const QString& text)
{
    m_messageLine->setText(text);
}

void MainWindow::passingNote(const QString& text)
{
    showPassingNote(*this, text);
}

void MainWindow::keepResponsive()
{
    if (m_sinceRepaint.hasExpired(repaintMilliseconds)) {
        m_input.repaintOnly();
        m_sinceRepaint.restart();
    }
    endIfRequested();
}

bool MainWindow::cancelRequested()
{
    return m_input.takeEscape() && confirm("¿Cancela el programa? (S/N)", Answer::No);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    requestEnd();
}

} // namespace vardel

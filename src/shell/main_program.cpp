#include "shell/main_program.h"

#include "lib/reports/grid_menu.h"
#include "platform/forms/window/icons_on_demand_style.h"
#include "platform/forms/window/main_window.h"
#include "platform/forms/window/message_boxes.h"
#include "platform/host/desktop.h"
#include "platform/host/paths.h"
#include "platform/host/termination.h"
#include "platform/office/dialogs.h"
#include "platform/values/session_settings.h"
#include "session/datastore.h"
#include "shell/all_screens.h"
#include "shell/main_panel.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace vardel {
namespace {

constexpr auto helpFile = "APPHLP.CHM";
constexpr auto fontName = "MS Sans serif";
constexpr auto sameMeasuresFont = "Liberation Sans";

int runConsole(MainWindow& window, const char* dataSource)
{
    try {
        // The libraries make themselves ready at their first use: the invoicing one loads the cipher of old
        // certificate files only when one is read, which would cost every start memory and time.
        Database database = connec(dclcon(dataSource));
        sessionSettings() = decimalComma;
        setUpMainWindow(window, window.screen()->size().width());
        AllScreens screens{database, Identity::ofThisMachine()};
        runMainPanel(screens.app());
        return EXIT_SUCCESS;
    } catch (const ProgramEnd& end) {
        return end.exitStatus;
    } catch (const std::exception& error) {
        showMessageBox(window, {.text = QString::fromUtf8(error.what())});
        return EXIT_FAILURE;
    }
}

/// The font of every screen on a screen of that width.
QFont screenFont(int screenWidth)
{
    // A machine that lacks the screens' font gets one with the same measures, asked for by its own name:
    // given the missing one with a substitute, Qt would first have fontconfig sort every installed font for
    // the missing one, which costs the start more than a millisecond and gives the substitute all the same. A
    // family that several foundries make is listed once for each, with the foundry after it in brackets.
    // The installed fonts do not change while the program runs, and each window asks for the font again.
    static const char* const family = [] {
        const QStringList families = QFontDatabase::families();
        const QLatin1StringView wanted{fontName};
        const bool installed = std::any_of(families.begin(), families.end(), [&wanted](const QString& each) {
            return each.startsWith(wanted, Qt::CaseInsensitive) &&
                   (each.size() == wanted.size() ||
                    QStringView{each}.sliced(wanted.size()).startsWith(u" ["));
        });
        return installed ? fontName : sameMeasuresFont;
    }();
    QFont font{family};
    font.setPixelSize(screenWidth > 1000 ? 13 : screenWidth > 700 ? 11 : 8);
    return font;
}

} // namespace

void setUpMainWindow(MainWindow& window, int screenWidth)
{
    const QFont font = screenFont(screenWidth);
    // Every widget would be told of a change, even to the same font.
    if (QApplication::font() != font)
        QApplication::setFont(font);
    // Qt hands a new application font to the widgets that exist only inside its own event loop, which the
    // forms do not run; the window's own font reaches all that it holds.
    window.setFont(font);
    window.menuBar()->setFont(font); // Its style sheet keeps it from following the others.
    window.setWindowTitle("Produccion");
    if (fileExists(helpFile))
        window.setHelpFile(hostPath(helpFile));
    window.gridMenu = gridmenu;
}

int Vardel(int, char** argv, const char* dataSource)
{
    if (!hasDisplay()) {
        std::fputs("Vardel necesita una pantalla gráfica y esta sesión no tiene ninguna (DISPLAY).\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // The program has no options, so Qt must not find any of its own on the command line.
    int onlyTheName = 1;
    QApplication application{onlyTheName, argv};
    QApplication::setApplicationVersion(VARDEL_VERSION);
    QApplication::setQuitOnLastWindowClosed(false);
    translateQtTexts();
    QApplication::setStyle(new IconsOnDemandStyle);
    // Before any window is built, so that no other font is loaded and measured first.
    QApplication::setFont(screenFont(QGuiApplication::primaryScreen()->size().width()));

    MainWindow window;
    const TerminationWatch shutdownHandler{[&window] { window.requestEnd(); }};
    return runConsole(window, dataSource);
}

} // namespace vardel

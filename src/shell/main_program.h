#pragma once

namespace vardel {

class MainWindow;

/// The whole run on one ODBC data source, from start-up to shutdown. Gives the exit status.
int Vardel(int argc, char** argv, const char* dataSource);

/// Gives the main window its title, font, help file and grid menu.
void setUpMainWindow(MainWindow& window, int screenWidth);

} // namespace vardel

// The baseline of the start-up figures: a bare Qt window that holds a table.

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTableWidget>

int main(int argc, char** argv)
{
    const QApplication application{argc, argv};
    QMainWindow window;
    auto* table = new QTableWidget{8, 5};
    for (int cell = 0; cell < 8 * 5; ++cell)
        table->setItem(cell / 5, cell % 5, new QTableWidgetItem{QString::number(cell)});
    window.setCentralWidget(table);
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}

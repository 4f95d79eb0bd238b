#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // VARDEL_TEST_PLATFORM=xcb shows the windows of a test on the display.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("VARDEL_TEST_PLATFORM", "offscreen").toUtf8());
    testing::InitGoogleMock(&argc, argv);
    const QApplication application{argc, argv};
    return RUN_ALL_TESTS();
}

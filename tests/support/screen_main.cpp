/*
 * Runs the GoogleMock tests as playUser's user, apart from Qt's thread.
 */
#include "support/screen_driver.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    return vardel::test::playUser(argc, argv, RUN_ALL_TESTS);
}

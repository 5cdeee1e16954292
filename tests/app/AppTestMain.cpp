#include "OrbeluneApp.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

// The application's tests run inside the real application object.
int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    COrbeluneApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

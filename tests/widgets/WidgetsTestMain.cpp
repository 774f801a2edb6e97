// The controls are tested as real widgets, in the application every Qt test
// program shares.
#include <gtest/gtest.h>

#include "TestApplication.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();  // no display needed
    TTestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

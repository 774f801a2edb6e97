// The one main of every Qt test program: GoogleTest's runner inside the
// application TTestApplication sets up, or, for a suite that tests the
// application object itself, with each test making its own.
#include "TestApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TTestApplication::UseOffscreenUnlessAsked();
    if (::testing::GTEST_FLAG(list_tests) || TTestApplication::EachTestMakesItsOwn()) return RUN_ALL_TESTS();
    TTestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

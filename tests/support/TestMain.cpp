#include <gtest/gtest.h>

// The entry point of every test executable; gs_testsupport is linked into each one.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <QCoreApplication>

#include <gtest/gtest.h>

// The documents need an application for their texts, and no window.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

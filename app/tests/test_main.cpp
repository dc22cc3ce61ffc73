#include <QApplication>

#include <gtest/gtest.h>

// The widget tests need one QApplication for the whole run; the platform comes from
// QT_QPA_PLATFORM (offscreen under CTest).
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// The window under long use: thousands of redraws from real key events must not make the
// process grow.
#include "app/tests/window_fixture.h"

#include "app/dateentry/date_picker.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace app {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

// Resident set size of this process in bytes.
long long ResidentBytes() {
    long long pages = 0;
    long long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

class Soak : public WindowFixture {
protected:
    void SetUp() override {
        recordCompositions_ = false;
        WindowFixture::SetUp();
        ShowActive();
    }
};

// This is a check of memory, not of time: the redraws may take as long as they take.
TEST_F(Soak, TenThousandRedrawsFromKeysDoNotGrowTheProcess) {
    if (AddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine, so the resident "
                        "size says nothing here; LeakSanitizer checks for leaks instead";
    }
    constexpr int Redraws = 10000;
    // In the year field every step is a new date: 5000 years up, then 5000 down.
    QTest::keyClick(birthEdit_, Qt::Key_End);
    const long long before = drawings_;
    long long residentAfterFirst100 = 0;
    for (int i = 0; i < Redraws; ++i) {
        QTest::keyClick(birthEdit_, i < Redraws / 2 ? Qt::Key_Up : Qt::Key_Down);
        if (i == 99) {
            residentAfterFirst100 = ResidentBytes();
        }
    }
    const long long residentAfterAll = ResidentBytes();
    std::printf("resident after 100 redraws: %lld bytes, after %d: %lld bytes\n",
                residentAfterFirst100, Redraws, residentAfterAll);
    EXPECT_EQ(drawings_ - before, Redraws);
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 8));
    ASSERT_GT(residentAfterFirst100, 0);
    EXPECT_LE(residentAfterAll - residentAfterFirst100, 1 << 20)
        << "after 100 redraws " << residentAfterFirst100 << " bytes, after " << Redraws << " "
        << residentAfterAll;
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(2011, 8, 8), QDate::currentDate()));
}

} // namespace
} // namespace app

// The committed pictures must be exactly what the generator makes, so that anyone can rebuild
// them and a change to a painter shows up as a change to the files.

#include "assets/resource_paths.h"
#include "tools/tests/asset_files.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Regeneration : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Output = new QTemporaryDir;
        ASSERT_TRUE(Output->isValid());
        ExitCode = QProcess::execute(MakeAssetsPath(),
                                     {Output->path(), QStringLiteral("planets.bmp"),
                                      QStringLiteral("umlaufuhr.png"), QStringLiteral("hicolor")});
    }
    static void TearDownTestSuite() {
        delete Output;
        Output = nullptr;
    }

    static QString Generated(const char* name) { return Output->filePath(QLatin1String(name)); }

    static inline QTemporaryDir* Output = nullptr;
    static inline int ExitCode = -1;
};

TEST_F(Regeneration, GeneratorSucceeds) {
    EXPECT_EQ(ExitCode, 0);
}

TEST_F(Regeneration, PlanetSheetIsByteIdentical) {
    const QByteArray fresh = ReadAll(Generated("planets.bmp"));
    ASSERT_FALSE(fresh.isEmpty());
    EXPECT_TRUE(fresh == ReadAll(SourcePath("assets/planets.bmp")))
        << "assets/planets.bmp is not the generator's output; run `make assets`";
}

TEST_F(Regeneration, IconIsPixelIdentical) {
    const QImage fresh = QImage(Generated("umlaufuhr.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage committed =
        QImage(SourcePath("assets/umlaufuhr.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(fresh.isNull());
    EXPECT_TRUE(fresh == committed) << "assets/umlaufuhr.png is not the generator's output";
}

TEST_F(Regeneration, ThemeIconsArePixelIdentical) {
    for (const int size : assets::ThemeIconSizes) {
        const QString relative =
            QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(assets::AppId));
        SCOPED_TRACE(relative.toStdString());
        const QImage fresh =
            QImage(Output->filePath(relative)).convertToFormat(QImage::Format_ARGB32);
        const QImage committed =
            QImage(SourcePath("assets/") + relative).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(fresh.isNull());
        EXPECT_EQ(fresh.size(), QSize(size, size));
        EXPECT_TRUE(fresh == committed) << "not the generator's output; run `make assets`";
    }
}

TEST(MakeAssets, RefusesAMissingOutputDirectoryArgument) {
    EXPECT_NE(QProcess::execute(MakeAssetsPath(), {}), 0);
}

// A run of its own: the fine sheet takes four times as long as all the rest, and every test here
// runs in a process of its own.
TEST(MakeAssets, DoubleResolutionSheetIsByteIdentical) {
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    ASSERT_EQ(
        QProcess::execute(MakeAssetsPath(), {output.path(), QStringLiteral("planets@2x.bmp")}), 0);
    const QByteArray fresh = ReadAll(output.filePath(QStringLiteral("planets@2x.bmp")));
    ASSERT_FALSE(fresh.isEmpty());
    EXPECT_TRUE(fresh == ReadAll(SourcePath("assets/planets@2x.bmp")))
        << "assets/planets@2x.bmp is not the generator's output; run `make assets`";
    // Only what was asked for.
    EXPECT_FALSE(QFile::exists(output.filePath(QStringLiteral("planets.bmp"))));
}

TEST(MakeAssets, RefusesAnUnknownPicture) {
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    EXPECT_NE(QProcess::execute(MakeAssetsPath(), {output.path(), QStringLiteral("saturn.bmp")}),
              0);
}

} // namespace

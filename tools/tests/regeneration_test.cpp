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

// What the generator wrote in this test run: CTest's fixture runs it once (assets.generate)
// before any of the Regeneration tests.
QString Generated(const QString& relative) {
    return QString::fromUtf8(GENERATED_ASSETS_DIR) + QLatin1Char('/') + relative;
}

constexpr const char* RunThroughCTest =
    "no generated picture; run the test through ctest, which runs assets.generate first";

TEST(Regeneration, SheetsAreByteIdentical) {
    for (const char* file : {"planets.bmp", "planets@2x.bmp"}) {
        SCOPED_TRACE(file);
        const QByteArray fresh = ReadAll(Generated(QLatin1String(file)));
        ASSERT_FALSE(fresh.isEmpty()) << RunThroughCTest;
        EXPECT_TRUE(fresh == ReadAll(SourcePath("assets/") + QLatin1String(file)))
            << "not the generator's output; run `make assets`";
    }
}

QImage Argb(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

TEST(Regeneration, IconIsPixelIdentical) {
    const QImage fresh = Argb(Generated(QStringLiteral("umlaufuhr.png")));
    ASSERT_FALSE(fresh.isNull()) << RunThroughCTest;
    EXPECT_TRUE(fresh == Argb(SourcePath("assets/umlaufuhr.png")))
        << "assets/umlaufuhr.png is not the generator's output";
}

TEST(Regeneration, ThemeIconsArePixelIdentical) {
    for (const int size : assets::ThemeIconSizes) {
        const QString relative =
            QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(assets::AppId));
        SCOPED_TRACE(relative.toStdString());
        const QImage fresh = Argb(Generated(relative));
        ASSERT_FALSE(fresh.isNull()) << RunThroughCTest;
        EXPECT_EQ(fresh.size(), QSize(size, size));
        EXPECT_TRUE(fresh == Argb(SourcePath("assets/") + relative))
            << "not the generator's output; run `make assets`";
    }
}

TEST(MakeAssets, RefusesAMissingOutputDirectoryArgument) {
    EXPECT_NE(QProcess::execute(MakeAssetsPath(), {}), 0);
}

// Named pictures alone: the icon, the quickest to paint.
TEST(MakeAssets, WritesOnlyThePicturesNamed) {
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    ASSERT_EQ(QProcess::execute(MakeAssetsPath(), {output.path(), QStringLiteral("umlaufuhr.png")}),
              0);
    EXPECT_TRUE(QFile::exists(output.filePath(QStringLiteral("umlaufuhr.png"))));
    EXPECT_FALSE(QFile::exists(output.filePath(QStringLiteral("planets.bmp"))));
    EXPECT_FALSE(QFile::exists(output.filePath(QStringLiteral("planets@2x.bmp"))));
    EXPECT_FALSE(QFile::exists(output.filePath(QStringLiteral("hicolor"))));
}

TEST(MakeAssets, RefusesAnUnknownPicture) {
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    EXPECT_NE(QProcess::execute(MakeAssetsPath(), {output.path(), QStringLiteral("saturn.bmp")}),
              0);
}

} // namespace

// assets.qrc and the files compiled into the program must name the same pictures, and what is
// compiled in must be the committed files.

#include "assets/resource_paths.h"
#include "tools/tests/asset_files.h"

#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Resource paths listed in assets/assets.qrc, each as ":<prefix>/<file>".
QStringList ListedInQrc() {
    QFile qrc(SourcePath("assets/assets.qrc"));
    if (!qrc.open(QIODevice::ReadOnly)) {
        // A list that can't be opened yields no paths, which the comparison with the expected
        // names then reports as a mismatch.
        return {};
    }
    QStringList paths;
    QString prefix;
    QXmlStreamReader xml(&qrc);
    // atEnd() also turns true on malformed XML, so the loop stops there and keeps the paths read
    // so far.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("qresource")) {
            prefix = xml.attributes().value(QLatin1String("prefix")).toString();
        } else if (xml.name() == QLatin1String("file")) {
            // The prefix comes from the enclosing qresource, whose start tag is read first:
            // "/assets" and "planets.bmp" give ":/assets/planets.bmp". Only the element's text
            // counts; an alias attribute is not looked at.
            paths << QLatin1Char(':') + prefix + QLatin1Char('/') + xml.readElementText();
        }
    }
    // Sorting makes the order in the file irrelevant, but a picture listed twice stays twice and
    // fails the comparison.
    paths.sort();
    return paths;
}

// Walks the resource tree below ":/assets" at run time, sorted because QDirIterator promises no
// order.
QStringList CompiledIn() {
    QStringList paths;
    QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        paths << it.next();
    }
    paths.sort();
    return paths;
}

TEST(AssetResources, QrcNamesExactlyTheCompiledPictures) {
    QStringList expected{QStringLiteral(":/assets/planets.bmp"),
                         QStringLiteral(":/assets/planets@2x.bmp"),
                         QStringLiteral(":/assets/umlaufuhr.png")};
    for (const int size : assets::ThemeIconSizes) {
        expected << QString::fromLatin1(assets::ThemeIconPathPattern)
                        .arg(size)
                        .arg(QLatin1String(assets::AppId));
    }
    expected.sort();
    EXPECT_EQ(ListedInQrc(), expected);
    EXPECT_EQ(CompiledIn(), expected);
}

TEST(AssetResources, CompiledPicturesAreTheCommittedFiles) {
    for (const QString& path : CompiledIn()) {
        // Dropping the nine characters of ":/assets/" turns ":/assets/planets.bmp" into
        // "assets/planets.bmp", the path in the source tree.
        const QString file =
            QStringLiteral("assets/") + path.mid(QStringLiteral(":/assets/").size());
        EXPECT_TRUE(ReadAll(path) == ReadAll(SourcePath(file.toUtf8().constData())))
            << path.toStdString();
    }
}

} // namespace

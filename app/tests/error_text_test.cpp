#include "app/shell/error_text.h"

#include <gtest/gtest.h>

namespace app {

namespace {

TEST(errorBoxText, AddsFullStopOnlyAfterCharactersAboveTheFullStop) {
    const struct {
        const char* Name;
        QString Message;
        QString Shown;
    } cases[] = {
        {"date encoding error", QStringLiteral("Ungültiges Argument zum Codieren des Datums"),
         QStringLiteral("Ungültiges Argument zum Codieren des Datums.")},
        {"empty message stays empty", QString(), QString()},
        {"ends in a full stop", QStringLiteral("Fehler."), QStringLiteral("Fehler.")},
        {"ends in a space", QStringLiteral("Fehler "), QStringLiteral("Fehler ")},
        {"ends in an exclamation mark", QStringLiteral("Fehler!"), QStringLiteral("Fehler!")},
        {"ends in a comma", QStringLiteral("Fehler,"), QStringLiteral("Fehler,")},
        {"ends in a bracket", QStringLiteral("Fehler (42)"), QStringLiteral("Fehler (42)")},
        {"ends in a hyphen, just below the full stop", QStringLiteral("a-"), QStringLiteral("a-")},
        {"ends in a slash, just above the full stop", QStringLiteral("a/"), QStringLiteral("a/.")},
        {"ends in a digit", QStringLiteral("Fehler 42"), QStringLiteral("Fehler 42.")},
        {"ends in a colon", QStringLiteral("Fehler:"), QStringLiteral("Fehler:.")},
        {"ends in a non-ASCII letter", QStringLiteral("Maß"), QStringLiteral("Maß.")},
        {"a full stop alone", QStringLiteral("."), QStringLiteral(".")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(errorBoxText(c.Message).toStdString(), c.Shown.toStdString());
    }
}

} // namespace

} // namespace app

/*
 * Runs errorBoxText over a table of messages and compares each result with the whole text
 * expected. The rows share no state, so a case can be added or moved without touching the others.
 */
#include "app/shell/error_text.h"

#include <gtest/gtest.h>

namespace app {

namespace {

// A message that ends as a sentence may end, in punctuation or a space of any script, is shown as
// it is; one that ends in a letter or a digit of any script gets a full stop.
TEST(errorBoxText, AddsAFullStopOnlyWhereTheMessageIsNotFinished) {
    // Rows are filled by position, and Message and Shown have the same type, so swapping them
    // still compiles.
    const struct {
        const char* Name;
        QString Message;
        // The complete result, not just what is added: "Fehler 42" expects "Fehler 42.", while
        // "Fehler (42)" expects itself, because its last character is the bracket and not the
        // digit.
        QString Shown;
    } cases[] = {
        {"date encoding error", QStringLiteral("Ungültiges Argument zum Codieren des Datums"),
         QStringLiteral("Ungültiges Argument zum Codieren des Datums.")},
        {"empty message stays empty", QString(), QString()},
        {"ends in a digit", QStringLiteral("Fehler 42"), QStringLiteral("Fehler 42.")},
        {"ends in a non-ASCII letter", QStringLiteral("Maß"), QStringLiteral("Maß.")},
        {"ends in a Cyrillic letter", QStringLiteral("Ошибка"), QStringLiteral("Ошибка.")},
        {"ends in a full stop", QStringLiteral("Fehler."), QStringLiteral("Fehler.")},
        {"a full stop alone", QStringLiteral("."), QStringLiteral(".")},
        {"ends in a space", QStringLiteral("Fehler "), QStringLiteral("Fehler ")},
        {"ends in a line break", QStringLiteral("Fehler\n"), QStringLiteral("Fehler\n")},
        {"ends in an exclamation mark", QStringLiteral("Fehler!"), QStringLiteral("Fehler!")},
        {"ends in a question mark", QStringLiteral("Fehler?"), QStringLiteral("Fehler?")},
        {"ends in a comma", QStringLiteral("Fehler,"), QStringLiteral("Fehler,")},
        {"ends in a colon", QStringLiteral("Fehler:"), QStringLiteral("Fehler:")},
        {"ends in a bracket", QStringLiteral("Fehler (42)"), QStringLiteral("Fehler (42)")},
        {"ends in a hyphen", QStringLiteral("a-"), QStringLiteral("a-")},
        {"ends in a slash", QStringLiteral("a/"), QStringLiteral("a/")},
        {"ends in an ellipsis", QStringLiteral("Fehler …"), QStringLiteral("Fehler …")},
        {"ends in a closing quotation mark", QStringLiteral("„Fehler“"),
         QStringLiteral("„Fehler“")},
        {"ends in an ideographic full stop", QStringLiteral("メモリが不足しています。"),
         QStringLiteral("メモリが不足しています。")},
    };
    for (const auto& c : cases) {
        // Every row fails at the same line below, so the trace is what tells which one it was.
        SCOPED_TRACE(c.Name);
        // EXPECT_EQ lets the remaining rows run after a failure. As std::string, a null and an
        // empty QString compare equal, so the empty row accepts either.
        EXPECT_EQ(errorBoxText(c.Message).toStdString(), c.Shown.toStdString());
    }
}

} // namespace

} // namespace app

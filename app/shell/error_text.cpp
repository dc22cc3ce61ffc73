/*
 * Finishes an error message as a sentence, judging by its last character.
 */
#include "app/shell/error_text.h"

namespace app {

QString errorBoxText(const QString& message) {
    // The empty test goes first: back() needs a character.
    if (message.isEmpty() || message.back().isPunct() || message.back().isSpace()) {
        return message;
    }
    return message + QLatin1Char('.');
}

} // namespace app

#pragma once

#include <QString>

namespace app {

// The text of the error box for an error's message: the message with a full stop added, unless
// it is empty or already ends in "." or in a character of lower code (a space, "!", ",", ")"
// and the like), which reads as finished punctuation.
[[nodiscard]] QString errorBoxText(const QString& message);

} // namespace app

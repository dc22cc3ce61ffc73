#pragma once

#include <QString>

namespace app {

// The text of the error box for an error's message: the message with a full stop added, unless
// it is empty or already ends in punctuation or a space of any script ("." "!" "?" ")" ":" "…"
// "。" and the like), which reads as finished.
[[nodiscard]] QString errorBoxText(const QString& message);

} // namespace app

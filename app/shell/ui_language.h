#pragma once

#include <QLocale>

#include <memory>
#include <vector>

class QTranslator;

namespace app {

// Installs the program's translation on the application, found by Qt's own lookup over the
// user's languages in order (QLocale::uiLanguages(): LANGUAGE, then LC_ALL, LC_MESSAGES and
// LANG), each tried with its country and script and then without: "fr-CA" finds French,
// "zh-SG" the simplified Chinese, "zh-TW" none. German, the original, is a translation without
// texts, so a German user's next language never wins; a user with none of the program's languages
// gets English, and the C and POSIX locales, which ask for no language, German. Qt's own
// translation (menus, calendar, message box buttons) follows the language found, from
// QLibraryInfo::path(QLibraryInfo::TranslationsPath) where Qt has it. Both stay installed for as
// long as the returned translators live.
[[nodiscard]] std::vector<std::unique_ptr<QTranslator>>
installTranslations(const QLocale& locale = QLocale());

} // namespace app

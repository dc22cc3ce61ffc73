#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace app {

// The languages the program speaks, as the names of its translations: German, the original,
// first, then "en", "fr", "es", "it", "pt", "nl", "pl", "ru", "ja" and "zh_CN".
[[nodiscard]] const QStringList& ProgramLanguages();

// The first of the user's languages, most wanted first as QLocale::uiLanguages() lists them
// ("fr-CA", "fr", "en-US" ...; from LANGUAGE, then LC_ALL, LC_MESSAGES and LANG), that the
// program speaks, matched by language whatever the country: "pt-BR" gives "pt". Chinese counts
// only in the simplified script ("zh-CN", "zh-SG", "zh-Hans"), not "zh-TW" or "zh-HK". German
// when none of them is one of ours and when the first is C or POSIX, which asks for no language.
[[nodiscard]] QString ChooseLanguage(const QStringList& uiLanguages);

// The name of Qt's own translation for one of ProgramLanguages(), without "qtbase_" and
// ".qm": the language itself, but "pt_BR" for "pt", the only Portuguese Qt ships.
[[nodiscard]] QString QtTranslationName(const QString& language);

// Installs the program's translation into language (none for German, whose texts are the
// originals) and Qt's own (menus, calendar, message box buttons) from
// QLibraryInfo::path(QLibraryInfo::TranslationsPath) on the application, for as long as the
// returned translators live. A translation that is missing is skipped: the texts stay German,
// Qt's stay English.
[[nodiscard]] std::vector<std::unique_ptr<QTranslator>>
InstallTranslations(const QString& language);

} // namespace app

#include "app/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

namespace {

const QString German = QStringLiteral("de");

// Where qt_add_translations puts the compiled translations among the resources.
const QString ProgramTranslationFolder = QStringLiteral(":/i18n");
const QString ProgramTranslationPrefix = QStringLiteral("umlaufuhr_");

bool WritesSimplifiedChinese(const QLocale& locale) {
    return locale.script() == QLocale::SimplifiedHanScript;
}

// The program's name for the language a locale name stands for, or an empty text.
QString OurName(const QString& uiLanguage) {
    // QLocale fills in what a bare language code leaves open ("zh" is written in the simplified
    // script, "zh-TW" in the traditional one) and knows every spelling of a name.
    const QLocale locale(uiLanguage);
    if (locale.language() == QLocale::Chinese) {
        return WritesSimplifiedChinese(locale) ? QStringLiteral("zh_CN") : QString();
    }
    QString code = QLocale::languageToCode(locale.language());
    if (code != QLatin1String("zh") && ProgramLanguages().contains(code)) {
        return code;
    }
    return {};
}

bool AsksForNoLanguage(const QString& uiLanguage) {
    return uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("POSIX") ||
           uiLanguage.startsWith(QLatin1String("C.")) ||
           uiLanguage.startsWith(QLatin1String("POSIX."));
}

} // namespace

const QStringList& ProgramLanguages() {
    static const QStringList languages = {
        German,
        QStringLiteral("en"),
        QStringLiteral("fr"),
        QStringLiteral("es"),
        QStringLiteral("it"),
        QStringLiteral("pt"),
        QStringLiteral("nl"),
        QStringLiteral("pl"),
        QStringLiteral("ru"),
        QStringLiteral("ja"),
        QStringLiteral("zh_CN"),
    };
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    for (const QString& uiLanguage : uiLanguages) {
        if (AsksForNoLanguage(uiLanguage)) {
            return German;
        }
        if (QString ours = OurName(uiLanguage); !ours.isEmpty()) {
            return ours;
        }
    }
    return German;
}

QString QtTranslationName(const QString& language) {
    return language == QLatin1String("pt") ? QStringLiteral("pt_BR") : language;
}

std::vector<std::unique_ptr<QTranslator>> InstallTranslations(const QString& language) {
    std::vector<std::unique_ptr<QTranslator>> installed;
    auto install = [&installed](const QString& file, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file, folder) &&
            QCoreApplication::installTranslator(translator.get())) {
            installed.push_back(std::move(translator));
        }
    };
    if (language != German) {
        install(ProgramTranslationPrefix + language, ProgramTranslationFolder);
    }
    install(QStringLiteral("qtbase_") + QtTranslationName(language),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installed;
}

} // namespace app

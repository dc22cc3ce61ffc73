#include "app/shell/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

std::vector<std::unique_ptr<QTranslator>> installTranslations(const QLocale& locale) {
    // The C locale's only language is "C", which would find no translation and so English; it
    // stands for no choice at all, and the program's own language is German.
    const QLocale wanted = locale.language() == QLocale::C ? QLocale(QLocale::German) : locale;
    std::vector<std::unique_ptr<QTranslator>> installed;
    auto install = [&installed](std::unique_ptr<QTranslator> translator) {
        if (QCoreApplication::installTranslator(translator.get())) {
            installed.push_back(std::move(translator));
        }
    };
    // The build embeds every translation under :/i18n, English once more under the bare name
    // "umlaufuhr": the file Qt's lookup ends with.
    auto program = std::make_unique<QTranslator>();
    if (!program->load(wanted, QStringLiteral("umlaufuhr"), QStringLiteral("_"),
                       QStringLiteral(":/i18n"))) {
        return installed;
    }
    const QLocale found(program->language());
    install(std::move(program));
    // Qt translates some languages for one country only (Portuguese for Brazil): elsewhere its
    // texts then come in the language's main country's variant rather than in English.
    for (const QLocale& qtLocale : {found, QLocale(found.language())}) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(qtLocale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            install(std::move(qt));
            break;
        }
    }
    return installed;
}

} // namespace app

#pragma once

#include "app/dateentry/typed_date.h"

#include <QString>

#include <vector>

namespace app {

// The date format, in Qt's format language, that shows pieces, their texts quoted where they hold
// letters or quotes: how the tests write a picker's format down and type by it.
inline QString displayFormatOf(const std::vector<FormatPiece>& pieces) {
    QString format;
    for (const FormatPiece& piece : pieces) {
        if (piece.Type != FormatPiece::Text) {
            format += piece.Letters;
            continue;
        }
        // Only letters and the quote have a meaning of their own in Qt's date formats;
        // separators such as ". /-" stay bare so the format reads as usual.
        bool quote = false;
        for (const QChar c : piece.Letters) {
            quote = quote || c.isLetter() || c == QLatin1Char('\'');
        }
        if (quote) {
            QString escaped = piece.Letters;
            escaped.replace(QLatin1String("'"), QLatin1String("''"));
            format += QLatin1Char('\'') + escaped + QLatin1Char('\'');
        } else {
            format += piece.Letters;
        }
    }
    return format;
}

} // namespace app

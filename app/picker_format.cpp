/*
 * Turns the locale's date pattern into a display format for QDateTimeEdit and picks a QLocale that
 * writes the matching digits. Translate walks the pattern's tokens and feeds a FormatBuilder,
 * which gathers the format and also notes which date parts came up, in what order, and whether
 * digits can type them all. PickerDisplayFormat decides from those notes between the translated
 * format, a numeric one in the same order and a fixed one. PickerLocale has to be used along with
 * it, because the format itself does not say which digits are shown.
 */
#include "app/picker_format.h"

#include "planets/date_pattern.h"

#include <QStringList>

#include <array>

#include <string>
#include <vector>

namespace app {

namespace {

using planets::PatternToken;
using Kind = PatternToken::Kind;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Builds the format from fields, which go in as they are, and literal text, which is collected
// so that neighbouring pieces of text end up in one quoted run.
class FormatBuilder {
public:
    enum Part { Day = 1, Month = 2, Year = 4 };

    void Field(const QString& field, int part) {
        FlushLiteral();
        format_ += field;
        parts_ |= part;
        // The order notes a part at its first appearance, so a pattern that names the day twice
        // still yields one entry for it. Part 0 stands for something that is no part of the date
        // and adds none.
        if (part != 0 && (order_ & part) == 0) {
            order_ |= part;
            sequence_.push_back(part);
        }
    }

    // Whether a user can read and edit every part of a date under this format.
    bool HasWholeDate() const { return parts_ == (Day | Month | Year); }
    const std::vector<int>& Order() const { return sequence_; }

    void Literal(const QString& text) { literal_ += text; }

    // A field that no digits can type; the format is then the numeric one.
    void Unshowable(int part) {
        unshowable_ = true;
        // The empty field writes nothing but still records the part and its place: d. mmmm yyyy
        // leaves the order day, month, year for NumericFormat.
        Field(QString(), part);
    }
    bool Showable() const { return !unshowable_; }

    QString Finish() {
        FlushLiteral();
        return format_;
    }

private:
    // Writes the pending text as one run. Two quoted runs side by side, 'a' and 'b', would read as
    // 'a''b', where the doubled quote means a quote character; that is why text waits here until a
    // field or the end.
    void FlushLiteral() {
        if (literal_.isEmpty()) {
            return;
        }
        // Only letters and the quote have a meaning of their own in QDateTimeEdit's formats;
        // separators such as ". /-" stay bare so the format reads as usual.
        bool needsQuotes = false;
        for (QChar c : literal_) {
            needsQuotes = needsQuotes || c.isLetter() || c == QLatin1Char('\'');
        }
        if (needsQuotes) {
            QString escaped = literal_;
            escaped.replace(QLatin1String("'"), QLatin1String("''"));
            format_ += QLatin1Char('\'') + escaped + QLatin1Char('\'');
        } else {
            format_ += literal_;
        }
        literal_.clear();
    }

    QString format_;
    QString literal_;
    int parts_ = 0;
    int order_ = 0;
    std::vector<int> sequence_;
    bool unshowable_ = false;
};

void Translate(const std::string& pattern, const planets::LocaleDateSettings& settings, bool nested,
               FormatBuilder& out) {
    const std::vector<PatternToken> tokens = planets::TokenizeDatePattern(pattern);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const PatternToken& t = tokens[i];
        const int n = t.Count;
        switch (t.Type) {
        case Kind::Literal:
            out.Literal(FromUtf8(t.Text));
            break;
        case Kind::Separator:
            for (int k = 0; k < n; ++k) {
                out.Literal(FromUtf8(settings.LocaleDateSeparator));
            }
            break;
        case Kind::Library:
            // The O forms ask for the locale's alternative digits. The fields are the same as for
            // plain digits; which digits appear depends on the locale that PickerLocale returns.
            if (t.Modifier == 'O' && (t.Letter == 'd' || t.Letter == 'e')) {
                out.Field(QStringLiteral("dd"), FormatBuilder::Day);
            } else if (t.Modifier == 'O' && t.Letter == 'm') {
                out.Field(QStringLiteral("MM"), FormatBuilder::Month);
            } else if (t.Modifier == 'O' && t.Letter == 'C' && i + 1 < tokens.size() &&
                       tokens[i + 1].Type == Kind::Library && tokens[i + 1].Modifier == 'O' &&
                       tokens[i + 1].Letter == 'y') {
                // Century and year side by side are the four-digit year.
                out.Field(QStringLiteral("yyyy"), FormatBuilder::Year);
                // The year token was used up together with the century; without this step it would
                // write yyyy a second time.
                ++i;
            } else if (t.Modifier == 'O' && t.Letter == 'y') {
                out.Field(QStringLiteral("yyyy"), FormatBuilder::Year);
            } else {
                // Era year, era name, a century alone.
                out.Unshowable(t.Letter == 'C' && t.Modifier == 'E' ? 0 : FormatBuilder::Year);
            }
            break;
        case Kind::Field:
            switch (t.Letter) {
            case 'd':
                if (n <= 2) {
                    out.Field(n == 1 ? QStringLiteral("d") : QStringLiteral("dd"),
                              FormatBuilder::Day);
                } else if (n <= 4) {
                    out.Unshowable(0); // a weekday
                } else if (!nested) {
                    // Five letters stand for the locale's date pattern, more for the long one, and
                    // either is written into the same builder. The nested flag keeps a pattern
                    // that refers to itself from recursing without end.
                    Translate(n == 5 ? settings.LocaleDatePattern : settings.LongDatePattern,
                              settings, true, out);
                }
                break;
            case 'm':
                if (n <= 2) {
                    out.Field(n == 1 ? QStringLiteral("M") : QStringLiteral("MM"),
                              FormatBuilder::Month);
                } else {
                    out.Unshowable(FormatBuilder::Month);
                }
                break;
            case 'y':
            // The pattern language's own era year is the Gregorian year where no era calendar
            // is at hand, which is always the case here.
            case 'e':
                // The count does not matter, so yy becomes a four-digit year too.
                out.Field(QStringLiteral("yyyy"), FormatBuilder::Year);
                break;
            case 'g':
                break;
            case 'h':
            case 'n':
            case 's':
                // These letters become fixed zeros that are plain text, not editable fields: hh
                // gives 00.
                out.Literal(n == 1 ? QStringLiteral("0") : QStringLiteral("00"));
                break;
            case 'z':
                out.Literal(n < 3 ? QStringLiteral("0") : QStringLiteral("000"));
                break;
            default:
                break;
            }
            break;
        }
    }
}

// Expects an order with all three parts, which the caller has checked. Day, month, year with a dot
// gives dd.MM.yyyy; a separator other than a dot or hyphen becomes a slash.
QString NumericFormat(const std::vector<int>& order, const std::string& separator) {
    const QString joint =
        separator == "." || separator == "-" ? FromUtf8(separator) : QStringLiteral("/");
    QStringList fields;
    for (const int part : order) {
        fields << (part == FormatBuilder::Day     ? QStringLiteral("dd")
                   : part == FormatBuilder::Month ? QStringLiteral("MM")
                                                  : QStringLiteral("yyyy"));
    }
    return fields.join(joint);
}

bool UsesAltDigits(const planets::LocaleDateSettings& settings) {
    for (const PatternToken& t : planets::TokenizeDatePattern(settings.LocaleDatePattern)) {
        if (t.Type == Kind::Library && t.Modifier == 'O') {
            // The first such token settles the answer, since the digits are the same whichever
            // token asks for them.
            return !settings.AltDigits[0].empty();
        }
    }
    return false;
}

// Whether Qt writes the ten digits of locale as digits.
bool HasDigits(const QLocale& locale, const std::array<QString, 10>& digits) {
    for (int k = 0; k < 10; ++k) {
        if (locale.toString(k) != digits[static_cast<std::size_t>(k)]) {
            return false;
        }
    }
    return true;
}

} // namespace

QString PickerDisplayFormat(const planets::LocaleDateSettings& settings) {
    FormatBuilder out;
    Translate(settings.LocaleDatePattern, settings, false, out);
    // A pattern that lacks a part, such as mmmm yyyy with no day, gets the fixed format below.
    // This test comes before the one for showable fields because NumericFormat would otherwise
    // leave the missing part out.
    if (out.HasWholeDate()) {
        return out.Showable() ? out.Finish()
                              : NumericFormat(out.Order(), settings.LocaleDateSeparator);
    }
    return QStringLiteral("M/d/yyyy");
}

QLocale PickerLocale(const planets::LocaleDateSettings& settings, const QLocale& user) {
    std::array<QString, 10> ascii;
    std::array<QString, 10> native;
    for (int k = 0; k < 10; ++k) {
        ascii[static_cast<std::size_t>(k)] = QString::number(k);
        native[static_cast<std::size_t>(k)] =
            FromUtf8(settings.AltDigits[static_cast<std::size_t>(k)]);
    }
    // The user's own locale goes first, so another one of the same language is taken only when the
    // user's writes different digits.
    std::vector<QLocale> candidates{user};
    for (const QLocale& l :
         QLocale::matchingLocales(user.language(), QLocale::AnyScript, QLocale::AnyTerritory)) {
        candidates.push_back(l);
    }
    if (UsesAltDigits(settings)) {
        for (const QLocale& l : candidates) {
            if (HasDigits(l, native)) {
                return l;
            }
        }
    }
    // Also reached when no candidate writes the alternative digits. The picker then shows plain
    // ones, from the C locale if no candidate has them either.
    for (const QLocale& l : candidates) {
        if (HasDigits(l, ascii)) {
            return l;
        }
    }
    return QLocale::c();
}

} // namespace app

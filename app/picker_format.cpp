#include "app/picker_format.h"

#include <QStringView>

namespace {

// Builds the format from fields, which go in as they are, and literal text, which is collected
// so that neighbouring pieces of text end up in one quoted run.
class FormatBuilder {
public:
    enum Part { Day = 1, Month = 2, Year = 4, Other = 0 };

    void Field(QStringView field, Part part) {
        FlushLiteral();
        format_ += field;
        parts_ |= part;
    }

    // Whether a user can read and edit every part of a date under this format.
    bool HasWholeDate() const { return parts_ == (Day | Month | Year); }

    void Literal(QStringView text) { literal_ += text; }

    QString Finish() {
        FlushLiteral();
        return format_;
    }

private:
    void FlushLiteral() {
        if (literal_.isEmpty())
            return;
        // Only letters and the quote have a meaning of their own in QDateTimeEdit's formats;
        // separators such as ". /-" stay bare so the format reads as usual.
        bool needsQuotes = false;
        for (QChar c : literal_)
            needsQuotes = needsQuotes || c.isLetter() || c == QLatin1Char('\'');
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
};

void Translate(QStringView pattern, const planets::LocaleDateSettings& settings, bool nested,
               FormatBuilder& out) {
    const QString separator = QString::fromStdString(settings.LocaleDateSeparator);
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype close = pattern.indexOf(c, i + 1);
            if (close < 0)
                close = pattern.size();
            out.Literal(pattern.mid(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if (c == QLatin1Char('/')) {
            out.Literal(separator);
            ++i;
            continue;
        }

        qsizetype end = i + 1;
        while (end < pattern.size() && pattern[end] == c)
            ++end;
        const qsizetype run = end - i;
        switch (c.toLower().unicode()) {
        case 'd':
            if (run <= 4)
                out.Field(QStringView(u"dddd").left(run),
                          run <= 2 ? FormatBuilder::Day : FormatBuilder::Other);
            else if (!nested)
                Translate(QString::fromStdString(run == 5 ? settings.LocaleDatePattern
                                                          : settings.LongDatePattern),
                          settings, true, out);
            break;
        case 'm':
            out.Field(QStringView(u"MMMM").left(std::min<qsizetype>(run, 4)), FormatBuilder::Month);
            break;
        case 'y':
        case 'e':
            out.Field(u"yyyy", FormatBuilder::Year);
            break;
        case 'g':
            break;
        case 'h':
        case 'n':
        case 's':
            out.Literal(run == 1 ? u"0" : u"00");
            break;
        case 'z':
            out.Literal(run < 3 ? u"0" : u"000");
            break;
        default:
            out.Literal(pattern.mid(i, run));
            break;
        }
        i = end;
    }
}

} // namespace

QString PickerDisplayFormat(const planets::LocaleDateSettings& settings) {
    FormatBuilder out;
    Translate(QString::fromStdString(settings.LocaleDatePattern), settings, false, out);
    if (out.HasWholeDate())
        return out.Finish();
    const planets::LocaleDateSettings defaults;
    FormatBuilder fallback;
    Translate(QString::fromStdString(defaults.LocaleDatePattern), defaults, false, fallback);
    return fallback.Finish();
}

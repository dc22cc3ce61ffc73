#pragma once

#include "app/dateentry/typed_date.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace app {

// What the note says of typed, refused for why: what went wrong and, for a text that cannot be
// read, the form that can; and the date kept, as rules write dates in locale.
[[nodiscard]] QString refusalMessage(const QString& typed, const TypedDate::Reading& why,
                                     QDate kept, const TypedDate::Limits& limits,
                                     const TypedDate& rules, const QLocale& locale);

// The note by a date picker that says a typed text was refused and which date stays, shown for a
// few seconds. It lies inside the picker's window, so that it never hangs off the window's edge
// onto the desktop and is scaled with the window: under the picker where the window has room,
// otherwise above the row the picker sits in, where it covers none of the row's texts. It takes no
// focus. To assistive technology it is an alert.
class RefusalNote : public QLabel {
    Q_OBJECT

public:
    // The colour of the note and of the frame the picker draws while it shows.
    static const QColor Colour;

    explicit RefusalNote(QWidget* picker);
    ~RefusalNote() override;

    // Shows message by the picker that refused a text and tells assistive technology of it.
    void showRefusal(const QString& message);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void place();

    QPointer<QWidget> picker_;
    QTimer timer_;
};

} // namespace app

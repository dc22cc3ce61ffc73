#include "app/dateentry/picker_accessibility.h"

#include "app/common/date_conversion.h"
#include "app/dateentry/calendar_accessibility.h"
#include "app/dateentry/date_picker.h"
#include "app/dateentry/line_edit_text.h"
#include "app/dateentry/refusal_note.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace app {

namespace {

// A date picker: Qt's widget description as a spin box with the date as value, named by the
// caption whose buddy it is; its text read and edited through the line edit's public interface.
class PickerAccessible : public QAccessibleWidget,
                         public QAccessibleValueInterface,
                         public LineEditText {
public:
    explicit PickerAccessible(DatePicker* picker)
        : QAccessibleWidget(picker, QAccessible::SpinBox), LineEditText(picker) {}

    // Both bases name a text(): the widget's text by kind and the text interface's by offsets.
    using LineEditText::text;
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? picker()->text() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !picker()->isReadOnly();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QVariant currentValue() const override { return dateTimeFromDate(picker()->date()); }
    void setCurrentValue(const QVariant& value) override {
        bool number = false;
        const double days = value.toDouble(&number);
        if (number) {
            picker()->setDate(dateFromDateTime(days));
        }
    }
    QVariant maximumValue() const override { return dateTimeFromDate(picker()->maximumDate()); }
    QVariant minimumValue() const override { return dateTimeFromDate(picker()->minimumDate()); }
    QVariant minimumStepSize() const override { return 1.0; }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::increaseAction()
                                                << QAccessibleActionInterface::decreaseAction();
    }
    void doAction(const QString& name) override {
        if (name == QAccessibleActionInterface::increaseAction()) {
            picker()->stepBy(1);
        } else if (name == QAccessibleActionInterface::decreaseAction()) {
            picker()->stepBy(-1);
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    DatePicker* picker() const { return static_cast<DatePicker*>(widget()); }
};

QAccessibleInterface* pickerFactory(const QString& /*className*/, QObject* object) {
    // Qt asks under the object's own class first, so a picker is met here before Qt's line edit.
    if (auto* picker = qobject_cast<DatePicker*>(object)) {
        return new PickerAccessible(picker);
    }
    if (auto* note = qobject_cast<RefusalNote*>(object)) {
        // An alert, named by what it says (its accessible name).
        return new QAccessibleWidget(note, QAccessible::AlertMessage);
    }
    // The table of days of a drop-down calendar; null for any other object.
    return calendarDaysInterface(object);
}

} // namespace

void installPickerAccessibility() {
    static const bool installed = (QAccessible::installFactory(pickerFactory), true);
    static_cast<void>(installed);
}

} // namespace app

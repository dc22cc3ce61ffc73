/*
 * Gives Qt's accessibility layer its descriptions of the date pickers, the note under a picker and
 * the table of the drop-down calendar. InstallPickerAccessibility registers PickerFactory; Qt then
 * hands the factory a class name and an object and gets back a new description or null. The
 * descriptions keep no copy of the date or the text: queries read the widget and edits go straight
 * to it, so the answer fits what the field holds at that moment.
 */
#include "app/picker_accessibility.h"

#include "app/calendar_accessibility.h"
#include "app/date_conversion.h"
#include "app/date_picker.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace app {

namespace {

// A date picker: Qt's widget description as a spin box with the date as value; its text read
// and edited through the line edit's public interface.
class PickerAccessible : public QAccessibleWidget,
                         public QAccessibleValueInterface,
                         public QAccessibleTextInterface {
public:
    explicit PickerAccessible(DatePicker* picker)
        : QAccessibleWidget(picker, QAccessible::SpinBox) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Picker()->text() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Picker()->isReadOnly();
        return state;
    }

    // The caller gets a bare void pointer and treats it as the interface it asked for. The base
    // classes lie at different addresses within the object, so each case must cast to the exact
    // base first; returning plain this would give a wrong pointer.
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

    // The number counts days from 30 December 1899, so 1 January 1900 is 2. The bounds below use
    // the same scale, which keeps them comparable with this value.
    QVariant currentValue() const override { return DateTimeFromDate(Picker()->date()); }
    void setCurrentValue(const QVariant& value) override {
        bool number = false;
        const double days = value.toDouble(&number);
        if (number) {
            Picker()->setDate(DateFromDateTime(days));
        }
    }
    QVariant maximumValue() const override { return DateTimeFromDate(Picker()->maximumDate()); }
    QVariant minimumValue() const override { return DateTimeFromDate(Picker()->minimumDate()); }
    QVariant minimumStepSize() const override { return 1.0; }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::increaseAction()
                                                << QAccessibleActionInterface::decreaseAction();
    }
    void doAction(const QString& name) override {
        if (name == QAccessibleActionInterface::increaseAction()) {
            Picker()->stepBy(1);
        } else if (name == QAccessibleActionInterface::decreaseAction()) {
            Picker()->stepBy(-1);
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

    QString text(int startOffset, int endOffset) const override {
        // endOffset is exclusive while mid wants a length: offsets 3 and 5 in 24.12.1999 give 12.
        return Picker()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Picker()->text().size()); }
    int cursorPosition() const override { return Picker()->cursorPosition(); }
    void setCursorPosition(int position) override { Picker()->setCursorPosition(position); }
    int selectionCount() const override { return Picker()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        // Another index, or a field with nothing selected, answers 0 and 0, an empty range.
        const bool selected = index == 0 && Picker()->hasSelectedText();
        *startOffset = selected ? Picker()->selectionStart() : 0;
        *endOffset = selected ? Picker()->selectionEnd() : 0;
    }
    // The field has one selection at most, so adding one replaces what was selected.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { Picker()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        Picker()->setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override { return Picker()->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override {
        return Picker()->cursorPositionAt(Picker()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    DatePicker* Picker() const { return static_cast<DatePicker*>(widget()); }
};

// The note under a picker says what happened in words; to assistive technology it is an alert.
class RefusalNoteAccessible : public QAccessibleWidget {
public:
    explicit RefusalNoteAccessible(QLabel* note)
        : QAccessibleWidget(note, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<const QLabel*>(widget())->text()
                                         : QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* PickerFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    // The name is compared in full, namespace included, so renaming the class without changing
    // this string would silently bring back Qt's own description. The match is also what makes the
    // cast valid.
    if (className == QLatin1String("app::DatePicker")) {
        return new PickerAccessible(static_cast<DatePicker*>(object));
    }
    if (className == QLatin1String("app::RefusalNote")) {
        return new RefusalNoteAccessible(static_cast<QLabel*>(object));
    }
    // Qt's public class of the calendar's table, which the factory meets after the private one.
    if (className == QLatin1String("QTableView")) {
        return CalendarDaysInterface(object);
    }
    // Null tells Qt to go on looking, in the end under the name of the base class.
    return nullptr;
}

} // namespace

void InstallPickerAccessibility() {
    // The initialiser of the static runs on the first call alone, so repeated calls do not
    // register the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(PickerFactory);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace app

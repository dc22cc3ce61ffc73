#include "app/picker_accessibility.h"

#include "app/date_conversion.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QChildEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>

namespace app {

namespace {

// A date picker: Qt's widget description with the date as value, and the text of the picker's
// line edit, which Qt describes only through its spin box's own description.
class PickerAccessible : public QAccessibleWidget,
                         public QAccessibleValueInterface,
                         public QAccessibleTextInterface {
public:
    explicit PickerAccessible(QDateEdit* picker) : QAccessibleWidget(picker, QAccessible::SpinBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return Picker()->text();
        }
        return QAccessibleWidget::text(kind);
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

    QVariant currentValue() const override { return DateTimeFromDate(Picker()->date()); }
    void setCurrentValue(const QVariant& value) override {
        bool number = false;
        const double days = value.toDouble(&number);
        if (number) {
            // As if the user had typed it: the picker keeps to its range and reports the change.
            Picker()->setDate(DateFromDateTime(days));
        }
    }
    QVariant maximumValue() const override { return DateTimeFromDate(Picker()->maximumDate()); }
    QVariant minimumValue() const override { return DateTimeFromDate(Picker()->minimumDate()); }
    QVariant minimumStepSize() const override { return 1.0; }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames()
               << QAccessibleActionInterface::increaseAction()
               << QAccessibleActionInterface::decreaseAction();
    }
    void doAction(const QString& name) override {
        if (name == QAccessibleActionInterface::increaseAction()) {
            Picker()->stepUp();
        } else if (name == QAccessibleActionInterface::decreaseAction()) {
            Picker()->stepDown();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

    QString text(int startOffset, int endOffset) const override {
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = *startOffset + Edit()->selectionLength();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override {
        const QLineEdit* edit = Edit();
        const QString shown = edit->text();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        // The letters' advances from the left of the text, which the picker aligns left.
        const QFontMetrics metrics = edit->fontMetrics();
        const QRect inside = edit->contentsRect();
        const int left = inside.left() + edit->textMargins().left() + 2 +
                         metrics.horizontalAdvance(shown.left(offset));
        const QRect letter(left, inside.top(), metrics.horizontalAdvance(shown[offset]),
                           inside.height());
        return QRect(edit->mapToGlobal(letter.topLeft()), letter.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QDateEdit* Picker() const { return static_cast<QDateEdit*>(widget()); }
    QLineEdit* Edit() const {
        // QAbstractSpinBox keeps its line edit to itself and its subclasses; it is its one.
        return Picker()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

QAccessibleInterface* PickerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("app::DatePicker") && object != nullptr &&
        object->isWidgetType()) {
        return new PickerAccessible(static_cast<QDateEdit*>(object));
    }
    return nullptr;
}

QString Translated(const char* text) {
    return QCoreApplication::translate("app::DatePicker", text);
}

// Names the drop-down calendar's parts once the picker has made it. Asking the picker for its
// calendar earlier would make it at once, and a hidden calendar made before the window is shown
// takes the screen reader's attention from the picker.
class CalendarNamer : public QObject {
public:
    explicit CalendarNamer(QObject* picker) : QObject(picker) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            auto* child = static_cast<QChildEvent*>(event)->child();
            if (auto* calendar = child->findChild<QCalendarWidget*>()) {
                Name(calendar);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void Name(QCalendarWidget* calendar) {
        //: The drop-down calendar and its table of days, as a screen reader names them.
        const QString name = Translated("Kalender");
        calendar->setAccessibleName(name);
        if (auto* days = calendar->findChild<QAbstractItemView*>()) {
            days->setAccessibleName(name);
        }
        if (auto* year = calendar->findChild<QSpinBox*>()) {
            //: The drop-down calendar's box for the year.
            year->setAccessibleName(Translated("Jahr"));
        }
    }
};

} // namespace

void DescribePicker(QDateEdit* picker) {
    static const bool installed = [] {
        QAccessible::installFactory(PickerFactory);
        return true;
    }();
    (void)installed;
    picker->installEventFilter(new CalendarNamer(picker));
}

} // namespace app

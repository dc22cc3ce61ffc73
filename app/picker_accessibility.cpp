#include "app/picker_accessibility.h"

#include "app/date_conversion.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSpinBox>
#include <QWindow>

#include <optional>
#include <vector>

namespace app {

namespace {

// A date picker: Qt's widget description with the date as value, and the text of the picker's
// line edit, which Qt describes only through its spin box's own description.
class PickerAccessible : public QAccessibleWidget,
                         public QAccessibleValueInterface,
                         public QAccessibleTextInterface {
public:
    explicit PickerAccessible(QDateEdit* picker)
        : QAccessibleWidget(picker, QAccessible::SpinBox) {}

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
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::increaseAction()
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

// A cell of the drop-down calendar's table. Qt names a cell by what it shows, the day of the
// month, and a screen reader moving through a table reads a whole week row of those; here a day
// is named by its full date in the user's language ("Samstag, 10. Mai 1980"), and the table is
// told as a list of days, which is read one day at a time.
class CalendarDayAccessible : public QAccessibleInterface {
public:
    CalendarDayAccessible(QAbstractItemView* view, int index) : view_(view), index_(index) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        const QModelIndex cell = Cell();
        if (kind != QAccessible::Name || !cell.isValid()) {
            return {};
        }
        if (const std::optional<QDate> date = DateOf(cell)) {
            return QLocale().toString(*date, QLocale::LongFormat);
        }
        // The row of weekday names and the column of week numbers.
        return cell.data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QModelIndex cell = Cell();
        if (!cell.isValid()) {
            return {};
        }
        const QRect inView = view_->visualRect(cell);
        return QRect(view_->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QModelIndex cell = Cell();
        state.invisible =
            !cell.isValid() || !view_->isVisible() || view_->visualRect(cell).isEmpty();
        if (cell.isValid() && DateOf(cell)) {
            state.focusable = true;
            state.focused = view_->hasFocus() && view_->currentIndex() == cell;
        }
        return state;
    }

private:
    // Qt's item views count the children of a table with a row and a column of headers before
    // the cells, whether the headers are shown or not.
    QModelIndex Cell() const {
        if (!view_ || view_->model() == nullptr) {
            return {};
        }
        const int columns = view_->model()->columnCount() + 1;
        const int row = index_ / columns - 1;
        const int column = index_ % columns - 1;
        return row < 0 || column < 0 ? QModelIndex() : view_->model()->index(row, column);
    }

    // The date of a cell that shows a day. The table shows six weeks around the month on show:
    // days of the month before stand only in its first week, days of the month after only in its
    // last two.
    std::optional<QDate> DateOf(const QModelIndex& cell) const {
        auto* calendar = qobject_cast<QCalendarWidget*>(view_->parentWidget());
        // Days are numbers; the weekday names are texts.
        const QVariant shown = cell.data(Qt::DisplayRole);
        if (calendar == nullptr || shown.typeId() != QMetaType::Int ||
            (calendar->verticalHeaderFormat() != QCalendarWidget::NoVerticalHeader &&
             cell.column() == 0)) {
            return std::nullopt;
        }
        const int day = shown.toInt();
        QDate month(calendar->yearShown(), calendar->monthShown(), 1);
        const int weeks = view_->model()->rowCount();
        if (cell.row() <= weeks - 6 && day > 20) {
            month = month.addMonths(-1);
        } else if (cell.row() >= weeks - 2 && day < 15) {
            month = month.addMonths(1);
        }
        const QDate date(month.year(), month.month(), day);
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }

    QPointer<QAbstractItemView> view_;
    int index_;
};

class CalendarDaysAccessible : public QAccessibleWidget {
public:
    explicit CalendarDaysAccessible(QAbstractItemView* view)
        : QAccessibleWidget(view, QAccessible::List) {}
    ~CalendarDaysAccessible() override {
        for (const QAccessible::Id id : ids_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    CalendarDaysAccessible(const CalendarDaysAccessible&) = delete;
    CalendarDaysAccessible& operator=(const CalendarDaysAccessible&) = delete;

    int childCount() const override {
        const QAbstractItemModel* model = View()->model();
        return model == nullptr ? 0 : (model->rowCount() + 1) * (model->columnCount() + 1);
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        if (index >= static_cast<int>(ids_.size())) {
            ids_.resize(static_cast<std::size_t>(childCount()), 0);
        }
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (id == 0) {
            // Released with the table.
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
            id = QAccessible::registerAccessibleInterface(new CalendarDayAccessible(View(), index));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < ids_.size(); ++i) {
            if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex cell = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
        return cell.isValid() ? child(IndexOf(cell)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex cell = View()->currentIndex();
        return View()->hasFocus() && cell.isValid() ? child(IndexOf(cell)) : nullptr;
    }

private:
    QAbstractItemView* View() const { return static_cast<QAbstractItemView*>(widget()); }
    int IndexOf(const QModelIndex& cell) const {
        return (cell.row() + 1) * (View()->model()->columnCount() + 1) + cell.column() + 1;
    }

    mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* PickerFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("app::DatePicker")) {
        return new PickerAccessible(static_cast<QDateEdit*>(object));
    }
    // Qt's own class for the calendar's table; the factory meets it under its own name first.
    if (className == QLatin1String("QCalendarView") &&
        object->objectName() == QLatin1String("qt_calendar_calendarview")) {
        return new CalendarDaysAccessible(static_cast<QAbstractItemView*>(object));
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
        const QString name = Translated(QT_TRANSLATE_NOOP("app::DatePicker", "Kalender"));
        calendar->setAccessibleName(name);
        if (auto* days = calendar->findChild<QAbstractItemView*>()) {
            days->setAccessibleName(name);
        }
        if (auto* year = calendar->findChild<QSpinBox*>()) {
            //: The drop-down calendar's box for the year.
            year->setAccessibleName(Translated(QT_TRANSLATE_NOOP("app::DatePicker", "Jahr")));
        }
    }
};

} // namespace

void InstallPickerAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(PickerFactory);
        return true;
    }();
    (void)installed;
}

void DescribePicker(QDateEdit* picker) {
    InstallPickerAccessibility();
    picker->installEventFilter(new CalendarNamer(picker));
}

} // namespace app

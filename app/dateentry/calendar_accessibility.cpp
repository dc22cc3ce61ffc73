#include "app/dateentry/calendar_accessibility.h"

#include <QAccessibleWidget>
#include <QCalendar>
#include <QCalendarWidget>
#include <QLocale>
#include <QPointer>
#include <QTableView>
#include <QWindow>

#include <vector>

namespace app {

namespace {

// Qt's calendar shows six weeks of days, whatever the month.
constexpr int DaysInWeek = 7;
constexpr int DaysShown = 6 * DaysInWeek;

QCalendarWidget* calendarOf(const QWidget* view) {
    for (QWidget* up = view->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* calendar = qobject_cast<QCalendarWidget*>(up)) {
            return calendar;
        }
    }
    return nullptr;
}

// The days a calendar's table shows, counted in reading order from the first (0) to the last
// (41): each day's cell in the table's model and its date, from what the calendar shows.
class ShownDays {
public:
    ShownDays(const QTableView* view, const QCalendarWidget* calendar)
        : view_(view), calendar_(calendar) {}

    // The days stand below the row of weekday names and right of the column of week numbers,
    // each of which the model holds only while the calendar shows it.
    [[nodiscard]] QModelIndex cell(int day) const {
        const QAbstractItemModel* model = view_->model();
        if (model == nullptr || day < 0 || day >= DaysShown) {
            return {};
        }
        return model->index(firstRow() + day / DaysInWeek, firstColumn() + day % DaysInWeek);
    }

    // The day in a cell; -1 for a weekday name, a week number or no cell at all.
    [[nodiscard]] int dayOf(const QModelIndex& cell) const {
        const int week = cell.row() - firstRow();
        const int weekday = cell.column() - firstColumn();
        if (!cell.isValid() || week < 0 || weekday < 0 || weekday >= DaysInWeek) {
            return -1;
        }
        const int day = week * DaysInWeek + weekday;
        return day < DaysShown ? day : -1;
    }

    // The first week shows the month's first day in its weekday's column and the last days of
    // the month before ahead of it. Where the first day would stand in the first column, Qt's
    // calendar shows a whole week of the month before instead, so that a month is always seen
    // with days of the months on either side.
    [[nodiscard]] QDate date(int day) const {
        const QCalendar system = calendar_->calendar();
        const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1, system);
        const int before =
            (system.dayOfWeek(first) - calendar_->firstDayOfWeek() + DaysInWeek) % DaysInWeek;
        return first.addDays(day - (before == 0 ? DaysInWeek : before));
    }

    // The day by its full date in the calendar's language: "Samstag, 10. Mai 1980".
    [[nodiscard]] QString name(int day) const {
        return calendar_->locale().toString(date(day), QLocale::LongFormat, calendar_->calendar());
    }

private:
    [[nodiscard]] int firstRow() const {
        return calendar_->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    }
    [[nodiscard]] int firstColumn() const {
        return calendar_->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    }

    const QTableView* view_;
    const QCalendarWidget* calendar_;
};

// One day of the list, named by its full date.
class CalendarDayAccessible : public QAccessibleInterface {
public:
    CalendarDayAccessible(QTableView* view, QAccessibleInterface* list, int day)
        : view_(view), list_(list), day_(day) {}

    bool isValid() const override { return !view_.isNull() && calendarOf(view_) != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return list_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? days().name(day_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect inView = view_->visualRect(days().cell(day_));
        return QRect(view_->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QModelIndex cell = days().cell(day_);
        state.invisible = !view_->isVisible() || view_->visualRect(cell).isEmpty();
        state.focusable = true;
        state.focused = view_->hasFocus() && view_->currentIndex() == cell;
        return state;
    }

private:
    ShownDays days() const { return {view_, calendarOf(view_)}; }

    QPointer<QTableView> view_;
    QAccessibleInterface* list_; // outlives the day, which it releases
    int day_;
};

// The days shown, as a list that a screen reader reads one day at a time. It has no object of
// its own: it stands for the cells of the calendar's table view, and its name is the view's.
class CalendarDaysAccessible : public QAccessibleInterface {
public:
    explicit CalendarDaysAccessible(QTableView* view) : view_(view) {}
    ~CalendarDaysAccessible() override {
        for (const QAccessible::Id id : ids_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
    CalendarDaysAccessible(const CalendarDaysAccessible&) = delete;
    CalendarDaysAccessible& operator=(const CalendarDaysAccessible&) = delete;

    bool isValid() const override { return !view_.isNull() && calendarOf(view_) != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    int childCount() const override { return isValid() ? DaysShown : 0; }
    QAccessibleInterface* child(int day) const override {
        if (day < 0 || day >= childCount()) {
            return nullptr;
        }
        QAccessible::Id& id = ids_.at(static_cast<std::size_t>(day));
        if (id == 0) {
            // Released with the list.
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
            id = QAccessible::registerAccessibleInterface(
                new CalendarDayAccessible(view_, self(), day));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t day = 0; day < ids_.size(); ++day) {
            if (ids_.at(day) != 0 && QAccessible::accessibleInterface(ids_.at(day)) == child) {
                return static_cast<int>(day);
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!isValid()) {
            return nullptr;
        }
        return child(days().dayOf(view_->indexAt(view_->viewport()->mapFromGlobal(QPoint(x, y)))));
    }
    QAccessibleInterface* focusChild() const override {
        return isValid() && view_->hasFocus() ? currentDay() : nullptr;
    }

    // Unnamed: the view that holds the list names it, and a screen reader entering the list
    // would otherwise say the calendar's name twice.
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QWidget* viewport = view_->viewport();
        return QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invalid = !isValid();
        state.invisible = !isValid() || !view_->isVisible();
        return state;
    }

    // The day the table's keys are on, which the calendar also selects.
    QAccessibleInterface* currentDay() const {
        return isValid() ? child(days().dayOf(view_->currentIndex())) : nullptr;
    }

private:
    ShownDays days() const { return {view_, calendarOf(view_)}; }
    CalendarDaysAccessible* self() const { return const_cast<CalendarDaysAccessible*>(this); }

    QPointer<QTableView> view_;
    mutable std::vector<QAccessible::Id> ids_ = std::vector<QAccessible::Id>(DaysShown, 0);
};

// The calendar's table view, named as the view is. Qt's own description of it is a table of
// cells, each named by its day of the month alone, and a screen reader moving through a table
// reads a whole week row of those. Here the view holds one list of the days shown, each named
// by its full date, which is read one day at a time.
//
// Qt's table view tells which cell has the keys, or was selected or deselected, in events that
// give the cell's number among the children of Qt's own description. Those numbers mean
// nothing here, and the calendar keeps its selection on the day with the keys: any number but
// the list's own, 0, is taken for that day.
class CalendarTableAccessible : public QAccessibleWidget {
public:
    explicit CalendarTableAccessible(QTableView* view)
        : QAccessibleWidget(view, QAccessible::Client) {}
    ~CalendarTableAccessible() override {
        if (listId_ != 0) {
            QAccessible::deleteAccessibleInterface(listId_);
        }
    }
    CalendarTableAccessible(const CalendarTableAccessible&) = delete;
    CalendarTableAccessible& operator=(const CalendarTableAccessible&) = delete;

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) {
            return nullptr;
        }
        return index == 0 ? list() : list()->currentDay();
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == list() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return list()->rect().contains(x, y) ? list() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return list()->focusChild(); }

private:
    CalendarDaysAccessible* list() const {
        if (listId_ == 0) {
            // Released with the table.
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
            listId_ = QAccessible::registerAccessibleInterface(
                new CalendarDaysAccessible(static_cast<QTableView*>(widget())));
        }
        return static_cast<CalendarDaysAccessible*>(QAccessible::accessibleInterface(listId_));
    }

    mutable QAccessible::Id listId_ = 0;
};

} // namespace

QAccessibleInterface* calendarDaysInterface(QObject* object) {
    auto* view = qobject_cast<QTableView*>(object);
    if (view == nullptr || calendarOf(view) == nullptr) {
        return nullptr;
    }
    return new CalendarTableAccessible(view);
}

} // namespace app

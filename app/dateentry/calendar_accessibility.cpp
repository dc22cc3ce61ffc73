#include "app/dateentry/calendar_accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QLocale>
#include <QPointer>
#include <QWindow>

#include <optional>
#include <vector>

namespace app {

namespace {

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
        const QModelIndex cell = modelIndex();
        if (kind != QAccessible::Name || !cell.isValid()) {
            return {};
        }
        if (const std::optional<QDate> date = dateOf(cell)) {
            return QLocale().toString(*date, QLocale::LongFormat);
        }
        // The row of weekday names and the column of week numbers.
        return cell.data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QModelIndex cell = modelIndex();
        if (!cell.isValid()) {
            return {};
        }
        const QRect inView = view_->visualRect(cell);
        return QRect(view_->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QModelIndex cell = modelIndex();
        state.invisible =
            !cell.isValid() || !view_->isVisible() || view_->visualRect(cell).isEmpty();
        if (cell.isValid() && dateOf(cell)) {
            state.focusable = true;
            state.focused = view_->hasFocus() && view_->currentIndex() == cell;
        }
        return state;
    }

private:
    // Qt's item views count the children of a table with a row and a column of headers before
    // the cells, whether the headers are shown or not.
    QModelIndex modelIndex() const {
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
    std::optional<QDate> dateOf(const QModelIndex& cell) const {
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
        const QAbstractItemModel* model = view()->model();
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
            id = QAccessible::registerAccessibleInterface(new CalendarDayAccessible(view(), index));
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
        const QModelIndex cell = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return cell.isValid() ? child(indexOf(cell)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex cell = view()->currentIndex();
        return view()->hasFocus() && cell.isValid() ? child(indexOf(cell)) : nullptr;
    }

private:
    QAbstractItemView* view() const { return static_cast<QAbstractItemView*>(widget()); }
    int indexOf(const QModelIndex& cell) const {
        return (cell.row() + 1) * (view()->model()->columnCount() + 1) + cell.column() + 1;
    }

    mutable std::vector<QAccessible::Id> ids_;
};

} // namespace

QAccessibleInterface* calendarDaysInterface(QObject* object) {
    auto* view = qobject_cast<QAbstractItemView*>(object);
    if (view == nullptr || qobject_cast<QCalendarWidget*>(view->parentWidget()) == nullptr) {
        return nullptr;
    }
    return new CalendarDaysAccessible(view);
}

} // namespace app

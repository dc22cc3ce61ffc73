/*
 * Keeps one pending message and a single-shot timer. A commit after a change, a refusal or a
 * confirmation overwrites the message and restarts the pause, so only the latest is told. At the
 * timeout the message becomes the accessible name and a show event goes out.
 */
#include "app/chartview/result_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace app {

namespace {

QAccessibleInterface* noticeFactory(const QString&, QObject* object) {
    if (auto* notice = qobject_cast<ResultNotice*>(object)) {
        return new QAccessibleWidget(notice, QAccessible::Notification);
    }
    // Null lets Qt ask the other factories about this object.
    return nullptr;
}

} // namespace

ResultNotice::ResultNotice(const ChartResult& result, QWidget* parent)
    : QWidget(parent), result_(result) {
    // A static initialiser runs once, so further notices don't install the factory again.
    static const bool described = (QAccessible::installFactory(noticeFactory), true);
    static_cast<void>(described);
    setObjectName(QStringLiteral("ResultNotice"));
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &ResultNotice::tell);
    connect(&result_, &ChartResult::changed, this, [this](const chart::ChartText& before) {
        // The first result replaces texts with empty names and so doesn't count; once set, the
        // flag stays set.
        changed_ = changed_ || (!before[0].Name.isEmpty() && before != result_.text());
    });
}

void ResultNotice::dateCommitted() {
    // Nothing new since the first result: the one the window started with.
    if (!changed_) {
        return;
    }
    pending_ = result_.summary();
    pendingSummary_ = true;
    pause_.start();
}

void ResultNotice::dateRefused(const QString& message) {
    pending_ = message;
    pendingSummary_ = false;
    pause_.start();
}

void ResultNotice::confirm(const QString& message) {
    dateRefused(message);
}

void ResultNotice::tell() {
    if (pendingSummary_) {
        // Only summaries are compared; a repeated refusal or confirmation is told again.
        if (pending_ == toldSummary_) {
            return;
        }
        toldSummary_ = pending_;
    }
    // The name is what is read; showing the notice again is what makes it read.
    setAccessibleName(pending_);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace app

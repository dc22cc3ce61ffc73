#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace app {

// Opens a context menu with open (a key, or the event a right click sends: OpenWithMouse), waits
// for it to come up, whether it runs its own event loop inside open or opens and returns, and
// reads its entries as shown: the text without the mnemonic's '&', the shortcut after a tab, a
// separator as "-". Where entry names an enabled entry (its text without '&' and shortcut), it is
// chosen as the Return key chooses it: the menu closes, then the entry acts. Otherwise the menu
// is closed. The entries are empty when no menu came up.
inline QStringList UseContextMenu(const std::function<void()>& open, const QString& entry = {}) {
    QStringList entries;
    bool done = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&entries, &entry, &poll, &done] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) {
            return;
        }
        poll.stop();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            const QString text =
                action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            entries << (action->isSeparator()
                            ? QStringLiteral("-")
                            : text + (action->shortcut().isEmpty()
                                          ? QString()
                                          : QLatin1Char('\t') + action->shortcut().toString()));
            if (chosen == nullptr && !entry.isEmpty() && action->isEnabled() && text == entry) {
                chosen = action;
            }
        }
        done = true;
        if (chosen == nullptr) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start(10);
    open();
    if (!QTest::qWaitFor([&done] { return done; })) {
        qWarning("the context menu never came up");
    }
    return entries;
}

// What a right click on widget sends it.
inline void OpenWithMouse(QWidget& widget) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            widget.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&widget, &event);
}

} // namespace app

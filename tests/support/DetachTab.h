#pragma once

// Used by the tests and by the benchmarks that drive the program as its user does.

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

namespace testsupport {

// Drags tab barIndex of a tab bar off into a window of its own, as the user detaches it.
inline void detachTab(QTabBar* bar, int barIndex)
{
    const QPoint start = bar->tabRect(barIndex).center();
    auto send = [bar](QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, at, bar->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPoint(0, 60), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + QPoint(0, 60), Qt::LeftButton, Qt::NoButton);
}

} // namespace testsupport

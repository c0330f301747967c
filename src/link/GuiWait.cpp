#include "link/GuiWait.h"

#include "link/LinkTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

bool waitExcludingUserInput(const std::function<bool()>& finished, int limitMs)
{
    // The timer only wakes the dispatcher; the events it lets through do the work. A local
    // QEventLoop would not do: after the application was asked to quit it returns at once.
    QTimer wake;
    wake.start(std::max(1, LinkTiming::current().guiWaitPollMs));
    QElapsedTimer clock;
    clock.start();
    while (!finished()) {
        if (limitMs >= 0 && clock.elapsed() >= limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

/*
 * Loads pictures and sends each failed load through one replaceable hook, kept in a function-local
 * static that load calls and setFailureHook swaps.
 */
#include "config/tabs/ChargeCurves.h"

#include "widgets/MessageBox.h"

#include <QCoreApplication>
#include <cstdlib>

namespace chargecurves {
namespace {

void reportAndExit(const QString&)
{
    MessageBox::information(nullptr, QCoreApplication::translate("ConfigPage", "Runtime Error"),
                            QCoreApplication::translate("ConfigPage", "Error: Could not load charge curve image"));
    // The page cannot be completed without its resources; a failure, not a normal end.
    std::exit(1);
}

FailureHook& hook()
{
    static FailureHook current = reportAndExit;
    return current;
}

} // namespace

FailureHook setFailureHook(FailureHook replacement)
{
    FailureHook previous = hook();
    hook() = replacement ? std::move(replacement) : FailureHook(reportAndExit);
    return previous;
}

QPixmap load(const QString& path)
{
    QPixmap pixmap;
    // Execution continues past the hook only if a replacement returns; the caller then gets a null
    // pixmap, so it must cope with one.
    if (!pixmap.load(path))
        hook()(path);
    return pixmap;
}

} // namespace chargecurves

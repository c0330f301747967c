#pragma once

#include <QPixmap>
#include <functional>

// The charge curve pictures of the Charging tab. A picture that does not load means a broken
// build: the failure hook reports it and ends the program with status 1. Tests replace the
// hook to watch it fire.
namespace chargecurves {

using FailureHook = std::function<void(const QString& path)>;

// Replaces the failure hook; returns the one it replaced. An empty hook restores the default.
FailureHook setFailureHook(FailureHook hook);

// Loads a picture, calling the failure hook when it cannot be loaded.
QPixmap load(const QString& path);

} // namespace chargecurves

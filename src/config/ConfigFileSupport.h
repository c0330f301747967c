#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

// What the configuration files and the parameter backup share.
namespace configfilesupport {

// The seven current-sensor calibration groups: saved only on request, after the others.
bool isCalibrationGroup(int identifier);

// "CF2,<id>,<value>" with the value's digits by the identifier's width, without line end.
QByteArray parameterLine(int identifier, uint32_t value);

// Runs work in a thread of its own and waits for it without taking user input, so a slow
// computation (the passphrase's key derivation) neither freezes the window nor lets the user
// pull the page from under the caller.
void runAside(const std::function<void()>& work);

// A developer diagnostic on the console, flushed.
void console(const QString& line);

} // namespace configfilesupport

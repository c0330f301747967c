// libFuzzer target: a configuration file as read from disk, checked for a BMS1 unit whose
// page knows a few identifiers (one of them absent from the connected firmware).
#include "config/ConfigFileCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    static const configfile::Catalogue catalogue{{0x0010, true}, {0x0100, true}, {0x1600, true}, {0x0C02, false}};
    const configfile::CheckResult result = configfile::checkFile(bytes, catalogue, QStringLiteral("BMS1"));
    if (!result.ok()) {
        // A refused file hands nothing on.
        if (!result.lines.isEmpty() || result.hasProtected)
            __builtin_trap();
        return 0;
    }
    for (const configfile::Line& line : result.lines) {
        // Only parameters, the state of charge and password lines ever go out, each short
        // enough for the unit's line buffer and free of line ends and field separators it
        // would misread.
        if (line.head != QLatin1String("CF2,") && line.head != QLatin1String("SC1,") &&
            line.head != QLatin1String("PW1,") && line.head != QLatin1String("PW2,"))
            __builtin_trap();
        if (line.head.size() + line.payload.size() > configfile::kMaxLineLength)
            __builtin_trap();
        if (line.payload.contains(QLatin1Char('\r')) || line.payload.contains(QLatin1Char('\n')))
            __builtin_trap();
        if (line.kind == configfile::LineKind::Parameter) {
            if (line.payload.count(QLatin1Char(',')) != 1 || line.identifier < 0 || line.identifier > 0xFFFF)
                __builtin_trap();
            // Only identifiers the page has a group for, each with its width.
            if (!catalogue.contains(line.identifier) ||
                line.payload.size() != 5 + 2 * (1 << ((line.identifier >> 8) & 3)))
                __builtin_trap();
        } else if (line.payload.contains(QLatin1Char(','))) {
            __builtin_trap();
        }
        if (line.kind == configfile::LineKind::StateOfCharge && line.payload.toInt(nullptr, 16) > 0x64)
            __builtin_trap();
    }
    if (result.hasProtected && (result.protectedLine.salt.size() != configfile::kSaltBytes ||
                                result.protectedLine.nonce.size() != configfile::kNonceBytes ||
                                result.protectedLine.iterations > configfile::kMaxIterations))
        __builtin_trap();
    return 0;
}

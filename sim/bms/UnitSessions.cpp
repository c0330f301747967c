#include "UnitSessions.h"

#include "BmsUnit.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

// The firmware's start-up banner; the main dialog (Torvane::kStartupBanner) recognises a
// restart by it. The sim stays out of the program's GUI library, so the text is repeated here
// and the restore test fails if the two drift apart.
const char* const kStartupBanner = "Korvaliteron BMS";

struct SessionState
{
    std::mutex mutex;
    bool configMode = false;
    int level = -1; // -1: not yet known, take the configured starting level
};

bool hasFault(const BmsUnit& unit, BmsFault::Kind kind)
{
    const QList<BmsFault> faults = unit.config().faults;
    for (const BmsFault& fault : faults) {
        if (fault.kind == kind)
            return true;
    }
    return false;
}

int currentLevel(SessionState& state, const BmsUnit& unit)
{
    if (state.level < 0)
        state.level = std::max(0, unit.config().loginLevel);
    return state.level;
}

} // namespace

void UnitSessions::install(BmsUnit& unit)
{
    auto state = std::make_shared<SessionState>();

    // Configuration mode: "1" enters, "0" leaves, anything else asks; the answer carries
    // the mode as a two-digit field ("CM1,01" / "CM1,00"), whose second digit the panel reads.
    unit.setHandler(QStringLiteral("CM1"), [state](BmsUnit& u, const QStringList& fields) {
        std::lock_guard<std::mutex> lock(state->mutex);
        const QString wanted = fields.value(0);
        if (wanted == QLatin1String("1"))
            state->configMode = !hasFault(u, BmsFault::RefuseConfigMode);
        else if (wanted == QLatin1String("0"))
            state->configMode = false;
        return QStringList{state->configMode ? QStringLiteral("CM1,01") : QStringLiteral("CM1,00")};
    });

    // Login: "?" reports the level; a password of level N logs in at N; a wrong one logs out.
    unit.setHandler(QStringLiteral("PW1"), [state](BmsUnit& u, const QStringList& fields) {
        std::lock_guard<std::mutex> lock(state->mutex);
        const QString given = fields.value(0);
        int level = currentLevel(*state, u);
        if (given != QLatin1String("?")) {
            const int index = u.config().passwords.indexOf(given);
            level = index >= 0 && !hasFault(u, BmsFault::WrongPassword) ? index + 1 : 0;
            state->level = level;
        }
        return QStringList{QStringLiteral("PW1,%1").arg(level)};
    });

    // Restart: logged out, out of configuration mode, and the start-up banner.
    unit.setHandler(QStringLiteral("RS1"), [state](BmsUnit&, const QStringList&) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->configMode = false;
        state->level = 0;
        return QStringList{QStringLiteral("DB1,") + QLatin1String(kStartupBanner)};
    });

    // Factory defaults: the simulated unit keeps no parameters to reset and gives no answer;
    // the record of received sentences shows that it came.
    unit.setHandler(QStringLiteral("FD1"), [](BmsUnit&, const QStringList&) { return QStringList(); });
}

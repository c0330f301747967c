#include "UnitSessions.h"

#include "BmsUnit.h"
#include "link/FirmwareVersion.h"
#include "link/SentenceCodec.h"

#include <algorithm>
#include <memory>
#include <mutex>

// The firmware's start-up banner, the text by which the panel recognises a restart.
const char* const UnitSessions::kStartupBanner = SentenceCodec::kStartupBanner;

namespace {

const char* const kStartupBanner = UnitSessions::kStartupBanner;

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

// Firmware before 2.0.21.0 has one password level, later firmware two.
int levelCount(const BmsSimConfig& config)
{
    return isVersionUnsupported(QStringLiteral("2.0.21.0"), QString(), config.firmware) ? 1 : 2;
}

// A level whose password was removed is granted without login, and so is every level above
// a granted one while its password is empty too.
int grantedLevel(const BmsSimConfig& config, int level)
{
    const int levels = levelCount(config);
    while (level < levels && config.passwords.value(level).isEmpty())
        ++level;
    return std::min(level, levels);
}

int currentLevel(SessionState& state, const BmsUnit& unit)
{
    if (state.level < 0)
        state.level = std::max(0, unit.config().loginLevel);
    return grantedLevel(unit.config(), state.level);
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

    // Login: "?" reports the level; the password of level N logs in at N; an empty one logs
    // out; a wrong one logs out too and is answered "PW1,0". Only the first field counts.
    unit.setHandler(QStringLiteral("PW1"), [state](BmsUnit& u, const QStringList& fields) {
        std::lock_guard<std::mutex> lock(state->mutex);
        const BmsSimConfig config = u.config();
        const QString given = fields.value(0);
        if (given == QLatin1String("?"))
            return QStringList{QStringLiteral("PW1,%1").arg(currentLevel(*state, u))};
        int level = 0;
        if (!given.isEmpty() && !hasFault(u, BmsFault::WrongPassword)) {
            for (int l = levelCount(config); l >= 1; --l) {
                const QString password = config.passwords.value(l - 1);
                if (!password.isEmpty() && password == given) {
                    level = l;
                    break;
                }
            }
        }
        state->level = level;
        if (hasFault(u, BmsFault::NoLoginReply))
            return QStringList();
        return QStringList{QStringLiteral("PW1,%1").arg(grantedLevel(config, level))};
    });

    // New password of the level logged in at (refused while logged out); an empty one
    // removes it. No answer.
    unit.setHandler(QStringLiteral("PW2"), [state](BmsUnit& u, const QStringList& fields) {
        std::lock_guard<std::mutex> lock(state->mutex);
        const int level = currentLevel(*state, u);
        if (level < 1)
            return QStringList();
        BmsSimConfig config = u.config();
        while (config.passwords.size() < level)
            config.passwords << QString();
        config.passwords[level - 1] = fields.value(0);
        u.setConfig(config);
        state->level = level;
        return QStringList();
    });

    // Restart: logged out, out of configuration mode; with a restart time the unit hears
    // nothing for that long and then sends its start-up banner.
    unit.setHandler(QStringLiteral("RS1"), [state](BmsUnit& u, const QStringList&) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->configMode = false;
        state->level = 0;
        const BmsSimConfig config = u.config();
        if (config.bootPromptMs > 0 && !config.firmware.startsWith(QLatin1String("boot"))) {
            u.promptBootloader();
            return QStringList();
        }
        const int restartMs = config.restartMs;
        if (restartMs > 0) {
            u.ignoreInputFor(restartMs);
            u.queueSentence(QStringLiteral("DB1,") + QLatin1String(kStartupBanner), restartMs, true);
            return QStringList();
        }
        return QStringList{QStringLiteral("DB1,") + QLatin1String(kStartupBanner)};
    });

    // A parameter write while logged out is not taken: the unit echoes the value it keeps,
    // as with the keep-param fault. Queries are answered at any level.
    const BmsUnit::Handler parameters = unit.handler(QStringLiteral("CF2"));
    unit.setHandler(QStringLiteral("CF2"), [state, parameters](BmsUnit& u, const QStringList& fields) {
        if (!parameters)
            return QStringList();
        bool isValue = false;
        const QString value = fields.value(1);
        value.toUInt(&isValue, 16);
        if (fields.size() >= 2 && isValue && value.size() <= 8) {
            std::unique_lock<std::mutex> lock(state->mutex);
            const bool loggedOut = currentLevel(*state, u) < 1;
            lock.unlock();
            if (loggedOut) {
                QStringList query = fields;
                query[1] = QStringLiteral("?");
                return parameters(u, query);
            }
        }
        return parameters(u, fields);
    });

    // Factory defaults: every parameter back to its default, no answer. A restart ("RS1", with
    // or without its empty field) keeps the parameters.
    unit.setHandler(QStringLiteral("FD1"), [](BmsUnit& u, const QStringList&) {
        u.params().resetToDefaults();
        return QStringList();
    });
}

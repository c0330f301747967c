#include "link/FirmwareVersion.h"

#include <QStringList>
#include <limits>

namespace {

uint32_t decimalOrZero(const QString& text)
{
    bool ok = false;
    const uint32_t value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

bool containsAnyCase(const QString& text, const char* word)
{
    return text.contains(QLatin1String(word), Qt::CaseInsensitive);
}

} // namespace

uint32_t versionToNumber(const QString& version)
{
    if (version.isEmpty() || version.split(QLatin1Char('.')).size() < 3)
        return 0;

    // Suffixes after "_" are dropped, except the release-candidate piece: "2.0.16_RC6_Test3"
    // is release candidate 6 of 2.0.16, "2.1.0_Test12" is plain 2.1.0.
    QString text = version;
    if (text.contains(QLatin1Char('_'))) {
        const int keepPieces = text.contains(QLatin1String("RC")) ? 2 : 1;
        text = text.section(QLatin1Char('_'), 0, keepPieces - 1);
    }

    const QStringList parts = text.split(QLatin1Char('.'));
    const uint64_t major = decimalOrZero(parts.value(0));
    const uint64_t minor = decimalOrZero(parts.value(1));
    uint64_t patch = 0;
    uint64_t fourth = 0;

    if (!text.contains(QLatin1Char('_'))) {
        patch = decimalOrZero(parts.value(2));
        if (parts.size() >= 4)
            fourth = decimalOrZero(parts.value(3));
    } else {
        patch = decimalOrZero(parts.value(2).section(QLatin1Char('_'), 0, 0));
        if (containsAnyCase(text, "Test")) {
            const QString afterUnderscore = text.section(QLatin1Char('_'), 1);
            fourth = decimalOrZero(afterUnderscore.split(QLatin1Char('t')).value(1));
        } else if (containsAnyCase(text, "beta")) {
            fourth = 0;
        } else if ((containsAnyCase(text, "Eltek") || containsAnyCase(text, "NEURO") || containsAnyCase(text, "Non") ||
                    containsAnyCase(text, "Elcon") || containsAnyCase(text, "Analog") || containsAnyCase(text, "ZVU") ||
                    containsAnyCase(text, "SMART")) &&
                   !containsAnyCase(text, "RC")) {
            fourth = 0;
        } else {
            // The release-candidate number sits between the first capital C and the next one.
            fourth = decimalOrZero(text.split(QLatin1Char('C')).value(1));
        }
    }

    // Real versions are far below the 32-bit limit; an absurd text saturates instead of
    // wrapping round to look like an old firmware.
    const uint64_t number = major * 1000000u + minor * 10000u + patch * 100u + fourth;
    return number > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                         : static_cast<uint32_t>(number);
}

uint32_t versionTestNumber(const QString& version)
{
    return decimalOrZero(version.split(QLatin1Char('t')).value(1));
}

bool isVersionUnsupported(const QString& minVersion, const QString& maxVersion, const QString& currentVersion)
{
    const QString& MIN = minVersion;
    const QString& MAX = maxVersion;
    const QString& CUR = currentVersion;
    uint32_t min = versionToNumber(MIN);
    uint32_t max = versionToNumber(MAX);
    uint32_t cur = versionToNumber(CUR);

    constexpr uint32_t kRelease200 = 2000000;   // "treat the unit as 2.0.0"
    constexpr uint32_t kRelease210 = 2010000;   // 2.1.0
    constexpr uint32_t kNeverOffered = 9999999; // above every firmware

    // Test builds belong to the 2.1.0 line: a gate written for a test build needs at least
    // 2.1.0 on a release, and a test build passes every release gate up to 2.1.0.
    const bool minIsTest = containsAnyCase(MIN, "Test");
    const bool curIsTest = containsAnyCase(CUR, "Test");
    if (minIsTest && !curIsTest)
        min = kRelease210;
    else if (!minIsTest && curIsTest && !CUR.startsWith(QLatin1String("2.0.16_RC6_Test")))
        cur = kRelease210 + 1;

    const bool cur210Test = CUR.startsWith(QLatin1String("2.1.0_Test"));
    const uint32_t testNumber = versionTestNumber(CUR);

    if (cur210Test && testNumber <= 4 &&
        (MIN == QLatin1String("2.0.17_RC1_SpecialCase1") || MAX == QLatin1String("2.0.17_RC1_SpecialCase1")))
        cur = kRelease200;
    if (cur210Test && testNumber <= 8 && MIN.contains(QLatin1String("SpecialCase3")))
        cur = kRelease200;
    if (CUR == QLatin1String("2.1.0_Test8") && MIN == QLatin1String("2.1.0_Test1_SpecialCase5"))
        cur = kRelease200;
    if (MIN == QLatin1String("2.1.0_Test1_SpecialCase6") && CUR != QLatin1String("2.1.0_Test8"))
        cur = kRelease200;
    if (CUR == QLatin1String("2.1.0_Test8") && MIN == QLatin1String("2.1.0_Test6"))
        cur = kRelease200;
    if (MIN == QLatin1String("2.1.0_Test6_SpecialCase7") && CUR != QLatin1String("2.1.0_Test8"))
        min = kNeverOffered;

    // Customer builds carry their customer's word in the version text.
    if (MIN.contains(QLatin1String("SpecialCase8")) && CUR.contains(QLatin1String("Brenq")))
        min = kNeverOffered;
    if (MIN.contains(QLatin1String("SpecialCase9")) && !CUR.contains(QLatin1String("Brenq")))
        cur = kRelease200;
    if (MIN.contains(QLatin1String("SpecialCase10")) && CUR.contains(QLatin1String("Talvmoor")))
        min = kNeverOffered;
    if (MIN.contains(QLatin1String("SpecialCase11")) && !CUR.contains(QLatin1String("Talvmoor")))
        cur = kRelease200;

    if (MIN.startsWith(QLatin1String("2.0.18")) &&
        (CUR.startsWith(QLatin1String("2.1.0")) || CUR.startsWith(QLatin1String("2.0.16_RC6_Test"))))
        cur = kRelease200;
    if (MIN.startsWith(QLatin1String("2.0.6")) && cur >= 2000600 && cur <= 2000999 && !containsAnyCase(CUR, "Eltek"))
        cur = kRelease200;

    if (CUR.startsWith(QLatin1String("2.1.0_RC1")) && MIN == QLatin1String("2.1.0_Test13")) {
        cur = kRelease200;
    } else if (cur > kRelease210) {
        // The 2.0.17_RC1 .. 2.0.99 gates carry over to the 2.1 line 0.0.83 higher, so one
        // minimum serves both lines.
        auto shift = [](uint32_t& bound) {
            if (bound >= 2001701 && bound <= 2009999)
                bound += 8300;
        };
        shift(min);
        shift(max);
    }

    if (min > cur)
        return true;
    if (cur < max)
        return false;
    return !MAX.isEmpty();
}

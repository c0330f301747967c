#pragma once

#include "link/bind/Param.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <cstdint>

struct ParamGroup;

// Widget kinds of the parameter factory (the factory's second argument). Any other number
// makes a record without a widget, which still takes part in reading, files and backup.
enum ConfigWidgetKind {
    kValueLabel = 0,
    kLineEdit = 1,
    kSpinBox = 2,
    kComboBox = 3,
    kCheckBox = 4,
    kInstantLineEdit = 10,
    kHexLineEdit = 11,
    kRadioBox = 12,
};

// Value types that behave differently from a plain scaled number.
enum ConfigValueType {
    kBmsTimeValue = 13, // seconds since 2000-01-01 00:00:00, shown without time zone shift
    kTwoCharValue = 14, // two Latin-1 characters in one 16-bit value (distance unit name)
    kHex16Value = 15,   // shown as "0x%04X"
    kHex32Value = 16,   // shown as "0x%08X"
};

// Edit states of a parameter widget.
enum ConfigEditState {
    kUnread = 0,  // no value since the last disconnection: disabled, text hidden
    kInSync = 1,  // shows the group's value
    kChanged = 2, // edited by the user, waiting to be written (yellow)
};

// One configuration widget and how it maps its group's raw value. The fields it takes from
// Param: name (the parameter's designation), valueType, offset, decimals, widget and
// widgetKind; step is the scale factor (shown value = (masked raw + offset) * step).
class ConfigParam : public Param
{
public:
    ConfigParam() = default;

    QString name;
    double step = 1.0;
    int ruleTag = 0; // class number read by the consistency rules; 0 when the builder sets none
    ParamGroup* group = nullptr;
    uint32_t mask = 0xFFFFFFFFu; // the bits of the group's raw value this parameter owns
    double minimum = 0.0;        // limits of the shown value
    double maximum = 0.0;
    QString minFirmware; // the range in which the parameter exists; empty: open end
    QString maxFirmware;
    int identifier = -1;
    // Started when sendParamNow put the value on the wire; the unit's echo normally follows
    // at once, so for one reply wait a commit of edits leaves the parameter alone. Invalid
    // when nothing of sendParamNow is pending.
    QElapsedTimer sentNowClock;
};

// Every record of one parameter identifier shares one group, which holds the raw value as
// the unit reported it (or as a write merged it).
struct ParamGroup
{
    int identifier = 0;
    bool received = false; // the unit reported a value since the last disconnection
    uint32_t rawValue = 0;
    QList<ConfigParam*> params; // in creation order
};

namespace configparam {

// Value width in bytes of an identifier: bits 8 and 9 select 1, 2, 4 (or the unused 8).
inline int widthOf(int identifier)
{
    return 1 << ((identifier >> 8) & 3);
}

// Largest raw value that fits the identifier's width on the wire.
inline uint32_t widthMaximum(int identifier)
{
    const int width = widthOf(identifier);
    return width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1u;
}

// Digits after the decimal point for a step: round(log10(1 / step)) limited to 0..3.
int decimalsForStep(double step);

// Pattern of a hexadecimal entry of up to `digits` significant digits: bare or "0x"-prefixed,
// leading zeros allowed ("0x07FF" passes the 3-digit pattern).
QString hexEntryPattern(int digits);

} // namespace configparam

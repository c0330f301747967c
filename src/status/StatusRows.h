#pragma once

#include <QMargins>

// Row descriptors of the General and Energy tabs: each tab is a table of these, read top to
// bottom by its builder, so the rows can be checked line by line against the tab's layout.

// A value text of a binding, for every raw value from `from` to `to`, or the name of bit
// `from` (then `to` is unused). Lists end with an entry whose text is null.
struct StatusText
{
    int from;
    int to;
    const char* text;
};

// One row of a status tab: a caption and the bound value widget beside it.
struct StatusRow
{
    int gridRow;
    const char* caption; // null: the row's caption is the one already placed in its grid row
    const char* tag;     // the binding's name
    const char* sentence;
    int field; // -1: the whole field text after the name
    int valueType;
    int offset; // the bit number for one-bit rows
    double scale;
    int decimals;
    const char* unit;
    const StatusText* texts;   // value texts, or null
    const StatusText* bitList; // bit names, or null
    const char* noneText;      // shown when no named bit is set
    const char* minVersion;    // null: no version gate
    const char* maxVersion;    // null: no upper bound
    int flags;
    int modeKey; // display-mode key, -1 none
    const char* tip;
};

enum StatusRowFlags {
    RowManualGate = 0x1,    // the gate only hides; a display mode shows the row
    RowValueGateOnly = 0x2, // the caption stays whatever the firmware
    RowRawTexts = 0x4,      // value texts and bit names are shown as they stand (not translated)
    RowCaptionAsIs = 0x8,   // the caption is shown as written (not translated)
};

// Gaps of the status tabs' caption/value grids. They sit in the labels' own margins, and the grids
// add no spacing of their own: a grid row whose cell also holds a hidden twin (the firmware-gated
// variants of a row share one cell) gets no spacing from QGridLayout, so two captions would touch.
constexpr int kStatusRowGap = 6;
constexpr int kStatusColumnGap = 10;

// A caption keeps half the row gap above and below and the column gap to its right.
inline QMargins captionMargins()
{
    return QMargins(0, kStatusRowGap / 2, kStatusColumnGap, kStatusRowGap - kStatusRowGap / 2);
}

inline QMargins valueMargins()
{
    return QMargins(0, kStatusRowGap / 2, 0, kStatusRowGap - kStatusRowGap / 2);
}

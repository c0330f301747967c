#pragma once

#include <QVector>
#include <QtGlobal>

// The definitions of every configuration parameter the page shows or keeps: identifier,
// widget kind, limits, scaling, the firmware range the unit offers it in, and the layout
// columns the tab builders walk (caption, unit, help tip, display gate, section, cell).
// QtCore only: the simulated control unit builds its parameter store from these tables.
//
// The rows of a tab are in the order its builder creates them, which is also the order of
// the page's parameter list. Several rows may share one identifier (the flag words 0x1600
// and 0x1604, twins on other tabs, variants that share a cell under different gates).

// Widget kinds of the page's factory.
enum ParamWidgetKind : int {
    KindValueLabel = 0,
    KindLineEdit = 1,
    KindSpinBox = 2,
    KindComboBox = 3,
    KindCheckBox = 4,
    KindInstantLineEdit = 10,
    KindHexLineEdit = 11,
    KindRadioBox = 12,
};

// Value types with a behaviour of their own; every other type is a plain scaled number.
enum ParamValueType : int {
    TypeNumber = 2,
    TypeDecimal = 6,
    TypeBmsTime = 13,
    TypeTwoChars = 14,
    TypeHex4 = 15,
    TypeHex8 = 16,
};

// Fixed field widths, measured in the application font where a text is named.
enum ParamWidth : qint8 {
    WidthNone = 0,
    WidthStandard,      // "9999.9  " (two trailing blanks)
    WidthThreeQuarters, // standard * 3 / 4
    WidthThreeFifths,   // standard / 5 * 3
    WidthVoltage,       // "4.55    " (four trailing blanks)
    WidthWide,          // "9999.9   " (three trailing blanks)
    WidthFixedPx,       // widthPx pixels, fixed
    WidthMinPx,         // widthPx pixels, minimum
};

// Texts of a row shown as they stand, not passed through the translation lookup.
enum ParamFixedText : quint8 {
    FixedCaption = 0x01,
    FixedUnit = 0x02,
    FixedItems = 0x04,
    FixedTip = 0x08,
};

// Help tip sides (as the Tip widget numbers them).
enum ParamTipPosition : qint8 { TipLeft = 0, TipTop = 1, TipRight = 2, TipBottom = 3 };

// One combo box item or radio button: the shown value it stands for and its text.
struct ParamItem
{
    int value;
    const char* text;
};

struct ParamDef
{
    quint16 id = 0;
    const char* name = "";
    int kind = KindLineEdit;
    int type = TypeNumber;
    double min = 0, max = 0;
    qint32 offset = 0;
    double step = 1;
    quint32 mask = 0xFFFFFFFF;           // 0xFFFFFFFF when the row sets none
    const char *minFw = "", *maxFw = ""; // the parameter's firmware range, "" = open end

    // ---- layout columns ----
    // Display gate of caption, field and unit: registered in the version group last opened
    // with this range. gateMin nullptr: the same range as the parameter's.
    const char *gateMin = nullptr, *gateMax = nullptr;
    bool registered = true;      // false: never registered in a version group (always shown)
    qint8 sectionControlled = 0; // registration flag of the version group entry
    qint8 section = -1;          // page section of caption, field and unit; -1 none

    // Where the row stands: box is the builder's group or grid (-1: never laid out, the
    // widget stays hidden), row/col/rowSpan/colSpan the field's cell in that box's grid.
    qint8 box = -1;
    qint8 row = 0, col = 1, rowSpan = 1, colSpan = 1;
    qint8 capCol = 0, capSpan = 1;                   // caption cell (same row); -1 none
    qint8 unitCol = 2;                               // unit cell (same row); -1 none
    int capAlign = 0, fieldAlign = 0, unitAlign = 0; // Qt::Alignment bits, 0 = grid default

    const char* caption = nullptr; // label in capCol
    // A second caption in the same cell: the first shows from the gate's minimum up to
    // captionSplit, the second from captionSplit up to the gate's maximum.
    const char* caption2 = nullptr;
    const char* captionSplit = nullptr;
    const char* unit = nullptr;
    const char* tip = nullptr;
    qint8 tipPos = TipLeft;
    qint8 width = WidthNone;
    qint16 widthPx = 0;
    quint8 fixedTexts = 0; // ParamFixedText bits
    int ruleTag = 0;
    const ParamItem* items = nullptr; // combo items or radio buttons, in order
    int itemCount = 0;
    // The numbered family this row belongs to (unit or module number shown in a caption or
    // tip as "%u"); -1 for single rows.
    int seq = -1;

    // ---- row construction, used by the tables ----
    constexpr ParamDef fw(const char* from, const char* to = "") const
    {
        ParamDef d = *this;
        d.minFw = from;
        d.maxFw = to;
        return d;
    }
    constexpr ParamDef gate(const char* from, const char* to = "") const
    {
        ParamDef d = *this;
        d.gateMin = from;
        d.gateMax = to;
        d.registered = true;
        return d;
    }
    constexpr ParamDef withScale(double lo, double hi, qint32 off) const
    {
        ParamDef d = *this;
        d.min = lo;
        d.max = hi;
        d.offset = off;
        return d;
    }
    constexpr ParamDef unregistered() const
    {
        ParamDef d = *this;
        d.registered = false;
        return d;
    }
    constexpr ParamDef sc(int flag = 1) const
    {
        ParamDef d = *this;
        d.sectionControlled = qint8(flag);
        return d;
    }
    constexpr ParamDef sect(int s) const
    {
        ParamDef d = *this;
        d.section = qint8(s);
        return d;
    }
    constexpr ParamDef at(int b, int r, int c = 1, int rs = 1, int cs = 1) const
    {
        ParamDef d = *this;
        d.box = qint8(b);
        d.row = qint8(r);
        d.col = qint8(c);
        d.rowSpan = qint8(rs);
        d.colSpan = qint8(cs);
        return d;
    }
    constexpr ParamDef capAt(int c, int span = 1, int align = 0) const
    {
        ParamDef d = *this;
        d.capCol = qint8(c);
        d.capSpan = qint8(span);
        d.capAlign = align;
        return d;
    }
    constexpr ParamDef unitAt(int c, int align = 0) const
    {
        ParamDef d = *this;
        d.unitCol = qint8(c);
        d.unitAlign = align;
        return d;
    }
    constexpr ParamDef align(int a) const
    {
        ParamDef d = *this;
        d.fieldAlign = a;
        return d;
    }
    constexpr ParamDef cap(const char* c) const
    {
        ParamDef d = *this;
        d.caption = c;
        return d;
    }
    constexpr ParamDef cap2(const char* c, const char* split) const
    {
        ParamDef d = *this;
        d.caption2 = c;
        d.captionSplit = split;
        return d;
    }
    constexpr ParamDef u(const char* t) const
    {
        ParamDef d = *this;
        d.unit = t;
        return d;
    }
    constexpr ParamDef tipAt(const char* t, int pos = TipLeft) const
    {
        ParamDef d = *this;
        d.tip = t;
        d.tipPos = qint8(pos);
        return d;
    }
    constexpr ParamDef w(int kind, int px = 0) const
    {
        ParamDef d = *this;
        d.width = qint8(kind);
        d.widthPx = qint16(px);
        return d;
    }
    constexpr ParamDef fixed(int bits) const
    {
        ParamDef d = *this;
        d.fixedTexts = quint8(d.fixedTexts | bits);
        return d;
    }
    constexpr ParamDef rule(int tag) const
    {
        ParamDef d = *this;
        d.ruleTag = tag;
        return d;
    }
    template <int N> constexpr ParamDef withItems(const ParamItem (&list)[N]) const
    {
        ParamDef d = *this;
        d.items = list;
        d.itemCount = N;
        return d;
    }

    // The display gate as registered.
    const char* shownFrom() const { return gateMin ? gateMin : minFw; }
    const char* shownUntil() const { return gateMin ? (gateMax ? gateMax : "") : maxFw; }
    bool isPlaced() const { return box >= 0; }
    // Value width in bytes by the identifier rule: 1, 2 or 4 (8 is used by no parameter).
    int valueBytes() const { return 1 << ((id >> 8) & 3); }
};

// Row starters, one per widget kind.
constexpr ParamDef paramRow(quint16 id, const char* name, int kind, int type, double min, double max, qint32 offset,
                            double step)
{
    ParamDef d;
    d.id = id;
    d.name = name;
    d.kind = kind;
    d.type = type;
    d.min = min;
    d.max = max;
    d.offset = offset;
    d.step = step;
    return d;
}
// A flag of a flag word: a check box over one bit, -1..1.
constexpr ParamDef flagRow(quint16 id, const char* name, quint32 mask, int kind = KindCheckBox)
{
    ParamDef d = paramRow(id, name, kind, TypeNumber, -1, 1, 0, 1);
    d.mask = mask;
    return d;
}

constexpr ParamDef editRow(quint16 id, const char* name, int type, double min, double max, qint32 offset, double step)
{
    return paramRow(id, name, KindLineEdit, type, min, max, offset, step);
}
constexpr ParamDef hexRow(quint16 id, const char* name, int type, double min, double max)
{
    return paramRow(id, name, KindHexLineEdit, type, min, max, 0, 1);
}
constexpr ParamDef comboRow(quint16 id, const char* name, double min, double max)
{
    return paramRow(id, name, KindComboBox, TypeNumber, min, max, 0, 1);
}

struct ParamCatalogueTab
{
    const char* tab;
    const ParamDef* rows;
    int count;
};

// Every configuration tab's table in page order: "General", "Charging", "Battery Pack",
// "SOC", "Pin Mapping", "CAN Devices", "Toshiba SCiB", "Master/Slave".
const QVector<ParamCatalogueTab>& paramCatalogue();
// The table of one tab by its title; an empty table for an unknown title.
ParamCatalogueTab paramCatalogueTab(const char* tab);

#include "link/bind/Param.h"

#include "link/bind/FieldNumbers.h"
#include "link/bind/RecordView.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>
#include <cstdio>
#include <limits>

QString gDistanceUnit;
std::function<bool(int function)> gPinFunctionAssigned;

namespace {

// A text the unit sends for a label is shown whole up to this many characters of the widest
// letters, and cut beyond: room for its longest real texts (a customer firmware's version
// names the charger and the pack, "2.0.21.2_Margen_Eltek_SmartPack"), while a unit sending a
// long text cannot widen its page, or the window. The pages leave a label this much room.
constexpr int kLongestWholeText = 48;

// A date and time is 17 characters ("21-03-04 15:07:09"); its row has room for this many
// digits and no more, whatever the unit puts in its parts.
constexpr int kLongestDateTimeDigits = 24;

// A tool tip breaks its lines only where a word may break; a long text without blanks gets a
// chance to break after this many characters, so it stays on the screen.
constexpr int kToolTipBreakEvery = 64;

// The width of kLongestWholeText of the widest letters, digits and signs the units use (Latin
// and Cyrillic), in the label's font.
int longestWholeTextWidth(const QFont& font)
{
    static QHash<QString, int> widths;
    const QString key = font.key();
    const auto known = widths.constFind(key);
    if (known != widths.constEnd())
        return known.value();
    // Measured as runs: a glyph's advance may have a fraction that a single one rounds away.
    const QFontMetrics metrics(font);
    int width = 0;
    for (ushort c = 0x20; c < 0x7F; ++c)
        width = qMax(width, metrics.horizontalAdvance(QString(kLongestWholeText, QChar(c))));
    for (ushort c = 0x0410; c < 0x0450; ++c)
        width = qMax(width, metrics.horizontalAdvance(QString(kLongestWholeText, QChar(c))));
    widths.insert(key, width);
    return width;
}

// The whole text for a tool tip, shown as it stands: escaped, since a tool tip renders what
// looks like markup, and with break chances in long runs without blanks.
QString wholeTextTip(const QString& text)
{
    QString tip;
    tip.reserve(text.size() + text.size() / kToolTipBreakEvery + 32);
    int run = 0;
    for (const QChar c : text) {
        tip += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run >= kToolTipBreakEvery && !c.isHighSurrogate()) {
            tip += QChar(0x200B); // zero-width space: a line may break here
            run = 0;
        }
    }
    return QStringLiteral("<p style='white-space:pre-wrap'>") + tip.toHtmlEscaped() + QStringLiteral("</p>");
}

int clampToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Rounded to the nearest integer, halves away from zero, saturating at the int range.
int nearest(double v)
{
    return clampToInt(std::round(v));
}

int clampToInt(int64_t v)
{
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace

QString Param::workingUnit() const
{
    QString unit = unitText;
    const int at = unit.indexOf(QLatin1String("[DU]"));
    if (at >= 0)
        unit.replace(at, 4, gDistanceUnit);
    return unit;
}

void Param::setText(const QString& text)
{
    if (widgetKind == LabelKind) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // The text comes from the unit: "<b>" or "<img src=...>" in a field is shown as
            // it stands, never rendered as markup, whichever page made the label.
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
        }
    } else if (widgetKind == LineEditKind) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(text);
    }
}

QString Param::fittedText(const QString& text, TextKind kind) const
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label)
        return text;
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QFontMetrics metrics(label->font());
    const int room = kind == DateTimeText ? metrics.horizontalAdvance(QString(kLongestDateTimeDigits, QLatin1Char('0')))
                                          : longestWholeTextWidth(label->font());
    const QString shown = metrics.elidedText(line, Qt::ElideRight, room);
    // What is cut off is still there for whoever points at the label.
    label->setToolTip(shown == line ? QString() : wholeTextTip(line));
    return shown;
}

// A spin box takes the value as it is (it clamps to its own range); a combo box takes it as
// an index, and an index the box does not have selects nothing.
void Param::setNumber(int value)
{
    if (widgetKind == SpinBoxKind) {
        if (auto* spin = qobject_cast<QSpinBox*>(widget))
            spin->setValue(value);
    } else if (widgetKind == ComboBoxKind) {
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
    }
}

void Param::showInvalid()
{
    setText(QString());
    setNumber(-1);
}

QString Param::formatFixed(double v) const
{
    return QString::number(v, 'f', qBound(0, decimals, 17));
}

QString Param::bitListText(uint32_t raw) const
{
    // Listed in bit order, so the same state always reads the same.
    QStringList names;
    for (int bit = 0; bit < 32; ++bit)
        if ((raw & (1u << bit)) && bitNames.contains(bit))
            names << bitNames.value(bit);
    return names.isEmpty() ? noneText : names.join(QLatin1String(",\n"));
}

void Param::update(const QString& name, int index, const QString& field, const QStringList& list)
{
    Q_UNUSED(index);
    if (!widget) {
        std::printf("NullWidget\n");
        std::fflush(stdout);
        return;
    }
    const QString unit = workingUnit();
    widget->setEnabled(true);

    switch (valueType) {
    case TextValue:
        updateText(field, unit);
        break;
    case HexValue:
    case HexValue2:
    case DecimalValue:
    case DecimalValue2:
        updateInteger(name, field, unit);
        break;
    case BitValue:
        updateBit(name, field, unit);
        break;
    case SignedHexScaledValue:
    case UnsignedHexScaledValue:
        updateScaled(field, unit);
        break;
    case CellArrayValue:
        if (widgetKind == CellsGraphKind || widgetKind == GroupedCellsGraphKind)
            updateCellArray(name, list);
        else
            updateCellArrayText(field, unit);
        break;
    case DurationValue:
        updateDuration(field);
        break;
    case Value16:
        updateValue16(field, unit);
        break;
    case DateTimeValue:
        updateDateTime(field);
        break;
    default: // 8, 10 and unknown codes show nothing
        break;
    }
}

void Param::updateText(const QString& field, const QString& unit)
{
    switch (widgetKind) {
    case LabelKind:
        setText(fittedText(field) + unit);
        break;
    case LineEditKind:
        setText(field + unit);
        break;
    case TextEditKind:
        if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
            QTextCursor cursor = edit->textCursor();
            cursor.insertText(field + QLatin1String("\r\n"));
            cursor.movePosition(QTextCursor::End);
            edit->setTextCursor(cursor);
            edit->ensureCursorVisible();
        }
        break;
    case EventsViewKind:
    case StatisticsViewKind:
        if (auto* view = dynamic_cast<RecordView*>(widget))
            view->addRecord(field);
        break;
    default:
        break;
    }
}

void Param::updateInteger(const QString& name, const QString& field, const QString& unit)
{
    Q_UNUSED(name);
    const int base = (valueType == HexValue || valueType == HexValue2) ? 16 : 10;
    uint32_t raw = 0;
    if (!parseUnsignedField(field, base, raw)) {
        showInvalid();
        return;
    }
    // Value texts are keyed by the raw value read as signed, like the number shown.
    const int key = static_cast<int32_t>(raw);
    switch (widgetKind) {
    case LabelKind:
        if (!bitNames.isEmpty())
            setText(bitListText(raw));
        else if (valueTexts.contains(key))
            setText(valueTexts.value(key));
        else
            setText(QString::number(static_cast<int32_t>(raw)) + unit);
        break;
    case LineEditKind:
        setText(valueTexts.contains(key) ? valueTexts.value(key) : QString::number(raw) + unit);
        break;
    case SpinBoxKind:
    case ComboBoxKind:
        setNumber(clampToInt(static_cast<int64_t>(raw)));
        break;
    default:
        break;
    }
}

void Param::updateBit(const QString& name, const QString& field, const QString& unit)
{
    uint32_t raw = 0;
    if (!parseUnsignedField(field, 16, raw)) {
        showInvalid();
        return;
    }
    int b = (offset >= 0 && offset < 32) ? static_cast<int>((raw >> offset) & 1u) : 0;
    switch (widgetKind) {
    case LabelKind: {
        // An input pin of the status page: when no pin is mapped to the function the row
        // stands for, the pin's state means nothing and the row shows the text of 2. The row
        // is known by its texts as written, not as translated, so it is known in every language.
        const QString off = valueSource(0);
        const QString on = valueSource(1);
        const bool inputPinRow = name == QLatin1String("ST1") &&
                                 (off == QLatin1String("OFF") || off == QLatin1String("Inactive")) &&
                                 (on == QLatin1String("ON") || on == QLatin1String("Active"));
        if (inputPinRow) {
            if (!gPinFunctionAssigned || !gPinFunctionAssigned(offset))
                b = 2;
        }
        setText(valueTexts.contains(b) ? valueTexts.value(b) : QString::number(b) + unit);
        break;
    }
    case LineEditKind:
        setText(QString::number(b) + unit);
        break;
    case SpinBoxKind:
    case ComboBoxKind:
        setNumber(b);
        break;
    default:
        break;
    }
}

void Param::updateScaled(const QString& field, const QString& unit)
{
    int64_t raw = 0;
    bool ok = false;
    if (valueType == SignedHexScaledValue) {
        ok = parseTwosComplementHexField(field, raw);
    } else {
        uint32_t u = 0;
        ok = parseUnsignedField(field, 16, u);
        raw = u;
    }
    if (!ok) {
        showInvalid();
        return;
    }
    const double v = (static_cast<double>(raw) + offset) * scale;
    lastValue = v;
    const bool hasText = raw >= std::numeric_limits<int>::min() && raw <= std::numeric_limits<int>::max() &&
                         valueTexts.contains(static_cast<int>(raw));
    switch (widgetKind) {
    case LabelKind:
        setText(hasText ? valueTexts.value(static_cast<int>(raw)) : formatFixed(v) + unit);
        break;
    case LineEditKind:
        setText(formatFixed(v) + unit);
        break;
    case SpinBoxKind:
    case ComboBoxKind:
        setNumber(nearest(v));
        break;
    default:
        break;
    }
}

// No page binds a cell array to a text widget; showing the decoded cells keeps such a row
// readable: each pair converted like a cell value, "-" for a pair that is not hex.
void Param::updateCellArrayText(const QString& field, const QString& unit)
{
    if (widgetKind != LabelKind && widgetKind != LineEditKind)
        return;
    QStringList cells;
    const int count = field.size() / 2;
    for (int k = 0; k < count; ++k) {
        uint32_t byte = 0;
        if (parseUnsignedField(field.mid(2 * k, 2), 16, byte))
            cells << formatFixed((static_cast<double>(byte) + offset) * scale);
        else
            cells << QStringLiteral("-");
    }
    setText(cells.isEmpty() ? QString() : cells.join(QLatin1Char(' ')) + unit);
}

void Param::updateDuration(const QString& field)
{
    uint32_t raw = 0;
    if (!parseUnsignedField(field, 16, raw)) {
        setText(QString());
        return;
    }
    setText(QString::asprintf("%03u:%02u:%02u", raw / 3600u, (raw % 3600u) / 60u, raw % 60u));
}

void Param::updateValue16(const QString& field, const QString& unit)
{
    uint32_t raw = 0;
    // 0xFFFF is the unit's "no value"; anything wider than 16 bits is not a 16-bit value.
    if (!parseUnsignedField(field, 16, raw) || raw >= 0xFFFFu) {
        setText(QString());
        return;
    }
    setText(valueTexts.contains(static_cast<int>(raw)) ? valueTexts.value(static_cast<int>(raw))
                                                       : QString::number(raw) + unit);
}

void Param::updateDateTime(const QString& field)
{
    const QStringList parts = field.split(QLatin1Char(','));
    if (parts.size() < 6) {
        setText(fittedText(QString(), DateTimeText));
        return;
    }
    setText(fittedText(QStringLiteral("%1-%2-%3 %4:%5:%6")
                           .arg(parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4), parts.at(5)),
                       DateTimeText));
}

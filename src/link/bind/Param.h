#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Name of the distance unit shown in place of "[DU]" in unit texts. Empty at start; the
// main dialog clears it and the configuration page sets it from its distance-unit parameter.
extern QString gDistanceUnit;

// Whether an input pin is mapped to the given pin function; the input-pin rows of the status
// page show the text of 2 while it is not. The configuration page, which reads the pin
// mapping from the unit, registers it; while none is registered no function is assigned.
extern std::function<bool(int function)> gPinFunctionAssigned;

// Binds one field of one received sentence to one widget: turns the field's text into what
// the widget shows, by value type and widget kind. Pages create the bindings and register
// them in the shared sentence map, which calls update() for every matching sentence.
class Param
{
public:
    // Value type codes.
    enum ValueType {
        TextValue = 0,
        HexValue = 1,
        HexValue2 = 2,
        DecimalValue = 3,
        DecimalValue2 = 4,
        BitValue = 5,
        SignedHexScaledValue = 6,
        UnsignedHexScaledValue = 7,
        NoDisplayValue8 = 8,
        CellArrayValue = 9,
        NoDisplayValue10 = 10,
        DurationValue = 11,
        Value16 = 12,
        DateTimeValue = 13,
    };

    // Widget kind codes.
    enum WidgetKind {
        LabelKind = 0,
        LineEditKind = 1,
        SpinBoxKind = 2,
        ComboBoxKind = 3,
        CheckBoxKind = 4,
        CellsGraphKind = 5,
        GroupedCellsGraphKind = 6,
        TextEditKind = 7,
        EventsViewKind = 8,
        StatisticsViewKind = 9,
    };

    Param() = default;
    virtual ~Param() = default;

    // name: the sentence name; index: the field index of the call (-1 for whole-sentence
    // bindings); field: the field text (for -1 the whole text after the name); list: name
    // first, then every field.
    virtual void update(const QString& name, int index, const QString& field, const QStringList& list);

    // source: the text as the program writes it, before translation. Rules that recognise a
    // row by its texts read the source, so they hold in every language; a text added without
    // one is its own source.
    void addValueText(int raw, const QString& text, const QString& source = QString())
    {
        valueTexts.insert(raw, text);
        if (source.isNull())
            valueSources.remove(raw);
        else
            valueSources.insert(raw, source);
    }
    QString valueSource(int raw) const { return valueSources.value(raw, valueTexts.value(raw)); }

    QString tag;
    QString sentenceName;
    int fieldIndex = 0;
    QHash<int, QString> valueTexts;
    QHash<int, QString> valueSources; // untranslated valueTexts, where they differ
    QHash<int, QString> bitNames;
    QString noneText;
    int valueType = 0;
    int offset = 0; // for the one-bit type: the bit number
    double scale = 1.0;
    int decimals = 0;
    QString unitText;
    QWidget* widget = nullptr;
    int widgetKind = 0;
    int editState = 0;
    double lastValue = 0.0;

protected:
    // The cell-graph branch of the cell-array type (widget kinds 5 and 6).
    void updateCellArray(const QString& name, const QStringList& list);

private:
    QString workingUnit() const;
    void updateText(const QString& field, const QString& unit);
    void updateInteger(const QString& name, const QString& field, const QString& unit);
    void updateBit(const QString& name, const QString& field, const QString& unit);
    void updateScaled(const QString& field, const QString& unit);
    void updateCellArrayText(const QString& field, const QString& unit);
    void updateDuration(const QString& field);
    void updateValue16(const QString& field, const QString& unit);
    void updateDateTime(const QString& field);
    void showInvalid();
    void setText(const QString& text);
    // A text from the unit as its label shows it: on one line, cut to a bounded width (less
    // for a date and time, whose row is narrower). A cut text becomes the label's tool tip,
    // whole; a text shown whole leaves it without one.
    enum TextKind { UnitText, DateTimeText };
    QString fittedText(const QString& text, TextKind kind = UnitText) const;
    void setNumber(int value);
    QString bitListText(uint32_t raw) const;
    QString formatFixed(double v) const;
};

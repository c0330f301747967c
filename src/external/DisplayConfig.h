#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>

// The display unit's parameter table: which widget shows which parameter id (0 to 7), and
// how a value travels between the widget and the 32-bit word of a parameter packet.
class config : public QObject
{
    Q_OBJECT

public:
    // Widget kinds.
    enum Kind {
        LineEdit = 1, // the number as signed decimal text; read back as a decimal integer (0 if none)
        Label = 2,    // shows nothing, reads nothing
        RadioBox = 3, // a myRadioBox: the button with that id
        Slider = 4,   // the slider's value
    };
    static constexpr int kMaxId = 7;

    // 0, or -1 (and no change) when the id is already registered.
    int registerParam(int id, int kind, QWidget* widget);
    // Shows the value formed from the first min(count, 4) bytes, least significant first.
    // -1 when the id is above 7 or not registered, or its widget shows no values.
    int setParamValue(int id, int count, const uint8_t* value);
    // Reads the widget into value; a label leaves value as it is. -1 when the id is above 7
    // or not registered.
    int paramValue(int id, int32_t* value) const;

private:
    struct Entry
    {
        int id = 0;
        int kind = 0;
        QPointer<QWidget> widget;
    };
    QMap<int, Entry> m_entries;
};

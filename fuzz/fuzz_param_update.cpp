// libFuzzer target: a received sentence through the shared sentence map into one binding, of
// any value type and any widget kind the pages use. The first four bytes describe the binding
// (value type, widget kind, field index, bit number or offset); the rest is the sentence text.
#include "FuzzApplication.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/CellArrayDecoder.h"
#include "link/bind/Param.h"
#include "link/bind/RecordView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// A cell graph that only checks what it is told.
class GraphProbe : public QWidget, public cellarray::CellGraphSink
{
public:
    explicit GraphProbe(bool sets) : m_sets(sets) {}
    void setBarCell(int string, int cell, double value) override { check(string, cell, value); }
    void clearBarCell(int string, int cell) override { check(string, cell, 0); }
    void clearBars() override {}
    bool takesValueSets() const override { return m_sets; }
    void setValueSetCell(int string, int cell, int, double value) override { check(string, cell, value); }
    void clearValueSetCell(int string, int cell, int) override { check(string, cell, 0); }

private:
    static void check(int string, int cell, double value)
    {
        if (string < 0 || cell < 0 || std::isnan(value))
            __builtin_trap();
    }
    bool m_sets;
};

class RecordProbe : public QWidget, public RecordView
{
public:
    void addRecord(const QString& text) override { m_last = text; }

private:
    QString m_last;
};

QWidget* widgetOfKind(int kind)
{
    static QWidget* widgets[10] = {};
    if (!widgets[kind]) {
        switch (kind) {
        case Param::LabelKind:
            widgets[kind] = new QLabel;
            break;
        case Param::LineEditKind:
            widgets[kind] = new QLineEdit;
            break;
        case Param::SpinBoxKind:
            widgets[kind] = new QSpinBox;
            break;
        case Param::ComboBoxKind: {
            auto* box = new QComboBox;
            box->addItems({QStringLiteral("off"), QStringLiteral("on"), QStringLiteral("auto")});
            widgets[kind] = box;
            break;
        }
        case Param::CheckBoxKind:
            widgets[kind] = new QCheckBox;
            break;
        case Param::CellsGraphKind:
            widgets[kind] = new GraphProbe(false);
            break;
        case Param::GroupedCellsGraphKind:
            widgets[kind] = new GraphProbe(true);
            break;
        case Param::TextEditKind:
            widgets[kind] = new QTextEdit;
            break;
        default:
            widgets[kind] = new RecordProbe;
            break;
        }
    }
    return widgets[kind];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    ensureFuzzApplication();
    // The text edit gathers every line it is given; start each input from an empty one.
    if (auto* edit = qobject_cast<QTextEdit*>(widgetOfKind(Param::TextEditKind)))
        edit->clear();

    Param param;
    param.valueType = data[0] % 15; // one past the last type: unknown codes show nothing
    param.widgetKind = data[1] % 10;
    param.widget = widgetOfKind(param.widgetKind);
    param.fieldIndex = data[2] % 10 - 1; // -1: the whole sentence
    param.offset = static_cast<int8_t>(data[3]);
    param.scale = (data[3] & 1) ? 0.001 : 10.0;
    param.decimals = data[3] % 4;
    param.unitText = QStringLiteral(" [DU]");
    param.noneText = QStringLiteral("none");
    param.addValueText(0, QStringLiteral("off"));
    param.addValueText(1, QStringLiteral("on"));
    if (data[3] & 2) {
        param.bitNames.insert(0, QStringLiteral("first"));
        param.bitNames.insert(31, QStringLiteral("last"));
    }

    const QString sentence = QString::fromLatin1(reinterpret_cast<const char*>(data + 4), static_cast<int>(size - 4));
    const QString name = sentence.section(QLatin1Char(','), 0, 0);
    param.sentenceName = name;
    CSntcMap map;
    map.addParam(name, param.fieldIndex, &param);
    map.dispatch(sentence);
    map.removeParam(name, param.fieldIndex, &param);
    return 0;
}

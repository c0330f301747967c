/*
 * Builds the editable side of the configuration page: each call makes one input widget with its
 * validator, wires its change signal to a signal mapper, and records it as a ConfigParam in the
 * group of its identifier. The mappers report a widget by its position in paramList, so that order
 * must stay as built. Widgets start disabled with hidden text, and showParamValue enables them
 * once the group has received a value.
 */
#include "config/ConfigPage.h"

#include "widgets/RangeRegExp.h"
#include "widgets/myRadioBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QSignalMapper>
#include <QSpinBox>

#include <cmath>

namespace {
const char* const kUnreadStyle = "QLineEdit, QSpinBox, QCheckBox, QComboBox{color: white;}";
} // namespace

// A step of 0.01 gives log10(100) = 2 digits; 0.05 gives 1.3, rounded to 1; 0.0001 gives 4, cut to
// 3; 10 gives -1, raised to 0.
int configparam::decimalsForStep(double step)
{
    // Written as a negation so that NaN, like zero and negative steps, yields 0 digits instead of
    // reaching the logarithm.
    if (!(step > 0.0))
        return 0;
    const double digits = std::round(std::log10(1.0 / step)); // std::round: half away from zero
    return static_cast<int>(std::max(0.0, std::min(3.0, digits)));
}

// Every part is optional, so an empty text and a bare "0x" match too; code reading the field has
// to cope with both.
QString configparam::hexEntryPattern(int digits)
{
    return QStringLiteral("(0[xX])?0*[0-9A-Fa-f]{0,%1}").arg(digits);
}

// Returns null for a kind without a widget, but the record is still created and handed out through
// `out`. Its mask stays at all 32 bits unless the caller narrows it there.
QWidget* ConfigPage::createParamWidget(const QString& name, int kind, int identifier, int valueType, double minimum,
                                       double maximum, int offset, double step, ConfigParam** out,
                                       const QString& minFirmware, const QString& maxFirmware)
{
    const int decimals = configparam::decimalsForStep(step);
    // Taken before the append at the end, so it equals the new record's position.
    const int index = paramList.size();
    QWidget* widget = nullptr;

    switch (kind) {
    case kValueLabel:
        widget = new QLabel;
        break;
    case kLineEdit: {
        auto* edit = new QLineEdit;
        if (valueType == kTwoCharValue) {
            edit->setMaxLength(2);
        } else if (minimum < 0 || maximum < 0) {
            auto* validator = new QDoubleValidator(minimum, maximum, decimals, edit);
            // Standard notation keeps exponents such as "1e3" out of the field.
            validator->setNotation(QDoubleValidator::StandardNotation);
            edit->setValidator(validator);
        } else {
            edit->setValidator(new QRegExpValidator(QRegExp(buildRangeRegExp(minimum, maximum, decimals)), edit));
        }
        // textEdited fires for typing only, so setText with a unit value does not count as an
        // edit.
        connect(edit, &QLineEdit::textEdited, editMapper, QOverload<>::of(&QSignalMapper::map));
        widget = edit;
        break;
    }
    case kSpinBox: {
        auto* spin = new QSpinBox;
        // Set before connecting: a minimum above 0 moves the initial value and would emit
        // valueChanged.
        spin->setRange(static_cast<int>(std::round(minimum)), static_cast<int>(std::round(maximum)));
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), editMapper, QOverload<>::of(&QSignalMapper::map));
        widget = spin;
        break;
    }
    case kComboBox: {
        auto* combo = new QComboBox;
        combo->setMaxVisibleItems(25);
        connect(combo, QOverload<int>::of(&QComboBox::activated), editMapper, QOverload<>::of(&QSignalMapper::map));
        widget = combo;
        break;
    }
    case kCheckBox: {
        auto* box = new QCheckBox;
        connect(box, &QCheckBox::stateChanged, editMapper, QOverload<>::of(&QSignalMapper::map));
        widget = box;
        break;
    }
    case kInstantLineEdit: {
        auto* edit = new QLineEdit;
        auto* validator = new QDoubleValidator(std::round(minimum), std::round(maximum), decimals, edit);
        validator->setNotation(QDoubleValidator::StandardNotation);
        edit->setValidator(validator);
        // textChanged also fires on setText, which is why showValueInWidget blocks signals for
        // this kind.
        connect(edit, &QLineEdit::textChanged, instantMapper, QOverload<>::of(&QSignalMapper::map));
        widget = edit;
        break;
    }
    case kHexLineEdit: {
        auto* edit = new QLineEdit;
        // These validators are shared between fields; setValidator takes no ownership.
        if (valueType == kHex16Value)
            edit->setValidator(hexValidators[2]);
        else if (valueType == kHex32Value)
            edit->setValidator(hexValidators[0]);
        connect(edit, &QLineEdit::textEdited, editMapper, QOverload<>::of(&QSignalMapper::map));
        widget = edit;
        break;
    }
    case kRadioBox: {
        auto* box = new myRadioBox;
        connect(box, &myRadioBox::indexChanged, editMapper, QOverload<>::of(&QSignalMapper::map));
        widget = box;
        break;
    }
    default:
        break;
    }
    if (widget && kind != kValueLabel)
        (kind == kInstantLineEdit ? instantMapper : editMapper)->setMapping(widget, index);

    auto* param = new ConfigParam;
    param->widget = widget;
    param->offset = offset;
    param->step = step;
    param->scale = step;
    param->minimum = minimum;
    param->maximum = maximum;
    param->minFirmware = minFirmware;
    param->maxFirmware = maxFirmware;
    param->valueType = valueType;
    param->widgetKind = kind;
    param->name = name;
    param->tag = name;
    param->decimals = decimals;
    param->editState = kUnread;
    param->identifier = identifier;

    // The first record of an identifier creates the group; later ones join it and read the same
    // raw value.
    ParamGroup*& g = paramGroups[identifier];
    if (!g) {
        g = new ParamGroup;
        g->identifier = identifier;
    }
    g->params.append(param);
    param->group = g;

    if (widget) {
        widget->setMinimumWidth(50);
        widget->setEnabled(false);
        widget->setStyleSheet(QLatin1String(kUnreadStyle));
    }
    paramList.append(param);
    if (out)
        *out = param;
    return widget;
}

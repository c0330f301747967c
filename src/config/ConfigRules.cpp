#include "config/ConfigPage.h"

#include "link/FirmwareVersion.h"
#include "widgets/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

// Consistency rules between dependent parameters, run before a changed parameter is written
// (after it for the flag word 0x1600, whose write merges the new bits first). They never
// refuse a value: they correct other widgets, mark what they corrected as changed so it is
// written too, and may show one warning.

namespace {

// Charging voltage thresholds: each stays at least 0.1 V above the next lower one.
struct LadderStep
{
    int threshold;
    int lower;
};
const LadderStep kLadder[] = {{0x0005, 0x000B}, {0x000B, 0x001A}, {0x001A, 0x000D}, {0x000D, 0x0004}};

// Activation threshold A and deactivation threshold D of a protection or reduction; D may not
// lie on the unsafe side of A.
struct HysteresisPair
{
    int activation;
    int deactivation;
    bool lowSide; // true: unsafe when A > D (an under-limit); false: when D > A
};
const HysteresisPair kHysteresis[] = {
    {0x0004, 0x0031, true}, {0x0005, 0x0032, false}, {0x0006, 0x0033, false},
    {0x0008, 0x003A, true}, {0x0015, 0x003B, false}, {0x0267, 0x026B, true},
};

constexpr int kFlagWord = 0x1600;
constexpr uint32_t kExtendedCanIds = 1u << 11;      // BF12
constexpr uint32_t kMsExtendedKeepAlive = 1u << 24; // BF25
constexpr int kCurrentSensorFunction = 14;
constexpr double kLadderGap = 0.1;
constexpr double kSmallDisbalance = 0.05;

bool isPinIdentifier(int id)
{
    return id >= 0x0800 && id <= 0x080F;
}

bool isInputFunction(int function)
{
    return (function >= 1 && function <= 4) || function == 15;
}

int lowerNeighbour(int id)
{
    for (const LadderStep& step : kLadder) {
        if (step.threshold == id)
            return step.lower;
    }
    return -1;
}

int identifierOf(const ConfigParam* p)
{
    return p->group ? p->group->identifier : p->identifier;
}

bool reported(const ConfigParam* p)
{
    return p->group && p->group->received;
}

// A number field's value: "," counts as the decimal point, a text that is no number as 0.
double numberOf(const ConfigParam* p)
{
    if (auto* edit = qobject_cast<QLineEdit*>(p->widget)) {
        bool ok = false;
        const double v = QString(edit->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? v : 0.0;
    }
    if (auto* spin = qobject_cast<QSpinBox*>(p->widget))
        return spin->value();
    return 0.0;
}

// Shows a corrected value: at most six significant digits in the shortest form. Setting the
// text is no edit of the user, so the field is not coloured.
void setNumber(ConfigParam* p, double value)
{
    if (auto* edit = qobject_cast<QLineEdit*>(p->widget))
        edit->setText(QString::number(value, 'g', 6));
    else if (auto* spin = qobject_cast<QSpinBox*>(p->widget))
        spin->setValue(qRound(value));
}

// The pin function of a combo box: its current item's data, 0 with no current item.
int functionOf(const ConfigParam* p)
{
    auto* combo = qobject_cast<QComboBox*>(p->widget);
    return combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
}

void selectFunction(ConfigParam* p, int function)
{
    if (auto* combo = qobject_cast<QComboBox*>(p->widget))
        combo->setCurrentIndex(combo->findData(function));
}

uint32_t hexOf(const ConfigParam* p)
{
    auto* edit = qobject_cast<QLineEdit*>(p->widget);
    if (!edit)
        return 0;
    bool ok = false;
    const uint32_t v = QString(edit->text()).remove(QLatin1Char('x')).toUInt(&ok, 16);
    return ok ? (v & 0xFFFFu) : 0;
}

void setHex(ConfigParam* p, uint32_t value)
{
    if (auto* edit = qobject_cast<QLineEdit*>(p->widget))
        edit->setText(QString::asprintf("0x%04X", value));
}

bool isCombo(const ConfigParam* p)
{
    return p->widgetKind == kComboBox;
}

bool isCheck(const ConfigParam* p)
{
    return p->widgetKind == kCheckBox;
}

void markChanged(ConfigParam* p)
{
    p->editState = kChanged;
    // A value of the rules' own: the commit writes it, whatever was sent before.
    p->sentNowClock.invalidate();
}

// Cuts a CAN identifier base to 11 bits.
void cutToStandardId(ConfigParam* p)
{
    if (p->widgetKind != kHexLineEdit || !reported(p))
        return;
    setHex(p, hexOf(p) & 0x7FFu);
    markChanged(p);
}

} // namespace

void ConfigPage::applyParamRules(int index)
{
    if (index < 0 || index >= paramList.size())
        return;
    ConfigParam* c = paramList.at(index);
    const int x = identifierOf(c);
    // A reaction inside a rule (the warning box runs the event loop) must not change the
    // list under the walk.
    const QList<ConfigParam*> params = paramList;
    ParamGroup* input1 = paramGroups.value(0x0800);
    ConfigParam* input1Function = input1 && !input1->params.isEmpty() ? input1->params.first() : nullptr;
    const QString firmware = firmwareText();
    const bool oldPinRules = isVersionUnsupported(QStringLiteral("2.0.17_RC1"), QString(), firmware);

    for (ConfigParam* p : params) {
        const int q = identifierOf(p);

        // 1. INPUT 1 to 4 take and leave the current sensor function together; their inversion
        // boxes stay clear while INPUT 1 holds it. Without the pin table nothing is tied.
        if (input1Function && c->ruleTag >= 1 && c->ruleTag <= 8 && p->ruleTag >= 1 && p->ruleTag <= 8) {
            if (isCombo(c) && isCombo(p) && p != c) {
                const int a = functionOf(c);
                const int b = functionOf(p);
                if (a == kCurrentSensorFunction && b != kCurrentSensorFunction) {
                    selectFunction(p, kCurrentSensorFunction);
                    markChanged(p);
                } else if (a != kCurrentSensorFunction && b == kCurrentSensorFunction) {
                    selectFunction(p, 0);
                    markChanged(p);
                }
            } else if (isCheck(c) && isCheck(p) && functionOf(input1Function) == kCurrentSensorFunction) {
                if (auto* box = qobject_cast<QCheckBox*>(p->widget))
                    box->setChecked(false);
                markChanged(p);
            }
        }

        // 2. Pin functions are unique: the input functions always, the others on firmware
        // before 2.0.17_RC1 only.
        if (input1Function && isPinIdentifier(x) && isPinIdentifier(q) && isCombo(c) && isCombo(p) && p != c) {
            const int a = functionOf(c);
            if (a != 0 && a != kCurrentSensorFunction && a == functionOf(p) && (isInputFunction(a) || oldPinRules)) {
                selectFunction(p, 0);
                markChanged(p);
            }
        }

        // 3. The voltage ladder: the checked threshold moves up to 0.1 V above its lower
        // neighbour, never the neighbour. A neighbour the unit has not reported on this
        // connection shows nothing worth comparing.
        if (q == lowerNeighbour(x) && reported(p)) {
            const double a = numberOf(c);
            const double b = numberOf(p);
            if (b > a - kLadderGap + 1e-9) {
                setNumber(c, b + kLadderGap);
                markChanged(c);
            }
        }

        // 4 and 5. A small allowed disbalance makes balancing slow: warned about once per new
        // value below 0.05 V.
        if (!disbalanceWarning) {
            disbalanceWarning = new QMessageBox(QMessageBox::NoIcon, QString(),
                                                tr("Warning: Allowed Disbalance values smaller than 0.05V might "
                                                   "cause long balancing cycle times"),
                                                QMessageBox::Ok);
            connect(this, &QObject::destroyed, disbalanceWarning.data(), &QObject::deleteLater);
        }
        if (x == 0x000C) {
            const double v = numberOf(c);
            if (v < kSmallDisbalance && !disbalanceWarning->isVisible() && v != lastCheckedDisbalance)
                MessageBox::exec(*disbalanceWarning);
            lastCheckedDisbalance = v;
        }

        // 6. A new CAN speed starts the speed change, once per new code: the parameter stays
        // changed until the unit echoes it and is committed again at every focus change.
        if (x == 0x0C02 && q == 0x0C02) {
            const int code = functionOf(c);
            if (uint32_t(code) != rememberedCanSpeed && code != announcedCanSpeed) {
                announcedCanSpeed = code;
                emit sigCanSpeedChangeAnnounced(code);
                announceCanSpeedChange(code);
            }
        }

        // 7. With standard CAN identifiers the identifier bases fit 11 bits.
        if (x == kFlagWord) {
            const uint32_t flags = c->group ? c->group->rawValue : 0;
            if (q == 0x0D03 && !(flags & kExtendedCanIds))
                cutToStandardId(p);
            if (q == 0x0D00) {
                if (!(flags & kExtendedCanIds))
                    cutToStandardId(p);
                if (hardwareKnown && hardwareFamily == 2 && !(flags & kMsExtendedKeepAlive))
                    cutToStandardId(p);
            }
        }

        // 8. Hysteresis: the deactivation threshold never lies on the unsafe side of the
        // activation threshold. Skipped while the other member was not reported, which would
        // read as 0 (a deactivation threshold written as 0 V).
        if (x != kFlagWord && p != c && reported(p)) {
            for (const HysteresisPair& pair : kHysteresis) {
                ConfigParam* a = nullptr;
                ConfigParam* d = nullptr;
                if (x == pair.activation && q == pair.deactivation) {
                    a = c;
                    d = p;
                } else if (x == pair.deactivation && q == pair.activation) {
                    a = p;
                    d = c;
                } else {
                    continue;
                }
                const double av = numberOf(a);
                const double dv = numberOf(d);
                if (pair.lowSide ? av > dv : dv > av) {
                    setNumber(d, av);
                    markChanged(d);
                }
            }
        }
    }
}

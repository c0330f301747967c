#pragma once
// The parameters the consistency rules and the unit actions work on, for a page whose tabs
// do not define them (yet): each is added only when the page has no widget of that
// identifier and mask. Where the tabs define them, their order in the page's list is the
// tabs' (on the General tab BF12 comes before the CAN identifier bases, BF25 after them).

#include "config/ConfigPage.h"

#include <QCheckBox>
#include <QComboBox>

struct RuleFixtureParam
{
    const char* name;
    int kind;
    int identifier;
    int valueType;
    double minimum, maximum;
    int offset;
    double step;
    uint32_t mask;
};

inline const RuleFixtureParam kRuleFixture[] = {
    {"Minimal voltage", kLineEdit, 0x0004, 2, 2, 4.55, 200, 0.01, 0xFFFFFFFFu},
    {"Maximum Allowed voltage", kLineEdit, 0x0005, 2, 2, 4.55, 200, 0.01, 0xFFFFFFFFu},
    {"Fully Charged voltage", kLineEdit, 0x000B, 2, 2, 4.55, 200, 0.01, 0xFFFFFFFFu},
    {"Allowed Disbalance", kLineEdit, 0x000C, 2, 0, 2.55, 0, 0.01, 0xFFFFFFFFu},
    {"Pre-charge threshold", kLineEdit, 0x000D, 2, 2, 4.55, 200, 0.01, 0xFFFFFFFFu},
    {"Charge restart voltage", kLineEdit, 0x001A, 2, 2, 4.55, 200, 0.01, 0xFFFFFFFFu},
    {"Cell under-voltage deactivation", kLineEdit, 0x0031, 2, 2, 4.55, 200, 0.01, 0xFFFFFFFFu},
    {"Cell over-voltage deactivation", kLineEdit, 0x0032, 2, 2, 4.55, 200, 0.01, 0xFFFFFFFFu},
    {"CAN speed", kComboBox, 0x0C02, 2, 0, 6, 0, 1, 0xFFFFFFFFu},
    {"BF12_USE_EXTENDED_CAN_IDS", kCheckBox, 0x1600, 2, -1, 1, 0, 1, 0x800u},
    {"BF18_USE_ANALOG_CURRENT_SENSOR", kCheckBox, 0x1600, 2, -1, 1, 0, 1, 0x20000u},
    {"BF25_MS2_USE_EXT_IDS_FOR_KEEPALIVE", kCheckBox, 0x1600, 2, -1, 1, 0, 1, 0x1000000u},
    {"BMS CAN ID Base", kHexLineEdit, 0x0D00, kHex16Value, 0, 8191, 0, 1, 0xFFFFFFFFu},
    {"CC_CAN_PERIPHERALS_BASE_ADDRESS", kHexLineEdit, 0x0D03, kHex16Value, 0, 8191, 0, 1, 0xFFFFFFFFu},
};

// The first parameter with a widget of the identifier (and mask, when not 0).
inline ConfigParam* findParam(ConfigPage& page, int identifier, uint32_t mask = 0)
{
    ParamGroup* g = page.group(identifier);
    if (!g)
        return nullptr;
    for (ConfigParam* p : g->params) {
        if (p->widget && p->widgetKind != kValueLabel && (!mask || p->mask == mask))
            return p;
    }
    return nullptr;
}

inline void addRuleFixture(ConfigPage& page)
{
    for (const RuleFixtureParam& d : kRuleFixture) {
        const uint32_t mask = d.mask == 0xFFFFFFFFu ? 0 : d.mask;
        ConfigParam* p = findParam(page, d.identifier, mask);
        if (!p) {
            page.createParamWidget(QString::fromLatin1(d.name), d.kind, d.identifier, d.valueType, d.minimum, d.maximum,
                                   d.offset, d.step, &p);
            p->mask = d.mask;
            p->widget->setParent(&page);
            p->widget->hide();
            if (auto* combo = qobject_cast<QComboBox*>(p->widget)) {
                for (int code = 0; code <= 6; ++code)
                    combo->addItem(QString::number(code), code);
            }
        }
        if (d.identifier == 0x1600 && d.mask == 0x800u && !page.extendedCanIdsWidget)
            page.extendedCanIdsWidget = qobject_cast<QCheckBox*>(p->widget);
        if (d.identifier == 0x1600 && d.mask == 0x20000u && !page.analogCurrentSensorWidget)
            page.analogCurrentSensorWidget = qobject_cast<QCheckBox*>(p->widget);
    }
}

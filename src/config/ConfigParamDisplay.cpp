#include "config/ConfigPage.h"

#include "link/FirmwareVersion.h"
#include "widgets/myRadioBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace {
const char* const kClearedStyle = "QLineEdit, QSpinBox, QComboBox{color: white; background: white;}";
const char* const kShownStyle = "QLineEdit, QSpinBox, QComboBox{color: black; background: white;}";

// Setting a style sheet polishes the widget again even when it is the one it has; a link that
// goes down clears every parameter, and most of them show the cleared style already.
void applyStyleSheet(QWidget* widget, const char* style)
{
    if (widget->styleSheet() != QLatin1String(style))
        widget->setStyleSheet(QLatin1String(style));
}

// Seconds from 1970-01-01 to 2000-01-01, where the unit's clock starts.
constexpr qint64 kBmsEpochOffset = 946684800;
} // namespace

void ConfigPage::showParamValue(ConfigParam* param)
{
    if (!param || !param->group)
        return;
    if (param->widget) {
        if (!param->group->received) {
            param->widget->setEnabled(false);
            applyStyleSheet(param->widget, kClearedStyle);
            param->editState = kUnread;
            return;
        }
        const QString firmware = firmwareText();
        // Below 2.0.21.0 a level 1 login edits the parameters, from it on level 2 does.
        const bool newLogin = !isVersionUnsupported(QStringLiteral("2.0.21.0"), QString(), firmware);
        const bool editable = loginLevel >= (newLogin ? 2 : 1);
        param->widget->setEnabled(editable);
        applyStyleSheet(param->widget, kShownStyle);
        param->editState = kInSync;
        showValueInWidget(param, editable);
    }
    if (param->group->received)
        runValueReactions(param);
}

void ConfigPage::dropEdit(ConfigParam* param)
{
    param->editState = kInSync;
    param->widget->setStyleSheet(QLatin1String(kShownStyle));
    showValueInWidget(param, false);
}

void ConfigPage::showValueInWidget(ConfigParam* param, bool)
{
    const uint32_t v = param->group->rawValue & param->mask;
    double x = (static_cast<double>(v) + param->offset) * param->step;
    if (x < param->minimum)
        x = param->minimum;
    if (x > param->maximum)
        x = param->maximum;
    const qint64 whole = static_cast<qint64>(std::trunc(x));
    const QString fixed = QString::number(x, 'f', param->decimals);

    switch (param->widgetKind) {
    case kValueLabel: {
        auto* label = static_cast<QLabel*>(param->widget);
        if (param->valueType == kBmsTimeValue) {
            const QDateTime at = QDateTime::fromSecsSinceEpoch(qint64(v) + kBmsEpochOffset, Qt::UTC);
            label->setText(at.toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss")));
        } else {
            label->setText(QString::number(whole));
        }
        break;
    }
    case kLineEdit: {
        auto* edit = static_cast<QLineEdit*>(param->widget);
        if (param->valueType == kTwoCharValue) {
            const int c = static_cast<int>(std::round(x));
            QString text;
            text.append(QChar::fromLatin1(char((c >> 8) & 0xFF)));
            text.append(QChar::fromLatin1(char(c & 0xFF)));
            // Trailing zero bytes pad a shorter name (or stand for none); read back, the
            // shorter text gives the same value.
            while (text.endsWith(QChar(0)))
                text.chop(1);
            edit->setText(text);
            gDistanceUnit = text;
        } else {
            edit->setText(fixed);
        }
        break;
    }
    case kSpinBox:
        static_cast<QSpinBox*>(param->widget)->setValue(static_cast<int>(whole));
        break;
    case kComboBox: {
        auto* combo = static_cast<QComboBox*>(param->widget);
        combo->setCurrentIndex(combo->findData(static_cast<int>(whole)));
        break;
    }
    case kCheckBox:
        static_cast<QCheckBox*>(param->widget)->setChecked(x != 0.0);
        break;
    case kInstantLineEdit: {
        // The unit's own value goes back to it only when edited: the module list exists on
        // both device tabs, and the echo of one copy's write must not make the other write.
        const QSignalBlocker quiet(param->widget);
        static_cast<QLineEdit*>(param->widget)->setText(fixed);
        break;
    }
    case kHexLineEdit: {
        auto* edit = static_cast<QLineEdit*>(param->widget);
        if (param->valueType == kHex16Value)
            edit->setText(QString::asprintf("0x%04X", unsigned(whole & 0xFFFF)));
        else if (param->valueType == kHex32Value)
            edit->setText(QString::asprintf("0x%08X", unsigned(whole & 0xFFFFFFFF)));
        else
            edit->setText(QStringLiteral("0x00000000"));
        break;
    }
    case kRadioBox:
        if (param->mask == 0x10000u)
            static_cast<myRadioBox*>(param->widget)->setCurrentIndex(x == 1.0 ? 0 : 1);
        break;
    default:
        break;
    }
}

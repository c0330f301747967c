/*
 * Ties parameter ids to widgets and moves values between them. registerParam has to fill the table
 * first; setParamValue and paramValue then look an id up and choose the conversion by its stored
 * kind. A cast checks the widget's real type before the widget is touched.
 */
#include "external/DisplayConfig.h"

#include "widgets/myRadioBox.h"

#include <QLineEdit>
#include <QSlider>

int config::registerParam(int id, int kind, QWidget* widget)
{
    if (m_entries.contains(id))
        return -1;
    m_entries.insert(id, Entry{id, kind, widget});
    return 0;
}

int config::setParamValue(int id, int count, const uint8_t* value)
{
    if (id < 0 || id > kMaxId || !m_entries.contains(id))
        return -1;
    // On this non-const map operator[] would insert a missing id; the contains check above rules
    // that out.
    const Entry& entry = m_entries[id];
    if (entry.kind != LineEdit && entry.kind != RadioBox && entry.kind != Slider)
        return -1;
    // Bytes 2C 01 with count 2 give 0x012C, which is 300. Bytes not supplied stay zero, with no
    // sign extension, and a null value pointer gives 0.
    uint32_t word = 0;
    for (int i = 0; value && i < qBound(0, count, 4); ++i)
        word |= uint32_t(value[i]) << (8 * i);
    // The QPointer turns null by itself once its widget is deleted.
    if (!entry.widget)
        return -1;
    switch (entry.kind) {
    case LineEdit:
        if (auto* edit = qobject_cast<QLineEdit*>(entry.widget))
            edit->setText(QString::number(int32_t(word)));
        break;
    case RadioBox:
        if (auto* box = qobject_cast<myRadioBox*>(entry.widget))
            box->setCurrentIndex(int(int32_t(word)));
        break;
    case Slider:
        if (auto* slider = qobject_cast<QSlider*>(entry.widget))
            slider->setValue(int(int32_t(word)));
        break;
    }
    return 0;
}

int config::paramValue(int id, int32_t* value) const
{
    if (id < 0 || id > kMaxId || !m_entries.contains(id) || !value)
        return -1;
    const Entry& entry = m_entries[id];
    if (!entry.widget)
        return -1;
    switch (entry.kind) {
    case LineEdit:
        if (auto* edit = qobject_cast<QLineEdit*>(entry.widget)) {
            bool ok = false;
            const int number = edit->text().toInt(&ok, 10);
            *value = ok ? number : 0;
            return 0;
        }
        return -1;
    case Label:
        return 0;
    case RadioBox:
        if (auto* box = qobject_cast<myRadioBox*>(entry.widget)) {
            *value = box->currentIndex();
            return 0;
        }
        return -1;
    case Slider:
        if (auto* slider = qobject_cast<QSlider*>(entry.widget)) {
            *value = slider->value();
            return 0;
        }
        return -1;
    default:
        return -1;
    }
}

/*
 * Checks how Param turns one field of a sentence into what a widget shows. Most tests set up a
 * Param by hand, call update with a field and read the widget back; the last ones send whole
 * sentences through a CSntcMap to reach many bindings or the event and statistics views. The large
 * table runs through value types and widget kinds, including fields that must be refused. The
 * distance unit is a global that scaled values read at each update, so it is reset before every
 * test.
 */
#include "TestSupport.h"
#include "config/ConfigPage.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "statistics/MyEventsView.h"
#include "statistics/StatisticsView.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QTextEdit>
#include <limits>
#include <memory>

namespace {

// Turns "0=Off;1=On" into {0: "Off", 1: "On"}. Only the first '=' separates, so a text may contain
// more of them. An empty spec gives an empty hash, a repeated key keeps its last text, and a key
// that is not a number becomes 0.
QHash<int, QString> parseTexts(const QString& spec)
{
    QHash<int, QString> texts;
    for (const QString& entry : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        texts.insert(entry.section(QLatin1Char('='), 0, 0).toInt(), entry.section(QLatin1Char('='), 1));
    return texts;
}

// The widget has no parent, so the caller owns it. Kinds without a case of their own, such as the
// events and statistics views, get a plain label.
QWidget* makeWidget(int kind)
{
    switch (kind) {
    case Param::LabelKind:
        return new QLabel;
    case Param::LineEditKind:
        return new QLineEdit;
    case Param::SpinBoxKind: {
        auto* spin = new QSpinBox;
        // The default range of a spin box is 0 to 99 and would clamp by itself. With the full int
        // range, a result such as 2147483647 or -1 comes from Param and not from the widget.
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return spin;
    }
    case Param::ComboBoxKind: {
        // Adding the first item to an empty combo box selects it, so a box that update leaves
        // alone reads "0". The four items make 3 the last valid index.
        auto* combo = new QComboBox;
        combo->addItems({"zero", "one", "two", "three"});
        return combo;
    }
    case Param::TextEditKind:
        return new QTextEdit;
    default:
        return new QLabel;
    }
}

// What the widget shows: text for labels and edits, the number for spin boxes, the index
// for combo boxes.
QString shown(QWidget* w)
{
    // The class of the widget decides how it is read, not the kind given to Param, so a wrong kind
    // cannot mislead the check. A class not listed here reads as an empty string.
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        return QString::number(spin->value());
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return QString::number(combo->currentIndex());
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return text->toPlainText();
    return {};
}

} // namespace

// Each private slot is a test of its own, and a slot with a matching "_data" slot runs once for
// each of its rows. init, by its name, is called before every one of those runs.
class TestParam : public QObject
{
    Q_OBJECT

private slots:
    // One test switches this global to miles; without the reset, later rows that expect "km" would
    // depend on the order of the tests.
    void init() { gDistanceUnit = QStringLiteral("km"); }

    // The type is a plain number so that a row can also name one that displays nothing. "texts"
    // and "bits" are specs for parseTexts, and "offset" is added to the raw value for scaled types
    // but is the bit number for type 5.
    void fieldToWidget_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("offset");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("texts");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        const int L = Param::LabelKind, E = Param::LineEditKind, S = Param::SpinBoxKind, C = Param::ComboBoxKind;
        // Text.
        QTest::newRow("text label") << 0 << L << 0 << 1.0 << 0 << " V"
                                    << ""
                                    << ""
                                    << "hello"
                                    << "hello V";
        QTest::newRow("text edit") << 0 << E << 0 << 1.0 << 0 << ""
                                   << ""
                                   << ""
                                   << "abc"
                                   << "abc";
        // The field is a valid number, yet a text binding does not write to a spin box, which
        // keeps its initial 0. The combo box below likewise stays on its first item.
        QTest::newRow("text leaves spin box") << 0 << S << 0 << 1.0 << 0 << ""
                                              << ""
                                              << ""
                                              << "5"
                                              << "0";
        QTest::newRow("text leaves combo box") << 0 << C << 0 << 1.0 << 0 << ""
                                               << ""
                                               << ""
                                               << "2"
                                               << "0";
        // Hexadecimal.
        QTest::newRow("hex label") << 2 << L << 0 << 1.0 << 0 << " A"
                                   << ""
                                   << ""
                                   << "1F"
                                   << "31 A";
        // A label takes the 32 bits as a signed number, so FFFFFFFF is -1. A line edit given the
        // same field shows 4294967295, as "hex edit unsigned" expects.
        QTest::newRow("hex label reads signed") << 1 << L << 0 << 1.0 << 0 << ""
                                                << ""
                                                << ""
                                                << "FFFFFFFF"
                                                << "-1";
        // A value text replaces the number and the unit together: "Connected", not "Connected A".
        QTest::newRow("hex label value text") << 2 << L << 0 << 1.0 << 0 << " A"
                                              << "3=Connected"
                                              << ""
                                              << "3"
                                              << "Connected";
        // 100000000 is 2^32, the first value that needs a 33rd bit. It is refused and the label
        // stays empty instead of showing the low 32 bits, which would read as 0.
        QTest::newRow("hex label 33 bits rejected") << 2 << L << 0 << 1.0 << 0 << ""
                                                    << ""
                                                    << ""
                                                    << "100000000"
                                                    << "";
        QTest::newRow("hex label not hex") << 2 << L << 0 << 1.0 << 0 << ""
                                           << ""
                                           << ""
                                           << "0x12"
                                           << "";
        QTest::newRow("hex edit unsigned") << 2 << E << 0 << 1.0 << 0 << ""
                                           << ""
                                           << ""
                                           << "FFFFFFFF"
                                           << "4294967295";
        QTest::newRow("hex edit value text") << 1 << E << 0 << 1.0 << 0 << " A"
                                             << "0=Inactive"
                                             << ""
                                             << "0"
                                             << "Inactive";
        QTest::newRow("hex spin") << 2 << S << 0 << 1.0 << 0 << ""
                                  << ""
                                  << ""
                                  << "10"
                                  << "16";
        // 4294967295 does not fit the int of a spin box, so it stops at the largest int instead of
        // wrapping to -1, which is what an invalid field shows.
        QTest::newRow("hex spin clamps") << 2 << S << 0 << 1.0 << 0 << ""
                                         << ""
                                         << ""
                                         << "FFFFFFFF"
                                         << "2147483647";
        // A spin box cannot be blank, so a field that does not parse shows as -1 where a label
        // would be empty.
        QTest::newRow("hex spin invalid") << 2 << S << 0 << 1.0 << 0 << ""
                                          << ""
                                          << ""
                                          << "zz"
                                          << "-1";
        QTest::newRow("hex combo") << 2 << C << 0 << 1.0 << 0 << ""
                                   << ""
                                   << ""
                                   << "2"
                                   << "2";
        // Only indexes 0 to 3 exist. An index past the end leaves nothing selected, which Qt
        // reports as -1, rather than keeping the previous item.
        QTest::newRow("hex combo index beyond items") << 2 << C << 0 << 1.0 << 0 << ""
                                                      << ""
                                                      << ""
                                                      << "9"
                                                      << "-1";
        QTest::newRow("hex combo huge index") << 2 << C << 0 << 1.0 << 0 << ""
                                              << ""
                                              << ""
                                              << "FFFFFFFF"
                                              << "-1";
        // Decimal.
        QTest::newRow("decimal label") << 4 << L << 0 << 1.0 << 0 << ""
                                       << "3=Connected"
                                       << ""
                                       << "17"
                                       << "17";
        QTest::newRow("decimal label value text") << 3 << L << 0 << 1.0 << 0 << ""
                                                  << "3=Connected"
                                                  << ""
                                                  << "3"
                                                  << "Connected";
        // "1F" would be 31 in the hexadecimal types; the decimal ones refuse the whole field and
        // do not stop at the leading 1.
        QTest::newRow("decimal rejects hex digits") << 4 << L << 0 << 1.0 << 0 << ""
                                                    << ""
                                                    << ""
                                                    << "1F"
                                                    << "";
        // 4294967296 is one more than 32 bits can hold, the same limit as for hexadecimal fields.
        QTest::newRow("decimal rejects 2^32") << 4 << L << 0 << 1.0 << 0 << ""
                                              << ""
                                              << ""
                                              << "4294967296"
                                              << "";
        QTest::newRow("decimal combo") << 4 << C << 0 << 1.0 << 0 << ""
                                       << ""
                                       << ""
                                       << "3"
                                       << "3";
        // Flag bits.
        const QString bits = "0=Under-Voltage;1=Over-Voltage;31=Top Bit";
        // With no bit set the label shows noneText, which fieldToWidget sets to "OK".
        QTest::newRow("bits none set") << 2 << L << 0 << 1.0 << 0 << ""
                                       << "" << bits << "0"
                                       << "OK";
        // 3 is binary 11, so bits 0 and 1 are named, lowest bit first, with a comma and a line
        // break between them.
        QTest::newRow("bits two set") << 2 << L << 0 << 1.0 << 0 << ""
                                      << "" << bits << "3"
                                      << "Under-Voltage,\nOver-Voltage";
        // 4 sets only bit 2, which has no name here. Unnamed bits are passed over, so the result
        // is the same as for no bits at all.
        QTest::newRow("bits only unnamed set") << 2 << L << 0 << 1.0 << 0 << ""
                                               << "" << bits << "4"
                                               << "OK";
        // 80000001 sets bits 31 and 0. The top bit has to be tested without being lost to the sign
        // of a 32-bit int.
        QTest::newRow("bits top bit") << 2 << L << 0 << 1.0 << 0 << ""
                                      << "" << bits << "80000001"
                                      << "Under-Voltage,\nTop Bit";
        // One bit.
        QTest::newRow("bit 3 set") << 5 << L << 3 << 1.0 << 0 << ""
                                   << ""
                                   << ""
                                   << "0008"
                                   << "1";
        // The offset is the bit number: 0007 has bits 0 to 2 set, so bit 3 is 0, while 0008 in the
        // row above gives 1.
        QTest::newRow("bit 3 clear") << 5 << L << 3 << 1.0 << 0 << ""
                                     << ""
                                     << ""
                                     << "0007"
                                     << "0";
        QTest::newRow("bit value text") << 5 << L << 3 << 1.0 << 0 << ""
                                        << "0=Off;1=On"
                                        << ""
                                        << "0008"
                                        << "On";
        // For a single bit the value texts apply to labels only. The edit shows the digit with the
        // unit, "1 x", although a text for 1 is given.
        QTest::newRow("bit edit") << 5 << E << 0 << 1.0 << 0 << " x"
                                  << "0=Off;1=On"
                                  << ""
                                  << "1"
                                  << "1 x";
        // 2 is binary 10, so bit 1 is set and the spin box shows 1, the bit itself and not the
        // field's value 2.
        QTest::newRow("bit spin") << 5 << S << 1 << 1.0 << 0 << ""
                                  << ""
                                  << ""
                                  << "2"
                                  << "1";
        QTest::newRow("bit combo") << 5 << C << 1 << 1.0 << 0 << ""
                                   << ""
                                   << ""
                                   << "2"
                                   << "1";
        QTest::newRow("bit invalid") << 5 << L << 0 << 1.0 << 0 << ""
                                     << ""
                                     << ""
                                     << "G"
                                     << "";
        // The field is 32 bits wide, so bit 40 reads as 0 although every bit of the field is set.
        // Shifting a 32-bit value by 40 would be undefined in C++, so the range has to be checked
        // first.
        QTest::newRow("bit number beyond 31") << 5 << L << 40 << 1.0 << 0 << ""
                                              << ""
                                              << ""
                                              << "FFFFFFFF"
                                              << "0";
        // Signed hexadecimal, two's complement of the field's own width.
        QTest::newRow("signed FF") << 6 << L << 0 << 1.0 << 0 << ""
                                   << ""
                                   << ""
                                   << "FF"
                                   << "-1";
        // Two digits make an 8-bit number. The top bit of 7F is clear, so it stays 127, the
        // largest positive value of that width.
        QTest::newRow("signed 7F") << 6 << L << 0 << 1.0 << 0 << ""
                                   << ""
                                   << ""
                                   << "7F"
                                   << "127";
        // 80 is 128 with the top bit of its 8 bits set, so 256 is subtracted: 128 - 256 = -128.
        QTest::newRow("signed 80") << 6 << L << 0 << 1.0 << 0 << ""
                                   << ""
                                   << ""
                                   << "80"
                                   << "-128";
        // Four digits mean 16 bits: 65534 - 65536 = -2. Read as 32 bits, the same field would be
        // 65534, so the number of digits sent matters.
        QTest::newRow("signed FFFE") << 6 << L << 0 << 1.0 << 0 << ""
                                     << ""
                                     << ""
                                     << "FFFE"
                                     << "-2";
        QTest::newRow("signed FFFFFF9C") << 6 << L << 0 << 1.0 << 0 << ""
                                         << ""
                                         << ""
                                         << "FFFFFF9C"
                                         << "-100";
        // A field may also carry a written minus sign; it is then taken as sign and magnitude, not
        // as two's complement.
        QTest::newRow("signed minus sign") << 6 << L << 0 << 1.0 << 0 << ""
                                           << ""
                                           << ""
                                           << "-5"
                                           << "-5";
        QTest::newRow("signed 16 digits") << 6 << L << 0 << 1.0 << 0 << ""
                                          << ""
                                          << ""
                                          << "FFFFFFFFFFFFFFFE"
                                          << "-2";
        // Sixteen digits fill 64 bits, and this is the lowest value they can hold. Negating it
        // would overflow, so it shows whether the conversion avoids that step.
        QTest::newRow("signed 16 digits lowest") << 6 << L << 0 << 1.0 << 0 << ""
                                                 << ""
                                                 << ""
                                                 << "8000000000000000"
                                                 << "-9223372036854775808";
        // A seventeenth digit goes past 64 bits and the field is refused, not shortened to the
        // digits that fit.
        QTest::newRow("signed 17 digits rejected") << 6 << L << 0 << 1.0 << 0 << ""
                                                   << ""
                                                   << ""
                                                   << "FFFFFFFFFFFFFFFFF"
                                                   << "";
        // The leading zero makes this nine digits, so the top bit of its width is clear and the
        // value is +2147483648, one more than a signed 32-bit number can hold. It is refused,
        // although the 16-digit negative rows above are accepted.
        QTest::newRow("signed positive beyond 32 bits") << 6 << L << 0 << 1.0 << 0 << ""
                                                        << ""
                                                        << ""
                                                        << "080000000"
                                                        << "";
        QTest::newRow("signed empty") << 6 << L << 0 << 1.0 << 0 << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "";
        // FFFF is -1 in 16 bits, and the text is looked up by that raw number, before the scale.
        // After scaling it would be -0.1 and match no entry.
        QTest::newRow("signed N/A FFFF") << 6 << L << 0 << 0.1 << 1 << " Wh/[DU]"
                                         << "-1=N/A"
                                         << ""
                                         << "FFFF"
                                         << "N/A";
        // The same -1 sent with eight digits finds the same text, so one entry serves fields of
        // any width.
        QTest::newRow("signed N/A FFFFFFFF") << 6 << L << 0 << 0.01 << 2 << " [DU]"
                                             << "-1=N/A"
                                             << ""
                                             << "FFFFFFFF"
                                             << "N/A";
        // 0096 is 150, times 0.1 is 15.0, and [DU] is replaced with the "km" that init sets. A row
        // with an N/A entry still shows its other values as numbers.
        QTest::newRow("signed N/A row with a value") << 6 << L << 0 << 0.1 << 1 << " Wh/[DU]"
                                                     << "-1=N/A"
                                                     << ""
                                                     << "0096"
                                                     << "15.0 Wh/km";
        QTest::newRow("signed N/A only on labels") << 6 << E << 0 << 1.0 << 0 << ""
                                                   << "-1=N/A"
                                                   << ""
                                                   << "FF"
                                                   << "-1";
        // FB is 251 - 256 = -5, and half of that is -2.5. Halves go away from zero, giving -3;
        // adding 0.5 and cutting off the fraction would give -2. The next row has 2.5 become 3.
        QTest::newRow("signed spin rounds half away") << 6 << S << 0 << 0.5 << 0 << ""
                                                      << ""
                                                      << ""
                                                      << "FB"
                                                      << "-3";
        QTest::newRow("signed spin rounds up") << 6 << S << 0 << 0.5 << 0 << ""
                                               << ""
                                               << ""
                                               << "05"
                                               << "3";
        // FF is -1, which as an index means no selection, so the combo box is cleared.
        QTest::newRow("signed combo negative") << 6 << C << 0 << 1.0 << 0 << ""
                                               << ""
                                               << ""
                                               << "FF"
                                               << "-1";
        QTest::newRow("signed combo") << 6 << C << 0 << 1.0 << 0 << ""
                                      << ""
                                      << ""
                                      << "01"
                                      << "1";
        // Unsigned hexadecimal.
        QTest::newRow("unsigned volts") << 7 << L << 0 << 0.1 << 1 << " V"
                                        << ""
                                        << ""
                                        << "01F4"
                                        << "50.0 V";
        QTest::newRow("unsigned not hex") << 7 << L << 0 << 0.1 << 1 << " V"
                                          << ""
                                          << ""
                                          << "XYZ"
                                          << "";
        // The offset is added before the scale: (150 + 200) * 0.01 = 3.50. The other order would
        // give 201.50.
        QTest::newRow("unsigned cell offset") << 7 << L << 200 << 0.01 << 2 << " V"
                                              << ""
                                              << ""
                                              << "96"
                                              << "3.50 V";
        // 7D is 125, and 125 - 100 = 25. A negative offset is how an unsigned field can carry
        // temperatures below zero.
        QTest::newRow("unsigned negative offset") << 7 << L << -100 << 1.0 << 0 << " °C"
                                                  << ""
                                                  << ""
                                                  << "7D"
                                                  << "25 °C";
        // The largest 32-bit value stays positive here; in type 6 the same digits mean -1.
        QTest::newRow("unsigned full width") << 7 << L << 0 << 1.0 << 0 << ""
                                             << ""
                                             << ""
                                             << "FFFFFFFF"
                                             << "4294967295";
        QTest::newRow("unsigned 33 bits rejected") << 7 << L << 0 << 1.0 << 0 << ""
                                                   << ""
                                                   << ""
                                                   << "100000000"
                                                   << "";
        QTest::newRow("unsigned edit") << 7 << E << 0 << 0.1 << 1 << " V"
                                       << ""
                                       << ""
                                       << "01F4"
                                       << "50.0 V";
        // 01F4 is 500, times 0.1 is 50. The spin box gets the scaled value, not the raw one.
        QTest::newRow("unsigned spin") << 7 << S << 0 << 0.1 << 0 << ""
                                       << ""
                                       << ""
                                       << "01F4"
                                       << "50";
        // An empty field counts as invalid, as "zz" does for the hexadecimal type, and gives -1.
        QTest::newRow("unsigned spin invalid") << 7 << S << 0 << 0.1 << 0 << ""
                                               << ""
                                               << ""
                                               << ""
                                               << "-1";
        // Duration, 16-bit value, date and time, cell array on a label.
        QTest::newRow("duration hour") << 11 << L << 0 << 1.0 << 0 << ""
                                       << ""
                                       << ""
                                       << "E10"
                                       << "001:00:00";
        QTest::newRow("duration zero") << 11 << L << 0 << 1.0 << 0 << ""
                                       << ""
                                       << ""
                                       << "0"
                                       << "000:00:00";
        // E8D is 3725 seconds: one hour of 3600, two minutes of 60 and 5 seconds left over.
        QTest::newRow("duration 3725 s") << 11 << E << 0 << 1.0 << 0 << ""
                                         << ""
                                         << ""
                                         << "E8D"
                                         << "001:02:05";
        // 4294967295 seconds are 1193046 hours, 28 minutes and 15 seconds. Hours are padded to at
        // least three digits but never cut, and the arithmetic has to stay unsigned to get here.
        QTest::newRow("duration longest") << 11 << L << 0 << 1.0 << 0 << ""
                                          << ""
                                          << ""
                                          << "FFFFFFFF"
                                          << "1193046:28:15";
        QTest::newRow("duration invalid") << 11 << L << 0 << 1.0 << 0 << ""
                                          << ""
                                          << ""
                                          << "1:00"
                                          << "";
        QTest::newRow("16-bit value") << 12 << L << 0 << 1.0 << 0 << " mV"
                                      << ""
                                      << ""
                                      << "12"
                                      << "18 mV";
        // For this type FFFF stands for "no value" and leaves the label empty instead of showing
        // 65535.
        QTest::newRow("16-bit no value") << 12 << L << 0 << 1.0 << 0 << ""
                                         << ""
                                         << ""
                                         << "FFFF"
                                         << "";
        // 10000 is 65536, one past 16 bits, so it is refused rather than wrapped to 0.
        QTest::newRow("16-bit too wide") << 12 << L << 0 << 1.0 << 0 << ""
                                         << ""
                                         << ""
                                         << "10000"
                                         << "";
        // The six parts sit in one field with commas between them, so the binding has to be given
        // them together, unsplit.
        QTest::newRow("date and time") << 13 << L << 0 << 1.0 << 0 << ""
                                       << ""
                                       << ""
                                       << "21,03,04,15,07,09"
                                       << "21-03-04 15:07:09";
        // With a part missing nothing is shown, not even the date that did arrive.
        QTest::newRow("date and time, five parts") << 13 << E << 0 << 1.0 << 0 << ""
                                                   << ""
                                                   << ""
                                                   << "21,03,04,15,07"
                                                   << "";
        QTest::newRow("no display 8") << 8 << L << 0 << 1.0 << 0 << ""
                                      << ""
                                      << ""
                                      << "12"
                                      << "";
        // The field is read two digits to a cell: 78, G0, FF. G0 is not hexadecimal and is passed
        // over; (120 + 200) * 0.01 = 3.20 and (255 + 200) * 0.01 = 4.55 become the lowest and
        // highest of the range.
        QTest::newRow("cell array on a label") << 9 << L << 200 << 0.01 << 2 << " V"
                                               << ""
                                               << ""
                                               << "78G0FF"
                                               << "3.20 - 4.55 V";
    }

    void fieldToWidget()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(int, offset);
        QFETCH(double, scale);
        QFETCH(int, decimals);
        QFETCH(QString, unit);
        QFETCH(QString, texts);
        QFETCH(QString, bits);
        QFETCH(QString, field);
        QFETCH(QString, expected);

        std::unique_ptr<QWidget> w(makeWidget(kind));
        // Disabled beforehand so that the last check proves update enables the widget. That holds
        // for each row, those with a refused field included.
        w->setEnabled(false);
        Param p;
        p.valueType = type;
        p.widgetKind = kind;
        p.offset = offset;
        p.scale = scale;
        p.decimals = decimals;
        p.unitText = unit;
        p.valueTexts = parseTexts(texts);
        p.bitNames = parseTexts(bits);
        p.noneText = QStringLiteral("OK");
        p.widget = w.get();
        // The binding gets its field and also the whole split sentence, here a name and that one
        // field.
        p.update(QStringLiteral("XX1"), 0, field, {QStringLiteral("XX1"), field});
        QCOMPARE(shown(w.get()), expected);
        QVERIFY(w->isEnabled());
    }

    // A text from the unit on a label: whole up to 48 characters, even of the widest letters,
    // and a longer one cut to the same bounded width with the whole text as the tool tip,
    // which shows markup as it stands. A text that fits again takes the tool tip away.
    void longTextOnALabel_data()
    {
        // "text" is what should be readable in the end, on the label or in the tool tip; "whole"
        // says whether the label alone must show it.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text"); // as the unit means it
        QTest::addColumn<bool>("whole");
        const QString firmware = QStringLiteral("2.0.21.2_Margen_Eltek_SmartPack");
        QTest::newRow("31-character firmware") << 0 << firmware << firmware << true;
        const QString fortyEight = QStringLiteral("2.0.21.2_Margen_Eltek_SmartPack_WMWMWMWMWMWMWMWM");
        QTest::newRow("48 characters") << 0 << fortyEight << fortyEight << true;
        QTest::newRow("48 of the widest Latin") << 0 << QString(48, QLatin1Char('W')) << QString(48, QLatin1Char('W'))
                                                << true;
        QTest::newRow("48 of the widest Cyrillic") << 0 << QString(48, QChar(0x0429)) << QString(48, QChar(0x0429))
                                                   << true;
        // The carriage return and the line feed each become a space, hence the two spaces in the
        // expected text. The label stays on one line and counts as whole.
        const QString lines = QStringLiteral("first line\r\nsecond line");
        QTest::newRow("lines are joined") << 0 << lines << QStringLiteral("first line  second line") << true;
        QString thousand;
        while (thousand.size() < 1000)
            thousand += QStringLiteral("2.0.21.2_Margen_Eltek_SmartPack<b>&amp;</b> ");
        // Cut to exactly 1000 characters, which may end in the middle of a tag; even such a piece
        // has to appear as plain text.
        thousand.truncate(1000);
        QTest::newRow("a thousand characters with markup") << 0 << thousand << thousand << false;
        QTest::newRow("ten thousand of the widest")
            << 0 << QString(10000, QLatin1Char('W')) << QString(10000, QLatin1Char('W')) << false;
        // The last of the six parts is a thousand digits long. It shows that text assembled from
        // parts is bounded in width like text shown as it came.
        QString dateParts = QStringLiteral("21,03,04,15,07,") + QString(1000, QLatin1Char('9'));
        QTest::newRow("date and time with a long part")
            << 13 << dateParts << QStringLiteral("21-03-04 15:07:") + QString(1000, QLatin1Char('9')) << false;
    }
    void longTextOnALabel()
    {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QLabel label;
        Param p;
        p.valueType = type;
        p.widgetKind = Param::LabelKind;
        p.widget = &label;
        p.update(QStringLiteral("VR1"), 2, field, {});
        const QString ellipsis(QChar(0x2026));
        // The widest a cut text may take: a little more than 48 of the widest letters.
        const int room = label.fontMetrics().horizontalAdvance(QString(56, QLatin1Char('W')));
        // The size hint is what a layout works from, so an unbounded one would let a single long
        // text stretch the whole page.
        QVERIFY2(label.sizeHint().width() <= room, qPrintable(QString::number(label.sizeHint().width())));
        if (whole) {
            QCOMPARE(label.text(), text);
            QCOMPARE(label.toolTip(), QString());
        } else {
            QVERIFY2(label.text().endsWith(ellipsis), qPrintable(label.text()));
            // Without its last character, the ellipsis, the label must be a plain beginning of the
            // text: nothing reordered, escaped or dropped.
            QVERIFY(text.startsWith(label.text().chopped(1)));
            QVERIFY(label.text().size() > 20); // cut to the room, not to nothing
            // The tool tip renders markup: the text must come back as it stands, nothing
            // taken as a tag, with the whole text and only break chances added.
            QTextDocument tip;
            // A QTextDocument reads the tool tip as rich text, so toPlainText gives what a user
            // would see and not the markup behind it.
            tip.setHtml(label.toolTip());
            // U+200B is the zero-width space, an invisible place where a line may break. Taking
            // these out must leave exactly the original text.
            QCOMPARE(tip.toPlainText().remove(QChar(0x200B)), text);
            QVERIFY(!label.toolTip().contains(QLatin1String("<b>")));
            // Every run without a chance to break the line is short enough for the screen.
            for (const QString& run : tip.toPlainText().split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]"))))
                QVERIFY2(run.size() <= 64, qPrintable(run));
        }
        // The same binding now gets a short value, in six parts for type 13 because anything less
        // would show nothing. The old tool tip must not stay behind on the new text.
        p.update(QStringLiteral("VR1"), 2, type == 13 ? QStringLiteral("21,03,04,15,07,09") : QStringLiteral("2.1"),
                 {});
        QCOMPARE(label.toolTip(), QString());
    }

    // lastValue holds the scaled number: 0096 is 150, times 0.1 is 15.0. The placeholder stays in
    // unitText and is filled in at each update; had it been replaced in place, the change to miles
    // could not take effect.
    void scaledValueIsKeptAndDistanceUnitFollowsTheSetting()
    {
        QLabel label;
        Param p;
        p.valueType = Param::UnsignedHexScaledValue;
        p.scale = 0.1;
        p.decimals = 1;
        p.unitText = QStringLiteral(" Wh/[DU]");
        p.widget = &label;
        p.update("DT1", 2, "0096", {});
        QCOMPARE(label.text(), QStringLiteral("15.0 Wh/km"));
        QCOMPARE(p.lastValue, 15.0);
        QCOMPARE(p.unitText, QStringLiteral(" Wh/[DU]"));
        gDistanceUnit = QStringLiteral("mi");
        // 0064 is 100, so the value is 10.0. Only the unit's name follows the setting; the number
        // is not converted between kilometres and miles.
        p.update("DT1", 2, "0064", {});
        QCOMPARE(label.text(), QStringLiteral("10.0 Wh/mi"));
        // An invalid field keeps the last good value for whoever reads it.
        p.update("DT1", 2, "zz", {});
        QCOMPARE(p.lastValue, 10.0);
    }

    // "10" is a valid field, yet lastValue stays 0.0: without a widget, update stops before it
    // keeps a value.
    void nullWidgetIsHarmless()
    {
        Param p;
        p.valueType = Param::UnsignedHexScaledValue;
        p.update("BV1", 0, "10", {});
        QCOMPARE(p.lastValue, 0.0);
    }

    void widgetOfAnotherClassIsLeftAlone()
    {
        // A factory that got the kind wrong must not make update write into the wrong type.
        QLineEdit edit;
        Param p;
        p.valueType = Param::TextValue;
        // The kind promises an events view while the widget is a line edit. The class has to be
        // checked before the cast, and on a mismatch nothing is written.
        p.widgetKind = Param::EventsViewKind;
        p.widget = &edit;
        p.update("LG1", -1, "1,2,3,4", {});
        QCOMPARE(edit.text(), QString());
    }

    // Unlike the other widgets, a text edit collects what arrives: each update adds its text and a
    // line break after what is there.
    void textEditAppendsLines()
    {
        QTextEdit edit;
        Param p;
        p.widgetKind = Param::TextEditKind;
        p.widget = &edit;
        p.update("DB1", -1, "first", {});
        p.update("DB1", -1, "second", {});
        QCOMPARE(edit.toPlainText(), QStringLiteral("first\nsecond\n"));
        // The character count includes the document's closing paragraph mark, so the last cursor
        // position is one less. Here 13 characters are shown, the count is 14 and the cursor
        // stands at 13, ready for the next line.
        QCOMPARE(edit.textCursor().position(), edit.document()->characterCount() - 1);
    }

    // In sentence ST1 an input's state means something only if a pin is assigned to that input.
    // These rows cover when the third text replaces the bit's own, and how the rule recognises the
    // rows it applies to.
    void inputPin_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("texts");
        QTest::addColumn<bool>("withPage");
        QTest::addColumn<int>("pinRaw");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("sources"); // the texts as written, where they were translated
        const QString onOff = "0=OFF;1=ON;2=Not mapped";
        const QString active = "0=Inactive;1=Active;2=Not mapped";
        // Function 3 is the row's function (offset 3); pin 0x803 raw 0x83 maps it (0x83 & 0x7F).
        QTest::newRow("mapped, on") << "ST1" << onOff << true << 0x83 << "08"
                                    << "ON" << QString();
        QTest::newRow("mapped, off") << "ST1" << active << true << 0x03 << "00"
                                     << "Inactive" << QString();
        // The pin is assigned to function 4 while the row stands for 3, so the third text wins
        // although bit 3 of 08 is set.
        QTest::newRow("not mapped") << "ST1" << onOff << true << 0x04 << "08"
                                    << "Not mapped" << QString();
        // With no configuration page there is no record of any pin, and that counts as not mapped.
        QTest::newRow("no configuration page") << "ST1" << onOff << false << 0 << "08"
                                               << "Not mapped" << QString();
        // The same pin and field under another sentence name show the plain bit: the rule is
        // limited to ST1.
        QTest::newRow("other sentence") << "ST2" << onOff << true << 0x04 << "08"
                                        << "ON" << QString();
        // Low and High are not a pair the rule knows, so the bit is shown as it is even though a
        // text for 2 exists and the pin is assigned elsewhere.
        QTest::newRow("other texts") << "ST1"
                                     << "0=Low;1=High;2=Not mapped" << true << 0x04 << "08"
                                     << "High" << QString();
        // Translated rows are known by their texts as written.
        QTest::newRow("translated, not mapped") << "ST1"
                                                << "0=AUS;1=EIN;2=Nicht zugeordnet" << true << 0x04 << "08"
                                                << "Nicht zugeordnet" << onOff;
        QTest::newRow("translated, mapped") << "ST1"
                                            << "0=Inattivo;1=Attivo;2=Non assegnato" << true << 0x83 << "08"
                                            << "Attivo" << active;
        // What is displayed reads OFF and ON, but the texts were written as Low and High. The rule
        // goes by the written ones and does not apply, so the set bit shows "ON".
        QTest::newRow("translated to the words of the rule") << "ST1"
                                                             << "0=OFF;1=ON;2=-" << true << 0x04 << "08"
                                                             << "ON"
                                                             << "0=Low;1=High;2=Not mapped";
    }

    void inputPin()
    {
        QFETCH(QString, name);
        QFETCH(QString, texts);
        QFETCH(bool, withPage);
        QFETCH(int, pinRaw);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        CSntcMap map;
        std::unique_ptr<ConfigPage> page;
        if (withPage) {
            page = std::make_unique<ConfigPage>(&map, nullptr);
            // The value is written as two hexadecimal digits, so 0x83 gives "CF2,0803,83" and 0x03
            // gives "CF2,0803,03". The page has to take this in before the update that depends on
            // it.
            page->processSentence(QStringLiteral("CF2,0803,%1").arg(pinRaw, 2, 16, QLatin1Char('0')));
        }
        QLabel label;
        Param p;
        p.valueType = Param::BitValue;
        p.offset = 3;
        const QHash<int, QString> shown = parseTexts(texts);
        QFETCH(QString, sources);
        const QHash<int, QString> written = parseTexts(sources);
        // Rows without sources pass an empty third argument; the rule then has only the displayed
        // texts to recognise the row by, which is why the untranslated rows still work.
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            p.addValueText(it.key(), it.value(), written.value(it.key()));
        p.widget = &label;
        p.update(name, 2, field, {});
        QCOMPARE(label.text(), expected);
        QCOMPARE(p.valueTexts.size(), 3); // the rule only reads the texts
    }

    // Whatever a unit sends, in any field, a binding of any type on any widget shows
    // something or nothing, but never crashes or reads out of bounds.
    void arbitraryFieldsAreSafe()
    {
        // A fixed seed makes every run produce the same sentences, so a failure can be repeated.
        QRandomGenerator random(20261217);
        // Hexadecimal digits are mixed with signs, commas, an x, a space and a letter outside
        // ASCII, so that many fields parse, some only just fail and the number of fields varies.
        const QString alphabet = QStringLiteral("0123456789ABCDEFabcdef-+,x ?\u00e9");
        CSntcMap map;
        // These lists keep the widgets and bindings alive while the map works with plain pointers
        // to them.
        QList<std::shared_ptr<QWidget>> widgets;
        QList<std::shared_ptr<Param>> params;
        for (int kind = 0; kind <= 9; ++kind) {
            // Ten kinds and sixteen types give 160 bindings, combinations that no page would
            // choose included.
            for (int type = -1; type <= 14; ++type) {
                QWidget* w = kind == Param::EventsViewKind       ? new MyEventsView
                             : kind == Param::StatisticsViewKind ? new StatisticsView
                                                                 : makeWidget(kind);
                widgets << std::shared_ptr<QWidget>(w);
                auto p = std::make_shared<Param>();
                p->valueType = type;
                p->widgetKind = kind;
                // Gives -20 to 59. For the single-bit type this is the bit number, so it can be
                // negative or past 31.
                p->offset = static_cast<int>(random.bounded(80)) - 20;
                p->scale = 0.5;
                p->decimals = 2;
                p->unitText = QStringLiteral(" [DU]");
                p->addValueText(-1, QStringLiteral("N/A"));
                p->bitNames.insert(3, QStringLiteral("three"));
                // A name for a bit that no 32-bit field has; looking it up must not shift past the
                // width of the value.
                p->bitNames.insert(99, QStringLiteral("beyond"));
                p->widget = w;
                params << p;
                // Spreads the bindings over indexes from -2 to 1: type 0 gets -1, the whole
                // sentence, type 1 gets field 0 and type 2 field 1. Type -1 gets -2, because the
                // remainder of a negative number is negative in C++.
                map.addParam(QStringLiteral("ST1"), type % 3 - 1, p.get());
            }
        }
        for (int i = 0; i < 300; ++i) {
            QString sentence = QStringLiteral("ST1,");
            const int length = static_cast<int>(random.bounded(40));
            // The length runs from 0 to 39, so a bare "ST1," can occur, and random commas split
            // the rest into fields.
            for (int k = 0; k < length; ++k)
                sentence += alphabet.at(static_cast<int>(random.bounded(alphabet.size())));
            map.dispatch(sentence);
        }
        // And a well-formed sentence afterwards is shown as usual.
        QLabel label;
        Param probe;
        probe.valueType = Param::UnsignedHexScaledValue;
        probe.scale = 0.5;
        probe.decimals = 2;
        probe.unitText = QStringLiteral(" [DU]");
        probe.widget = &label;
        map.addParam(QStringLiteral("ST1"), 0, &probe);
        // 0096 is 150, times 0.5 is 75.00. It arrives through the same map and the same field as
        // the random input, so it shows that routing still works afterwards.
        map.dispatch(QStringLiteral("ST1,0096"));
        QCOMPARE(label.text(), QStringLiteral("75.00 km"));
    }

    void eventsAndStatisticsReachTheirViews()
    {
        CSntcMap map;
        MyEventsView events;
        StatisticsView stats;
        Param pe, ps;
        pe.widgetKind = Param::EventsViewKind;
        pe.widget = &events;
        ps.widgetKind = Param::StatisticsViewKind;
        ps.widget = &stats;
        // Index -1 hands the view everything after the sentence name as one text, because a record
        // needs all its fields together.
        map.addParam("LG1", -1, &pe);
        map.addParam("SS1", -1, &ps);

        auto cell = [](QAbstractItemModel* model, int row, int column) {
            return model->data(model->index(row, column)).toString();
        };
        // The record number is also the row: record 1 makes the table two rows long and fills row
        // 1, leaving row 0 for a record still to come.
        map.dispatch("LG1,1,5,FFFFFFFF,0");
        QCOMPARE(events.itemModel()->rowCount(), 2);
        QCOMPARE(events.itemModel()->data(events.itemModel()->index(1, 0)).toDateTime(),
                 QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(cell(events.itemModel(), 1, 1), QStringLiteral("Critically low cell voltage recovered"));
        map.dispatch("LG1,7FFFFFFF,31,0,0"); // far beyond any unit's log: ignored
        map.dispatch("LG1,2,32,0,0");        // code 50: no such event
        map.dispatch("LG1,-1,1,0,0");
        map.dispatch("LG1,3,1,0");
        // Still two rows: none of the four sentences above added one. They fail by record number,
        // event code, sign and a missing field.
        QCOMPARE(events.itemModel()->rowCount(), 2);
        // An event sentence with nothing after its name empties the table.
        map.dispatch("LG1,");
        QCOMPARE(events.itemModel()->rowCount(), 0);

        map.dispatch("SS1,2,10,20,15180");
        // The fields are hexadecimal, so 10 is shown as 16.
        QCOMPARE(cell(stats.itemModel(), 2, 1), QStringLiteral("16 Wh"));
        map.dispatch("SS1,32,7,0,0"); // record 50 carries the scaled-units mask
        QCOMPARE(stats.unitMask(), uint8_t(7));
        // 36 is 54 in decimal. The table has 54 rows, numbered 0 to 53, so this is the first
        // number past its end.
        map.dispatch("SS1,36,1,1,1"); // 54: beyond the last record
        map.dispatch("SS1,FFFFFFFF,1,1,1");
        map.dispatch("SS1,3,1,1");
        // The sentence for record 3 was one field short, so nothing of it may be shown, not even
        // the parts that arrived.
        QVERIFY(cell(stats.itemModel(), 3, 1).isEmpty());
        // Unlike the event table, this one has a fixed size, and record numbers out of range must
        // not make it grow.
        QCOMPARE(stats.itemModel()->rowCount(), 54);
    }
};

// The test class is declared in this source file and not in a header, so the code moc generates
// for it has to be included here, after the class; without it the class would lack its
// meta-object.
VOSK_TEST_MAIN(TestParam)
#include "tst_param.moc"

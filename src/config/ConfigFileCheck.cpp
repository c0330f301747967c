/*
 * Turns the raw bytes of a configuration file into the sentences to send, or into a list of
 * reasons to refuse it. checkFile() tests the size and the two header lines, then walks the rest:
 * a protected password line goes to parseProtected(), a parameter to parseParameter(), and the
 * other kinds are checked in place. Problems are gathered instead of ending the walk at the first,
 * and a single one empties the result at the end. No state is shared; what is known of the
 * connected unit comes in through the catalogue and family arguments.
 */
#include "config/ConfigFileCheck.h"

#include "config/ConfigPageText.h"
#include "config/PasswordRules.h"

#include <QList>

namespace configfile {

namespace {

// The trailing space is part of the match. The fourth character is '2', so checkFile() must look
// for this prefix before it drops lines without a comma in that place.
const char kProtectedPrefix[] = "PWE2 ";
constexpr int kMaxReportedProblems = 50;

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool isHex(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (!isHexDigit(c))
            return false;
    }
    return true;
}

bool isPrintableAscii(const QByteArray& text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    }
    return true;
}

// The file split into lines as a text-mode reader sees them: LF ends a line, a CR right
// before it belongs to the line end. A last line without LF counts.
QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // A file ending in LF splits off an empty last piece, which is no line: two lines with an LF
    // each give two entries, and an empty file gives none.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// Strict base64 of exactly `bytes` bytes.
bool decodeField(const QByteArray& field, int minBytes, int maxBytes, QByteArray* out)
{
    // The length is bounded before anything is decoded: 16 bytes allow 4 * (18 / 3) = 24
    // characters, 12 bytes allow 16.
    if (field.isEmpty() || field.size() > 4 * ((maxBytes + 2) / 3))
        return false;
    const QByteArray::FromBase64Result r =
        QByteArray::fromBase64Encoding(field, QByteArray::AbortOnBase64DecodingErrors);
    if (!r || r.decoded.size() < minBytes || r.decoded.size() > maxBytes)
        return false;
    // Only the canonical form: the same bytes must encode to the same text.
    if (r.decoded.toBase64() != field)
        return false;
    *out = r.decoded;
    return true;
}

bool parseProtected(const QByteArray& text, int number, ProtectedLine* out, QString* why)
{
    const QList<QByteArray> fields = text.split(' ');
    if (fields.size() != 7 || fields.at(1) != "1") {
        *why = ConfigPageText::tr("the protected password line has an unknown form");
        return false;
    }
    bool okLevel = false;
    bool okIterations = false;
    const int level = fields.at(2).toInt(&okLevel);
    const int iterations = fields.at(3).toInt(&okIterations);
    // "01" would convert to 1 as well; the length test holds the level to a single digit.
    if (!okLevel || (level != 1 && level != 2) || fields.at(2).size() != 1) {
        *why = ConfigPageText::tr("the protected password line names no login level 1 or 2");
        return false;
    }
    if (!okIterations || iterations < kMinIterations || iterations > kMaxIterations) {
        *why = ConfigPageText::tr("the protected password line asks for an unsupported key derivation");
        return false;
    }
    ProtectedLine p;
    // The sealed field is the tag plus zero to eight password bytes, so 16 to 24 in all. An empty
    // password therefore passes here and is turned down in openProtectedPassword().
    if (!decodeField(fields.at(4), kSaltBytes, kSaltBytes, &p.salt) ||
        !decodeField(fields.at(5), kNonceBytes, kNonceBytes, &p.nonce) ||
        !decodeField(fields.at(6), kTagBytes, kTagBytes + kMaxPasswordBytes, &p.sealed)) {
        *why = ConfigPageText::tr("the protected password line is damaged");
        return false;
    }
    p.number = number;
    p.level = level;
    p.iterations = iterations;
    // Rebuilt from the parsed values, because this text is what openLine() authenticates.
    p.associated = protectedLineAssociated(level, iterations, p.salt, p.nonce);
    *out = p;
    return true;
}

// A "CF2" payload: four hex digits, a comma, the value in hex.
bool parseParameter(const QByteArray& payload, const Catalogue& catalogue, Line* line, QString* why)
{
    const int comma = payload.indexOf(',');
    const QByteArray id = payload.left(comma);
    const QByteArray value = comma < 0 ? QByteArray() : payload.mid(comma + 1);
    // Without a comma the index is -1 and fails here too, before the identifier is converted.
    if (comma != 4 || !isHex(id)) {
        *why = ConfigPageText::tr("the parameter identifier is not four hexadecimal digits");
        return false;
    }
    // Eight digits fill 32 bits, so the conversion below cannot overflow.
    if (!isHex(value) || value.size() > 8) {
        *why = ConfigPageText::tr("the parameter value is not a hexadecimal number of up to eight digits");
        return false;
    }
    line->identifier = id.toInt(nullptr, 16);
    line->value = value.toUInt(nullptr, 16);
    // The program saves only identifiers it has a group for. Any other would go out, get no
    // reply, and stop the load half way with the unit not restarted.
    if (!catalogue.contains(line->identifier)) {
        *why = ConfigPageText::tr("parameter %1 is unknown to this program").arg(QString::fromLatin1(id).toUpper());
        return false;
    }
    // Bits 8 and 9 of the identifier give the size of the value: 0x0C02 has 0 there and takes 2
    // digits, 0x0D02 has 1 and takes 4, 0x0E02 has 2 and takes 8. With 3 the result is 16, which
    // the eight-digit limit above rules out, so such a line is refused.
    const int digits = 2 * (1 << ((line->identifier >> 8) & 3));
    if (value.size() != digits) {
        *why = ConfigPageText::tr("parameter %1 takes exactly %2 hexadecimal digits")
                   .arg(QString::fromLatin1(id).toUpper())
                   .arg(digits);
        return false;
    }
    // A known group that this firmware lacks is no problem: the line stays in the result and
    // sendFileLines() passes over it.
    line->skipped = !catalogue.value(line->identifier);
    return true;
}

} // namespace

// Writer and reader must build the same bytes: sealLine() authenticates this text and puts it at
// the head of the line, and openLine() authenticates it again. A change of order, spacing or
// number format here makes lines already written fail their tag.
QByteArray protectedLineAssociated(int level, int iterations, const QByteArray& salt, const QByteArray& nonce)
{
    return QByteArray(kProtectedPrefix) + "1 " + QByteArray::number(level) + ' ' + QByteArray::number(iterations) +
           ' ' + salt.toBase64() + ' ' + nonce.toBase64();
}

CheckResult checkFile(const QByteArray& bytes, const Catalogue& catalogue, const QString& family)
{
    CheckResult result;
    // Past 50 problems the rest are dropped; one is enough to refuse the file.
    auto refuse = [&result](int line, const QString& reason) {
        if (result.problems.size() < kMaxReportedProblems)
            result.problems.append({line, reason});
    };
    if (bytes.size() > kMaxFileBytes) {
        refuse(0, ConfigPageText::tr("the file is larger than 1 MiB"));
        return result;
    }
    const QList<QByteArray> lines = splitLines(bytes);
    result.lineCount = lines.size();
    if (lines.size() < 2) {
        refuse(0, ConfigPageText::tr("the file has fewer than two lines"));
        return result;
    }
    if (!lines.at(0).startsWith("BMSCFG"))
        refuse(1, ConfigPageText::tr("the file does not begin with \"BMSCFG\""));
    // The closing comma keeps family "BMS1" from matching a version sentence that says "BMS10". An
    // empty family, as when no unit is connected, refuses the file whatever its second line says.
    const QByteArray versionHead = "VR1," + family.toLatin1() + ',';
    if (family.isEmpty() || !lines.at(1).startsWith(versionHead))
        refuse(2, ConfigPageText::tr("the file was not saved from a %1 unit")
                      .arg(family.isEmpty() ? ConfigPageText::tr("known") : family));

    for (int i = 2; i < lines.size(); ++i) {
        const QByteArray& text = lines.at(i);
        const int number = i + 1;
        if (text.size() > kMaxLineLength) {
            refuse(number, ConfigPageText::tr("the line is longer than %1 characters").arg(kMaxLineLength));
            continue;
        }
        if (text.startsWith(kProtectedPrefix)) {
            if (result.hasProtected) {
                refuse(number, ConfigPageText::tr("a second protected password line"));
                continue;
            }
            QString why;
            if (!parseProtected(text, number, &result.protectedLine, &why)) {
                refuse(number, why);
                continue;
            }
            result.hasProtected = true;
            continue;
        }
        // Not a sentence: every reader skips it.
        if (text.size() < 4 || text.at(3) != ',')
            continue;
        if (!isPrintableAscii(text)) {
            refuse(number, ConfigPageText::tr("the line holds characters outside printable ASCII"));
            continue;
        }
        Line line;
        line.number = number;
        line.head = QString::fromLatin1(text.left(4));
        line.payload = QString::fromLatin1(text.mid(4));
        const QByteArray payload = text.mid(4);
        QString why;
        if (line.head == QLatin1String("CF2,")) {
            line.kind = LineKind::Parameter;
            if (!parseParameter(payload, catalogue, &line, &why)) {
                refuse(number, why);
                continue;
            }
        } else if (line.head == QLatin1String("SC1,")) {
            line.kind = LineKind::StateOfCharge;
            // "64" is 100 and passes, "65" is 101 and does not; 5 % has to be written "05".
            if (payload.size() != 2 || !isHex(payload) || payload.toInt(nullptr, 16) > 0x64) {
                refuse(number,
                       ConfigPageText::tr("the state of charge is not two hexadecimal digits up to 64 (100 %)"));
                continue;
            }
        } else if (line.head == QLatin1String("PW1,")) {
            line.kind = LineKind::Login;
            if (payload.isEmpty() || !passwordrules::isSendableLoginPassword(line.payload)) {
                refuse(number, ConfigPageText::tr("the login line holds no password that can be sent"));
                continue;
            }
        } else if (line.head == QLatin1String("PW2,")) {
            line.kind = LineKind::NewPassword;
            // Unlike the login there is no separate test for an empty payload: an empty "PW2,"
            // means protection off, and checkNewPassword() decides on it.
            if (passwordrules::checkNewPassword(line.payload) != passwordrules::NewPasswordCheck::Ok) {
                refuse(number,
                       ConfigPageText::tr("the password is not 4 to 8 printable ASCII characters without a comma"));
                continue;
            }
        } else {
            // Anything else shaped like a sentence is refused, not skipped, so a file cannot bring
            // in another command such as the restart "RS1,".
            refuse(number,
                   ConfigPageText::tr("\"%1\" is no configuration line: a file may only set parameters, the state of "
                                      "charge and the password")
                       .arg(QString::fromLatin1(text.left(3))));
            continue;
        }
        result.lines.append(line);
    }
    // A caller that overlooks ok() then finds nothing to send. The line count and the problems
    // stay for the message.
    if (!result.ok()) {
        result.lines.clear();
        result.hasProtected = false;
        result.protectedLine = ProtectedLine();
    }
    return result;
}

} // namespace configfile

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

// The reading half of a configuration file (*.bcf), kept free of widgets and of the link so
// that it can be fuzzed: the whole file is checked before the page sends a single line of it.
//
// A file is text with CR LF line ends: "BMSCFG", the version sentence of the unit it was
// saved from, then "CF2,<id>,<value>" lines and optionally "SC1,<soc>", "PW1,<password>",
// "PW2,<password>" and one protected password line "PWE2 1 <level> <iterations> <salt>
// <nonce> <sealed>" (base64 fields). Lines whose fourth character is not a comma are no
// sentences and are ignored, as every reader of these files has always done.
namespace configfile {

constexpr int kMaxFileBytes = 1024 * 1024;
constexpr int kMaxLineLength = 1023;
// The derivation cost a file may ask for: enough for any passphrase, bounded so that a
// crafted file cannot keep the program busy for minutes.
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 5000000;
constexpr int kSaltBytes = 16;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
constexpr int kMaxPasswordBytes = 8;

// What the page knows about parameter identifiers: present when the page has a group of that
// identifier, with true when at least one of its parameters exists on the connected firmware.
// A parameter line of any other identifier refuses the file.
using Catalogue = QHash<int, bool>;

enum class LineKind {
    Parameter,     // "CF2,<id>,<value>"
    StateOfCharge, // "SC1,<two hex digits>"
    Login,         // "PW1,<password>" in clear text
    NewPassword,   // "PW2,<password>" in clear text (empty: protection off)
};

struct Line
{
    int number = 0; // 1-based line number in the file
    LineKind kind = LineKind::Parameter;
    QString head;    // the first four characters, "CF2," for a parameter
    QString payload; // the rest
    int identifier = -1;
    uint32_t value = 0;
    bool skipped = false; // the page's group is not on the connected firmware: not sent
};

// The protected password line, its fields decoded but not yet opened.
struct ProtectedLine
{
    int number = 0;
    int level = 0;
    int iterations = 0;
    QByteArray salt;
    QByteArray nonce;
    QByteArray sealed;     // ciphertext followed by the tag
    QByteArray associated; // the line up to the sealed field: authenticated, not encrypted
};

struct Problem
{
    int line = 0; // 0: the file as a whole
    QString reason;
};

struct CheckResult
{
    QList<Line> lines; // the sentences to send, in file order
    bool hasProtected = false;
    ProtectedLine protectedLine;
    int lineCount = 0; // every line of the file, the two header lines included
    QList<Problem> problems;

    bool ok() const { return problems.isEmpty(); }
};

// Checks a file against the connected unit's hardware family ("BMS1", "BMS2") and the page's
// identifiers. Any problem refuses the whole file: nothing of a refused file may be sent.
CheckResult checkFile(const QByteArray& bytes, const Catalogue& catalogue, const QString& family);

// "PWE2 1 <level> <iterations> <salt> <nonce>" without the sealed field: what the reader
// authenticates.
QByteArray protectedLineAssociated(int level, int iterations, const QByteArray& salt, const QByteArray& nonce);

} // namespace configfile

#pragma once

#include <QString>
#include <cstdint>

class QMimeData;

// One module as the assignment tables carry it. Cell group modules are known by device type
// and serial number; Toshiba SCiB modules by a 32-bit module id alone (kept in serial, with
// device type 0).
struct AssignedModule
{
    uint16_t deviceType = 0;
    uint32_t serial = 0;
    uint8_t cellCount = 0;
};

// What differs between the two kinds of assignment table: the drag payload's mime type and
// leading word, whether it carries a device type, and the cell text.
struct ModuleKind
{
    const char* mimeType;    // "CGM/text" or "SCiB/text"
    const char* word;        // "CGM" or "SCiB"
    bool typed;              // the module has a device type (CGM)
    const char* cellPrefix;  // "CGM sn: " or "Module ID: "
    const char* firstColumn; // tree header of the identity column

    static const ModuleKind& cellGroupModules();
    static const ModuleKind& scibModules();

    // "CGM;9;4660;12" or "SCiB;70000;9": numbers in unsigned decimal.
    QString dragText(const AssignedModule& m) const;
    // "CGM sn: 4660, cells: 12" or "Module ID: 70000, cells: 9".
    QString cellText(const AssignedModule& m) const;
    // Same module: device type (when typed) and serial match.
    bool sameModule(const AssignedModule& a, const AssignedModule& b) const;

    enum class Payload {
        Foreign, // not this kind's mime type, or not the right number of fields: ignored
        BadWord, // the right shape with another leading word
        Module,  // a module of this kind
    };
    // Reads a drag payload. Fields that do not parse read as 0; the cell count is read as a
    // 16-bit number cut to its low 8 bits.
    Payload parse(const QMimeData* mime, AssignedModule* module) const;
    Payload parseText(const QString& text, AssignedModule* module) const;
};

// The state of a table position, with its icon.
enum DeviceState : uint8_t { Ok = 0, Error = 1, Unconfirmed = 2, Empty = 3 };

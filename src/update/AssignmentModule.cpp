/*
 * Turns a module into drag text and table cell text, and reads drag text back. Two constant
 * descriptors drive this, and their typed flag decides the payload's shape. dragText and parseText
 * must agree on field order and count, or a dropped module is refused or misread.
 */
#include "update/AssignmentModule.h"

#include <QMimeData>
#include <QStringList>

const ModuleKind& ModuleKind::cellGroupModules()
{
    static const ModuleKind kind{"CGM/text", "CGM", true, "CGM sn: ", "Serial"};
    return kind;
}

const ModuleKind& ModuleKind::scibModules()
{
    static const ModuleKind kind{"SCiB/text", "SCiB", false, "Module ID: ", "ID"};
    return kind;
}

QString ModuleKind::dragText(const AssignedModule& m) const
{
    QStringList fields{QString::fromLatin1(word)};
    if (typed)
        fields << QString::number(m.deviceType);
    fields << QString::number(m.serial) << QString::number(m.cellCount);
    return fields.join(QLatin1Char(';'));
}

QString ModuleKind::cellText(const AssignedModule& m) const
{
    return QString::fromLatin1(cellPrefix) + QString::number(m.serial) + QStringLiteral(", cells: ") +
           QString::number(m.cellCount);
}

bool ModuleKind::sameModule(const AssignedModule& a, const AssignedModule& b) const
{
    return (!typed || a.deviceType == b.deviceType) && a.serial == b.serial;
}

ModuleKind::Payload ModuleKind::parse(const QMimeData* mime, AssignedModule* module) const
{
    const QString type = QString::fromLatin1(mimeType);
    if (!mime || !mime->hasFormat(type))
        return Payload::Foreign;
    return parseText(QString::fromLatin1(mime->data(type)), module);
}

ModuleKind::Payload ModuleKind::parseText(const QString& text, AssignedModule* module) const
{
    // Empty parts are kept so the field count stays meaningful: CGM;;4660;12 still has four fields
    // and gives device type 0.
    const QStringList fields = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (fields.size() != (typed ? 4 : 3))
        return Payload::Foreign;
    if (fields.at(0) != QLatin1String(word))
        return Payload::BadWord;
    // Filled locally, so the caller's module changes only when Module is returned.
    AssignedModule m;
    int i = 1;
    if (typed)
        m.deviceType = fields.at(i++).toUShort();
    m.serial = fields.at(i++).toUInt();
    // A count of 300 becomes 44 (300 & 0xFF), while 70000 does not fit 16 bits and reads as 0.
    m.cellCount = uint8_t(fields.at(i).toUShort() & 0xFF);
    *module = m;
    return Payload::Module;
}

#pragma once

#include "update/AssignmentModule.h"

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTableWidget>
#include <QVector>
#include <cstdint>

class QMimeData;

// The grid behind both string tables (cell group modules and Toshiba SCiB modules): 32
// strings (columns) by 32 positions (rows), at most 32 modules in all. All 1024 records and
// their items live from construction to destruction; placing and removing a module only
// changes a record. The subclasses give the kind of module and turn the hooks into their
// own signals.
class AssignmentTable : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int kStrings = 32;
    static constexpr int kPositions = 32;
    static constexpr int kMaxModules = 32;

    AssignmentTable(const ModuleKind& kind, QWidget* parent);
    ~AssignmentTable() override;

    void setEditEnabled(bool on);
    void clear();
    bool findDevice(uint32_t serial, uint8_t& string, uint8_t& position, uint8_t& cellCount) const;
    bool setDeviceState(uint8_t string, uint8_t position, uint8_t state);
    bool setAllDeviceStates(uint8_t state);
    void markDuplicateDevices();
    bool placeModule(uint8_t string, uint8_t position, const AssignedModule& module);
    // Replaces whatever the position held. False for out-of-range arguments and when the
    // placement was refused (a full table).
    bool addModule(const AssignedModule& module, uint8_t string, uint8_t position, uint8_t state);
    int totalCellCount() const;
    int collectDevices();
    bool collectedModule(uint8_t index, AssignedModule& module, uint8_t& string, uint8_t& position,
                         uint8_t& state) const;

    // Inspection.
    int deviceCount() const { return m_deviceCount; }
    int visibleStrings() const { return m_visibleStrings; }
    bool isOccupied(int string, int position) const;
    AssignedModule moduleAt(int string, int position) const;
    uint8_t stateAt(int string, int position) const;
    QString textAt(int string, int position) const;
    bool dragPending() const { return m_dragPending; }

    // Drag and drop without QDrag: beginDrag builds the payload of the module at a cell and
    // marks the drag pending (null when the cell is empty); dropAt handles a drop on a cell;
    // endDrag ends a drag however it went. The event handlers use the same three.
    QMimeData* beginDrag(int row, int column);
    void dropAt(const QMimeData* mime, int row, int column);
    void endDrag() { m_dragPending = false; }

    // The slots of both tables.
    void setColumnCountShown(int value);
    void takeDropOutcome(bool accepted);

    // Wide enough for the strings shown, up to kStringsInView of them, so the tab gives the
    // table its room instead of a scroll bar over the second string.
    static constexpr int kStringsInView = 4;
    QSize sizeHint() const override;

protected:
    // The subclass's signals.
    virtual void announceDroppedModule(const AssignedModule& module) = 0;
    virtual void announceColumnCount(int value) = 0;
    virtual void announceDropAccepted(bool accepted) = 0;
    virtual void announceConfigurationChanged() = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Drags start only from mouseMoveEvent, with this table's own payload.
    void startDrag(Qt::DropActions) override {}

private:
    struct Record
    {
        uint16_t deviceType = 0;
        uint32_t serial = 0;
        uint8_t cellCount = 0;
        uint8_t string = 0;
        uint8_t position = 0;
        QString text;
        uint8_t state = Empty;
        bool occupied = false;
        QTableWidgetItem* item = nullptr;

        AssignedModule module() const { return {deviceType, serial, cellCount}; }
    };

    Record& at(int string, int position) { return m_records[string * kPositions + position]; }
    const Record& at(int string, int position) const { return m_records[string * kPositions + position]; }
    void applyDeviceState(Record& r, uint8_t state);
    void removeDevice(int string, int position);
    void updateColumnHeaders();
    void updateVisibleRows();
    void returnLastDevice(int string, int from);
    void insertGap(int string, int position);
    void removeAndShiftUp(int string, int position);
    void moveModule(int string, int from, int to);
    void removeDraggedDevice();

    const ModuleKind& m_kind;
    bool m_dragPending = false;
    uint16_t m_dragSource = 0;
    int m_deviceCount = 0;
    uint8_t m_visibleStrings = 1;
    uint8_t m_rowsInUse = 1;
    QIcon m_icons[4];
    QPoint m_dragPoint;
    QPoint m_dragReference;
    QStringList m_headerLabels;
    QVector<Record> m_records;
    QList<uint16_t> m_collected;
};

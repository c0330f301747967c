#pragma once

#include "update/AssignmentModule.h"

#include <QList>
#include <QPoint>
#include <QTreeWidget>
#include <cstdint>

class QMimeData;

// The list behind both unassigned-module trees: one line per module (identity, cell count),
// dragged to and from the string table. The subclasses give the kind of module and turn the
// hook into their own signal.
class AssignmentTree : public QTreeWidget
{
    Q_OBJECT

public:
    AssignmentTree(const ModuleKind& kind, QWidget* parent);
    ~AssignmentTree() override;

    void setEditEnabled(bool on);
    void clear();
    int deviceCount() const { return m_entries.size(); }
    bool moduleAt(uint8_t index, AssignedModule& module) const;
    void addModule(const AssignedModule& module);
    bool containsModule(const AssignedModule& module) const;
    bool dragPending() const { return m_dragPending; }

    // Drag and drop without QDrag, as for the table.
    QMimeData* beginDrag(int index);
    void dropAt(const QMimeData* mime);
    void endDrag() { m_dragPending = false; }

    // The slot of both trees: the table took (or refused) a module dragged from here.
    void takeDropOutcome(bool accepted);

protected:
    virtual void announceDropAccepted(bool accepted) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions) override {}

private:
    // Each entry is allocated on its own and owns its item.
    struct Entry
    {
        AssignedModule module;
        QString dragText;
        QTreeWidgetItem* item = nullptr;
        ~Entry() { delete item; }
    };

    void removeDraggedDevice();

    const ModuleKind& m_kind;
    QList<Entry*> m_entries;
    bool m_dragPending = false;
    uint16_t m_dragSource = 0;
    QPoint m_dragReference;
    QPoint m_dragPoint;
};

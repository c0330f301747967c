// Dragging modules out of the string table and dropping them on it.
#include "update/AssignmentTable.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

// Rows and columns come in view order; the column is the string and the row the position. The
// caller owns the returned payload, which mouseMoveEvent hands to QDrag.
QMimeData* AssignmentTable::beginDrag(int row, int column)
{
    if (!isOccupied(column, row))
        return nullptr;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(m_kind.mimeType), m_kind.dragText(at(column, row).module()).toLatin1());
    m_dragPending = true;
    // String in the high byte, position in the low byte: string 3, position 5 is kept as 0x0305,
    // and removeDraggedDevice splits it again.
    m_dragSource = uint16_t(column << 8 | row);
    updateColumnHeaders();
    return mime;
}

void AssignmentTable::dropAt(const QMimeData* mime, int row, int column)
{
    AssignedModule module;
    if (m_kind.parse(mime, &module) != ModuleKind::Payload::Module)
        return;
    // Payload and target are checked before anything changes, so a drop that fails here leaves the
    // dragged module in place and announces no outcome.
    if (row < 0 || row >= kPositions || column < 0 || column >= kStrings || !item(row, column))
        return;
    // A module dragged within this table leaves its old place first, which closes up that string.
    // With A, B, C, D from position 0, dropping A on row 2 first gives B, C, D and then B, C, A,
    // D.
    if (m_dragPending)
        removeDraggedDevice();
    const int string = column;
    int position = row;
    // A full table takes a drop only on an occupied cell, whose string gives up its last module.
    // With 0 to 3 filled, a drop on 1 sends back the module at 3, moves 2 to 3 and 1 to 2, and
    // places the new one at 1.
    if (m_deviceCount >= kMaxModules) {
        if (!at(string, position).occupied) {
            announceDropAccepted(false);
            return;
        }
        returnLastDevice(string, position);
        insertGap(string, position);
    } else if (at(string, position).occupied) {
        insertGap(string, position);
    } else {
        // A string fills from position 0 without gaps.
        for (int p = 0; p < position; ++p) {
            // With 0 and 1 filled, a drop on row 5 lands at 2.
            if (!at(string, p).occupied) {
                position = p;
                break;
            }
        }
    }
    placeModule(uint8_t(string), uint8_t(position), module);
    setDeviceState(uint8_t(string), uint8_t(position), Unconfirmed);
    announceDropAccepted(true);
    announceConfigurationChanged();
}

// The last module of the string at or after `from` goes back to the unassigned list.
void AssignmentTable::returnLastDevice(int string, int from)
{
    if (string >= kStrings || from >= kPositions)
        return;
    for (int p = kPositions - 1; p >= from; --p) {
        if (at(string, p).occupied) {
            removeDevice(string, p);
            announceDroppedModule(at(string, p).module());
            return;
        }
    }
}

void AssignmentTable::moveModule(int string, int from, int to)
{
    // Copied before the old position is emptied. The state does not travel: the module arrives as
    // Unconfirmed.
    const AssignedModule module = at(string, from).module();
    removeDevice(string, from);
    placeModule(uint8_t(string), uint8_t(to), module);
    setDeviceState(uint8_t(string), uint8_t(to), Unconfirmed);
}

void AssignmentTable::insertGap(int string, int position)
{
    if (string >= kStrings || position >= kPositions)
        return;
    if (at(string, kPositions - 1).occupied) {
        removeDevice(string, kPositions - 1);
        announceDroppedModule(at(string, kPositions - 1).module());
    }
    // Runs from the highest position down, so the place after each module is already free: 3 goes
    // to 4 before 2 goes to 3.
    for (int p = kPositions - 2; p >= position; --p) {
        if (at(string, p).occupied)
            moveModule(string, p, p + 1);
    }
}

void AssignmentTable::removeAndShiftUp(int string, int position)
{
    if (string >= kStrings || position >= kPositions)
        return;
    removeDevice(string, position);
    // Runs upwards, the reverse of insertGap, because here the free place lies before each module.
    for (int q = position + 1; q < kPositions; ++q) {
        if (at(string, q).occupied)
            moveModule(string, q, q - 1);
    }
}

void AssignmentTable::removeDraggedDevice()
{
    // Cleared before the removal, so a later outcome finds nothing pending and cannot take out the
    // module that has moved into the freed position.
    m_dragPending = false;
    const int string = m_dragSource >> 8;
    const int position = m_dragSource & 0xFF;
    if (string < kStrings && position < kPositions) {
        removeAndShiftUp(string, position);
        announceConfigurationChanged();
    }
}

// The unassigned list took (or refused) a module dragged from here.
void AssignmentTable::takeDropOutcome(bool accepted)
{
    if (m_dragPending && accepted)
        removeDraggedDevice();
    else
        m_dragPending = false;
}

void AssignmentTable::mousePressEvent(QMouseEvent* event)
{
    m_dragReference = event->pos();
    QTableWidget::mousePressEvent(event);
}

void AssignmentTable::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    const QPoint pos = event->pos();
    if ((pos - m_dragReference).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragPoint = pos;
        QTableWidgetItem* under = itemAt(m_dragPoint);
        if (under) {
            if (QMimeData* mime = beginDrag(under->row(), under->column())) {
                auto* drag = new QDrag(this);
                drag->setMimeData(mime);
                // The drop is handled while exec runs, so dropAt and takeDropOutcome act before
                // endDrag, which clears the flag after a drag that ended without a drop.
                drag->exec(Qt::MoveAction);
                endDrag();
            }
        }
    }
    QTableWidget::mouseMoveEvent(event);
}

void AssignmentTable::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(m_kind.mimeType)))
        event->acceptProposedAction();
}

void AssignmentTable::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(m_kind.mimeType)))
        event->accept();
}

// The drop event itself stays unaccepted: the source learns the outcome from the
// acceptance signals.
void AssignmentTable::dropEvent(QDropEvent* event)
{
    QTableWidgetItem* under = itemAt(event->pos());
    if (under)
        dropAt(event->mimeData(), under->row(), under->column());
}

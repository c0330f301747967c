/*
 * Keeps a flat list of modules and moves them by drag and drop. Entries and top-level lines are
 * added and removed together, so one index serves both, and a drag remembers its source by that
 * index. Starting a drag removes nothing: the module leaves the list when dropAt takes a drop
 * while the drag is pending, or when takeDropOutcome reports that the other side accepted it.
 */
#include "update/AssignmentTree.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

// The kind is kept by reference, so it must outlive the tree.
AssignmentTree::AssignmentTree(const ModuleKind& kind, QWidget* parent) : QTreeWidget(parent), m_kind(kind)
{
    setColumnCount(2);
    setColumnWidth(0, 100);
    setColumnWidth(1, 60);
    setMinimumWidth(160);
    setRootIsDecorated(false);
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDropIndicatorShown(true);
    setHeaderLabels({QString::fromLatin1(kind.firstColumn), QStringLiteral("Cell Count")});
}

AssignmentTree::~AssignmentTree()
{
    clear();
}

void AssignmentTree::setEditEnabled(bool on)
{
    setDragEnabled(on);
    viewport()->setAcceptDrops(on);
}

// Lines are taken out of the widget first because each Entry deletes its own item; letting the
// widget delete them would leave the entries with dangling pointers.
void AssignmentTree::clear()
{
    while (topLevelItemCount() > 0)
        takeTopLevelItem(0);
    qDeleteAll(m_entries);
    m_entries.clear();
}

bool AssignmentTree::moduleAt(uint8_t index, AssignedModule& module) const
{
    if (index >= m_entries.size())
        return false;
    module = m_entries.at(index)->module;
    return true;
}

// Adds without looking for duplicates; dropAt calls containsModule first. Appending to both lists
// keeps their indexes equal, which sorting the lines would break.
void AssignmentTree::addModule(const AssignedModule& module)
{
    auto* entry = new Entry;
    entry->module = module;
    entry->dragText = m_kind.dragText(module);
    entry->item = new QTreeWidgetItem({QString::number(module.serial), QString::number(module.cellCount)});
    m_entries.append(entry);
    addTopLevelItem(entry->item);
}

bool AssignmentTree::containsModule(const AssignedModule& module) const
{
    for (const Entry* e : m_entries) {
        if (m_kind.sameModule(e->module, module))
            return true;
    }
    return false;
}

QMimeData* AssignmentTree::beginDrag(int index)
{
    // Also covers the -1 that indexOfTopLevelItem gives for an item that is not at the top level.
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(m_kind.mimeType), m_entries.at(index)->dragText.toLatin1());
    m_dragPending = true;
    m_dragSource = uint16_t(index);
    return mime;
}

void AssignmentTree::removeDraggedDevice()
{
    m_dragPending = false;
    const int index = m_dragSource;
    if (index < topLevelItemCount())
        takeTopLevelItem(index);
    // Deleting the entry also deletes the item just taken out of the widget.
    if (index < m_entries.size())
        delete m_entries.takeAt(index);
}

void AssignmentTree::dropAt(const QMimeData* mime)
{
    AssignedModule module;
    switch (m_kind.parse(mime, &module)) {
    case ModuleKind::Payload::Foreign:
        return;
    case ModuleKind::Payload::BadWord:
        // A payload of this kind that cannot be read is refused aloud, while a foreign one is
        // ignored without an outcome.
        announceDropAccepted(false);
        return;
    case ModuleKind::Payload::Module:
        break;
    }
    // Must come before the duplicate check, or a module dropped back on its own list would be
    // found there and not added again. Such a drop moves it to the end: A, B, C becomes B, C, A.
    if (m_dragPending)
        removeDraggedDevice();
    // A module already listed is not added twice, yet the drop still counts as accepted, so the
    // source gives up its copy.
    if (!containsModule(module))
        addModule(module);
    announceDropAccepted(true);
}

void AssignmentTree::takeDropOutcome(bool accepted)
{
    // After a drop on this same tree the flag is already down, so an outcome arriving then removes
    // nothing.
    if (m_dragPending && accepted)
        removeDraggedDevice();
    else
        m_dragPending = false;
}

void AssignmentTree::mousePressEvent(QMouseEvent* event)
{
    m_dragReference = event->pos();
    QTreeWidget::mousePressEvent(event);
}

void AssignmentTree::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    const QPoint pos = event->pos();
    if ((pos - m_dragReference).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragPoint = pos;
        QTreeWidgetItem* under = itemAt(m_dragPoint);
        if (under) {
            if (QMimeData* mime = beginDrag(indexOfTopLevelItem(under))) {
                auto* drag = new QDrag(this);
                drag->setMimeData(mime);
                drag->exec(Qt::MoveAction);
                endDrag();
            }
        }
    }
    QTreeWidget::mouseMoveEvent(event);
}

void AssignmentTree::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(m_kind.mimeType)))
        event->acceptProposedAction();
}

void AssignmentTree::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(m_kind.mimeType)))
        event->accept();
}

void AssignmentTree::dropEvent(QDropEvent* event)
{
    dropAt(event->mimeData());
}

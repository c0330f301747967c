// The string table's grid: records, states, placement, headers and visible rows.
#include "update/AssignmentTable.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

// Creates every item up front and hides the unused part, so placing a module only fills an
// existing item. Records are addressed as (string, position), but strings are columns and Qt takes
// (row, column), hence the swapped order in setItem and takeItem.
AssignmentTable::AssignmentTable(const ModuleKind& kind, QWidget* parent) : QTableWidget(parent), m_kind(kind)
{
    setMinimumHeight(400);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    viewport()->setAcceptDrops(true);
    setDragEnabled(true);
    setRowCount(kPositions);
    setColumnCount(kStrings);

    for (int s = 1; s < kStrings; ++s)
        setColumnHidden(s, true);
    for (int p = 1; p < kPositions; ++p)
        setRowHidden(p, true);

    m_icons[Ok] = QIcon(QStringLiteral(":/images/icon_check.png"));
    m_icons[Error] = QIcon(QStringLiteral(":/images/icon_x.png"));
    m_icons[Unconfirmed] = QIcon(QStringLiteral(":/images/icon_question.png"));
    m_icons[Empty] = QIcon();

    m_records.resize(kStrings * kPositions);
    for (int s = 0; s < kStrings; ++s) {
        for (int p = 0; p < kPositions; ++p) {
            Record& r = at(s, p);
            r.string = uint8_t(s);
            r.position = uint8_t(p);
            r.item = new QTableWidgetItem(QString());
            setItem(p, s, r.item);
        }
    }
    for (int s = 0; s < kStrings; ++s) {
        setColumnWidth(s, 145);
        m_headerLabels << QStringLiteral("String ") + QString::number(s);
    }
    setHorizontalHeaderLabels(m_headerLabels);
}

// The records own their items: each is taken out of the view and deleted exactly once.
AssignmentTable::~AssignmentTable()
{
    for (Record& r : m_records) {
        takeItem(r.position, r.string);
        delete r.item;
        r.item = nullptr;
    }
}

// Switches dragging out and dropping in together; placing and removing modules from code is not
// affected.
void AssignmentTable::setEditEnabled(bool on)
{
    setDragEnabled(on);
    viewport()->setAcceptDrops(on);
}

bool AssignmentTable::isOccupied(int string, int position) const
{
    return string >= 0 && string < kStrings && position >= 0 && position < kPositions && at(string, position).occupied;
}

AssignedModule AssignmentTable::moduleAt(int string, int position) const
{
    if (string < 0 || string >= kStrings || position < 0 || position >= kPositions)
        return {};
    return at(string, position).module();
}

uint8_t AssignmentTable::stateAt(int string, int position) const
{
    if (string < 0 || string >= kStrings || position < 0 || position >= kPositions)
        return Empty;
    return at(string, position).state;
}

QString AssignmentTable::textAt(int string, int position) const
{
    if (string < 0 || string >= kStrings || position < 0 || position >= kPositions)
        return QString();
    return at(string, position).item->text();
}

// The state indexes m_icons unchecked, so callers pass an enum constant or a value already tested
// against Empty, the highest state.
void AssignmentTable::applyDeviceState(Record& r, uint8_t state)
{
    r.item->setIcon(m_icons[state]);
    r.state = state;
}

// Empties a position but leaves type, serial and cell count in its record; the occupied flag alone
// says whether they count. The device count drops only if that flag was set, so emptying twice is
// harmless. Indices are not checked, and the column headers are left for the caller to refresh.
void AssignmentTable::removeDevice(int string, int position)
{
    Record& r = at(string, position);
    if (r.occupied) {
        r.occupied = false;
        --m_deviceCount;
    }
    r.text.clear();
    r.item->setText(r.text);
    applyDeviceState(r, Empty);
    updateVisibleRows();
}

void AssignmentTable::clear()
{
    for (int s = 0; s < kStrings; ++s) {
        for (int p = 0; p < kPositions; ++p)
            removeDevice(s, p);
    }
    updateVisibleRows();
    updateColumnHeaders();
    announceColumnCount(1);
}

// Matches by serial alone, even for kinds with a device type. The outputs are written only on a
// match, so test the result before using them.
bool AssignmentTable::findDevice(uint32_t serial, uint8_t& string, uint8_t& position, uint8_t& cellCount) const
{
    bool found = false;
    for (int s = 0; s < kStrings; ++s) {
        for (int p = 0; p < kPositions; ++p) {
            const Record& r = at(s, p);
            if (r.occupied && r.serial == serial) {
                string = r.string;
                position = r.position;
                cellCount = r.cellCount;
                found = true;
                break;
            }
        }
    }
    return found;
}

bool AssignmentTable::setDeviceState(uint8_t string, uint8_t position, uint8_t state)
{
    if (string >= kStrings || position >= kPositions || state > Empty)
        return false;
    applyDeviceState(at(string, position), state);
    return true;
}

bool AssignmentTable::setAllDeviceStates(uint8_t state)
{
    if (state > Empty)
        return false;
    for (Record& r : m_records) {
        // Empty positions are skipped so that they do not gain an icon.
        if (r.occupied)
            applyDeviceState(r, state);
    }
    return true;
}

// Every occurrence of a module after its first, in string-major order, gets Error.
void AssignmentTable::markDuplicateDevices()
{
    // With one module at string 0, position 0 and again at string 1, position 2, the first keeps
    // its state and the second gets Error. Nothing is reset here, so an Error from an earlier pass
    // stays until another call changes the state.
    for (int a = 0; a < m_records.size(); ++a) {
        if (!m_records.at(a).occupied)
            continue;
        const AssignedModule module = m_records.at(a).module();
        for (int b = a + 1; b < m_records.size(); ++b) {
            Record& r = m_records[b];
            if (r.occupied && m_kind.sameModule(r.module(), module))
                applyDeviceState(r, Error);
        }
    }
}

// Fills a position and refreshes headers and rows, but leaves state and icon to the caller. The
// limit is tested before the occupied flag, so a full table refuses even an overwrite.
bool AssignmentTable::placeModule(uint8_t string, uint8_t position, const AssignedModule& module)
{
    if (string >= kStrings || position >= kPositions || m_deviceCount >= kMaxModules)
        return false;
    Record& r = at(string, position);
    r.deviceType = module.deviceType;
    r.serial = module.serial;
    r.cellCount = module.cellCount;
    if (!r.occupied) {
        r.occupied = true;
        ++m_deviceCount;
    }
    r.text = m_kind.cellText(module);
    r.item->setText(r.text);
    updateColumnHeaders();
    // A module for a hidden string asks for enough columns to show it: string 2 with one string
    // visible announces 3.
    if (string >= m_visibleStrings)
        announceColumnCount(string + 1);
    updateVisibleRows();
    return true;
}

bool AssignmentTable::addModule(const AssignedModule& module, uint8_t string, uint8_t position, uint8_t state)
{
    if (string >= kStrings || position >= kPositions || state > Empty)
        return false;
    // Removing first frees a place in the count, so a module can be replaced even when the table
    // holds kMaxModules. The state is set last because removal made it Empty and placeModule does
    // not touch it.
    removeDevice(string, position);
    const bool placed = placeModule(string, position, module);
    setDeviceState(string, position, state);
    return placed;
}

int AssignmentTable::totalCellCount() const
{
    int total = 0;
    for (const Record& r : m_records)
        total += r.occupied ? r.cellCount : 0;
    return total;
}

// Takes a snapshot of the occupied positions, which collectedModule then indexes. Each entry packs
// the string into the high byte and the position into the low one: string 2, position 5 gives
// 0x0205. Only places are stored, so collectedModule returns the record as it stands at its own
// call.
int AssignmentTable::collectDevices()
{
    m_collected.clear();
    for (const Record& r : qAsConst(m_records)) {
        if (r.occupied)
            m_collected.append(uint16_t(r.string << 8 | r.position));
    }
    return m_collected.size();
}

bool AssignmentTable::collectedModule(uint8_t index, AssignedModule& module, uint8_t& string, uint8_t& position,
                                      uint8_t& state) const
{
    if (index >= m_collected.size())
        return false;
    const uint16_t at16 = m_collected.at(index);
    const Record& r = at(at16 >> 8, at16 & 0xFF);
    module = r.module();
    string = r.string;
    position = r.position;
    state = r.state;
    return true;
}

void AssignmentTable::updateColumnHeaders()
{
    for (int s = 0; s < kStrings; ++s) {
        int cells = 0;
        for (int p = 0; p < kPositions; ++p)
            cells += at(s, p).occupied ? at(s, p).cellCount : 0;
        m_headerLabels[s] = QStringLiteral("String %1 (Cells: %2)").arg(s).arg(cells);
    }
    setHorizontalHeaderLabels(m_headerLabels);
}

// The rows down to the lowest placed module are shown, plus one more as a drop target.
void AssignmentTable::updateVisibleRows()
{
    // One past the lowest placed row: with the last module at position 3, n is 4 and rows 0 to 4
    // show. If n then falls to 2, rows 3 and below are hidden. An empty table gives 0 and keeps
    // row 0 as the drop target.
    int n = 0;
    for (const Record& r : qAsConst(m_records)) {
        if (r.occupied)
            n = std::max(n, r.position + 1);
    }
    if (n < m_rowsInUse) {
        for (int p = n + 1; p < kPositions; ++p)
            setRowHidden(p, true);
    } else {
        for (int p = 0; p <= std::min(n, kPositions - 1); ++p)
            setRowHidden(p, false);
    }
    m_rowsInUse = uint8_t(n);
}

void AssignmentTable::setColumnCountShown(int value)
{
    // Clamped so that at least one string stays visible. Going from 4 to 2 hides strings 2 and up,
    // and the loop further down then empties them.
    value = std::max(1, std::min(value, int(kStrings)));
    if (value < m_visibleStrings) {
        for (int s = value; s < kStrings; ++s)
            setColumnHidden(s, true);
    } else {
        for (int s = m_visibleStrings; s < value; ++s)
            setColumnHidden(s, false);
    }
    m_visibleStrings = uint8_t(value);
    updateGeometry();
    // Modules of strings no longer shown go back to the unassigned list; the assignment
    // changed with them, which the page must learn to offer the commit.
    bool removed = false;
    for (int s = value; s < kStrings; ++s) {
        for (int p = 0; p < kPositions; ++p) {
            if (!at(s, p).occupied)
                continue;
            removeDevice(s, p);
            // The module can still be read after removeDevice because its type, serial and cell
            // count stay in the record. Wiping them there would make this announce a blank module.
            announceDroppedModule(at(s, p).module());
            updateColumnHeaders();
            removed = true;
        }
    }
    if (removed)
        announceConfigurationChanged();
}

QSize AssignmentTable::sizeHint() const
{
    QSize hint = QTableWidget::sizeHint();
    // Only visible columns among the first kStringsInView count towards the width, so further
    // strings do not widen the hint. Frame, row header and scroll bar are added, and the result is
    // never narrower than Qt's own hint.
    int columns = 0;
    for (int s = 0; s < kStrings && s < kStringsInView; ++s) {
        if (!isColumnHidden(s))
            columns += columnWidth(s);
    }
    const int chrome =
        2 * frameWidth() + verticalHeader()->sizeHint().width() + verticalScrollBar()->sizeHint().width();
    hint.setWidth(std::max(hint.width(), columns + chrome));
    return hint;
}

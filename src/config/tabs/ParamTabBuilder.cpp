/*
 * Turns box definitions and catalogue rows into the laid out, registered widgets of a tab. addRow
 * drives the work: it has the page create the parameter, dresses the widget with items, tip and
 * width, then asks grid() for the row's box, which is built at that moment if it does not exist
 * yet. Captions, fields and units are then registered with the page and placed in that grid.
 * Registration depends on call order, because the page adds a widget to the version group opened
 * last, so rows of one box should follow each other.
 */
#include "config/tabs/ParamTabBuilder.h"

#include "config/ConfigPage.h"
#include "widgets/MyGroupBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"
#include "widgets/WidgetFold.h"
#include "widgets/myRadioBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The context has to be the same "ConfigPage" that the QT_TRANSLATE_NOOP markers of the tables
// name, otherwise the lookup finds nothing and returns the source text.
QString pageText(const char* text, bool translate)
{
    return translate ? QCoreApplication::translate("ConfigPage", text) : QString::fromUtf8(text);
}

} // namespace

// The definitions are copied, so the array itself may go away, but their title and gate strings
// are kept as pointers and must outlive the builder. No box is built here.
ParamTabBuilder::ParamTabBuilder(ConfigPage* page, SignalWindowTab* tab, const BoxDef* boxes, int boxCount,
                                 PlaceTop placeTop)
    : page(page), tab(tab), grids(boxCount, nullptr), widgets(boxCount, nullptr), placeTop(std::move(placeTop))
{
    for (int i = 0; i < boxCount; ++i)
        defs.append(boxes[i]);
}

// Measured in the font at the time of the call; a width fixed from it does not follow a later font
// change.
int ParamTabBuilder::textWidth(const char* text)
{
    return QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromLatin1(text));
}

int ParamTabBuilder::standardWidth()
{
    return textWidth("9999.9  ");
}

// Returns the grid of a box, building the box and its ancestors on the first call and handing out
// the stored grid afterwards. A number outside the table gives null, which addRow treats like a
// row without a place.
QGridLayout* ParamTabBuilder::grid(int box)
{
    if (box < 0 || box >= defs.size())
        return nullptr;
    if (grids[box])
        return grids[box];
    const BoxDef& def = defs[box];
    // The parent first: its version group opens before this box registers in it.
    QGridLayout* parentGrid = def.parent >= 0 ? grid(def.parent) : nullptr;
    QGridLayout* g = new QGridLayout;
    QWidget* outer = nullptr;
    // A bare grid has no widget of its own, so outer stays null and the gate, section and version
    // group of its definition are not applied.
    if (def.style != BoxStyle::Grid) {
        MyGroupBox* groupBox = new MyGroupBox(pageText(def.title, !def.fixedTitle));
        groupBox->setLayout(g);
        if (def.style == BoxStyle::NotBold) {
            groupBox->setObjectName("not_bold");
            outer = groupBox;
        } else {
            outer = new WidgetFold(groupBox);
        }
    }
    // Stored before registration and placement, so a request for the same box from the place
    // function gets this grid and does not build a second one.
    grids[box] = g;
    widgets[box] = outer;
    if (outer) {
        // The box is registered before it opens its own group and therefore lands in the group
        // that was open until now, normally its parent's. With the two steps swapped it would
        // become a member of its own group. gate() also handles the section, hence the else.
        if (def.gateMin)
            gate(outer, def.gateMin, "", def.gateSc == 1, def.section);
        else if (def.section >= 0)
            page->addSectionWidget(outer, def.section);
        if (def.versionGroup >= 0)
            page->beginVersionGroup(outer, def.versionGroup == 1);
    }
    if (def.parent < 0) {
        // A top-level box of style Grid would pass a null widget here, so a place function has to
        // expect that if its table contains one.
        placeTop(outer, def);
    } else if (parentGrid) {
        if (outer)
            parentGrid->addWidget(outer, def.row, def.col, def.rowSpan, def.colSpan);
        else
            parentGrid->addLayout(g, def.row, def.col, def.rowSpan, def.colSpan);
    }
    if (def.tune)
        def.tune(g);
    return g;
}

// Builds the box if needed. Null means a bare grid or a number outside the table.
QWidget* ParamTabBuilder::boxWidget(int box)
{
    grid(box);
    return box >= 0 && box < widgets.size() ? widgets[box] : nullptr;
}

QLabel* ParamTabBuilder::label(const char* text, bool translate)
{
    return new QLabel(pageText(text, translate));
}

QWidget* ParamTabBuilder::gate(QWidget* widget, const char* from, const char* to, bool sectionControlled, int section)
{
    if (section >= 0)
        page->addSectionWidget(widget, section);
    return page->addVersionedWidget(widget, QString::fromLatin1(from), QString::fromLatin1(to), sectionControlled);
}

// The button comes back without a parent or a cell; the caller adds it to a layout.
QPushButton* ParamTabBuilder::button(const char* text, const char* tip, int tipPosition)
{
    QPushButton* b = new QPushButton(pageText(text, true));
    new Tip(b, pageText(tip, true), Tip::Position(tipPosition));
    return b;
}

void ParamTabBuilder::applyWidth(QWidget* widget, const ParamDef& row) const
{
    const int standard = standardWidth();
    switch (row.width) {
    case WidthStandard:
        widget->setFixedWidth(standard);
        break;
    case WidthThreeQuarters:
        // Integer arithmetic, and the order counts: with a standard width of 52, three quarters
        // give 156 / 4 = 39, while three fifths below divide first and give 10 * 3 = 30, not 31.
        widget->setFixedWidth(standard * 3 / 4);
        break;
    case WidthThreeFifths:
        widget->setFixedWidth(standard / 5 * 3);
        break;
    case WidthVoltage:
        widget->setFixedWidth(textWidth("4.55    "));
        break;
    case WidthWide:
        widget->setFixedWidth(textWidth("9999.9   "));
        break;
    case WidthFixedPx:
        // A check box keeps room for its whole indicator, which some styles draw wider.
        widget->setFixedWidth(qobject_cast<QCheckBox*>(widget) ? qMax<int>(row.widthPx, widget->sizeHint().width())
                                                               : row.widthPx);
        break;
    // Unlike the other cases this sets a lower limit only, so the layout may still widen the
    // field.
    case WidthMinPx:
        widget->setMinimumWidth(row.widthPx);
        break;
    default:
        break;
    }
}

// Each item carries its catalogue value along with its text, so the shown wording can change with
// the language without touching the value. Widgets other than combo and radio boxes are left
// alone.
void ParamTabBuilder::addItems(QWidget* widget, const ParamDef& row) const
{
    const bool translate = !(row.fixedTexts & FixedItems);
    if (QComboBox* combo = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < row.itemCount; ++i)
            combo->addItem(pageText(row.items[i].text, translate), row.items[i].value);
    } else if (myRadioBox* radio = qobject_cast<myRadioBox*>(widget)) {
        for (int i = 0; i < row.itemCount; ++i)
            radio->addButton(pageText(row.items[i].text, translate), row.items[i].value);
    }
}

void ParamTabBuilder::placeLabel(QGridLayout* g, const ParamDef& row, const char* text, int col, int span, int align,
                                 const char* from, const char* to, bool translate)
{
    QString shown = pageText(text, translate);
    // A numbered row says which unit or module it stands for.
    if (row.seq >= 0)
        shown.replace(QLatin1String("%u"), QString::number(row.seq));
    QLabel* l = new QLabel(shown);
    // A registered row passes its section through gate(); an unregistered one is added to the
    // section directly, or to nothing when the section is negative. addRow treats the field the
    // same way, so caption, field and unit share their visibility rules.
    if (row.registered)
        gate(l, from, to, row.sectionControlled == 1, row.section);
    else if (row.section >= 0)
        page->addSectionWidget(l, row.section);
    g->addWidget(l, row.row, col, 1, span, Qt::Alignment(align));
}

// Creates the parameter of one row and puts it in its box. Without a widget it returns null, yet
// mask, rule tag and the out pointer have been set by then.
QWidget* ParamTabBuilder::addRow(const ParamDef& row, ConfigParam** out)
{
    ConfigParam* param = nullptr;
    QWidget* widget =
        page->createParamWidget(QString::fromLatin1(row.name), row.kind, row.id, row.type, row.min, row.max, row.offset,
                                row.step, &param, QString::fromLatin1(row.minFw), QString::fromLatin1(row.maxFw));
    if (param) {
        // A row mask with all bits set leaves the mask the parameter was created with.
        if (row.mask != 0xFFFFFFFFu)
            param->mask = row.mask;
        param->ruleTag = row.ruleTag;
    }
    if (out)
        *out = param;
    if (!widget)
        return nullptr;
    addItems(widget, row);
    if (row.tip) {
        QString tip = pageText(row.tip, !(row.fixedTexts & FixedTip));
        if (row.seq >= 0)
            tip.replace(QLatin1String("%u"), QString::number(row.seq));
        new Tip(widget, tip, Tip::Position(row.tipPos));
    }
    applyWidth(widget, row);

    // Must come before any gate() call below: the first row of a box opens the box's version group
    // here, and its caption and field have to be registered in that group.
    QGridLayout* g = row.isPlaced() ? grid(row.box) : nullptr;
    if (!g) {
        // Kept for reading, files and backup only: it belongs to the tab and never shows.
        widget->setParent(tab);
        widget->hide();
        return widget;
    }
    const char* from = row.shownFrom();
    const char* to = row.shownUntil();
    const bool translateCaption = !(row.fixedTexts & FixedCaption);
    if (row.caption && row.capCol >= 0) {
        // Two captions share one cell and take turns: the first is gated from the row's start to
        // captionSplit, the second from captionSplit to the row's end.
        if (row.caption2) {
            placeLabel(g, row, row.caption, row.capCol, row.capSpan, row.capAlign, from, row.captionSplit,
                       translateCaption);
            placeLabel(g, row, row.caption2, row.capCol, row.capSpan, row.capAlign, row.captionSplit, to,
                       translateCaption);
        } else {
            placeLabel(g, row, row.caption, row.capCol, row.capSpan, row.capAlign, from, to, translateCaption);
        }
    }
    if (row.registered)
        gate(widget, from, to, row.sectionControlled == 1, row.section);
    else if (row.section >= 0)
        page->addSectionWidget(widget, row.section);
    g->addWidget(widget, row.row, row.col, row.rowSpan, row.colSpan, Qt::Alignment(row.fieldAlign));
    if (row.unit && row.unitCol >= 0)
        placeLabel(g, row, row.unit, row.unitCol, 1, row.unitAlign, from, to, !(row.fixedTexts & FixedUnit));
    return widget;
}

// Null results are appended too, so the entries added to the list match the rows one to one.
void ParamTabBuilder::addRows(const ParamDef* rows, int count, QList<QWidget*>* made)
{
    for (int i = 0; i < count; ++i) {
        QWidget* w = addRow(rows[i]);
        if (made)
            made->append(w);
    }
}

#pragma once

#include "config/catalogue/ParamCatalogue.h"

#include <QList>
#include <QVector>
#include <functional>

class ConfigPage;
class ConfigParam;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class SignalWindowTab;

// How a tab's group or grid looks.
enum class BoxStyle {
    Fold,    // a titled group box the user can fold
    NotBold, // a titled group box in normal weight (object name "not_bold"), not foldable
    Grid,    // a bare grid inside its parent's grid
};

// One group or grid of a tab; the catalogue rows name it by its number (its index in the
// tab's table).
struct BoxDef
{
    const char* title;
    BoxStyle style;
    int parent;                      // -1: placed by the tab (its place function), else a box number
    int row, col, rowSpan, colSpan;  // cell in the parent's grid; for the tab, what its place function reads
    int versionGroup;                // -1: none; 0 or 1: opens a version group with that sectionControlled flag
    int section;                     // page section of the box itself, -1 none
    const char* gateMin;             // nullptr, or the box is registered in the version group open before its own
    int gateSc;                      // sectionControlled of that registration
    void (*tune)(QGridLayout* grid); // column widths, spacing, stretch; may be null
    bool fixedTitle;                 // shown as it stands, not translated
};

// Builds a tab from its catalogue rows: creates each parameter through the page's factory,
// sets mask, rule tag and items, attaches the help tip, fixes the width, and places caption,
// field and unit in the row's box, each registered with the row's display gate and section.
// Boxes come into being when a row (or the builder) first asks for them, so every version
// group opens right before the widgets registered in it.
class ParamTabBuilder
{
public:
    using PlaceTop = std::function<void(QWidget* box, const BoxDef& def)>;

    ParamTabBuilder(ConfigPage* page, SignalWindowTab* tab, const BoxDef* boxes, int boxCount, PlaceTop placeTop);

    // Pixel width of the fixed-width texts in the application font.
    static int textWidth(const char* text);
    static int standardWidth(); // "9999.9  "

    QGridLayout* grid(int box);
    QWidget* boxWidget(int box);

    // Creates one row; returns its parameter widget (null for a kind without widget).
    QWidget* addRow(const ParamDef& row, ConfigParam** out = nullptr);
    // Creates rows [first, first + count) of a table; each widget is appended to widgets.
    void addRows(const ParamDef* rows, int count, QList<QWidget*>* widgets = nullptr);

    // A label with the text translated in the page's context (or as it stands).
    QLabel* label(const char* text, bool translate = true);
    // Puts a widget into a section (when section >= 0) and registers it with a gate.
    QWidget* gate(QWidget* widget, const char* from, const char* to, bool sectionControlled, int section = -1);
    // A push button with its help tip, placed in a box's grid.
    QPushButton* button(const char* text, const char* tip, int tipPosition);

    SignalWindowTab* tabPage() const { return tab; }

private:
    void applyWidth(QWidget* widget, const ParamDef& row) const;
    void addItems(QWidget* widget, const ParamDef& row) const;
    void placeLabel(QGridLayout* grid, const ParamDef& row, const char* text, int col, int span, int align,
                    const char* from, const char* to, bool translate);

    ConfigPage* page;
    SignalWindowTab* tab;
    QVector<BoxDef> defs;
    QVector<QGridLayout*> grids;
    QVector<QWidget*> widgets;
    PlaceTop placeTop;
};

#pragma once

class QLayout;
class QWidget;

// Re-lays a widget tree after rows were shown or hidden: depth first, every child widget,
// then the widget's own layout, then its geometry.
void polishWidgets(QWidget* widget);

// Invalidates every item of a layout (sub-layouts recursively) and activates it again.
void refreshLayout(QLayout* layout);

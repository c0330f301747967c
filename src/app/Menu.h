#pragma once

#include <QMenu>

// A menu that shows the tool tip of the entry under the mouse, which QMenu does not do by
// itself.
class Menu : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;

protected:
    bool event(QEvent* e) override;
};

#pragma once

// Lets an item delegate report the hovered row without knowing the view's class.
class ITableView
{
public:
    virtual ~ITableView() = default;
    virtual void setHoveredRow(int row) = 0;
};

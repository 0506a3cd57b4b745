#pragma once
// A tree control's items read through its messages, whatever object wraps
// the control.
#include <string>

#include "host/win32/TreeViewMessages.h"

class HostTreeItems {
public:
    explicit HostTreeItems(HWND tree) : m_tree(tree) {}
    // TVGN_ROOT, TVGN_CHILD, TVGN_NEXT, TVGN_CARET ... from `item`.
    HTREEITEM next(HTREEITEM item, UINT code) const;
    HTREEITEM root() const { return next(nullptr, TVGN_ROOT); }
    HTREEITEM firstChild(HTREEITEM item) const { return item ? next(item, TVGN_CHILD) : root(); }
    HTREEITEM selected() const { return next(nullptr, TVGN_CARET); }
    std::string text(HTREEITEM item) const;

private:
    HWND m_tree;
};

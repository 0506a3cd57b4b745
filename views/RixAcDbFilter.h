#pragma once

// The base of the list filters of the object activity log: while it is not
// active the filter accepts everything.
class RixAcDbFilter {
public:
    virtual ~RixAcDbFilter() = default;
    // Empties the list; the active flag stays as it is.
    virtual void clear() {}
    bool setActive(bool active) { return m_active = active; }
    bool isActive() const { return m_active; }

    // Read directly by the filter pages.
    bool m_active = false;
};

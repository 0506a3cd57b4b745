#pragma once
#include "host/db/core/AcDbObject.h"

// Closes an object its caller opened on every way out of the scope, an
// exception's included. Given null it does nothing.
class AcDbObjectCloser {
public:
    explicit AcDbObjectCloser(AcDbObject* object) : m_object(object) {}
    ~AcDbObjectCloser() {
        if (m_object) m_object->close();
    }
    AcDbObjectCloser(const AcDbObjectCloser&) = delete;
    AcDbObjectCloser& operator=(const AcDbObjectCloser&) = delete;

private:
    AcDbObject* m_object;
};

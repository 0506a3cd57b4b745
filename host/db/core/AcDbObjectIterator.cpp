/*
 * Walks a list of ids by a signed index that may run off either end, and done() is true once it
 * has. Starting and, by default, stepping move on past erased ids in the direction of travel.
 */
#include "host/db/core/AcDbObjectIterator.h"

#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbStub.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcDbObjectIterator, AcRxObject)

AcDbObjectIterator::AcDbObjectIterator(std::vector<AcDbObjectId> ids) : m_ids(std::move(ids)) { start(); }

void AcDbObjectIterator::skipErased(bool backwards) {
    while (!done() && m_ids[static_cast<std::size_t>(m_index)].isErased()) m_index += backwards ? -1 : 1;
}

void AcDbObjectIterator::start(bool atEnd) {
    // For an empty list, starting at the end gives -1, which done() reports at once.
    m_index = atEnd ? static_cast<long>(m_ids.size()) - 1 : 0;
    skipErased(atEnd);
}

bool AcDbObjectIterator::done() const { return m_index < 0 || m_index >= static_cast<long>(m_ids.size()); }

void AcDbObjectIterator::step(bool backwards, bool skip) {
    // Once off the list, stepping back doesn't return to it; only start() or seek() does.
    if (done()) return;
    m_index += backwards ? -1 : 1;
    if (skip) skipErased(backwards);
}

AcDbObjectId AcDbObjectIterator::objectId() const {
    return done() ? AcDbObjectId::kNull : m_ids[static_cast<std::size_t>(m_index)];
}

AcDbEntity* AcDbObjectIterator::entity() const {
    return AcDbEntity::cast(acdbStubObject(objectId()));
}

bool AcDbObjectIterator::seek(AcDbObjectId id) {
    // An erased id can be found too, and a failed search leaves the position alone.
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id) {
            m_index = static_cast<long>(i);
            return true;
        }
    return false;
}

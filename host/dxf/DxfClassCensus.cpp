/*
 * Counts live objects by DXF name. The constructor walks the id table and passes objects that are
 * present and not erased to add(), which resolves each class once and then only raises a counter.
 * count() reads the totals.
 */
#include "host/dxf/DxfClassCensus.h"

#include "host/db/core/AcDbClassFactory.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/db/objects/AcDbProxyObject.h"
#include "host/rx/AcRxClass.h"

DxfClassCensus::DxfClassCensus(const AcDbDatabase* db) {
    AcDbIdTable& table = AcDbIdTable::instance();
    for (std::size_t i = 0; i < db->numIds(); ++i) {
        AcDbStub* s = table.stub(db->idAt(i));
        if (s && s->object && !s->has(AcDbStub::kErased)) add(s->object);
    }
}

void DxfClassCensus::add(const AcDbObject* object) {
    const AcRxClass* cls = object->isA();
    auto [it, isNew] = m_byClass.try_emplace(cls);
    Filed& filed = it->second;
    if (isNew) {
        filed.proxy = cls->isDerivedFrom(AcDbProxyEntity::desc()) || cls->isDerivedFrom(AcDbProxyObject::desc());
        // A class with no filed class, and no proxy, is cached with a null count, so its objects
        // are left out.
        const AcRxClass* named = filed.proxy ? nullptr : acdbDxfFiledClass(object);
        if (named) {
            auto [slot, first] = m_counts.try_emplace(named->dxfName(), 0);
            // Map elements keep their address when the table grows, and classes sharing a name
            // share this counter.
            filed.count = &slot->second;
            if (first && acdbNeedsClassEntry(named)) m_needEntries.push_back(named);
        }
    }
    if (filed.count) {
        ++*filed.count;
    } else if (filed.proxy) {
        // One proxy class stands for many DXF names, so each proxy object is asked for its own.
        const char* name = acdbProxyDxfName(object);
        auto slot = m_counts.find(std::string_view(name ? name : ""));
        if (slot == m_counts.end()) slot = m_counts.emplace(name ? name : "", 0).first;
        ++slot->second;
    }
}

std::int32_t DxfClassCensus::count(std::string_view dxfName) const {
    auto it = m_counts.find(dxfName);
    return it == m_counts.end() ? 0 : it->second;
}

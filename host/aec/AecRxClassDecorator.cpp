#include "host/aec/AecRxClassDecorator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/rx/AcRxDictionary.h"
#include "host/aec/AecWarning.h"

struct AecRxClassDecorator::Data {
    std::string name;
    std::string parent;
    std::string dxfName;
    std::string appName;
    bool hasDxfName = false;
    bool hasAppName = false;
    int proxyFlags = 0;
    AcRxPseudoConstructor constructor = nullptr;
    AcRxClass* cls = nullptr;  // the class this decorator registered
};

namespace {
// Every live decorator of the process. Never freed: modules close after the
// platform's own static objects may have gone.
std::vector<AecRxClassDecorator*>& decorators() {
    // Created on first use, so decorators that are static objects can be constructed in any order.
    static auto* list = new std::vector<AecRxClassDecorator*>;
    return *list;
}

AcRxClass* registeredUnder(const std::string& name) {
    return static_cast<AcRxClass*>(acrxClassDictionary()->at(name.c_str()));
}
}  // namespace

AecRxClassDecorator::AecRxClassDecorator(const char* className, const char* parentClassName,
                                         AcRxPseudoConstructor constructor, const char* dxfName,
                                         const char* appName, int proxyFlags)
    : m_data(new Data) {
    m_data->name = className ? className : "";
    m_data->parent = parentClassName ? parentClassName : "";
    m_data->constructor = constructor;
    m_data->hasDxfName = dxfName != nullptr;
    m_data->dxfName = dxfName ? dxfName : "";
    m_data->hasAppName = appName != nullptr;
    m_data->appName = appName ? appName : "";
    m_data->proxyFlags = proxyFlags;
    decorators().push_back(this);
    if (rxInit()) registerWaiting();
}

AecRxClassDecorator::~AecRxClassDecorator() {
    auto& list = decorators();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Only our own class goes, and only while the dictionary still names it.
    if (m_data->cls && registeredUnder(m_data->name) == m_data->cls) deleteAcRxClass(m_data->cls);
    delete m_data;
}

AcRxClass* AecRxClassDecorator::desc() { return m_data->cls ? m_data->cls : rxInit(); }

AcRxClass* AecRxClassDecorator::rxInit() {
    if (m_data->name.empty()) return nullptr;
    AcRxClass* current = registeredUnder(m_data->name);
    if (current && current == m_data->cls) return m_data->cls;
    if (current) {
        aecWarning("The run-time class %s is already registered by another module.",
                   m_data->name.c_str());
        acrx_abort("Class mismatch");
    }
    if (!m_data->parent.empty() && !registeredUnder(m_data->parent)) return nullptr;
    m_data->cls = newAcRxClass(m_data->name.c_str(), m_data->parent.c_str(), 0, 0, m_data->proxyFlags,
                               m_data->constructor,
                               m_data->hasDxfName ? m_data->dxfName.c_str() : nullptr,
                               m_data->hasAppName ? m_data->appName.c_str() : nullptr);
    return m_data->cls;
}

const char* AecRxClassDecorator::className() const { return m_data->name.c_str(); }

const char* AecRxClassDecorator::parentClassName() const { return m_data->parent.c_str(); }

int AecRxClassDecorator::registerWaiting(AecRxClassDecorator** first) {
    // A registration can let a waiting child through, so go round until no
    // round registers anything.
    bool progress = true;
    while (progress) {
        progress = false;
        // Iterates over a copy, so a decorator added to the list meanwhile cannot invalidate the
        // loop.
        std::vector<AecRxClassDecorator*> snapshot = decorators();
        // With A registered and the list holding C (child of B), then B (child of A), round one
        // registers B, round two C, and round three finds nothing and stops.
        for (AecRxClassDecorator* d : snapshot)
            if (!d->m_data->cls && d->rxInit()) progress = true;
    }
    int waiting = 0;
    if (first) *first = nullptr;
    for (AecRxClassDecorator* d : decorators()) {
        // Nameless decorators can never register, so they are not counted as waiting.
        if (d->m_data->cls || d->m_data->name.empty()) continue;
        if (first && !*first) *first = d;
        ++waiting;
    }
    return waiting;
}

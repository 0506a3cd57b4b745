/*
 * The override lives in a member, so the resource module is current from construction until the
 * scope object is destroyed.
 */
#include "shell/ResourceScope.h"

#include "core/RixResourceString.h"

ResourceScope::ResourceScope() : m_override(resourceModuleName()) {}

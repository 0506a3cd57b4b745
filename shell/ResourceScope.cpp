#include "ResourceScope.h"

#include "RixResourceString.h"

ResourceScope::ResourceScope() : m_override(resourceModuleName()) {}

/*
 * Looks beside the running program for a string module and registers the one it settles on under
 * the name resourceModuleName() returns.
 */
#include "bench/support/inspector/BenchResources.h"

#include <filesystem>

#include "core/RixResourceString.h"
#include "host/aec/AecResourceManager.h"

void registerInspectorResources(const char* argv0) {
    // For a program at /b/bench/x, bin is /b/bench and tests is /b/tests/inspector/resources.
    const std::filesystem::path bin = std::filesystem::absolute(argv0).parent_path();
    const std::filesystem::path tests = bin.parent_path() / "tests" / "inspector" / "resources";
    if (std::filesystem::exists(bin / "RixProbix45Enu.dll"))
        AecResourceManager::instance().registerModule(resourceModuleName(), "RixProbix45Enu.dll", bin.c_str());
    else
        AecResourceManager::instance().registerModule(resourceModuleName(), "RixProbix45TestEnu.dll", tests.c_str());
}

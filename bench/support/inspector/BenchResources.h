#pragma once

// Registers the inspector's English strings for a benchmark: the module's
// own resources when they are built beside the program, else the test
// resources.
void registerInspectorResources(const char* argv0);

#pragma once

class RixDwgProbix;

// Registers the module's class handlers with the registry, each a new
// object the registry owns, in the module's order: database, run-time
// object, database object, entity, the two framework classes, dictionary,
// symbol table, block table record, layout, xrecord, viewport.
void rixRegisterClassHandlers(RixDwgProbix& registry);

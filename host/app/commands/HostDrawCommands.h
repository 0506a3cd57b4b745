#pragma once

class AcDbEntity;
class AcDbObjectId;

// The drawing commands LINE, CIRCLE and ARC, and the entities they add to the current space.
class HostDrawCommands {
public:
    static void registerCommands();
    // Adds an entity to the current space with the drawing's current layer,
    // colour and linetype; it is closed afterwards. False (and the entity
    // deleted) when it cannot be added.
    static bool addToCurrentSpace(AcDbEntity* entity, AcDbObjectId* id = nullptr);
};

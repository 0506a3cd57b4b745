#pragma once

// The two display preferences: how integers and how references to objects
// are written. The value texts follow them; the registry owns them, reads
// them from the module's settings when it is made and writes them when it
// is destroyed.
class RixDisplayPreferences {
public:
    enum IntDisplayType : int { kHexadecimal = 0, kDecimal = 1, kAsPreferred = 2 };
    enum ObjectDisplayType : int { kNameAndHandle = 0, kNameAndId = 1, kNameOnly = 2 };

    // The preferences in force: the registry's, made when there is none yet.
    static RixDisplayPreferences& current();

    ObjectDisplayType objectDisplay() const { return m_objectDisplay; }
    void setObjectDisplay(ObjectDisplayType type) { m_objectDisplay = type; }
    IntDisplayType intDisplay() const { return m_intDisplay; }
    // kAsPreferred is not a preference and is ignored.
    void setIntDisplay(IntDisplayType type) {
        if (type != kAsPreferred) m_intDisplay = type;
    }

protected:
    RixDisplayPreferences() = default;
    ~RixDisplayPreferences() = default;

    ObjectDisplayType m_objectDisplay = kNameAndHandle;
    IntDisplayType m_intDisplay = kHexadecimal;
};

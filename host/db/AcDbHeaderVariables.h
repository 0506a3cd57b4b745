#pragma once

// The header variables a drawing holds, with their getters and setters.
// Setters tell the owner before and after a change.
class AcDbHeaderVariables {
public:
    virtual ~AcDbHeaderVariables() = default;

protected:
    virtual void headerVariableWillChange(const char* name) = 0;
    virtual void headerVariableChanged(const char* name, bool success) = 0;
};

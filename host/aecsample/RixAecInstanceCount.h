#pragma once

// How many objects of the sample module's classes exist in the process: in
// drawings, erased ones and the copies undo keeps included. The module's
// code must stay loaded while any does. A class holds one as a member.
class RixAecInstanceCount {
public:
    RixAecInstanceCount() { ++s_count; }
    RixAecInstanceCount(const RixAecInstanceCount&) { ++s_count; }
    RixAecInstanceCount& operator=(const RixAecInstanceCount&) { return *this; }
    ~RixAecInstanceCount() { --s_count; }

    static long live() { return s_count; }

private:
    static inline long s_count = 0;
};

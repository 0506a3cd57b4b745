#pragma once
#include <string>

#include "tools/RixDrawingCompare.h"

// The report of a drawing compare, as text and as HTML: the two drawings,
// the summary counts, then a table per kind of change (added, removed,
// moved, changed), one row per object and per field that differs. In the
// HTML every handle of an object the report lists links to that object's
// row, and every text is escaped.
class RixCompareReport {
public:
    RixCompareReport(const RixDrawingDifferences& differences, std::string currentName, std::string otherName);

    // The summary line the command prints.
    std::string summary() const;
    std::string text() const;
    std::string html() const;

    // Writes `content` to `path` through a temporary file that replaces it
    // only when complete. False, with `error` saying why, when it cannot.
    static bool writeFile(const std::string& path, const std::string& content, std::string& error);

private:
    const RixDrawingDifferences& m_differences;
    std::string m_current, m_other;
};

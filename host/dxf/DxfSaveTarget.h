#pragma once
#include <string>

// Where a save writes: the file a path names, through any symbolic links
// (a link stays a link; its target gets the new contents), and the
// temporary file beside that file that is renamed over it when complete.
// Temporary files carry the saving process's id, so a later save of the
// same file removes those that a killed process left.
class DxfSaveTarget {
public:
    // The file `path` ends at through its links; it need not exist yet.
    // The path itself when a link cannot be read or links go round.
    static std::string resolve(const std::string& path);
    // Creates an empty temporary file in `target`'s folder, with the
    // target's permissions (a new file's when there is none yet), and
    // returns its descriptor, with its name in `name`; -1 with errno set
    // when it cannot be made. Temporary files of `target` whose process has
    // ended are removed first.
    static int createTemporary(const std::string& target, std::string& name);

private:
    static std::string prefixOf(const std::string& target);
    static void removeStale(const std::string& target);
};

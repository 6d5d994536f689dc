// The save commands of the command line, for players and support: export the four records of
// a data folder as one JSON document, and import such a document back. Both refuse bad files
// with a message naming the file and change nothing then; import holds the data folder's lock
// and keeps the replaced saves beside as backups. Each returns the process exit code
// (0 done, 1 refused or failed). Main thread only.
#pragma once

#include <ostream>
#include <string>

class XSaveCli {
public:
    static constexpr const char* FORMAT = "monsterschool-save";
    static constexpr int VERSION = 1;

    static int Export(const std::string& dataDir, std::ostream& out, std::ostream& err);
    static int Import(const std::string& file, const std::string& dataDir, std::ostream& out, std::ostream& err);
};

// The save commands of the command line, for players and support: export the four records of
// a data folder as one JSON document, and import such a document back. Both refuse bad files
// with a message naming the file and change nothing then; import holds the data folder's lock
// and keeps the replaced saves beside as backups. Each returns the process exit code
// (0 done, 1 refused or failed). Main thread only.
#pragma once

#include <ostream>
#include <string>

namespace CLI {
class App;
}

class XSaveCli {
public:
    // Adds "save export [--data-dir DIR]", "save summary [--data-dir DIR]" and "save import FILE [--data-dir DIR]" to
    // the program's command line. After parsing, Selected() tells whether one was given and Run() carries it out (the
    // data folder defaults to the data.dir setting; the caller has loaded any settings file first, since the save key
    // is a setting too).
    static void Register(CLI::App& cli);
    static bool Selected();
    static int Run(std::ostream& out, std::ostream& err);

    static constexpr const char* FORMAT = "monsterschool-save";
    static constexpr int VERSION = 1;

    static int Export(const std::string& dataDir, std::ostream& out, std::ostream& err);
    // A few plain lines for a person: gold, prestige, school level, monsters met, monsters seated
    // and the gold waiting on the desks.
    static int Summary(const std::string& dataDir, std::ostream& out, std::ostream& err);
    static int Import(const std::string& file, const std::string& dataDir, std::ostream& out, std::ostream& err);
};

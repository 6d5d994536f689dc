// Checks the loaded game tables against the studio's content rules (docs/content.md) and lists
// every breach with the table, the row and the rule it breaks. Reads the table managers, the asset
// registry and the atlas and figure files it is given; changes nothing. Test code, main thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct ContentFinding {
    std::string table; // a table id ("10002"), "GlobalAssets" or "atlas 30004"
    std::string row;   // "10101001", "group 1 id 14", "index 3", or "" for the whole table
    std::string rule;  // "rule 3 (room)"
    std::string text;

    std::string Message() const;
};

class ContentChecker {
public:
    // Reads a file under the assets folder by its path with extension ("atlas/30004.json").
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

    explicit ContentChecker(FileReader reader) : m_Reader(std::move(reader)) {}

    // Runs every rule over the tables currently loaded in the managers.
    std::vector<ContentFinding> Run();

private:
    void add(std::string table, std::string row, std::string rule, std::string text);
    void checkIds();
    void checkMonsters();
    void checkTeachers();
    void checkRoom();
    void checkWorkTasks();
    void checkRecipes();
    void checkTokens();
    void checkSkills();
    void checkGuide();
    void checkSchoolLevels();
    void checkAssets();
    void loadAtlas(int atlasID);
    void needSprite(int atlasID, const std::string& name, const std::string& table, const std::string& row,
                    const std::string& what);
    void needFigure(int assetID, int factroyID, int atlasID, const std::string& table, const std::string& row);

    FileReader m_Reader;
    std::map<int, std::set<std::string>> m_Atlases;
    std::vector<ContentFinding> m_Findings;
};

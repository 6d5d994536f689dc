// The asset and table steps of the launch scene's start routine: register the asset factories
// with the global asset table, then hand every configuration table to its manager. A bad or
// missing table is logged and left empty; start-up goes on. Main thread only.
#pragma once

#include <string>

class AppLoad {
public:
    static constexpr int FACTROY_CATEGORY_1 = 1000;
    static constexpr int FACTROY_CATEGORY_2 = 2000;
    static constexpr int FACTROY_CATEGORY_3 = 3000;
    static constexpr int FACTROY_CATEGORY_4 = 4000;

    // Registers the four game categories (object kind) and reads the global asset table named in
    // the engine configuration; the second form names the table itself (tests, tools).
    static void LoadResConfig();
    static void LoadResConfig(const std::string& globalAssetsConfig);
    // Loads every asset of the table factory and initialises the manager registered under its id
    // (XDBConfigManager); the table id is the asset id.
    static void LoadDBConfig();
};

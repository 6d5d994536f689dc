// The game's table of screens: every ui id, and the registration of each screen's controller
// with the UI manager. Init runs once during the launch class's start-up, after the game event
// bus and before the configuration managers. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

class XUIDefine {
public:
    static constexpr int32_t GameUI = 50001;
    static constexpr int32_t RoomRenovateUI = 50002;
    static constexpr int32_t FurniturePanel = 50003;
    static constexpr int32_t IllustrationPanel = 50004;
    static constexpr int32_t MonsterInfoPanel = 50005;
    static constexpr int32_t TeacherInfoPanel = 50006;
    static constexpr int32_t TokenInfoPanel = 50007;
    static constexpr int32_t MaterialPanel = 50008;
    static constexpr int32_t MaterialInfoPanel = 50009;
    static constexpr int32_t SetupPanel = 50010;
    static constexpr int32_t RecruitmentPanel = 50011;
    static constexpr int32_t RecruitmentDrawCard = 50012;
    static constexpr int32_t CertificatePanel = 50013;
    static constexpr int32_t AlertUI = 50014;
    static constexpr int32_t TeachingPanel = 50015;
    static constexpr int32_t TeacbookInfoPanel = 50016;
    static constexpr int32_t WorkPanel = 50017;
    static constexpr int32_t OfflineIncomePanel = 50018;
    static constexpr int32_t TokenPopPanel = 50019;
    static constexpr int32_t GuidePanel = 50020;
    static constexpr int32_t GuideMaskPanel = 50021;
    static constexpr int32_t EducationPanel = 50022;
    static constexpr int32_t NetErrorPanel = 50023;
    static constexpr int32_t HelperPanel = 50024;
    static constexpr int32_t BookRDPanel = 50025;
    static constexpr int32_t CupPanel = 50026;
    static constexpr int32_t SchoolLevelPanel = 50027;
    static constexpr int32_t RewardedVideoPanel = 50028;
    static constexpr int32_t RewardPanel = 50029;
    static constexpr int32_t StartFailPanel = 50030;
    // What a player sees when a button or a room piece asks for a screen that is not built yet.
    static constexpr const char* COMING_SOON = "即将开放";

    // Creates one controller per built screen and registers it, in ascending id order. A screen
    // that is not built yet has no controller; openers answer it with a "coming soon" toast.
    static void Init();
    // The ids Init registers, ascending.
    static std::vector<int32_t> RegisteredIDs();
};

// The game's constants. Deployment values that must be changeable without a rebuild (the save
// cipher key, the time service address and its trust anchor) are settings whose defaults are the
// built-in values; everything else is fixed at build time. Main thread only (settings are).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class XDefine {
public:
    // Setting names.
    static constexpr const char* TIME_URL_SETTING = "time.url";
    static constexpr const char* TIME_CA_SETTING = "time.ca";

    static constexpr const char* TIME_PATH = "/webserver/owlgrove/time.php";
    static constexpr const char* DEFAULT_TIME_URL = "https://127.0.0.1:8443/webserver/owlgrove/time.php";

    // The save-file cipher key as bytes (the setting "save.key"; its default is the key every save was written with).
    static std::vector<uint8_t> Key();
    static std::string TimeUrl();
    // The certificate the time service is verified against: the setting, else the one the setup
    // makes under ${XDG_CONFIG_HOME:-~/.config}/monsterschool, when it exists; else empty (the
    // system's trust store).
    static std::string TimeCaFile();
    static std::string DefaultTimeCaFile();

    static constexpr float CONFIG_RATE_BASE = 10000.0f;
    static constexpr int CLASSROOMDESK_BASEID = 10101;
    static constexpr int OFFICEDESK_BASEID = 20101;
    static constexpr int FURNITURE_NUM = 25;
    static constexpr int MONSTER_NUM = 6;
    static constexpr int TEACHER_NUM = 4;
    static constexpr const char* GoldSortingLayer = "Room";
    static constexpr const char* FlySortingLayer = "GameObjectFly";
    static constexpr int ClassRoomDeskGoldNum = 100;
    static constexpr int ClickTime = 300;
    static constexpr const char* TimeFormat = "HH:mm:ss";
    static constexpr int TeacherCoolingTime = 7200;
    static constexpr int BookRDTime = 7200;
    static constexpr int WorkTaskCount = 20;
    static constexpr int WorkTaskNum = 5;
    static constexpr int TeacbookMaxLevel = 5;
    static constexpr int64_t AdditionalTime = 28800;
    static constexpr const char* TEXT_UNKNOWN = "????";
    static constexpr int ItemID_Paper = 9101;
    static constexpr int ItemID_Certificate = 9107;
    static constexpr std::array<int64_t, 5> DailyCertificateGoldTable{2500, 5000, 10000, 20000, 50000};
    static constexpr int EducationTime = 60;
    static constexpr int BookRDSpeedUpTime = 300;
    static constexpr int64_t BookRDSpeedUpGold = 50;
    static constexpr int DailyCertificateGoldTotal = 5;
    static constexpr int DailyCertificateVideoTotal = 10;
};

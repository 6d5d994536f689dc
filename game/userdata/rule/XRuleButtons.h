// Button rules of the screens that offer purchases and upgrades: what a button says and whether
// it can be pressed, from the same checks the commands make. They change no data. The screens
// apply the result to their views. Main thread only.
#pragma once

#include <cstdint>

class XFurnitureVo;
class XTeacherVo;
class XTeacbookUpgradeVo;

enum class XFurniturePanelItemButtonEnum : int32_t { Buy = 0, Use = 1, Useing = 2, Video = 3 };

struct XButtonState {
    XFurniturePanelItemButtonEnum State = XFurniturePanelItemButtonEnum::Buy;
    bool Pressable = false;
};

class XRuleFurnitureItemButton {
public:
    static XButtonState Execute(const XFurnitureVo& furnitureVo);
};

class XRuleFurnitureUpgrade {
public:
    static bool Execute(const XFurnitureVo& furnitureVo);
};

class XRuleTeacherInfoRewardButton {
public:
    static bool Execute(const XTeacherVo& vo);
};

class XRuleTeacherInfoUpgradeButton {
public:
    static bool Execute(const XTeacherVo& vo);
};

class XRuleTeacbookInfoButton {
public:
    static bool Execute(const XTeacbookUpgradeVo& upgradeVo);
};

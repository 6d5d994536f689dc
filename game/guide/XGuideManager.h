// The tutorial: which step and trigger classes the guide table may name (registered by name at
// launch), one running XGuideItem per unfinished group, and how progress is saved. Start runs
// once after the player data is loaded; it creates the two guide screens while any group is
// unfinished, and the last group to end destroys them. Singleton; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/utility/VLSingleton.h"
#include "game/guide/XGuideSaveLogic.h"

class XGuideItem;
class XGuideStep;
class XGuideTrigger;
class XGuideVo;

class XGuideManager : public VLSingleton<XGuideManager> {
public:
    using TriggerCreator = std::function<std::unique_ptr<XGuideTrigger>(XGuideItem*)>;
    using StepCreator = std::function<std::unique_ptr<XGuideStep>()>;

    XGuideManager();
    ~XGuideManager();

    // Takes the save logic (replacing an earlier one).
    void Init(std::unique_ptr<XGuideSaveLogic> saveLogic);
    void RegisterGuideTrigger(const std::string& name, TriggerCreator creator);
    void RegisterGuideStep(const std::string& name, StepCreator creator);
    bool HasGuideStep(const std::string& name) const { return m_StepFactroys.count(name) != 0; }
    bool HasGuideTrigger(const std::string& name) const { return m_TriggerFactroys.count(name) != 0; }

    // One item per group of the guide table that the main record does not mark finished (-1),
    // starting at the saved row or the group's lowest id; then the guide screens, if any item.
    void Start();
    // The current step of the group's item is done; nothing when the group has no item.
    void NextGuideStep(int32_t group);
    void RemoveGuideItem(XGuideItem* item);
    // Null when the row's step is not registered.
    std::unique_ptr<XGuideStep> CreateGuideStep(const XGuideVo* row) const;
    static void SaveGuideData(int32_t groupID, int32_t guideID);

    const std::vector<std::shared_ptr<XGuideItem>>& GuideItems() const { return m_GuideItems; }
    XGuideItem* FindItem(int32_t group) const;
    // Whether the guide screens exist (from Start with unfinished groups until the last ends).
    bool HasScreens() const { return m_HasScreens; }

private:
    std::map<std::string, TriggerCreator> m_TriggerFactroys;
    std::map<std::string, StepCreator> m_StepFactroys;
    std::vector<std::shared_ptr<XGuideItem>> m_GuideItems;
    bool m_HasScreens = false;
    static inline std::unique_ptr<XGuideSaveLogic> m_GuideSaveLogic;
};

/*
 * Builds the list of unfinished groups from the guide table and the saved progress, and takes
 * groups off it as they end. Triggers must be registered before Start, which looks them up at
 * once; step creators are looked up when a row runs. The item list is the shared state: callers
 * reach a group by its number through FindItem. m_HasScreens pairs the create request for the two
 * screens with a single destroy request when the list runs empty.
 */
#include "game/guide/XGuideManager.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "game/config/XGuideVo.h"
#include "game/config/XGuideVoCfgMgr.h"
#include "game/guide/XGuideItem.h"
#include "game/guide/XGuideSaveLogic.h"
#include "game/guide/XGuideStep.h"
#include "game/guide/XGuideTrigger.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"

namespace {
void SendUI(const char* tag, int32_t id) {
    if (VLEventManager::Exists()) VLEventManager::SP()->ExecuteEvent(tag, VLArgs::Of(id));
}
} // namespace

XGuideManager::XGuideManager() { m_GuideItems.reserve(6); }

XGuideManager::~XGuideManager() {
    // Steps release their bans and handlers; the screens go with the UI manager.
    auto items = std::move(m_GuideItems);
    // The move has emptied the member list, so a step that asks the manager for its group while
    // being destroyed finds no item.
    for (auto& item : items) item->Destroy();
}

void XGuideManager::Init(std::unique_ptr<XGuideSaveLogic> saveLogic) { m_GuideSaveLogic = std::move(saveLogic); }

void XGuideManager::RegisterGuideTrigger(const std::string& name, TriggerCreator creator) {
    m_TriggerFactroys[name] = std::move(creator);
}

void XGuideManager::RegisterGuideStep(const std::string& name, StepCreator creator) {
    m_StepFactroys[name] = std::move(creator);
}

void XGuideManager::Start() {
    const XMainUD* ud = XMainDataMgr::MainUD();
    for (const auto& [group, rows] : XGuideVoCfgMgr::SP()->ItemTable()) {
        // A group that already has an item is passed over, so a repeated Start adds no second one.
        if (rows.empty() || FindItem(group)) continue;
        const XGuideVo* start = rows.begin()->second; // lowest id: the rows are ordered by id
        if (ud) {
            const auto& saved = ud->Guides();
            auto it = saved.find(std::to_string(group));
            if (it != saved.end()) {
                if (it->second == -1) continue;
                auto row = rows.find(it->second);
                if (row == rows.end()) {
                    // Starting over would pay the group's rewards a second time; leave it alone.
                    eng::ErrorLog("guide: group {} was saved at row {}, which the table lacks; the group is skipped",
                                  group, it->second);
                    continue;
                }
                // With rows 1, 3 and 5 and a saved value of 3, the group resumes at row 3 instead
                // of row 1.
                start = row->second;
            }
        }
        auto item = std::make_shared<XGuideItem>(start);
        // The trigger is taken from the row the group resumes at, which need not be its first row.
        // A row without a trigger id gives an item with no trigger.
        if (!start->TriggerID().empty()) {
            auto trigger = m_TriggerFactroys.find(start->TriggerID());
            if (trigger == m_TriggerFactroys.end()) {
                eng::ErrorLog("guide: group {} row {} names the trigger \"{}\", which is not registered; the group is "
                              "skipped",
                              group, start->ID(), start->TriggerID());
                continue;
            }
            item->SetTrigger(trigger->second(item.get()));
        }
        m_GuideItems.push_back(std::move(item));
    }
    if (!m_GuideItems.empty() && !m_HasScreens) {
        m_HasScreens = true;
        SendUI(VLUIEvent::UICreate, XUIDefine::GuidePanel);
        SendUI(VLUIEvent::UICreate, XUIDefine::GuideMaskPanel);
    }
    eng::Log::Info("guide: {} unfinished group(s)", m_GuideItems.size());
}

XGuideItem* XGuideManager::FindItem(int32_t group) const {
    for (const auto& item : m_GuideItems)
        if (item->Group() == group) return item.get();
    return nullptr;
}

void XGuideManager::NextGuideStep(int32_t group) {
    if (XGuideItem* item = FindItem(group)) item->NextStep();
}

void XGuideManager::RemoveGuideItem(XGuideItem* item) {
    auto it = std::find_if(m_GuideItems.begin(), m_GuideItems.end(), [item](const auto& p) { return p.get() == item; });
    if (it == m_GuideItems.end()) return;
    std::shared_ptr<XGuideItem> keep = *it; // alive until this call returns
    m_GuideItems.erase(it);
    // The item is off the list before its step and trigger are torn down, so a call back into the
    // manager from there can neither find it nor remove it twice.
    keep->Destroy();
    if (m_GuideItems.empty() && m_HasScreens) {
        m_HasScreens = false;
        SendUI(VLUIEvent::UIDestory, XUIDefine::GuidePanel);
        SendUI(VLUIEvent::UIDestory, XUIDefine::GuideMaskPanel);
    }
}

std::unique_ptr<XGuideStep> XGuideManager::CreateGuideStep(const XGuideVo* row) const {
    if (!row) return nullptr;
    auto it = m_StepFactroys.find(row->StepID());
    if (it == m_StepFactroys.end()) return nullptr;
    return it->second();
}

// Both this method and the save logic are static, so items can save without the instance. Until
// Init has supplied a save logic, nothing is saved.
void XGuideManager::SaveGuideData(int32_t groupID, int32_t guideID) {
    if (m_GuideSaveLogic) m_GuideSaveLogic->SaveGuide(groupID, guideID);
}

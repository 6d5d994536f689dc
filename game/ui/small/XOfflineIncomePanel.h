// The view of the offline result (screen 50018): what happened while the game was closed (time
// away, gold left on the desks, finished researches and work tasks, restocked market slots) over
// the list of tokens won meanwhile. Built by the template "ui/50018"; the controller owns its
// object and fills both. Main thread only.
#pragma once

#include <vector>

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class ScrollRect;
class Text;
} // namespace eng
struct XOfflineSummary;

class XOfflineIncomePanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50018";
    static constexpr int SUMMARY_LINES = 5;
    static constexpr int TOKENS_PER_ROW = 4;
    static constexpr float WIDTH = 576, FULL_HEIGHT = 860, LIFT = 20, MAX_LIST_HEIGHT = 392;

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    // Writes the summary's lines; a figure that is 0 hides its line.
    void SetSummary(const XOfflineSummary& summary);
    // Places the token entries in rows under the list's content; without tokens the panel
    // shrinks to the summary.
    void LayoutTokens();

    eng::ScrollRect* m_ScrollView = nullptr;
    eng::GameObject* m_Content = nullptr;
    eng::GameObject* m_Summary = nullptr;
    std::vector<eng::Text*> m_SummaryTxts;
    eng::Text* m_TokenTitle = nullptr;
    eng::Button* m_ConfirmBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;

private:
    int m_SummaryShown = 0;
};

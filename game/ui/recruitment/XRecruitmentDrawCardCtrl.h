// The controller of the card-draw screen (50012). It hears the lottery answers for the whole
// program: a draw (CB_TeacherLottery) deals its teachers face down and then offers a redraw after
// the "洗脸抽卡" video or confirmation; a confirmation (CB_TeacherLotteryConfirm) turns the cards
// over one after another into their rewards, dealing them first when none are on screen (a
// redraw, the tutorial or a start-up pop-up), and opens the screen itself when it is hidden.
// Dealing follows the screen's animation events, not timers. Registered once by XUIDefine; main
// thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/recruitment/XRecruitmentCardVo.h"
#include "game/ui/recruitment/XRecruitmentDrawCard.h"

class XRecruitmentCard;

class XRecruitmentDrawCardCtrl : public VLUICtrlTemplate<XRecruitmentDrawCard> {
public:
    // Shows a rewarded video by placement name and answers whether it was watched to the end.
    using VideoRequest = std::function<void(const std::string& adsName, std::function<void(bool)> done)>;

    explicit XRecruitmentDrawCardCtrl(const VLUIVo& vo);
    ~XRecruitmentDrawCardCtrl() override;

    // Replaces how the redraw video is asked for (tests, platforms without videos); empty restores
    // the game's rewarded video.
    static void SetVideoRequest(VideoRequest request);

    const std::vector<eng::Ref<XRecruitmentCard>>& Cards() const { return m_Cards; }
    const std::vector<XRecruitmentCardVo>& CardVos() const { return m_CardVos; }
    int32_t Count() const { return m_Count; }
    int32_t Total() const { return m_Total; }
    bool IsMulit() const { return m_IsMulit; }
    bool IsConfirm() const { return m_IsConfirm; }

protected:
    void created() override;
    void showed() override;
    void hided() override;

private:
    void OnTeacherLottery(const VLArgs& args);
    void OnTeacherLotteryConfirm(const VLArgs& args);
    void OnAnimationEvent(const std::string& name);
    void StartDeal();
    void DealCard();
    void TurnOver();
    void OnTurned();
    void ShowChoice(bool on);
    void ClickRepeat();
    void ClickConfirm();
    void DestroyCards();

    std::vector<eng::Ref<XRecruitmentCard>> m_Cards;
    std::vector<XRecruitmentCardVo> m_CardVos;
    int32_t m_Count = 0;
    int32_t m_Total = 0;
    bool m_IsMulit = false;
    bool m_IsConfirm = false;
    // Turns the screen's reveal into a no-op once the cards it started with are gone.
    unsigned m_Generation = 0;
    int m_AnimatorListener = 0;
};

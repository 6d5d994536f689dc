// Makes the tutorial's monster: walking in to desk 10101, with the guide's own leaving state, no
// skills and no data holder. Owned by XRoomCharacterMgr like every monster. Main thread only.
#pragma once

class XGuideMonster;
class XMonsterVo;

class XGuideMonsterFactroy {
public:
    static XGuideMonster* CreateMonster(const XMonsterVo* vo);
};

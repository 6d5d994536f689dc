// The monster cell of the collection: picture from the monster atlas, token stars; a tap opens
// the monster info (50005). Component on the template "ui/50004/MonsterCell"; main thread only.
#pragma once

#include "game/ui/illustration/XIllustrationStarItem.h"

class XIllustrationMonsterItem : public XIllustrationStarItem {
public:
    static constexpr const char* TEMPLATE = "ui/50004/MonsterCell";
    static void RegisterTemplate();

protected:
    int32_t AtlasID() const override;
    void Click() override;
};

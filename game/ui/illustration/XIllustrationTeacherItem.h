// The teacher cell of the collection: picture from the teacher atlas, token stars; a tap opens
// the teacher info (50006) with a copy of the entry's tokens. Component on the template
// "ui/50004/TeacherCell"; main thread only.
#pragma once

#include "game/ui/illustration/XIllustrationStarItem.h"

class XIllustrationTeacherItem : public XIllustrationStarItem {
public:
    static constexpr const char* TEMPLATE = "ui/50004/TeacherCell";
    static void RegisterTemplate();

protected:
    int32_t AtlasID() const override;
    void Click() override;
};

// The token cell of the collection: name and picture from the token atlas; a tap opens the token
// info (50007) with the token's row. Component on the template "ui/50004/TokenCell"; main thread only.
#pragma once

#include "game/ui/illustration/XIllustrationBaseItem.h"

class XIllustrationTokenItem : public XIllustrationBaseItem {
public:
    static constexpr const char* TEMPLATE = "ui/50004/TokenCell";
    static void RegisterTemplate();
    void Refresh() override;

protected:
    void Click() override;
};

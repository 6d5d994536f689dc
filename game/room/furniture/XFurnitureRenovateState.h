// Renovation mode of a furniture piece (state 1): the upgrade marker shows when a later piece of
// the chain can be bought, recomputed at most once per tick after gold or prestige changed, and a
// tap opens the furniture panel (UI 50003) for the piece's slot. Owned by the piece's machine;
// main thread only.
#pragma once

#include "game/room/XStateBase.h"

class VLArgs;
class XFurniture;

class XFurnitureRenovateState : public XStateBase {
public:
    static constexpr int XStateID = 1;
    int StateID() const override { return XStateID; }
    bool IsDirty() const { return m_IsDirty; }

protected:
    void enter() override;
    void exite() override;
    void update(float dlt) override;
    void destroy() override;
    XFurniture* Piece() const { return GetFSMData<XFurniture>(); }

private:
    void onClickFurniture();
    void onUpdateFurnitureUpgrade(const VLArgs& args);
    void StopListening();

    bool m_IsDirty = false;
    bool m_Listening = false;
};

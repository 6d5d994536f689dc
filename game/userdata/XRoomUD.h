// The data-layer API over the room record: furniture per slot, gold waiting on furniture and the
// seated monsters. Each change marks the record dirty for the room's save check. Slot types must
// exist in the record (a missing slot is a programming error and throws). Owned by
// XRoomDataMgr; main thread only.
#pragma once

#include <memory>

#include "game/userdata/XRoomPo.h"

class XRoomUD {
public:
    static constexpr const char* FILE_NAME = "XRoomData.vl";

    explicit XRoomUD(std::shared_ptr<XRoomPo> po) : m_Po(std::move(po)) {}

    void FurnitureChange(int32_t furnitureType, int32_t furnitureID);
    void FurnitureAddGold(int32_t furnitureType, int64_t gold);
    int64_t FurnitureCollectGold(int32_t furnitureType);
    void AddRoomMonsterPo(std::shared_ptr<XRoomMonsterPo> monsterPo);
    void RemoveRoomMonsterPo(int32_t classroomDeskType);
    void DelaySaveData() { m_IsDirty = true; }
    void ThreadSaveData();

    std::shared_ptr<XRoomMonsterPo> GetMonsterPo(int32_t classroomDeskType) const;
    bool IsFurniture(int32_t furnitureType, int32_t furnitureID) const;
    std::shared_ptr<XRoomFurniturePo> GetFurniturePo(int32_t furnitureType) const;
    const std::string& UUID() const { return m_Po->UUID(); }
    bool IsDirty() const { return m_IsDirty; }
    const std::map<std::string, std::shared_ptr<XRoomFurniturePo>>& Furnitures() const { return m_Po->Furnitures(); }
    const std::vector<std::shared_ptr<XRoomMonsterPo>>& Monsters() const { return m_Po->Monsters(); }

    const XRoomPo& Po() const { return *m_Po; }

private:
    XRoomFurniturePo& Slot(int32_t furnitureType) const;

    std::shared_ptr<XRoomPo> m_Po;
    bool m_IsDirty = false;
};

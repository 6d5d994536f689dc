/*
 * Links a monster and a desk in both directions and shows the result. MonsterSit and MosterLive
 * change the link, while sit() does the visible part and needs both a monster and a book, so it is
 * called again from Init, once the book is known.
 */
#include "game/room/furniture/XClassroomDesk.h"

#include "engine/core/GameObject.h"
#include "game/config/XFurnitureVo.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XClassroomDeskMgr.h"
#include "game/room/furniture/XRoomBookBehaviour.h"
#include "game/room/monster/XMonster.h"

void XClassroomDesk::Init() {
    if (eng::GameObject* go = m_GameObject.Get()) {
        auto books = go->GetComponentsInChildren<XRoomBookBehaviour>(true);
        if (!books.empty()) m_BookBehaviour = books.front();
    }
    // A monster handed over before Init was stored, but sit() could do nothing without the book.
    sit();
    XNormalFurniture::Init();
}

void XClassroomDesk::Destroy() {
    m_Monster = nullptr;
    // The manager may already be gone at shutdown.
    if (XGameManager::Exists()) {
        if (XClassroomDeskMgr* mgr = XGameManager::SP()->ClassroomDeskMgr())
            mgr->RemoveClassroomDesk(m_Vo->Type(), this);
    }
    XNormalFurniture::Destroy();
}

void XClassroomDesk::MonsterSit(XMonster* monster) {
    m_Monster = monster;
    if (monster) monster->ClassroomDesk(this);
    sit();
}

void XClassroomDesk::sit() {
    XRoomBookBehaviour* book = m_BookBehaviour.Get();
    // Without a book the monster is not moved either.
    if (!book || !m_Monster) return;
    book->GetGameObject()->SetActive(true);
    m_Monster->SetTransform(MonsterPosition());
}

void XClassroomDesk::MosterLive() {
    m_Monster = nullptr;
    if (XRoomBookBehaviour* book = m_BookBehaviour.Get()) book->GetGameObject()->SetActive(false);
}

void XClassroomDesk::FastBook() {
    if (XRoomBookBehaviour* book = m_BookBehaviour.Get()) book->FastBook();
}

// Deep equality of the save records, from their field tables: nested records compare by value,
// not by pointer.
#include "game/userdata/XUserDataJson.h"

bool XGlobalAttributesPo::operator==(const XGlobalAttributesPo& other) const {
    return XUserDataJson::Equal(*this, other);
}
bool XTeacherPo::operator==(const XTeacherPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XMonsterPo::operator==(const XMonsterPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XTokenPo::operator==(const XTokenPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XTeacbookPo::operator==(const XTeacbookPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XBookRDPo::operator==(const XBookRDPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XMaterialPo::operator==(const XMaterialPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XMarketSlotPo::operator==(const XMarketSlotPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XMainPo::operator==(const XMainPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XRoomFurniturePo::operator==(const XRoomFurniturePo& other) const { return XUserDataJson::Equal(*this, other); }
bool XRoomMonsterPo::operator==(const XRoomMonsterPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XRoomPo::operator==(const XRoomPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XTaskWorkPo::operator==(const XTaskWorkPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XTaskPo::operator==(const XTaskPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XRandomTeacherWeightPo::operator==(const XRandomTeacherWeightPo& other) const {
    return XUserDataJson::Equal(*this, other);
}
bool XRandomTeacherPo::operator==(const XRandomTeacherPo& other) const { return XUserDataJson::Equal(*this, other); }
bool XRandomPo::operator==(const XRandomPo& other) const { return XUserDataJson::Equal(*this, other); }

/*
 * Ties the columns of a token row to the members of XTokenVo.
 */
#include "game/config/XTokenVo.h"

// The own column fills a string, while ownType and ownID fill integers, so the three are bound
// separately. The id column supplies the key returned by GetKey1.
const VLFieldTable<XTokenVo>& XTokenVo::Fields() {
    static const auto table = VLFieldTable<XTokenVo>()
                                  .Add("id", &XTokenVo::m_ID)
                                  .Add("name", &XTokenVo::m_Name)
                                  .Add("iconUrl", &XTokenVo::m_IconUrl)
                                  .Add("own", &XTokenVo::m_Own)
                                  .Add("ownType", &XTokenVo::m_OwnType)
                                  .Add("ownID", &XTokenVo::m_OwnID)
                                  .Add("weight", &XTokenVo::m_Weight)
                                  .Add("description", &XTokenVo::m_Description);
    return table;
}

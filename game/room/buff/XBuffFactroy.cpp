#include "game/room/buff/XBuffFactroy.h"

#include "game/room/buff/XAttrBuff.h"
#include "game/room/buff/XBuffBaseFactroy.h"

// Running this twice does no harm: the second call replaces the same entry.
void XBuffFactroy::Init() { XBuffBaseFactroy::Register(ATTR_BUFF, &XAttrBuff::Create); }

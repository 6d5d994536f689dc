// Registers the game's buff classes with the fragment factory: 1 = XAttrBuff. Run once at launch.
#pragma once

class XBuffFactroy {
public:
    static constexpr int ATTR_BUFF = 1;
    static void Init();
};

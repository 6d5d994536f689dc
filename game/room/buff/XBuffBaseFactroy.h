// Makes buff fragments by the buff class id of a buff row. The creators are registered once at
// launch (XBuffFactroy::Init), before the tables load. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class XBuffFragment;
class XBuffVo;

class XBuffBaseFactroy {
public:
    using Creator = std::function<std::unique_ptr<XBuffFragment>()>;

    static void Register(int32_t factroyID, Creator creator);
    static void Clear();
    static bool Has(int32_t factroyID) { return Creators().count(factroyID) != 0; }

    // A fragment holding the row; throws std::invalid_argument when the row's class has no creator.
    static std::unique_ptr<XBuffFragment> CreateBuffFragment(const XBuffVo* vo);
    // Looks the row up in the buff table first; throws std::invalid_argument when it is absent.
    static std::unique_ptr<XBuffFragment> CreateBuffFragment(int32_t buffID);

private:
    static std::map<int32_t, Creator>& Creators();
};

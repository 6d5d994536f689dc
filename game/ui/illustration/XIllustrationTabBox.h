// One tab page of the collection: the owned/total count and the vertical recycling list of the
// tab's entries. When its object starts it fills the list from the first cell. Component; the
// panel's view owns its object. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace eng {
class LoopScrollRect;
class Text;
} // namespace eng

class XIllustrationTabBox : public eng::Component {
public:
    eng::Text* NumTxt() const { return m_NumTxt; }
    eng::LoopScrollRect* ScrollView() const { return m_ScrollView; }
    void Set(eng::Text* numTxt, eng::LoopScrollRect* scrollView) {
        m_NumTxt = numTxt;
        m_ScrollView = scrollView;
    }

protected:
    void Start() override;

private:
    eng::Text* m_NumTxt = nullptr;
    eng::LoopScrollRect* m_ScrollView = nullptr;
};

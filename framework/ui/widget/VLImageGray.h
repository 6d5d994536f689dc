// Greys out the image on its object (locked items, unavailable buttons) through the image's own
// grey switch, so colour and picture turn to their luminance. The state is set on the template or
// through IsGray; the image is looked up once, when the component is created. Component; main
// thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

class VLImageGray : public eng::Component {
public:
    explicit VLImageGray(bool isGray = false) : m_IsGray(isGray) {}

    bool IsGray() const { return m_IsGray; }
    // Acts only when the value changes.
    void SetIsGray(bool gray);
    eng::Image* GetImage() const { return m_image.Get(); }

protected:
    void Awake() override;

private:
    void ApplyGray();

    bool m_IsGray;
    eng::Ref<eng::Image> m_image;
};

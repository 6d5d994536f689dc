/*
 * Copies the grey flag to the image's grayscale switch; a flag set before Awake is stored and
 * applied there.
 */
#include "framework/ui/widget/VLImageGray.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void VLImageGray::Awake() {
    if (!m_image) m_image = GetComponent<eng::Image>();
    ApplyGray();
}

void VLImageGray::SetIsGray(bool gray) {
    if (gray == m_IsGray) return;
    m_IsGray = gray;
    ApplyGray();
}

void VLImageGray::ApplyGray() {
    if (eng::Image* image = m_image.Get()) image->grayscale = m_IsGray;
}

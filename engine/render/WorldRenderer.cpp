/*
 * Keeps the shared renderer list in step with enabling and disabling, and works out the layer
 * index and foot height from stored settings.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/SortingLayers.h"

namespace eng {

int WorldRenderer::GetSortingLayerIndex() const { return SortingLayers::IndexOf(m_SortingLayer); }

void WorldRenderer::OnEnable() { s_All.push_back(this); }

void WorldRenderer::OnDisable() { std::erase(s_All, this); }

float WorldRenderer::FootY() const { return GetTransform()->GetPosition().y + m_FootOffset; }

} // namespace eng

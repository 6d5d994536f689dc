// The engine configuration record, read once at start-up from the data asset "VLEngineConfig":
// reference resolution, screen adaptation rule, camera settings, the global asset table's name
// and the launch class. Owned by the director for the life of the process.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

enum class ScreenAdaptationEnum { FixHeight = 0, FixWidth = 1 };

class VLEngineConfig {
public:
    static constexpr const char* VLEngineConfigFileName = "VLEngineConfig";

    // Parses the asset text; nullopt (with the reason in error) when it is not a valid record.
    static std::optional<VLEngineConfig> Parse(const std::string& text, std::string* error = nullptr);

    eng::Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    ScreenAdaptationEnum GetScreenAdaptation() const { return m_ScreenAdaptationEnum; }
    bool UseEventSystem() const { return m_UseEventSystem; }
    float CameraFar() const { return m_CameraFar; }
    const std::string& GlobalAssetsConfig() const { return m_GlobalAssetsConfig; }
    const std::string& AssemblyName() const { return m_AssemblyName; }
    const std::string& LaunchClassName() const { return m_LaunchClassName; }
    float CameraPosZ() const { return m_CameraPosZ; }

    void SetAssemblyName(const std::string& name) { m_AssemblyName = name; }
    void SetLaunchClassName(const std::string& name) { m_LaunchClassName = name; }

private:
    eng::Vec2 m_ReferenceResolution{640.0f, 1136.0f};
    ScreenAdaptationEnum m_ScreenAdaptationEnum = ScreenAdaptationEnum::FixHeight;
    bool m_UseEventSystem = true;
    float m_CameraFar = 1000.0f;
    std::string m_GlobalAssetsConfig;
    std::string m_AssemblyName;
    std::string m_LaunchClassName;
    float m_CameraPosZ = -10.0f;
};

/*
 * Turns the asset's JSON text into a record: absent keys keep their defaults, and an exception
 * thrown while reading becomes nullopt plus its message.
 */
#include "framework/director/VLEngineConfig.h"

#include <nlohmann/json.hpp>

std::optional<VLEngineConfig> VLEngineConfig::Parse(const std::string& text, std::string* error) {
    try {
        auto j = nlohmann::json::parse(text);
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
        VLEngineConfig c;
        if (j.contains("ReferenceResolution")) {
            const auto& r = j.at("ReferenceResolution");
            // Once the object is present both x and y are required; at() throws for a missing one.
            c.m_ReferenceResolution = {r.at("x").get<float>(), r.at("y").get<float>()};
            if (c.m_ReferenceResolution.x <= 0.0f || c.m_ReferenceResolution.y <= 0.0f)
                throw std::runtime_error("ReferenceResolution must be positive");
        }
        if (j.contains("ScreenAdaptationEnum")) {
            int v = j.at("ScreenAdaptationEnum").get<int>();
            if (v != 0 && v != 1) throw std::runtime_error("ScreenAdaptationEnum must be 0 or 1");
            c.m_ScreenAdaptationEnum = static_cast<ScreenAdaptationEnum>(v);
        }
        // value() covers only an absent key; one of the wrong type throws and rejects the whole
        // record. The camera's z is not read and stays -10.
        c.m_UseEventSystem = j.value("UseEventSystem", c.m_UseEventSystem);
        c.m_CameraFar = j.value("CameraFar", c.m_CameraFar);
        c.m_GlobalAssetsConfig = j.value("GlobalAssetsConfig", std::string());
        c.m_AssemblyName = j.value("AssemblyName", std::string());
        c.m_LaunchClassName = j.value("LaunchClassName", std::string());
        return c;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// The tag strings through which screens are created, shown, hidden and destroyed, and through
// which views reach the canvas. Argument 0 of the routed tags is the ui id (32-bit integer).
#pragma once

struct VLUIEvent {
    static constexpr const char* UICreate = "VLUICreate";
    static constexpr const char* UIShow = "VLUIShow";
    static constexpr const char* UIHide = "VLUIHide";
    static constexpr const char* UIDestory = "VLUIDestory";
    static constexpr const char* UIDestoryAll = "UIDestoryAll";
    static constexpr const char* UIAddCanvas = "VLUIAddCanvas";
    static constexpr const char* UIRemoveCanvas = "UIRemoveCanvas";
};

// UD_GuideGiveCertificate: the tutorial hands out ten certificates.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XGuideGiveCertificateCMD {
public:
    static void Execute(const VLArgs& args);
};

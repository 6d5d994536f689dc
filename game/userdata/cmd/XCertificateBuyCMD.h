// UD_CertificateBuy: a certificate for gold (five a day at rising prices), for a video (ten a day) or from a daily
// task. Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

enum class XReceiveCertificateEnum : int32_t { Gold = 0, VideoRewarded = 1, DailyTask = 2 };

class XCertificateBuyCMD {
public:
    static void Execute(const VLArgs& args);
};

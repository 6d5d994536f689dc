// The answer to a show request.
#pragma once

enum class VLAdsCode { None = 0, Null = 1, NoPermission = 2, NoReady = 3, OK = 4, Error = 5 };

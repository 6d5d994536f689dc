/*
 * Ignores its arguments and keeps no record, so each request adds again.
 */
#include "game/userdata/cmd/XGuideGiveCertificateCMD.h"

#include "game/userdata/rule/XMaterialMgr.h"

void XGuideGiveCertificateCMD::Execute(const VLArgs&) { XMaterialMgr::AddCertificate(10); }

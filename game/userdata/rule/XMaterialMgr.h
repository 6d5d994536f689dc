// The player's materials (research ingredients, textbook fragments, paper, certificates): adds
// and removals with their CB_MaterialUpdate events. A record is removed when its quantity drops
// to 0; removals never go below what is held. Static, bound to the main data at start-up.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

class XMaterialPo;

enum class XMaterialUpdateEnum : int32_t { Add = 0, Del = 1 };

class XMaterialMgr {
public:
    static constexpr int32_t CERTIFICATE_ID = 9107;

    static void Init();
    static void AddMaterial(int32_t materialID, int32_t num);
    // Removes nothing (and sends nothing) when fewer than num are held; true when removed.
    static bool DelMaterial(int32_t materialID, int32_t num);
    static void AddAllMaterial(int32_t num);
    static void ForceUpdateMaterial(int32_t materialID);

    static std::shared_ptr<XMaterialPo> GetMaterialByID(int32_t materialID);
    static int GetMaterialIndexByID(int32_t materialID);
    static std::shared_ptr<XMaterialPo> GetMaterial(int index);
    static int32_t GetMaterialNum(int32_t materialID);

    static int32_t CertificateNum() { return GetMaterialNum(CERTIFICATE_ID); }
    static void AddCertificate(int32_t num);
    static bool DelCertificate(int32_t num);
    static int MaterialTotal() { return m_MaterialTotal; }

private:
    static inline int m_MaterialTotal = 0;
};

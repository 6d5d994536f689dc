/*
 * Keeps one reused music player and a doubly linked list of effect players. The list owns every
 * effect; m_AudioDic only points at the tracked ones, at most one per asset id, so one-shot copies
 * are in the list alone. Stopping an effect only marks it, and Update later unlinks, destroys and
 * deletes it, so Update has to keep running for the list to shrink.
 */
#include "framework/audio/VLAudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"

namespace {
VLAudioManager* g_Instance = nullptr;

// Volumes are whole numbers from 0 to 100; the players get fractions, so 50 becomes 0.5.
constexpr float VOLUME_SCALE = 0.01f;

int ClampVolume(int v) { return v < 0 ? 0 : (v > 100 ? 100 : v); }
} // namespace

VLAudioManager* VLAudioManager::Create(eng::GameObject* audioRoot) {
    if (g_Instance) {
        // Made early through SP(): new players go on the director's object from now on.
        if (audioRoot) g_Instance->m_AudioRoot = audioRoot;
        return g_Instance;
    }
    g_Instance = new VLAudioManager(audioRoot);
    // Clearing the pointer after the delete lets a later SP() make a new manager instead of
    // returning a dead one.
    eng::SingletonRegistry::Register([] {
        delete g_Instance;
        g_Instance = nullptr;
    });
    return g_Instance;
}

VLAudioManager* VLAudioManager::SP() { return g_Instance ? g_Instance : Create(nullptr); }

bool VLAudioManager::Exists() { return g_Instance != nullptr; }

VLAudioManager::VLAudioManager(eng::GameObject* audioRoot) : m_AudioRoot(audioRoot) {
    m_AudioDic.reserve(16);
    SetClipProvider(nullptr);
}

VLAudioManager::~VLAudioManager() {
    for (VLBaseAudio* a = m_Head; a;) {
        VLBaseAudio* next = a->m_Next;
        a->Destroy();
        delete a;
        a = next;
    }
    m_Head = nullptr;
    if (m_Music) m_Music->Destroy();
    if (eng::GameObject* own = m_OwnRoot.Get()) eng::Destroy(own);
}

void VLAudioManager::SetClipProvider(ClipProvider provider) {
    // Without a provider no clip is found; the game hands over its asset registry's clips.
    m_ClipProvider = std::move(provider);
}

eng::GameObject* VLAudioManager::Root() {
    if (eng::GameObject* root = m_AudioRoot.Get()) return root;
    // Without the director (tools, tests) the manager carries its players on its own object.
    eng::GameObject* root = eng::GameObject::Create("VLAudioRoot");
    root->SetHiddenInHierarchy(true);
    eng::SceneManager::DontDestroyOnLoad(root);
    m_AudioRoot = root;
    m_OwnRoot = root;
    return root;
}

std::shared_ptr<eng::AudioClip> VLAudioManager::Clip(int assetID) {
    auto clip = m_ClipProvider ? m_ClipProvider(assetID) : nullptr;
    if (!clip) eng::ErrorLog("audio: no loaded clip for asset {}", assetID);
    return clip;
}

size_t VLAudioManager::EffectCount() const {
    size_t n = 0;
    for (VLBaseAudio* a = m_Head; a; a = a->m_Next) ++n;
    return n;
}

VLBaseAudio* VLAudioManager::NewEffect(int assetID, VLAudioPlayMode mode) {
    auto* audio = new VLBaseAudio();
    audio->Setup(Root(), assetID, mode, Clip(assetID));
    audio->m_Next = m_Head;
    if (m_Head) m_Head->m_Prev = audio;
    m_Head = audio;
    return audio;
}

void VLAudioManager::Unlink(VLBaseAudio* audio) {
    // Both neighbours are joined before the node's own links are cleared; a first node has no
    // m_Prev, so the head moves on instead.
    if (audio->m_Prev) audio->m_Prev->m_Next = audio->m_Next;
    if (audio->m_Next) audio->m_Next->m_Prev = audio->m_Prev;
    if (m_Head == audio) m_Head = audio->m_Next;
    audio->m_Next = audio->m_Prev = nullptr;
}

void VLAudioManager::PlayMusic(int assetID) {
    if (assetID == 0) return;
    // The same id while playing changes nothing, so the track is not cut; in another state it is
    // set up and started again.
    if (m_Music && m_Music->AssetID() == assetID && m_Music->State() == VLAudioState::Play) return;
    if (!m_Music) m_Music = std::make_unique<VLBaseAudio>();
    // Same player for a new track; set up again in loop mode.
    m_Music->Setup(Root(), assetID, VLAudioPlayMode::Loop, Clip(assetID));
    // The volume goes on before the start so a muted track never sounds for a moment.
    m_Music->SetVolume(static_cast<float>(m_MusicVolume) * VOLUME_SCALE);
    m_Music->Play();
}

void VLAudioManager::PlaySound(int assetID, VLAudioPlayMode playMode) {
    if (assetID == 0) return;
    if (playMode == VLAudioPlayMode::Onec) {
        // A muted one-shot is not made at all, since later volume changes would not reach it. The
        // tracked modes below start even at 0, so raising the volume can make them heard.
        if (m_SoundVolume == 0) return;
        VLBaseAudio* audio = NewEffect(assetID, playMode);
        audio->SetVolume(static_cast<float>(m_SoundVolume) * VOLUME_SCALE);
        audio->Play();
        return;
    }
    auto it = m_AudioDic.find(assetID);
    if (it != m_AudioDic.end()) {
        // The requested mode decides here, not the one the effect was made with; the other tracked
        // modes leave it as it is.
        if (playMode == VLAudioPlayMode::OnecRestart) it->second->Restart();
        return;
    }
    VLBaseAudio* audio = NewEffect(assetID, playMode);
    m_AudioDic[assetID] = audio;
    audio->SetVolume(static_cast<float>(m_SoundVolume) * VOLUME_SCALE);
    audio->Play();
}

void VLAudioManager::Remove(VLBaseAudio* audio) {
    audio->Stop();
    audio->MarkDelete();
    auto it = m_AudioDic.find(audio->AssetID());
    // The entry goes only if it points at this very player. Erasing at once frees the id, so
    // PlaySound can start a new effect before Update deletes the old one.
    if (it != m_AudioDic.end() && it->second == audio) m_AudioDic.erase(it);
}

void VLAudioManager::StopSound(int assetID) {
    auto it = m_AudioDic.find(assetID);
    if (it == m_AudioDic.end()) return;
    Remove(it->second);
}

void VLAudioManager::StopAllSound() {
    // Remove would erase from the map during this loop, so its steps are repeated here and the map
    // is cleared after. One-shots are untracked and are not stopped.
    for (auto& [id, audio] : m_AudioDic) {
        audio->Stop();
        audio->MarkDelete();
    }
    m_AudioDic.clear();
}

void VLAudioManager::SetMusicVolume(int value) {
    value = ClampVolume(value);
    if (value == m_MusicVolume) return;
    m_MusicVolume = value;
    if (m_Music) m_Music->SetVolume(static_cast<float>(value) * VOLUME_SCALE);
}

void VLAudioManager::SetSoundVolume(int value) {
    value = ClampVolume(value);
    if (value == m_SoundVolume) return;
    m_SoundVolume = value;
    // One-shot copies keep the volume they started with.
    for (auto& [id, audio] : m_AudioDic) audio->SetVolume(static_cast<float>(value) * VOLUME_SCALE);
}

void VLAudioManager::Update() {
    for (VLBaseAudio* audio = m_Head; audio;) {
        // Read first, because the node may be deleted below.
        VLBaseAudio* next = audio->m_Next;
        if (audio->IsDelete()) {
            Unlink(audio);
            audio->Destroy();
            delete audio;
        } else if (audio->HasPlayer() && audio->State() == VLAudioState::Play && !audio->IsPlaying()) {
            // A finished effect is only marked in this pass; the deletion comes in the next
            // Update. Remove also frees the id in m_AudioDic, which one-shots do not need.
            switch (audio->PlayMode()) {
            case VLAudioPlayMode::OnecEndPlay:
            case VLAudioPlayMode::OnecRestart:
                Remove(audio);
                break;
            case VLAudioPlayMode::Onec:
                audio->MarkDelete();
                break;
            case VLAudioPlayMode::Loop:
                break;
            }
        }
        audio = next;
    }
}

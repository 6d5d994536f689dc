// The network-error panel in the launch flow: shown by a failed time request, its confirm button
// (pressed by an injected tap) hides it and asks again with the launch routine's handler; a
// failing retry brings it back, a working one loads the player data and destroys the panel.
#include "game/ui/neterror/XNetErrorPanelCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/RoutineHost.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "framework/director/VLRoutineManager.h"
#include "framework/save/VLEncrypt.h"
#include "framework/ui/VLUIEvent.h"
#include "game/config/GameSettings.h"
#include "game/launch/LaunchBehaviour.h"
#include "game/ui/UIScreenFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XEconomySetup.h"

namespace {

// A plain-HTTP time service on a free loopback port that answers every request with one body.
class LoopbackTimeService {
public:
    explicit LoopbackTimeService(std::vector<uint8_t> body) : m_Body(std::move(body)) {
        m_Fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_Fd < 0 || ::bind(m_Fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(m_Fd, 4) != 0 ||
            ::getsockname(m_Fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ADD_FAILURE() << "no loopback socket";
            return;
        }
        m_Port = ntohs(addr.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~LoopbackTimeService() {
        ::shutdown(m_Fd, SHUT_RDWR); // wakes the accept
        if (m_Thread.joinable()) m_Thread.join();
        ::close(m_Fd);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + XDefine::TIME_PATH; }
    int Served() const { return m_Served.load(); }

private:
    void Serve() {
        while (true) {
            int c = ::accept(m_Fd, nullptr, nullptr);
            if (c < 0) return;
            std::string request;
            char buf[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                std::to_string(m_Body.size()) + "\r\nConnection: close\r\n\r\n";
            reply.append(m_Body.begin(), m_Body.end());
            for (size_t sent = 0; sent < reply.size();) {
                ssize_t n = ::send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            ++m_Served;
            ::close(c);
        }
    }

    std::vector<uint8_t> m_Body;
    int m_Fd = -1;
    int m_Port = 0;
    std::thread m_Thread;
    std::atomic<int> m_Served{0};
};

class XNetErrorPanelCtrlTest : public UIScreenFixture {
protected:
    void SetUp() override {
        UIScreenFixture::SetUp();
        LaunchBehaviour::ResetState();
        eng::Settings::Set(GameSettings::DATA_DIR, m_Dir.Str());
        auto* host = eng::GameObject::Create("RoutineHost")->AddComponent<eng::RoutineHost>();
        VLRoutineManager::Create(host);
        // The game's own registration of its screens.
        XUIDefine::Init();
        panel = VLUIMananger::SP()->GetUICtrl<XNetErrorPanelCtrl>(XUIDefine::NetErrorPanel);
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        VLRoutineManager::Destroy();
        XEconomySetup::Reset();
        LaunchBehaviour::ResetState();
        UIScreenFixture::TearDown();
    }
    // Runs frames until the condition holds or the request must have timed out.
    template <typename F> bool RunUntil(F done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < until) {
            uitest::Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void Confirm() {
        ASSERT_TRUE(panel->IsShow());
        Tap(panel->GetView()->ConfirmBtn());
    }

    XNetErrorPanelCtrl* panel = nullptr;
};

TEST_F(XNetErrorPanelCtrlTest, ConfirmRetriesUntilTheServiceAnswers) {
    // Nothing listens on port 1: the request is refused.
    eng::Settings::Set(XDefine::TIME_URL_SETTING, std::string("http://127.0.0.1:1") + XDefine::TIME_PATH);
    LaunchBehaviour::onTimeCompleted(false);
    uitest::Frames(2);
    ASSERT_TRUE(panel->IsShow());
    EXPECT_EQ(m_Shows, std::vector<int32_t>{XUIDefine::NetErrorPanel});
    auto texts = eng::UITree::Texts(panel->GetView()->GetGameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), XNetErrorPanel::MESSAGE), texts.end());

    // The refused retry may come back within the frames the tap takes, so the hide is read from
    // the hide request rather than from the panel's state right after the tap.
    std::vector<int32_t> hides;
    VLEventManager::SP()->AddEvent(
        VLUIEvent::UIHide,
        VLEventHandler::FromLambda([&hides](const std::string&, const VLArgs& a) { hides.push_back(a.GetInt(0)); }),
        this);
    Confirm();
    EXPECT_EQ(hides, std::vector<int32_t>{XUIDefine::NetErrorPanel}) << "hidden while the request runs";
    ASSERT_TRUE(RunUntil([&] { return panel->IsShow(); })) << "a failed retry shows the panel again";
    EXPECT_EQ(m_Shows.size(), 2u) << "shown again by the failed retry";
    EXPECT_TRUE(LaunchBehaviour::NetworkError());
    EXPECT_FALSE(LaunchBehaviour::PlayerDataReady());
    EXPECT_EQ(XMainDataMgr::MainUD(), nullptr);

    // An answer the clock believes: a little after this build.
    auto seconds = std::optional<int64_t>(XTimeManager::BuildDay() + 3 * 86400 + 9 * 3600 + 30 * 60);
    std::string text = XTimeManager::DateText(*seconds);
    std::replace(text.begin(), text.end(), ' ', '-');
    std::replace(text.begin(), text.end(), ':', '-');
    LoopbackTimeService service(VLEncrypt::Encrypt(VLEncrypt::ToBytes(text), XDefine::Key()));
    eng::Settings::Set(XDefine::TIME_URL_SETTING, service.Url());
    Confirm();
    EXPECT_FALSE(panel->IsShow());
    ASSERT_TRUE(RunUntil([] { return LaunchBehaviour::PlayerDataReady(); }));
    EXPECT_EQ(service.Served(), 1);
    EXPECT_EQ(XTimeManager::ServerTime(), *seconds);
    EXPECT_NE(XMainDataMgr::MainUD(), nullptr);
    // The launch routine destroys the panel once the time is known.
    EXPECT_FALSE(panel->IsUILoaded());
    EXPECT_FALSE(panel->IsShow());
}

} // namespace

#include "app/SimLobby.h"

#include "shell/BoCucBan.h"

namespace chan {

SimLobby::SimLobby(platform::HeadlessHost& host) : quangCao_(adverts_, host.log()) {
    scene_.setScreenSize(BoCucBan::kichThuocCanh(host.screens().width(), host.screens().height()));
    lobby_ = std::make_unique<SanhCho>(host.services(), quangCao_, scene_.root());
    scene_.applyAnchors();
    lobby_->batDau();
}

SimLobby::~SimLobby() {
    lobby_.reset();
    scene_.collectGarbage();
}

} // namespace chan

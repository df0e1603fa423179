#include "app/SimTable.h"

#include "shell/BoCucBan.h"

#include <algorithm>

namespace chan {

SimTable::SimTable(platform::HeadlessHost& host)
    : quangCao_(adverts_, host.log()), leaderboard_(leaderboardStore_, host.log()),
      deckRandom_(host.seeds().next()) {
    const platform::Screens& screens = host.screens();
    // A wider screen shows a wider table of the same height.
    scene_.setScreenSize(
        {std::max(BoCucBan::RONG, BoCucBan::CAO * static_cast<float>(screens.width()) /
                                      static_cast<float>(screens.height())),
         BoCucBan::CAO});
    game_ = std::make_unique<Game>(
        host.services(), DichVuManHinh{quangCao_, leaderboard_, links_, ThongTinApp{}, LienKet{}},
        deckRandom_, scene_.root());
    scene_.applyAnchors();
    game_->moBan();
}

SimTable::~SimTable() {
    game_.reset();
    scene_.collectGarbage();
}

} // namespace chan

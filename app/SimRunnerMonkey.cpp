// The simulator's random human at the table and in the lobby: what is within reach, its
// presses, and the panels it opens and closes.

#include "app/SimLobby.h"
#include "app/SimRunner.h"
#include "app/SimTable.h"
#include "app/SimTaps.h"
#include "human/NguoiChoi.h"
#include "platform/Button.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/CaiDat.h"
#include "shell/HopXacNhan.h"
#include "shell/NhatKyVan.h"
#include "van/TenBai.h"
#include "widgets/HangSo.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace chan {

// --- The monkey --------------------------------------------------------------------------------

namespace {

// Keys of the desktop that no button shows.
constexpr std::array<const char*, 2> SHORTCUTS = {"Ctrl+N", "Ctrl+Q"};
// Keys of buttons the player may press by key as well as by tap: the move log's.
constexpr std::array<std::string_view, 1> KEYS = {NhatKyVan::PHIM};
constexpr std::array<std::pair<const char*, SimMonkey::Kind>, 5> FAN_KEYS = {{
    {"Left", SimMonkey::Kind::FanMove},
    {"Right", SimMonkey::Kind::FanMove},
    {"Up", SimMonkey::Kind::FanRaise},
    {"Space", SimMonkey::Kind::FanRaise},
    {"Down", SimMonkey::Kind::FanRaise},
}};

// The option boxes the monkey leaves alone: those of the rules and of quick play, which would
// make the run another combination than the one it reports.
std::vector<const platform::Button*> boxesThatChangeTheRun(CaiDat& settings) {
    std::vector<const platform::Button*> boxes;
    const auto all = settings.cacHop();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const HangSo::TuyChon& option = HangSo::CAC_TUY_CHON[i];
        if (option.doiLuat || option.key == HangSo::KEY_NGHI_NHANH) {
            boxes.push_back(all[i]->nut());
        }
    }
    return boxes;
}

} // namespace

void SimRunner::monkeyAct() {
    Game& table = table_->table();
    platform::Scene& scene = table_->scene();
    const auto* human = dynamic_cast<const NguoiChoi*>(&table.nguoiChoi());
    std::vector<const Bai*> fan;
    if (human && human->dsBaiTay) {
        for (const Bai* bai : human->dsBaiTay->ListBai()) {
            fan.push_back(bai);
        }
    }
    auto fanCard = [&fan](const platform::Button* button) -> const Bai* {
        const auto it = std::find_if(fan.begin(), fan.end(),
                                     [button](const Bai* bai) { return bai->sNen() == button; });
        return it != fan.end() ? *it : nullptr;
    };
    auto moveName = [this](const platform::Button* button) -> std::string_view {
        for (int b = 0; b < SimPlayer::BUTTONS; ++b) {
            if (humanButton(static_cast<SimPlayer::Button>(b)) == button) {
                return SimPlayer::name(static_cast<SimPlayer::Button>(b));
            }
        }
        return {};
    };
    const bool backAllowed = !table.bThoat;
    const platform::Button* exit = table.boCuc().btThoat.get();
    const platform::Button* giveUp = table.boCuc().btMoi.get();

    // What the screen shows; whether a tap reaches it is found out when the player looks at it.
    struct Reach {
        platform::Button* button; // null for a key of the keyboard
        std::string name;
    };
    std::vector<Reach> reach;
    std::vector<SimMonkey::Kind> kinds;
    // Never "yes" to leaving the table: the run would end.
    const HopXacNhan& question = table.xacNhan();
    const platform::Button* leave = question.isShown() && (question.cauHoi() == Game::HOI_THOAT ||
                                                           question.cauHoi() == Game::HOI_ROI_BAN)
                                        ? question.btCo.get()
                                        : nullptr;
    const std::vector<const platform::Button*> fixed = boxesThatChangeTheRun(table.caiDat());
    for (platform::Button* button : SimTaps::shownButtons(scene.root())) {
        if (std::find(fixed.begin(), fixed.end(), button) != fixed.end() ||
            (button == exit && !backAllowed) || button == leave) {
            continue;
        }
        const std::string_view move = moveName(button);
        const bool card = fanCard(button) != nullptr;
        reach.push_back({button, !move.empty() ? std::string(move)
                                 : card        ? std::string("card")
                                               : button->name()});
        kinds.push_back(!move.empty()                        ? SimMonkey::Kind::Move
                        : card                               ? SimMonkey::Kind::Card
                        : button == exit || button == giveUp ? SimMonkey::Kind::Rare
                                                             : SimMonkey::Kind::Other);
    }
    // The desktop keys that give up the round or ask to quit: each asks first.
    for (const char* key : SHORTCUTS) {
        reach.push_back({nullptr, key});
        kinds.push_back(SimMonkey::Kind::Rare);
    }
    for (const std::string_view key : KEYS) {
        reach.push_back({nullptr, std::string(key)});
        kinds.push_back(SimMonkey::Kind::Other);
    }
    // The fan by the keyboard.
    if (!fan.empty()) {
        for (const auto& [key, kind] : FAN_KEYS) {
            reach.push_back({nullptr, key});
            kinds.push_back(kind);
        }
    }

    std::vector<signed char> looked(reach.size(), -1);
    auto reachable = [&](std::size_t i) {
        if (looked[i] < 0) {
            looked[i] = !reach[i].button || SimTaps::tapPoint(scene, *reach[i].button) ? 1 : 0;
            if (!looked[i] && kinds[i] == SimMonkey::Kind::Move) {
                coveredMoveButton(*reach[i].button, reach[i].name);
            }
        }
        return looked[i] == 1;
    };

    const int van = table.soVan();
    beforeNewRound_.reset();
    std::vector<const platform::Button*> buttons;
    for (const Reach& r : reach) {
        buttons.push_back(r.button);
    }
    const std::size_t close = closeTarget(panels(), buttons);
    // One press, as the player makes it, and the frame after it; false once the round is over
    // or another one dealt, which ends the action.
    auto pressed = [&](std::string_view what, const std::function<void()>& press) {
        events_.line(time() + " 0 " + std::string(what));
        const Before before = capture();
        press();
        frameNow();
        if (table.soVan() != van) {
            beforeNewRound_ = before;
            return false;
        }
        return !table.daXongVan();
    };
    // The back key closes these before it counts toward leaving the table.
    const bool backCloses = table.xacNhan().isShown() || table.huongDan().isShown() ||
                            table.caiDat().isShown() ||
                            (table.goDsCuoc && table.goDsCuoc->isShown());
    for (const std::size_t i : monkey_->choose(kinds, backAllowed, close, reachable, backCloses)) {
        if (i == SimMonkey::BACK) {
            ++summary_.presses["back"];
            if (!pressed("key back", [&table] { table.phimBack(); })) {
                break;
            }
            continue;
        }
        const Reach& r = reach[i];
        ++summary_.presses[r.name];
        if (!r.button) {
            if (!pressed("key " + r.name, [&] { scene.pressKey(r.name); })) {
                break;
            }
            continue;
        }
        // The first tap may have changed what the second can reach.
        const std::optional<platform::Vec2> at = SimTaps::tapPoint(scene, *r.button);
        if (!at) {
            --summary_.presses[r.name];
            continue;
        }
        std::string what = "tap " + r.name;
        if (const Bai* view = fanCard(r.button); view && view->card()) {
            what += ' ' + tenBai(*view->card());
        }
        if (!pressed(what, [&] { scene.tap(*at); })) {
            break;
        }
    }
}

void SimRunner::monkeyBetweenRounds() {
    PhongChoi& table = table_->table();
    const double end = host_->scheduler().now() + MONKEY_BETWEEN_ROUNDS_SECONDS;
    while (table.soVan() == dealt_ && end - host_->scheduler().now() > NO_TIME && !stalled_) {
        if (monkeyAt_ - host_->scheduler().now() <= NO_TIME) {
            monkeyAct();
            monkeyAt_ = host_->scheduler().now() + monkey_->nextGap();
            continue;
        }
        runFor(std::min(monkeyAt_, end) - host_->scheduler().now());
    }
}

void SimRunner::closePanels(bool roundEnd) {
    const std::vector<Panel> all = panels();
    for (std::size_t n = 0; n < all.size(); ++n) {
        const auto open = std::find_if(all.begin(), all.end(), [&](const Panel& p) {
            return p.close && (roundEnd || p.node != table_->panel().goc.get()) &&
                   SimTaps::tapPoint(table_->scene(), *p.close);
        });
        if (open == all.end()) {
            break;
        }
        press(open->close, open->name);
    }
}

std::vector<SimRunner::Panel> SimRunner::panels() const {
    Game& table = table_->table();
    return {
        {table.xacNhan().goc.get(), table.xacNhan().btKhong.get(), "question no"},
        {table.huongDan().goc.get(), table.huongDan().btDong.get(), "rules close"},
        {table.nhatKy().goc.get(), table.nhatKy().btDong.get(), "log close"},
        {table_->panel().goc.get(), table_->panel().nen.get(), "round-end panel"},
        {&table.caiDat().goc(), &table.caiDat().nutDong(), "settings close"},
        {table.goDsCuoc.get(), table.boCuc().btDongDsCuoc.get(), "combinations close"},
    };
}

void SimRunner::monkeyInLobby() {
    SimLobby visit(*host_);
    SanhCho& lobby = visit.lobby();
    platform::Scene& scene = visit.scene();
    HopXacNhan& reset = lobby.bangThongKe().xacNhan();
    // Topmost first, each with the button that closes it.
    const std::vector<Panel> open = {
        {reset.goc.get(), reset.btKhong.get(), "question no"},
        {lobby.huongDan().goc.get(), lobby.huongDan().btDong.get(), "rules close"},
        {lobby.bangThongKe().goc.get(), lobby.bangThongKe().btDong.get(), "statistics close"},
        {lobby.nhapSoBan().goc.get(), lobby.nhapSoBan().btDong.get(), "keypad close"},
    };
    events_.line("lobby t " + time());
    const double end = host_->scheduler().now() + MONKEY_LOBBY_SECONDS;
    while (end - host_->scheduler().now() > NO_TIME && !stalled_) {
        if (monkeyAt_ - host_->scheduler().now() > NO_TIME) {
            runFor(std::min(monkeyAt_, end) - host_->scheduler().now());
            continue;
        }
        monkeyAt_ = host_->scheduler().now() + monkey_->nextGap();
        const std::array<const platform::Button*, 4> never = {
            lobby.btChoi.get(), lobby.btThoat.get(), lobby.nhapSoBan().btChoi.get(),
            config_.playerStore ? reset.btCo.get() : nullptr};
        std::vector<platform::Button*> shown;
        for (platform::Button* button : SimTaps::shownButtons(scene.root())) {
            if (std::find(never.begin(), never.end(), button) == never.end()) {
                shown.push_back(button);
            }
        }
        const std::size_t close =
            closeTarget(open, std::vector<const platform::Button*>(shown.begin(), shown.end()));
        const std::vector<SimMonkey::Kind> kinds(shown.size(), SimMonkey::Kind::Other);
        const auto reachable = [&](std::size_t i) {
            return SimTaps::tapPoint(scene, *shown[i]).has_value();
        };
        for (const std::size_t i : monkey_->choose(kinds, false, close, reachable)) {
            const std::optional<platform::Vec2> at =
                i < shown.size() ? SimTaps::tapPoint(scene, *shown[i]) : std::nullopt;
            if (!at) {
                continue;
            }
            const std::string name = "lobby " + shown[i]->name();
            events_.line(time() + " 0 tap " + name);
            ++summary_.presses[name];
            scene.tap(*at);
            frameNow();
        }
    }
}

std::size_t SimRunner::closeTarget(const std::vector<Panel>& topmostFirst,
                                   const std::vector<const platform::Button*>& buttons) {
    for (const Panel& p : topmostFirst) {
        if (p.node && p.node->isShownInTree()) {
            const auto at = std::find(buttons.begin(), buttons.end(), p.close);
            return at != buttons.end() ? static_cast<std::size_t>(at - buttons.begin())
                                       : SimMonkey::NO_PANEL;
        }
    }
    return SimMonkey::NO_PANEL;
}

bool SimRunner::insidePanel(const platform::Node& node) const {
    const std::vector<Panel> all = panels();
    for (const platform::Node* at = &node; at; at = at->parent()) {
        if (std::any_of(all.begin(), all.end(), [at](const Panel& p) { return p.node == at; })) {
            return true;
        }
    }
    return false;
}

void SimRunner::coveredMoveButton(const platform::Button& button, std::string_view name) {
    ++summary_.covered[std::string(name)];
    const platform::Button* top = table_->scene().buttonAt(button.worldPosition());
    // Under an open panel a button is out of reach on purpose; anywhere else it is a fault of
    // the layout: the player is asked to press what he cannot.
    if (top && insidePanel(*top)) {
        return;
    }
    violation(currentRound_, "the " + std::string(name) + " button is shown but covered by " +
                                 (top ? top->name() : std::string("the edge of the screen")));
}

} // namespace chan

#include "app/SimRunner.h"

#include "app/SimSettings.h"
#include "app/SimTable.h"
#include "app/SimTaps.h"
#include "human/DemCuoc.h"
#include "human/NguoiChoi.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/headless/HeadlessHost.h"
#include "rules/CuocSac.h"
#include "table/BatBienBan.h"
#include "table/PhongChoi.h"
#include "van/KetQuaVan.h"
#include "van/TenBai.h"
#include "widgets/HangSo.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace chan {

namespace {

constexpr std::array<std::string_view, 4> SCORE_KEYS = {
    HangSo::KEY_DIEM_NGUOI_CHOI, HangSo::KEY_DIEM_MAY1, HangSo::KEY_DIEM_MAY2,
    HangSo::KEY_DIEM_MAY3};

// The simulated player's own generator, apart from the host's so that declaring draws nothing
// from the numbers the table uses.
std::uint64_t derivedSeed(std::uint64_t seed, std::uint64_t salt) {
    std::uint64_t state = seed ^ salt;
    return platform::Rng::splitmix64(state);
}
constexpr std::uint64_t DECLARING = 0x73696d2d78756f6eULL;
constexpr std::uint64_t PLAYING = 0x73696d2d706c6179ULL;
constexpr std::uint64_t MONKEY = 0x73696d2d6d6f6e6bULL;

std::string_view judgement(int ketQua) {
    switch (ketQua) {
    case TongKeNguoiChoi::DUNG_CUOC:
        return "right";
    case TongKeNguoiChoi::THIEU_CUOC:
        return "short";
    case TongKeNguoiChoi::SAI_CUOC:
        return "wrong";
    case TongKeNguoiChoi::THUA_CUOC:
        return "excess";
    default:
        return "?";
    }
}

std::string cards(const DsBai& list) {
    return tenDs(list);
}

} // namespace

SimRunner::SimRunner(Config config, platform::Store& store, SimLog& log)
    : config_(config), store_(store), log_(log), policy_(derivedSeed(config.seed, DECLARING)),
      player_(derivedSeed(config.seed, PLAYING)), events_(config.events) {}

SimRunner::~SimRunner() {
    table_.reset(); // every actor before the host's scheduler
    host_.reset();
}

SimSummary SimRunner::run() {
    const auto started = std::chrono::steady_clock::now();
    summary_ = SimSummary{};
    summary_.rounds = config_.rounds;
    summary_.seed = config_.seed;
    for (const SimSettings::Option& option : SimSettings::options()) {
        summary_.options.emplace_back(std::string(option.key),
                                      store_.getInt(option.key, option.macDinh));
    }

    platform::HeadlessHost::Options options;
    options.seed = config_.seed;
    options.store = &store_;
    options.log = &log_;
    options.sound = &sound_;
    host_ = std::make_unique<platform::HeadlessHost>(options);
    before_ = captureFromStore();
    summary_.mode = config_.mode == Mode::Monkey ? "monkey" : "play";
    if (config_.mode == Mode::Monkey) {
        const bool quickPlay =
            store_.getInt(HangSo::KEY_NGHI_NHANH, HangSo::MAC_DINH_NGHI_NHANH) == 1;
        monkey_.emplace(derivedSeed(config_.seed, MONKEY), quickPlay);
        monkeyAt_ = monkey_->nextGap();
    }
    table_ = std::make_unique<SimTable>(*host_); // deals the first round
    {
        // The model's own check after every move (in a build that checks) reports here, with
        // the seed and the round, instead of stopping the program.
        PhongChoi& table = table_->table();
        table.van.datKiemTra(&table.bobai(),
                             {table.choNgoi(0).Ten, table.choNgoi(1).Ten, table.choNgoi(2).Ten,
                              table.choNgoi(3).Ten},
                             [this](const std::vector<std::string>& broken) {
                                 for (const std::string& what : broken) {
                                     violation(currentRound_, what);
                                 }
                             });
    }

    for (int round = 1; round <= config_.rounds; ++round) {
        playRound(round);
    }

    PhongChoi& table = table_->table();
    for (int i = 0; i < SimSummary::SEATS; ++i) {
        const auto s = static_cast<std::size_t>(i);
        summary_.names[s] = table.choNgoi(i).Ten;
        summary_.scores[s] = table.choNgoi(i).Diem();
        summary_.storedScores[s] = store_.getInt(SCORE_KEYS[s], HangSo::MAC_DINH_DIEM);
    }
    summary_.logErrors = log_.errors();
    summary_.firstLogError = log_.firstError();
    summary_.events = events_.lineCount();
    summary_.hash = events_.hashText();
    summary_.virtualSeconds = host_->scheduler().now();
    table_.reset();
    host_.reset();
    summary_.elapsedSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return summary_;
}

// --- A round -------------------------------------------------------------------------------------

void SimRunner::playRound(int round) {
    // Closing the last round's panel and pressing start still belong to the last round.
    if (round > 1) {
        startRound(round);
    }
    currentRound_ = round;
    reportedThisRound_.clear();
    dealt_ = table_->table().soVan();
    logDeal(round);
    // A frame at once, as a window host runs one within a sixtieth of a second: the hand-over
    // the deal asked for starts there.
    frameNow();
    switch (runUntilOver(round)) {
    case Ending::Over:
        settleRound(round);
        if (monkey_) {
            monkeyBetweenRounds();
            if (config_.lobbyEvery > 0 && round % config_.lobbyEvery == 0) {
                monkeyInLobby();
            }
        }
        break;
    case Ending::Restarted:
        // "Ván mới" in the player's own turn gave up the round: it pays nothing. The new deal
        // may have paid a dealt win already, so the scores are those from before the tap.
        ++summary_.restarts;
        events_.line("restart " + std::to_string(round) + " t " + time());
        if (beforeNewRound_ && beforeNewRound_->scores != before_.scores) {
            violation(round, "a round given up with \"Ván mới\" changed the scores");
        }
        break;
    case Ending::Stalled:
        stalled_ = true;
        break;
    }
}

void SimRunner::startRound(int round) {
    PhongChoi& table = table_->table();
    KetThucVan& panel = table_->panel();
    if (stalled_) {
        // The player has nothing left to press: the table starts over by itself.
        stalled_ = false;
        panel.An();
        before_ = capture();
        table.batDauChoi();
        return;
    }
    if (table.soVan() != dealt_) {
        // The player started it himself: what the round pays counts from before his tap.
        before_ = beforeNewRound_ ? *beforeNewRound_ : capture();
        return;
    }
    // Whatever the monkey left open goes first, as a player closes panels to reach the start.
    closePanels(true);
    before_ = capture();
    const int last = table.soVan();
    if (!press(table_->newRoundButton(), "start") || table.soVan() == last) {
        violation(round, "the start button did not start a round");
        table.batDauChoi();
    }
}

void SimRunner::logDeal(int round) {
    PhongChoi& table = table_->table();
    // Before the first hand-over the dealer is `cai`; after it, the seat whose turn it is.
    const ChoNgoi* dealer = table.cai() ? table.cai() : table.nguoiDangDanh();
    std::string line = "deal " + std::to_string(round) + " t " + time() + " dealer " +
                       std::to_string(dealer ? table.viTri(*dealer) : -1);
    for (int i = 0; i < SimSummary::SEATS; ++i) {
        line += " | " + cards(table.choNgoi(i).lBaiTrenTay);
    }
    line += " | stock " + cards(table.bobai().xemNoc());
    events_.line(line);

    for (int i = 0; i < SimSummary::SEATS; ++i) {
        const ChoNgoi& seat = table.choNgoi(i);
        const auto s = static_cast<std::size_t>(i);
        seen_.discards[s] = seat.lBaiDanh.size();
        seen_.passes[s] = seat.lBaiDuoi.size();
        seen_.taken[s] = seat.lBaiAn.size();
    }
    seen_.stockAt = table.bobai().viTriBai();
}

SimRunner::Ending SimRunner::runUntilOver(int round) {
    PhongChoi& table = table_->table();
    const double startedAt = host_->scheduler().now();
    lastMove_ = startedAt;
    while (!table.daXongVan()) {
        if (table.soVan() != dealt_) {
            planned_.reset();
            return Ending::Restarted;
        }
        if (!monkey_) {
            look(); // what the last step, the deal or the player's own tap left on the screen
        }
        const double now = host_->scheduler().now();
        const double quiet = config_.stallSeconds - (now - lastMove_);
        if (quiet <= NO_TIME) {
            stall(round, "no move for " + std::to_string(std::lround(config_.stallSeconds)) +
                             " s of game time");
            planned_.reset();
            return Ending::Stalled;
        }
        if (now - startedAt > LONGEST_ROUND_SECONDS) {
            stall(round, "the round has not ended after " +
                             std::to_string(std::lround(now - startedAt)) + " s of game time");
            planned_.reset();
            return Ending::Stalled;
        }
        if (monkey_ && monkeyAt_ - now <= NO_TIME) {
            monkeyAct();
            monkeyAt_ = host_->scheduler().now() + monkey_->nextGap();
            continue;
        }
        if (planned_ && planned_->at - now <= NO_TIME) {
            act();
            continue;
        }
        double until = quiet;
        if (planned_) {
            until = std::min(until, planned_->at - now);
        }
        if (monkey_) {
            until = std::min(until, monkeyAt_ - now);
        }
        try {
            step(until);
        } catch (const std::runtime_error& e) {
            stall(round, e.what());
            planned_.reset();
            return Ending::Stalled;
        }
    }
    planned_.reset();
    return Ending::Over;
}

void SimRunner::runFor(double seconds) {
    const double end = host_->scheduler().now() + seconds;
    try {
        while (end - host_->scheduler().now() > NO_TIME) {
            step(end - host_->scheduler().now());
        }
    } catch (const std::runtime_error& e) {
        stall(currentRound_, e.what());
        stalled_ = true;
    }
}

void SimRunner::frameNow() {
    try {
        step(0.0);
    } catch (const std::runtime_error& e) {
        stall(currentRound_, e.what());
        stalled_ = true;
    }
}

bool SimRunner::step(double maxSeconds) {
    host_->pass(maxSeconds);
    // The safe point of the scene: no handler is running between passes.
    table_->scene().collectGarbage();
    const bool moved = observe();
    if (moved) {
        // Also a move made by the player's own tap, seen in the frame that follows it.
        lastMove_ = host_->scheduler().now();
    }
    checkTable();
    return moved;
}

bool SimRunner::observe() {
    PhongChoi& table = table_->table();
    bool moved = false;
    std::string at;
    auto grew = [&](int seat, char kind, const DsBai& list, std::size_t& seen) {
        if (list.size() == seen) {
            return;
        }
        if (at.empty()) {
            at = time();
        }
        std::string line = at + ' ' + std::to_string(seat) + ' ' + kind + ' ';
        if (list.size() > seen) {
            line += cards(DsBai(list.begin() + static_cast<std::ptrdiff_t>(seen), list.end()));
        } else {
            line += '-' + std::to_string(seen - list.size());
        }
        events_.line(line);
        seen = list.size();
        moved = true;
    };
    for (int i = 0; i < SimSummary::SEATS; ++i) {
        const ChoNgoi& seat = table.choNgoi(i);
        const auto s = static_cast<std::size_t>(i);
        grew(i, 'd', seat.lBaiDanh, seen_.discards[s]);
        grew(i, 'p', seat.lBaiDuoi, seen_.passes[s]);
        grew(i, 'a', seat.lBaiAn, seen_.taken[s]);
    }
    const BoBai& deck = table.bobai();
    if (deck.viTriBai() != seen_.stockAt) {
        const DsBai& all = deck.danhSachBai();
        const auto from = static_cast<std::size_t>(std::max(0, seen_.stockAt));
        const auto to =
            std::min(all.size(), static_cast<std::size_t>(std::max(0, deck.viTriBai())));
        const std::string who =
            table.nguoiDangDanh() ? std::to_string(table.viTri(*table.nguoiDangDanh())) : "-";
        events_.line((at.empty() ? time() : at) + ' ' + who + " b " +
                     (from < to ? cards(DsBai(all.begin() + static_cast<std::ptrdiff_t>(from),
                                              all.begin() + static_cast<std::ptrdiff_t>(to)))
                                : "-"));
        seen_.stockAt = deck.viTriBai();
        moved = true;
    }
    return moved;
}

platform::Button* SimRunner::humanButton(SimPlayer::Button button) const {
    const PhongChoi& t = table_->table();
    return button < SimPlayer::BUTTONS ? t.nutCua(static_cast<NuocDi::Loai>(button)).get()
                                       : nullptr;
}

std::string SimRunner::sight() const {
    const PhongChoi& table = table_->table();
    const ChoNgoi& human = table.nguoiChoi();
    // Built by appending to one string: the simulator asks after every step.
    std::string shown;
    for (int b = 0; b < SimPlayer::BUTTONS; ++b) {
        const platform::Button* button = humanButton(static_cast<SimPlayer::Button>(b));
        if (button && button->isShownInTree()) {
            shown += SimPlayer::name(static_cast<SimPlayer::Button>(b));
            shown += ' ';
        }
    }
    if (shown.empty()) {
        return shown;
    }
    const platform::Ref<Bai>& offer = table.baiBoc() ? table.baiBoc() : table.baiCuaTren();
    shown += std::to_string(table.soVan());
    shown += ' ';
    shown += std::to_string(human.trangThai);
    shown += ' ';
    shown += std::to_string(human.lBaiTrenTay.size());
    shown += table.baiBoc() ? " drawn " : " upper ";
    shown += offer && offer->card() ? tenBai(*offer->card()) : "-";
    return shown;
}

void SimRunner::look() {
    std::string now = sight();
    if (now == lastSight_) {
        return;
    }
    lastSight_ = now;
    planned_.reset();
    if (now.empty()) {
        return;
    }
    const PhongChoi& table = table_->table();
    const SimPlayer::Choice choice = player_.decide(table.van, table.van.luat.nangCao);
    if (choice.action != SimPlayer::Action::Wait) {
        planned_ = Planned{choice, host_->scheduler().now() + choice.delaySeconds, std::move(now)};
    }
}

void SimRunner::act() {
    const Planned planned = std::move(*planned_);
    planned_.reset();
    if (sight() != planned.sight) {
        return; // the table moved on while the player thought
    }
    PhongChoi& table = table_->table();
    std::string line = time() + " 0 tap " + std::string(SimPlayer::name(planned.choice.button));
    if (Card* card = planned.choice.card) {
        auto* human = dynamic_cast<NguoiChoi*>(&table.nguoiChoi());
        Bai* view = nullptr;
        if (human && human->dsBaiTay) {
            for (Bai* bai : human->dsBaiTay->ListBai()) {
                if (bai->card() == card) {
                    view = bai;
                }
            }
        }
        if (!view || !view->sNen()) {
            violation(currentRound_,
                      "the card " + tenBai(*card) + " of the hand is not in the fan");
            return;
        }
        if (human->baiDuocChonView() != view) {
            view->sNen()->click(); // a tap on the card: it rises, selected
            table_->scene().collectGarbage();
        }
        if (human->baiDuocChonView() != view) {
            violation(currentRound_, "a tap on " + tenBai(*card) + " does not select it");
            return;
        }
        line += ' ' + tenBai(*card);
    }
    events_.line(line);
    press(humanButton(planned.choice.button), SimPlayer::name(planned.choice.button));
}

void SimRunner::checkTable() {
    // The views against the model once after each move (the model checks itself then too); a
    // view out of step stays so until it is mended, so the next move's check finds it. Like the
    // model's own check, only in the builds that check: the optimised build measures the game.
    if (!Van::KIEM_TRA) {
        return;
    }
    const std::uint64_t moves = table_->table().van.soSuKien();
    if (moves == checkedMoves_) {
        return;
    }
    checkedMoves_ = moves;
    for (const std::string& broken : BatBienBan::kiemTraView(table_->table())) {
        violation(currentRound_, broken);
    }
}

// --- The end of a round ----------------------------------------------------------------------

void SimRunner::settleRound(int round) {
    PhongChoi& table = table_->table();
    KetThucVan& panel = table_->panel();
    const bool coGa = store_.getInt(HangSo::KEY_GA, HangSo::MAC_DINH_GA) == 1;
    std::array<int, 4> expected = before_.scores;
    ChoNgoi* winner = table.coNguoiThang() ? panel.choNgoi : nullptr;
    const std::string head = "end " + std::to_string(round) + " t " + time();

    if (table.coNguoiThang() && !winner) {
        violation(round, "the round was won but the round-end panel shows no winner");
    }
    if (!winner) {
        ++summary_.draws;
        events_.line(head + " draw");
    } else {
        const int w = table.viTri(*winner);
        ++summary_.wins[static_cast<std::size_t>(w)];
        if (winner->isMay) {
            // Paid as the panel opened, before the winner took the winning-streak mark.
            TongKeNguoiChoi paid = winner->thongKe;
            paid.isThong = before_.thong[static_cast<std::size_t>(w)];
            const KetQuaVan result =
                KetQuaVan::mayU(winner->Ten, paid, coGa, table.nguoiChoi().isBao);
            expected[static_cast<std::size_t>(w)] += result.diem;
            expected[0] += result.diemNguoiChoi;
        } else {
            expected[0] += declare(round, *winner);
        }
        const std::string line =
            panel.haBai.cuocXuong ? panel.haBai.cuocXuong->text() : std::string("-");
        events_.line(head + " win " + std::to_string(w) + " | " + cards(panel.listU) + " | " +
                     line);
    }

    runFor(PAUSE_SECONDS);
    checkPayments(round, expected);
    checkStoredScores(round);
}

int SimRunner::declare(int round, ChoNgoi& human) {
    ChonCuocXuong& chon = table_->panel().chonCuoc;
    if (!chon.thongKe) {
        violation(round, "the human won but the declaration has no tally to judge");
        return 0;
    }
    const TongKeNguoiChoi& that = *chon.thongKe;
    SimSummary::Declarations& counts = summary_.declarations;
    if (!chon.dangXuong()) {
        // Settled at once by the round's marks: a faulty win pays its penalty, a treo tranh
        // take makes the win worth nothing.
        if (human.isUBao || human.isBao) {
            ++counts.faulty;
            return -(human.isUBaoPhat8D2N ? KetQuaVan::PHAT_BO_U : that.iDiem());
        }
        if (human.isTreoTranh) {
            ++counts.treoTranh;
            return 0;
        }
        violation(round, "the human's win was settled without a declaration");
        return 0;
    }

    runFor(READ_SECONDS);
    if (!chon.dangXuong()) {
        violation(round, "the declaration closed before the player declared");
        return 0;
    }
    // A question the monkey asked during the round ("Ván mới"?) may still stand over the
    // declaration: he answers it "no" and declares.
    closePanels(false);
    const SimPolicy::Plan plan = policy_.choose(that, DemCuoc::SO_CUOC_TOI_DA);
    std::string pressed;
    for (const int id : plan.presses) {
        platform::Button* button =
            chon.cacCuoc ? chon.cacCuoc->findChild<platform::Button>(ChonCuocXuong::tenNut(id))
                         : nullptr;
        press(button, ChonCuocXuong::tenNut(id));
        pressed += (pressed.empty() ? "" : " ") + std::to_string(id);
    }
    const platform::Store& store = store_;
    const KetQuaVan judged = KetQuaVan::xuong(
        that, chon.tongketTuXuong, store.getInt(HangSo::KEY_GA, HangSo::MAC_DINH_GA) == 1,
        store.getInt(HangSo::KEY_U_4_11, HangSo::MAC_DINH_U_4_11) == 1);
    const bool countsFit = SimPolicy::rightDeclaration(that, DemCuoc::SO_CUOC_TOI_DA) ==
                           SimPolicy::rightDeclaration(that, std::numeric_limits<int>::max());
    if (plan.intent == SimPolicy::Intent::Right && countsFit &&
        judged.ketQua != TongKeNguoiChoi::DUNG_CUOC) {
        std::string held;
        for (int id = CuocSac::THONG; id < CuocSac::SO_CUOC; ++id) {
            if (that.kiemTraCuoc(id)) {
                held += (held.empty() ? "" : " ") + std::to_string(id);
            }
        }
        violation(round, "the right declaration [" + pressed + "] of \"" + that.sCuoc() +
                             "\" was judged " + std::string(judgement(judged.ketQua)) +
                             " (the tally holds [" + held + "])");
    }

    press(chon.btXuong.get(), "declare");
    if (chon.dangXuong()) {
        violation(round, "the declaration is still open after the declare button");
    }
    const KetThucVan& panel = table_->panel();
    if (panel.haBai.cuocXuong && panel.haBai.cuocXuong->text() != judged.text) {
        violation(round, "the result line reads \"" + panel.haBai.cuocXuong->text() +
                             "\" for the declaration judged \"" + judged.text + "\"");
    }
    switch (judged.ketQua) {
    case TongKeNguoiChoi::DUNG_CUOC:
        ++counts.right;
        break;
    case TongKeNguoiChoi::THIEU_CUOC:
        ++counts.shortOf;
        break;
    case TongKeNguoiChoi::SAI_CUOC:
        ++counts.wrong;
        break;
    default:
        ++counts.excess;
        break;
    }
    if (judged.text == KetQuaVan::KHONG_DU_4) {
        ++counts.under4Points;
    }
    events_.line("declare " + std::to_string(round) + " t " + time() + ' ' +
                 std::string(SimPolicy::name(plan.intent)) + " [" + pressed + "] " +
                 std::string(judgement(judged.ketQua)) + ' ' + std::to_string(judged.diem));
    return judged.diem;
}

void SimRunner::checkPayments(int round, const std::array<int, 4>& expected) {
    const PhongChoi& table = table_->table();
    for (int i = 0; i < SimSummary::SEATS; ++i) {
        const ChoNgoi& seat = table.choNgoi(i);
        const auto s = static_cast<std::size_t>(i);
        if (seat.Diem() != expected[s]) {
            violation(round, seat.Ten + "'s score moved by " +
                                 std::to_string(seat.Diem() - before_.scores[s]) +
                                 " this round; its result pays " +
                                 std::to_string(expected[s] - before_.scores[s]));
        }
    }
}

void SimRunner::checkStoredScores(int round) {
    const PhongChoi& table = table_->table();
    for (int i = 0; i < SimSummary::SEATS; ++i) {
        const ChoNgoi& seat = table.choNgoi(i);
        const int stored =
            store_.getInt(SCORE_KEYS[static_cast<std::size_t>(i)], HangSo::MAC_DINH_DIEM);
        if (stored != seat.Diem()) {
            violation(round, seat.Ten + "'s stored score is " + std::to_string(stored) +
                                 ", its score " + std::to_string(seat.Diem()));
        }
    }
}

// --- Pressing and reporting ------------------------------------------------------------------

bool SimRunner::press(platform::Button* button, std::string_view what) {
    if (!button || !button->isShownInTree() || !button->isEnabled()) {
        violation(currentRound_, "the " + std::string(what) + " button is not there to press");
        return false;
    }
    platform::Scene& scene = table_->scene();
    // Where the button shows, as a player taps it; its centre may lie under something else.
    if (const std::optional<platform::Vec2> at = SimTaps::tapPoint(scene, *button)) {
        scene.tap(*at);
    } else {
        const platform::Button* top = scene.buttonAt(button->worldPosition());
        violation(currentRound_, "the " + std::string(what) + " button is covered by " +
                                     (top ? top->name() : std::string("nothing")));
        button->click(); // the player would find a way; the run goes on
        scene.collectGarbage();
    }
    frameNow(); // the frame that follows a tap
    return true;
}

void SimRunner::violation(int round, const std::string& what) {
    if (!reportedThisRound_.insert(what).second) {
        return;
    }
    ++summary_.violations;
    printFailure("violation", round, what);
}

void SimRunner::stall(int round, const std::string& what) {
    ++summary_.stalls;
    events_.line("stall " + std::to_string(round) + " t " + time());
    printFailure("stall", round, what + "\n" + withinReach());
}

std::string SimRunner::withinReach() const {
    // What a player could have tapped: the buttons shown, and for those out of reach what lies
    // over their centre.
    const platform::Scene& scene = table_->scene();
    std::string reachable = "within reach:";
    std::string out = "shown, out of reach:";
    for (const platform::Button* button : SimTaps::shownButtons(scene.root())) {
        if (SimTaps::tapPoint(scene, *button)) {
            reachable += ' ' + button->name();
        } else if (button->isShownInTree()) {
            const platform::Button* top = scene.buttonAt(button->worldPosition());
            out += ' ' + button->name() + " (under " + (top ? top->name() : "nothing") + ')';
        }
    }
    return reachable + '\n' + out;
}

void SimRunner::printFailure(std::string_view kind, int round, const std::string& what) {
    if (!config_.failures || printed_ > MAX_PRINTED) {
        return;
    }
    std::ostream& out = *config_.failures;
    if (printed_++ == MAX_PRINTED) {
        out << "chan sim: further stalls and violations are counted, not printed\n";
        return;
    }
    out << "chan sim: " << kind << " in round " << round << " (seed " << config_.seed << ", "
        << summary_.mode << ", game time " << time() << " s): " << what << "\noptions:";
    for (const auto& [key, value] : summary_.options) {
        out << ' ' << key << '=' << value;
    }
    out << '\n' << table_->table().inBan();
}

std::string SimRunner::time() const {
    // Milliseconds, whole: the same text on every machine.
    const long long ms = std::llround(host_->scheduler().now() * 1000.0);
    return std::to_string(ms / 1000) + '.' + std::string(ms % 1000 < 100 ? "0" : "") +
           std::string(ms % 1000 < 10 ? "0" : "") + std::to_string(ms % 1000);
}

SimRunner::Before SimRunner::capture() const {
    Before before;
    const PhongChoi& table = table_->table();
    for (int i = 0; i < SimSummary::SEATS; ++i) {
        const auto s = static_cast<std::size_t>(i);
        before.scores[s] = table.choNgoi(i).Diem();
        before.thong[s] = table.choNgoi(i).thongKe.isThong;
    }
    return before;
}

SimRunner::Before SimRunner::captureFromStore() const {
    Before before;
    for (std::size_t s = 0; s < SCORE_KEYS.size(); ++s) {
        before.scores[s] = store_.getInt(SCORE_KEYS[s], HangSo::MAC_DINH_DIEM);
    }
    return before;
}

} // namespace chan

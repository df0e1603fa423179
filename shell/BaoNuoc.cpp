#include "shell/BaoNuoc.h"

#include "platform/Colour.h"
#include "table/ChoNgoi.h"
#include "table/PhongChoi.h"

#include <algorithm>

namespace chan {

namespace {

using platform::Vec2;

// Where each seat's line stands, from the middle of its name plate, and which end of it stays
// there: the human's above his plate, the right seat's under its plate, the top seat's under
// its plate, the left seat's right of its plate past its turn ring; each towards the middle of
// the table.
struct ViTri {
    Vec2 lech;
    int canh;
};
constexpr std::array<ViTri, 4> VI_TRI = {{
    {{-70.0f, 96.0f}, -1},
    {{70.0f, -62.0f}, 1},
    {{0.0f, -56.0f}, 0},
    {{156.0f, 0.0f}, -1},
}};

std::string hop(std::string_view dong, int i) {
    return std::string(dong) + std::to_string(i);
}

} // namespace

float BaoNuoc::rong(std::string_view chu) {
    const auto soChu = static_cast<float>(std::count_if(chu.begin(), chu.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
    return soChu * static_cast<float>(CO_CHU) * 0.58f + 28.0f;
}

BaoNuoc::BaoNuoc(platform::Scheduler& scheduler, PhongChoi& ban) : Actor(scheduler) {
    for (int i = 0; i < 4; ++i) {
        ChoNgoi& cho = ban.choNgoi(i);
        if (!cho.goc) {
            continue;
        }
        const auto* bien = cho.goc->findChild<platform::Sprite>("bien");
        const ViTri& v = VI_TRI[static_cast<std::size_t>(i)];
        Dong& d = dong_[static_cast<std::size_t>(i)];
        auto& goc = cho.goc->addChild<platform::Node>(hop("baoNuoc", i));
        goc.setPosition((bien ? bien->position() : Vec2{}) + v.lech);
        auto& nen = goc.addChild<platform::Sprite>("nen");
        nen.setSpriteName("thong-bao");
        nen.setDepth(DEPTH);
        auto& chu = goc.addChild<platform::Label>("chu");
        chu.setFontSize(CO_CHU);
        chu.setColour(platform::Colour::white());
        chu.setDepth(DEPTH + 1);
        chu.setAlignment(v.canh < 0   ? platform::Label::Alignment::Left
                         : v.canh > 0 ? platform::Label::Alignment::Right
                                      : platform::Label::Alignment::Centre);
        chu.setPosition(-14.0f * static_cast<float>(v.canh), 0.0f);
        goc.hide();
        d = {goc, nen, chu, v.canh};
    }
}

BaoNuoc::~BaoNuoc() {
    for (Dong& d : dong_) {
        if (d.goc) {
            d.goc->destroy();
        }
    }
}

void BaoNuoc::bao(int cho, std::string chu) {
    if (cho < 0 || cho >= 4) {
        return;
    }
    Dong& d = dong_[static_cast<std::size_t>(cho)];
    if (!d.goc) {
        return;
    }
    const float w = rong(chu);
    if (d.nen) {
        d.nen->setSize(w, CAO);
        // The plate grows away from the end that stays put.
        d.nen->setPosition(-static_cast<float>(d.canh) * w / 2.0f, 0.0f);
    }
    if (d.chu) {
        d.chu->setText(std::move(chu));
    }
    d.tu = scheduler().now();
    d.goc->show();
    // Whether a timer is wanted is decided at the frame: the table's next step is often set
    // only after the move that is said here.
}

void BaoNuoc::onFrame() {
    const double bay = scheduler().now();
    for (Dong& d : dong_) {
        if (d.goc && d.goc->isShown() && bay - d.tu >= THOI_GIAN - 1e-6) {
            d.goc->hide();
        }
    }
    henAn();
}

void BaoNuoc::henAn() {
    double som = -1.0;
    for (const Dong& d : dong_) {
        if (d.goc && d.goc->isShown() && (som < 0.0 || d.tu < som)) {
            som = d.tu;
        }
    }
    if (som < 0.0 || isScheduled(AN)) {
        return;
    }
    const std::optional<double> tiep = scheduler().nextDue();
    if (tiep && *tiep <= som + THOI_GIAN_TOI_DA + 1e-6) {
        return;
    }
    const double con = std::max(0.0, som + THOI_GIAN - scheduler().now());
    schedule(std::string(AN), con, [this] { onFrame(); });
}

void BaoNuoc::an(int cho) {
    if (cho >= 0 && cho < 4) {
        if (auto& goc = dong_[static_cast<std::size_t>(cho)].goc) {
            goc->hide();
        }
    }
}

bool BaoNuoc::dangHien(int cho) const {
    platform::Node* d = dong(cho);
    return d && d->isShownInTree();
}

std::string BaoNuoc::chu(int cho) const {
    if (cho < 0 || cho >= 4) {
        return {};
    }
    const auto& c = dong_[static_cast<std::size_t>(cho)].chu;
    return c ? c->text() : std::string();
}

platform::Node* BaoNuoc::dong(int cho) const {
    return cho >= 0 && cho < 4 ? dong_[static_cast<std::size_t>(cho)].goc.get() : nullptr;
}

} // namespace chan

/*
 * Builds the settings panel hidden under a parent node, binds a check box to each option row, and
 * applies changes to the rule label, pot display, sound volume and hint. The constructor creates
 * the nodes and looks the controls up by name; the first show() connects them to their handlers
 * and stored options. The handlers for the rules and the pot read the store again instead of using
 * the value passed to them, while sound and hint use that value directly.
 */
#include "shell/CaiDat.h"

#include "platform/Sprite.h"
#include "widgets/HangSo.h"

#include <stdexcept>

namespace chan {

namespace {

// The rows, top to bottom, in the order they are wired.
constexpr const char* TEN_DONG[] = {"chbDung",    "chbTieng",     "chbGa",  "chb4",
                                    "chbNangCao", "chbNghiNhanh", "chbGoiY"};
// Checks the count only; the order must still match cacHop() and CAC_TUY_CHON, or a row would
// stand in another option's place.
static_assert(std::size(TEN_DONG) == HangSo::SO_TUY_CHON);

} // namespace

// Static because it runs in the constructor's initialiser list, before the other members exist.
platform::Button& CaiDat::taoGoc(platform::Node& parent) {
    // A screen-wide tap area with no handler: taps beside the panel do not reach the table.
    auto& goc = parent.addChild<platform::Button>("CaiDat");
    goc.setTouchSize(platform::Vec2{1280.0f, 720.0f} * 4.0f);
    goc.setDepth(DO_SAU);

    auto& nen = goc.addChild<platform::Sprite>("Nen");
    nen.setSpriteName("panel");
    nen.setSize(RONG, CAO);
    nen.setDepth(DO_SAU);

    // Centres the rows on the panel: seven rows 64 apart run from y 192 down to -192.
    float y = KHOANG_DONG * (std::size(TEN_DONG) - 1) / 2.0f;
    for (const char* ten : TEN_DONG) {
        CheckBox::tao(goc, ten, DO_SAU + 1).setPosition(0.0f, y);
        y -= KHOANG_DONG;
    }

    auto& dong = goc.addChild<platform::Button>("btnDong");
    dong.setSpriteName("button-close");
    dong.setSize(CO_NUT_DONG, CO_NUT_DONG);
    dong.setTouchSize(CO_NUT_DONG + 24.0f, CO_NUT_DONG + 24.0f);
    dong.setPosition(RONG / 2.0f - CO_NUT_DONG / 2.0f - 12.0f,
                     CAO / 2.0f - CO_NUT_DONG / 2.0f - 12.0f);
    dong.setDepth(DO_SAU + 3);

    goc.hide();
    return goc;
}

// A name that taoGoc did not build stops construction with an exception, so the controls never
// bind to a null button.
platform::Button& CaiDat::nutCua(platform::Button& goc, const char* ten) {
    auto* nut = goc.findChild<platform::Button>(ten);
    if (!nut) {
        throw std::logic_error(std::string("CaiDat: no control ") + ten);
    }
    return *nut;
}

CaiDat::CaiDat(platform::Node& parent, platform::Store& store, platform::Sound& sound,
               platform::Log& log, platform::Ref<platform::Node> goGaRef,
               platform::Ref<platform::Label> lblLuatRef, AnBanner anBanner)
    : goc_(taoGoc(parent)), goGa(std::move(goGaRef)), lblLuat(std::move(lblLuatRef)),
      chbDung(nutCua(*goc_, "chbDung"), store, log),
      chbTieng(nutCua(*goc_, "chbTieng"), store, log), chbGa(nutCua(*goc_, "chbGa"), store, log),
      chb4(nutCua(*goc_, "chb4"), store, log), chbNangCao(nutCua(*goc_, "chbNangCao"), store, log),
      chbNghiNhanh(nutCua(*goc_, "chbNghiNhanh"), store, log),
      chbGoiY(nutCua(*goc_, "chbGoiY"), store, log), nutDong_(nutCua(*goc_, "btnDong")),
      store_(store), sound_(sound), anBanner_(std::move(anBanner)) {
    // The handler captures this, which is why the object must not move and why the destructor
    // destroys the nodes.
    nutDong_->setOnClick([this] { close(); });
}

CaiDat::~CaiDat() {
    // The handlers of its buttons point here.
    if (goc_) {
        goc_->destroy();
    }
}

std::string CaiDat::chuLuat(const platform::Store& store) {
    std::string chu;
    if (store.getInt(HangSo::KEY_U_4_11, HangSo::MAC_DINH_U_4_11) == 1) {
        chu = CHU_LUAT_U_4_11;
    }
    if (store.getInt(HangSo::KEY_NANG_CAO, HangSo::MAC_DINH_NANG_CAO) == 1) {
        // Appended, so both rules can show together; the trailing space in the first text
        // separates them. With neither option on, the result is empty.
        chu += CHU_LUAT_NANG_CAO;
    }
    return chu;
}

void CaiDat::show() {
    // Wiring happens once, so reopening the panel does not register the handlers a second time.
    if (!daNoi_) {
        daNoi_ = true;
        chbGa.themCallBack([this](int show) { showGa(show); });
        chb4.themCallBack([this](int show) { kieuU411(show); });
        chbNangCao.themCallBack([this](int show) { luatNangCao(show); });
        chbNghiNhanh.themCallBack([this](int show) { nghiNhanh(show); });
        chbTieng.themCallBack([this](int show) { amThanh(show); });
        chbGoiY.themCallBack([this](int show) {
            // Tested at the time of the call, so khiDoiGoiY may be set after the panel was first
            // shown.
            if (doiGoiY_) {
                doiGoiY_(show);
            }
        });

        const auto hop = cacHop();
        // Box and option are paired by index alone, so reordering either list would tie a box to
        // another option's key, text and default.
        for (std::size_t i = 0; i < hop.size(); ++i) {
            const HangSo::TuyChon& o = HangSo::CAC_TUY_CHON[i];
            hop[i]->addInfo(o.key, o.chu, o.macDinh);
        }
    }
    if (goc_) {
        goc_->show();
    }
}

void CaiDat::khiKhongLuu(const std::function<void()>& handler) {
    for (CheckBox* chb : cacHop()) {
        chb->khiKhongLuu(handler);
    }
}

std::array<CheckBox*, HangSo::SO_TUY_CHON> CaiDat::cacHop() {
    return {&chbDung, &chbTieng, &chbGa, &chb4, &chbNangCao, &chbNghiNhanh, &chbGoiY};
}

void CaiDat::close() {
    if (anBanner_) {
        anBanner_();
    }
    if (goc_) {
        goc_->hide();
    }
}

void CaiDat::setUpGame() {
    if (lblLuat) {
        lblLuat->setText(chuLuat(store_));
    }
}

void CaiDat::showGa(int) {
    if (goGa) {
        // Follows the stored value, so the store must already hold the new setting when this runs.
        goGa->setShown(store_.getInt(HangSo::KEY_GA, HangSo::MAC_DINH_GA) == 1);
    }
}

void CaiDat::kieuU411(int) {
    setUpGame();
}

void CaiDat::luatNangCao(int) {
    setUpGame();
}

void CaiDat::amThanh(int show) {
    sound_.setVolume(static_cast<float>(show));
}

void CaiDat::nghiNhanh(int) {}

} // namespace chan

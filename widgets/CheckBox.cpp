#include "widgets/CheckBox.h"

#include <stdexcept>

namespace chan {

namespace {

constexpr float LE_TRAI = -CheckBox::RONG / 2.0f;
constexpr platform::Colour MAU_CHU = platform::Colour::rgb(0x3B2412);

template <class T> T& con(platform::Button& nut, std::string_view ten) {
    T* node = nut.findChild<T>(ten);
    if (!node) {
        throw std::invalid_argument("CheckBox " + nut.name() + ": no child " + std::string(ten));
    }
    return *node;
}

} // namespace

platform::Button& CheckBox::tao(platform::Node& parent, std::string name, int depth) {
    auto& nut = parent.addChild<platform::Button>(std::move(name));
    nut.setSize(RONG, CAO);
    nut.setDepth(depth);
    for (auto [ten, anh] :
         {std::pair{"goCo", "checkbox-on"}, std::pair{"goKhong", "checkbox-off"}}) {
        auto& dau = nut.addChild<platform::Sprite>(ten);
        dau.setSpriteName(anh);
        dau.setSize(CO_DAU, CO_DAU);
        dau.setPosition(LE_TRAI + CO_DAU / 2.0f + 8.0f, 0.0f);
        dau.setDepth(depth + 1);
    }
    auto& chu = nut.addChild<platform::Label>("labNoiDung");
    chu.setAlignment(platform::Label::Alignment::Left);
    chu.setFontSize(CO_CHU);
    chu.setColour(MAU_CHU);
    chu.setPosition(LE_TRAI + CO_DAU + 24.0f, 0.0f);
    chu.setDepth(depth + 1);
    return nut;
}

CheckBox::CheckBox(platform::Button& nut, platform::Store& store, platform::Log& log)
    : goCo(con<platform::Sprite>(nut, "goCo")), goKhong(con<platform::Sprite>(nut, "goKhong")),
      labNoiDung(con<platform::Label>(nut, "labNoiDung")), nut_(nut), store_(store), log_(log) {
    nut.setOnClick([this] { OncClick(); });
}

CheckBox::~CheckBox() {
    if (nut_) {
        nut_->setOnClick({});
    }
}

void CheckBox::addInfo(std::string_view key, std::string_view noidung, int macDinh) {
    sKey = key;
    if (labNoiDung) {
        labNoiDung->setText(std::string(noidung));
    }
    hienGiaTri(store_.getInt(sKey, macDinh) == 1 ? 1 : 0);
}

void CheckBox::hienGiaTri(int giaTri) {
    if (goCo) {
        goCo->setShown(giaTri == 1);
    }
    if (goKhong) {
        goKhong->setShown(giaTri != 1);
    }
}

void CheckBox::OncClick() {
    if (sKey.empty()) {
        log_.error("CheckBox tapped before it was bound to an option");
        return;
    }
    int cu = isOn() ? 1 : 0;
    int moi = 1 - cu;
    hienGiaTri(moi);
    if (!store_.setInt(sKey, moi)) {
        log_.error("CheckBox: the store refused " + sKey + " = " + std::to_string(moi) +
                   "; the option stays as it was");
        hienGiaTri(cu);
        if (khiKhongLuu_) {
            khiKhongLuu_();
        }
        return;
    }
    // A copy, so a handler may add or remove handlers.
    auto handlers = callBack;
    for (auto& [so, handler] : handlers) {
        handler(moi);
    }
}

int CheckBox::themCallBack(MyEventCheckBoxClick handler) {
    callBack.emplace_back(++soCuoi_, std::move(handler));
    return soCuoi_;
}

void CheckBox::boCallBack(int so) {
    std::erase_if(callBack, [so](const auto& entry) { return entry.first == so; });
}

} // namespace chan

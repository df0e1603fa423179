#include "views/MauBai.h"

#include "platform/Button.h"
#include "platform/Sprite.h"
#include "platform/Templates.h"
#include "views/DauGiatri.h"

#include <memory>
#include <string_view>
#include <utility>

namespace chan {

namespace {

platform::Sprite& taoSprite(platform::Node& cha, std::string_view ten, platform::Vec2 kichThuoc,
                            platform::Vec2 viTri) {
    auto& sprite = cha.addChild<platform::Sprite>(ten);
    sprite.setSize(kichThuoc);
    sprite.setPosition(viTri);
    return sprite;
}

DauGiatri& taoDau(platform::Node& nen, std::string_view ten, platform::Vec2 viTri, float goc) {
    auto& dau = nen.addChild<DauGiatri>(ten);
    dau.setPosition(viTri);
    dau.setRotation(goc);
    auto& sAn = taoSprite(dau, MauBai::AN, MauBai::KICH_THUOC_AN, {});
    sAn.setSpriteName(MauBai::AN);
    sAn.hide();
    auto& sChat = taoSprite(dau, "chat", MauBai::KICH_THUOC_CHAT, {0.0f, MauBai::Y_CHAT_TRONG_DAU});
    auto& sSo = taoSprite(dau, "so", MauBai::KICH_THUOC_SO, {});
    dau.ganThanhPhan({sChat, sSo, sAn});
    return dau;
}

} // namespace

Bai& MauBai::tao(platform::Node& choChua) {
    // Built on its own and handed to its parent whole: its parts tell no scene of each change.
    auto owned = std::make_unique<Bai>();
    auto& bai = *owned;
    auto& than = bai.addChild<platform::Node>("than");
    than.setPosition(0.0f, Bai::KICH_THUOC.y / 2.0f - Bai::BAI_CAO);

    auto& nen = than.addChild<platform::Button>(NEN);
    nen.setSpriteName(NEN);
    nen.setSize(Bai::KICH_THUOC);
    nen.setPosition(0.0f, Bai::BAI_CAO);
    nen.setEnabled(false);

    auto& anh = taoSprite(nen, "anh", Bai::KICH_THUOC, {});
    auto& tren = taoDau(nen, "tren", VI_TRI_TREN, 0.0f);
    auto& duoi = taoDau(nen, "duoi", VI_TRI_DUOI, GOC_DUOI);
    auto& boc = taoSprite(nen, BOC, Bai::KICH_THUOC, {});
    boc.setSpriteName(BOC);
    boc.hide();

    bai.ganThanhPhan({tren, duoi, anh, nen, boc});
    bai.Depth(0);
    // Its parts change only when the card does: the renderer may draw it as one picture.
    bai.setDrawnAsOne(true);
    return choChua.attach(std::move(owned));
}

void MauBai::dangKy(platform::Templates& templates) {
    templates.add(std::string(TEN),
                  [](platform::Node& choChua) -> platform::Node& { return tao(choChua); });
}

} // namespace chan

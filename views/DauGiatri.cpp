#include "views/DauGiatri.h"

#include <utility>

namespace chan {

DauGiatri::DauGiatri(std::string_view name) : Node(name) {}

void DauGiatri::ganThanhPhan(ThanhPhan thanhPhan) {
    sChat_ = std::move(thanhPhan.sChat);
    sSo_ = std::move(thanhPhan.sSo);
    sAn_ = std::move(thanhPhan.sAn);
}

void DauGiatri::Chat(int chat) {
    chat_ = chat;
    if (sChat_) {
        sChat_->setSpriteName(getChat(chat));
    }
}

void DauGiatri::So(int so) {
    so_ = so;
    if (sSo_) {
        sSo_->setSpriteName(std::to_string(so));
    }
}

void DauGiatri::An(bool an) {
    an_ = an;
    if (sAn_) {
        sAn_->setShown(an);
    }
}

void DauGiatri::capNhatDepth(int depth) {
    if (sAn_) {
        sAn_->setDepth(depth + DEPTH_AN);
    }
    if (sChat_) {
        sChat_->setDepth(depth + DEPTH_CHAT);
    }
    if (sSo_) {
        sSo_->setDepth(depth + DEPTH_SO);
    }
}

} // namespace chan

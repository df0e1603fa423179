#include "views/Bai.h"

#include "cards/Card.h"
#include "cards/Giatri.h"
#include "views/DanhSachBai.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace chan {

Bai::Bai(std::string name) : Node(std::move(name)) {}

void Bai::ganThanhPhan(ThanhPhan thanhPhan) {
    tren_ = std::move(thanhPhan.tren);
    duoi_ = std::move(thanhPhan.duoi);
    sAnh_ = std::move(thanhPhan.sAnh);
    sNen_ = std::move(thanhPhan.sNen);
    sBoc_ = std::move(thanhPhan.sBoc);
    ganNutBam();
}

void Bai::ganNutBam() {
    if (sNen_) {
        // The handle empties with the view, so a handler outliving it does nothing.
        sNen_->setOnClick([self = platform::Ref<Bai>(*this)] {
            if (self) {
                self->onClick();
            }
        });
    }
}

void Bai::capNhatBai(Card& card, DanhSachBai& danhSach) {
    // A handle made from a destroyed row would not know it is gone.
    danhSach_ = danhSach.isDestroyed() ? platform::Ref<platform::Node>()
                                       : platform::Ref<platform::Node>(danhSach);
    capNhatBai(card);
}

void Bai::capNhatBai(Card& card) {
    ganCard(card);
    hienAn();
    hienAnh();
    setNenY(BAI_CAO);
}

void Bai::reSet() {
    setNenY(BAI_CAO);
    enabledButton(false);
    setScale(1.0f);
    setPosition(0.0f, 0.0f);
    setWorldRotation(0.0f);
}

void Bai::lamMoi() {
    dropHandles();
    if (platform::Button* nen = sNen_.get()) {
        // The template's parts: anything more was hung on the view by others.
        const platform::Node* phan[] = {sAnh_.get(), tren_.get(), duoi_.get(), sBoc_.get()};
        if (nen->childCount() > std::size(phan)) {
            for (platform::Node* con : nen->children()) {
                if (std::find(std::begin(phan), std::end(phan), con) == std::end(phan)) {
                    con->destroy();
                }
            }
        }
        platform::Node* than = nen->parent();
        if (than && than != this && (than->childCount() > 1 || childCount() > 1)) {
            for (platform::Node* con : than->children()) {
                if (con != nen) {
                    con->destroy();
                }
            }
            for (platform::Node* con : children()) {
                if (con != than) {
                    con->destroy();
                }
            }
        }
        // The scene's hover and press of the earlier use let go of the button too.
        nen->dropHandles();
        sNen_ = platform::Ref<platform::Button>(*nen);
        nen->setLook(platform::Button::Look::Normal);
    }
    ganNutBam(); // its handler's handle was one of the earlier use's
    sGoiY_.reset();
    setNenY(BAI_CAO);
    enabledButton(false);
    setScale(1.0f);
    setPosition(0.0f, 0.0f);
    setRotation(0.0f);
    setShown(true);
    if (sBoc_) {
        sBoc_->hide();
    }
    danhSach_.reset();
    card_ = nullptr;
    chuyen = false;
    Depth(0);
}

void Bai::scaleBai(float fScale) {
    setScale(fScale);
}

void Bai::chon(float fScale) {
    setScale(fScale);
}

void Bai::quayBai(float index, float angle, float offset) {
    setWorldRotation(index * angle + offset);
}

void Bai::boc() {
    if (sBoc_) {
        sBoc_->show();
    }
}

void Bai::goiY(bool hien) {
    if (!hien && !sGoiY_) {
        return;
    }
    if (!sGoiY_ && sNen_) {
        // Under the face, so it rises with the card.
        auto& mark = sNen_->addChild<platform::Sprite>("goiY");
        mark.setSpriteName("nen");
        mark.setSize(KICH_THUOC);
        mark.setColour(MAU_GOI_Y);
        mark.setDepth(depth_ + DEPTH_GOI_Y);
        sGoiY_ = mark;
    }
    if (sGoiY_) {
        sGoiY_->setShown(hien);
    }
}

bool Bai::coGoiY() const {
    return sGoiY_ && sGoiY_->isShown();
}

void Bai::chon() {
    DanhSachBai* row = danhSach();
    if (!row) {
        return;
    }
    row->capNhatBaiDuocChonBai(this);
    setNenY(BAI_CAO_CHON);
}

void Bai::huyChon() {
    DanhSachBai* row = danhSach();
    if (!row) {
        return;
    }
    row->capNhatBaiDuocChonBai(nullptr);
    setNenY(BAI_CAO);
}

void Bai::onClick() {
    DanhSachBai* row = danhSach();
    if (!row) {
        return;
    }
    row->huyChon(this);
    if (nenY() == BAI_CAO) {
        chon();
    } else {
        huyChon();
    }
}

void Bai::setNenY(float y) {
    if (sNen_) {
        sNen_->setPosition(sNen_->position().x, y);
    }
}

float Bai::nenY() const {
    return sNen_ ? sNen_->position().y : BAI_CAO;
}

void Bai::enabledButton(bool enabled) {
    if (sNen_) {
        sNen_->setEnabled(enabled);
    }
}

bool Bai::isEnabledButton() const {
    return sNen_ && sNen_->isEnabled();
}

bool Bai::quanDo() const {
    return Card(so_, chat_).quanDo();
}

void Bai::hienAn() {
    const bool an = quanDo();
    if (tren_) {
        tren_->An(an);
    }
    if (duoi_) {
        duoi_->An(an);
    }
}

void Bai::hienAnh() {
    if (sAnh_) {
        sAnh_->setSpriteName(std::to_string(so_) + "-" + std::string(Giatri::getChat(chat_)));
    }
}

void Bai::Depth(int depth) {
    depth_ = depth;
    if (sBoc_) {
        sBoc_->setDepth(depth + DEPTH_BOC);
    }
    if (sGoiY_) {
        sGoiY_->setDepth(depth + DEPTH_GOI_Y);
    }
    if (sAnh_) {
        sAnh_->setDepth(depth + DEPTH_ANH);
    }
    if (sNen_) {
        sNen_->setDepth(depth + DEPTH_NEN);
    }
    if (tren_) {
        tren_->capNhatDepth(depth);
    }
    if (duoi_) {
        duoi_->capNhatDepth(depth);
    }
}

void Bai::ganCard(Card& card) {
    card_ = &card;
    Chat(card.chat);
    So(card.so);
}

void Bai::Chat(int chat) {
    chat_ = chat;
    if (tren_) {
        tren_->Chat(chat);
    }
    if (duoi_) {
        duoi_->Chat(chat);
    }
}

void Bai::So(int so) {
    so_ = so;
    if (tren_) {
        tren_->So(so);
    }
    if (duoi_) {
        duoi_->So(so);
    }
}

DanhSachBai* Bai::danhSach() const {
    // Only capNhatBai sets the handle, always to a row.
    return static_cast<DanhSachBai*>(danhSach_.get());
}

} // namespace chan

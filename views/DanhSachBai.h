#pragma once

#include "cards/Card.h"
#include "platform/Grid.h"
#include "platform/Ref.h"
#include "views/Bai.h"

#include <string>
#include <vector>

namespace chan {

// A row of card views: the grid that lays them out on screen (the row is that grid, so its
// views are its children), their depths and the row's selected card.
//
// Two orders live here. The list (ListBai) is the row's logical order: it gives the depths, the
// fan's angles and every lookup by position. The grid's children give the layout and the cards
// shown (ListBaiDangHien). A view taken off the list stays a child, and shown, until another row
// adopts it or the row is emptied.
class DanhSachBai : public platform::Grid {
public:
    explicit DanhSachBai(std::string name = {});

    // The row's base depth: the card at list position i gets DEPTH + offset + 8 i.
    int DEPTH() const { return depth_; }
    void DEPTH(int depth) { depth_ = depth; }

    // The selected card, or null.
    Bai* BaiDuocChon() const { return baiDuocChon_.get(); }
    void BaiDuocChon(Bai* bai) { capNhatBaiDuocChonBai(bai); }
    void capNhatBaiDuocChonBai(Bai* bai);

    // The listed views, in list order. Views destroyed elsewhere have dropped out.
    std::vector<Bai*> ListBai() const;
    // The same list read in place, no copy made: valid until the row changes.
    const std::vector<platform::Ref<Bai>>& cacBai() const;
    std::size_t soBai() const;

    // Appends the view to the list and to the grid (which adopts it and lays the row out);
    // with isCapNhat, refreshes the depths. A view already listed moves to the end; a destroyed
    // view is ignored.
    void themBai(Bai& bai, bool isCapNhat);
    // themBai(v, false) for each, then the depths once.
    void themDsBai(const std::vector<Bai*>& dsBai);
    // Gives the grid its children again in list order, then refreshes the depths.
    void capNhatDsBai();
    // Takes the view off the list (it stays a child until adopted) and lays the row out.
    void loaiBai(Bai& bai);
    // Empties the list and destroys every child of the row, listed or not.
    void xoaHetBai();

    // Base depth of list position i := DEPTH + iLech + 8 i.
    void capNhatDepth(int iLech);

    // Drops every listed card except `giuLai` (huyChon on each).
    void huyChon(const Bai* giuLai);

    // The cards of the views among the row's children, in child order.
    DsBai ListBaiDangHien() const;

    // "<rank>-<suit>," for each listed view: two cards give "5-2,9-0,".
    std::string ShowList() const;

protected:
    // The list with the destroyed views dropped.
    std::vector<platform::Ref<Bai>>& listBai();
    // Takes the view off the list; the selection goes with it. False when it was not listed.
    bool boKhoiDanhSach(const Bai& bai);

private:
    void lamSach() const;

    int depth_ = 0;
    platform::Ref<Bai> baiDuocChon_;
    // Mutable only so that read access can drop views destroyed elsewhere.
    mutable std::vector<platform::Ref<Bai>> listBai_;
};

} // namespace chan

#pragma once

#include "cards/Card.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "van/SuKienVan.h"
#include "views/Bai.h"
#include "views/DanhSachBai.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace chan {

class PhongChoi;

// The round drawn: the card views follow the model's events. Each card has at most one view
// at a time, made when the card first shows (a draw, a computer's hand card played, the
// human's hand dealt into his fan) and moved from row to row after it as the same object; the
// seats and the table change only the model.
//
//   dealt     the stock's count (the human's seat shows his hand itself)
//   drew      a view in the seat's stock corner, then to the end of its discard row, marked drawn
//   discarded to the end of the seat's discard row (a return discard waits for its own event)
//   returned  to the end of the row the claimed card came from
//   took      the hand card below, the card on offer above, in the taker's taken rows
//   claimed   the claimed card and a copy in one pair, the two other copies in another
class VeVan {
public:
    explicit VeVan(PhongChoi& ban);
    ~VeVan();
    VeVan(const VeVan&) = delete;
    VeVan& operator=(const VeVan&) = delete;

    // The view of a card, or null.
    Bai* viewCua(const Card* card) const;
    // A new round: no card has a view yet. The last round's views are kept, put back as the
    // template made them, for the new round's cards (a round makes some sixty views; making
    // and destroying them was most of a simulated round's cost).
    void vanMoi();

    // A view of the card under choChua, recorded: a kept one if there is one, else one from
    // the table's template. The second form binds it to the row dsBai and enables its button
    // or not.
    Bai& tao(Card& card, platform::Node& choChua);
    Bai& tao(Card& card, bool enabledButton, platform::Node& choChua, DanhSachBai& dsBai);

    // Views kept for reuse now.
    std::size_t soViewCat() const { return kho_.size(); }
    // In a build that checks itself, every kept view used again is compared with a new one
    // from the template given the same card: the differences found this round, as text.
    const std::vector<std::string>& loiDungLai() const { return loiDungLai_; }

private:
    void nghe(const SuKienVan& e);
    void boc(int cho, Card& card);
    void danh(int cho, Card& card);
    void traCua(int toi, Card& card);
    // The stock's label shows the cards left.
    void demNoc();
    void an(int cho, Card& moi, Card& tay);
    void chiu(int cho, const DsBai& bai);
    // The view a seat plays a hand card with: the one its hand shows (out of that display
    // first), else a new one under choChua; squared and scaled as rows show cards.
    Bai& viewTay(int cho, Card& card, platform::Node& choChua, float scale);
    // The taken card leaves the row that listed it, once it lies in the taker's rows.
    static void raKhoiHang(platform::Node* hangCu, Bai& view);

    // Both forms of tao: a kept view or a new one, given the card (and the row and button
    // state), compared with a new one in the checking builds, recorded.
    Bai& taoVoi(Card& card, platform::Node& choChua, DanhSachBai* dsBai, bool enabledButton);
    static void ganBai(Bai& view, Card& card, DanhSachBai* dsBai, bool enabledButton);
    // A kept view under choChua, or null when none is kept.
    Bai* layLai(platform::Node& choChua);
    platform::Node& noiCat();

    PhongChoi& ban_;
    int ngheId_ = 0;
    std::unordered_map<const Card*, platform::Ref<Bai>> views_;
    // Kept views, under a hidden node of the table's own.
    platform::Ref<platform::Node> noiCat_;
    std::vector<platform::Ref<Bai>> kho_;
    std::vector<std::string> loiDungLai_;
};

} // namespace chan

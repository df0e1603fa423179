#pragma once

#include "cards/Giatri.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

#include <string>
#include <string_view>

namespace chan {

// A value mark of a card view: the suit sprite, the rank sprite and the red mark. It is the
// on-screen side of Giatri, whose suit and rank values it shows (and inherits, so code holding a
// mark names them the same way). A card view holds two, one near each end of the card.
class DauGiatri : public platform::Node, public Giatri {
public:
    // The sprites the card template made for this mark. Any of them may be missing; a missing
    // sprite is skipped.
    struct ThanhPhan {
        platform::Ref<platform::Sprite> sChat; // suit
        platform::Ref<platform::Sprite> sSo;   // rank
        platform::Ref<platform::Sprite> sAn;   // red mark
    };

    // Depth levels above the card's base depth.
    static constexpr int DEPTH_AN = 3;
    static constexpr int DEPTH_CHAT = 4;
    static constexpr int DEPTH_SO = 5;

    explicit DauGiatri(std::string_view name = {});

    void ganThanhPhan(ThanhPhan thanhPhan);

    // The suit shown; setting it names the suit sprite after the suit ("vanj", "van", "sach";
    // empty for a value that is not a suit).
    int Chat() const { return chat_; }
    void Chat(int chat);
    // The rank shown; setting it names the rank sprite by the rank in decimal ("2" to "10").
    int So() const { return so_; }
    void So(int so);
    // Whether the red mark is shown.
    bool An() const { return an_; }
    void An(bool an);

    // Red mark, suit, rank at depth + 3, + 4, + 5.
    void capNhatDepth(int depth);

    platform::Sprite* sChat() const { return sChat_.get(); }
    platform::Sprite* sSo() const { return sSo_.get(); }
    platform::Sprite* sAn() const { return sAn_.get(); }

private:
    int chat_ = 0;
    int so_ = 0;
    bool an_ = false;
    platform::Ref<platform::Sprite> sChat_;
    platform::Ref<platform::Sprite> sSo_;
    platform::Ref<platform::Sprite> sAn_;
};

} // namespace chan

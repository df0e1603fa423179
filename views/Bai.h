#pragma once

#include "platform/Button.h"
#include "platform/Colour.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Vec2.h"
#include "views/DauGiatri.h"

#include <functional>
#include <string>

namespace chan {

class Card;
class DanhSachBai;

// The on-screen picture of one card: a face (the background sprite, which is also the card's
// button), the picture, two value marks, and the drawn-card mark. Card views are scene nodes:
// they move between rows as the same objects and are destroyed only when a row is emptied.
//
// The view's origin is the middle of the card's lower edge while the card rests, so turning or
// scaling the view turns or scales the card about that edge (the fan relies on it). The face
// sits under a body node placed so that the face's local y is BAI_CAO at rest and BAI_CAO_CHON
// when selected; everything else hangs under the face and rises with it.
class Bai : public platform::Node {
public:
    static constexpr float BAI_CAO = 30.0f;         // face height at rest
    static constexpr float BAI_CAO_CHON = 50.0f;    // face height when selected
    static constexpr float SCALE_MAY = 0.7f;        // taken rows; an old discard
    static constexpr float SCALE_MAY_CHON = 0.8f;   // the card on offer
    static constexpr float SCALE_NGUOI_CHOI = 1.1f; // the human's fan
    static constexpr int SO_CON = 8;                // depth levels a view takes in a row
    // The card's size at scale 1, in logical units.
    static constexpr platform::Vec2 KICH_THUOC{60.0f, 200.0f};

    // Depth levels above the base depth.
    static constexpr int DEPTH_NEN = 1;
    static constexpr int DEPTH_ANH = 2;
    static constexpr int DEPTH_BOC = 6;
    static constexpr int DEPTH_GOI_Y = 7;
    // The learner's hint: a tint over the whole face, which shows on the corner a fan leaves.
    static constexpr platform::Colour MAU_GOI_Y = platform::Colour::rgb(0x2ECC71).withAlpha(0.42f);

    // A card template: builds a card view under a parent and returns it.
    using Mau = std::function<Bai&(platform::Node& choChua)>;

    // The parts the card template made. Any may be missing; a missing part is skipped.
    struct ThanhPhan {
        platform::Ref<DauGiatri> tren;
        platform::Ref<DauGiatri> duoi;
        platform::Ref<platform::Sprite> sAnh;
        platform::Ref<platform::Button> sNen;
        platform::Ref<platform::Sprite> sBoc;
    };

    explicit Bai(std::string name = "Bai");

    // Takes the template's parts and binds the face's button to onClick().
    void ganThanhPhan(ThanhPhan thanhPhan);

    // Binds the view to a card and to the row it belongs to; face at rest.
    void capNhatBai(Card& card, DanhSachBai& danhSach);
    // Binds the view to a card and keeps its row.
    void capNhatBai(Card& card);

    // Back to neutral before moving to another row: face at rest, untappable, scale 1, at its
    // parent's origin, turned to 0 on the screen.
    void reSet();
    // Back as the template made it, for a new card: what others hung on it goes (outlines,
    // the hint mark), it is reset (not selected, not drawn, its button disabled and at rest, no
    // row), and every handle to it or its button from its earlier use reads empty.
    void lamMoi();
    void scaleBai(float fScale);
    void chon(float fScale); // same as scaleBai
    // Turns the view on the screen to index * angle + offset degrees.
    void quayBai(float index, float angle, float offset);
    // Shows the drawn-card mark; nothing hides it again.
    void boc();
    // Marks the card as one the hint points out, or clears the mark (made on first use).
    void goiY(bool hien);
    bool coGoiY() const;

    // Selects the card: the row's selected card and raised. Nothing without a row.
    void chon();
    // Drops the card and empties the row's selection (whichever card held it). Nothing without
    // a row.
    void huyChon();
    // The face's tap: deselects the row's other cards, then raises this card if it rests at
    // BAI_CAO and drops it otherwise. The face's height decides, not a flag.
    void onClick();

    void setNenY(float y);
    // The face's local y; BAI_CAO when the view has no face.
    float nenY() const;
    // Whether the face can be tapped.
    void enabledButton(bool enabled);
    bool isEnabledButton() const;

    // Vạn 8, Vạn 9, Sách 8, Sách 9 and Chi chi, by the values the view shows.
    bool quanDo() const;
    // Red mark on both value marks for a red card.
    void hienAn();
    // Names the picture "<rank>-<suit name>".
    void hienAnh();

    // The base depth; setting it lays the sprites out from face (+1) to drawn-card mark (+6).
    int Depth() const { return depth_; }
    void Depth(int depth);

    // The card shown (null before the first capNhatBai). Setting it copies its suit and rank to
    // the view and its value marks.
    Card* card() const { return card_; }
    void ganCard(Card& card);
    int Chat() const { return chat_; }
    void Chat(int chat);
    int So() const { return so_; }
    void So(int so);

    // The row the view was bound to; null when none or once that row was destroyed.
    DanhSachBai* danhSach() const;

    DauGiatri* tren() const { return tren_.get(); }
    DauGiatri* duoi() const { return duoi_.get(); }
    platform::Sprite* sAnh() const { return sAnh_.get(); }
    platform::Button* sNen() const { return sNen_.get(); }
    platform::Sprite* sBoc() const { return sBoc_.get(); }

    // Scratch mark of the fan's grouping; false outside it.
    bool chuyen = false;

private:
    // The face's tap goes to onClick while this view lives.
    void ganNutBam();

    platform::Ref<DauGiatri> tren_;
    platform::Ref<DauGiatri> duoi_;
    platform::Ref<platform::Sprite> sAnh_;
    platform::Ref<platform::Button> sNen_;
    platform::Ref<platform::Sprite> sBoc_;
    platform::Ref<platform::Sprite> sGoiY_;
    // The row, held as a plain node handle so that this header need not include the row's.
    platform::Ref<platform::Node> danhSach_;
    Card* card_ = nullptr;
    int chat_ = 0;
    int so_ = 0;
    int depth_ = 0;
};

} // namespace chan

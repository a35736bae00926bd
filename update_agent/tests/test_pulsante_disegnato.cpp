// The looks of the owner-drawn button, read off its drawing steps: the steps that colour pixels
// are laid on a small surface, the texts and focus marks are listed in order.

#include "update_agent/pulsante_disegnato.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kal::update::prova {
namespace {

using T = Tratto::Tipo;

constexpr int W = 80, H = 30;

// The fixed grey scheme: face 192, light 223, highlight white, shadow 128, dark shadow and text
// black.
const ColoriPulsante GRIGI = ColoriSchema(3, 0, 0);
constexpr Colore F = RGB(192, 192, 192), L = RGB(223, 223, 223), HI = RGB(255, 255, 255),
                 S = RGB(128, 128, 128), D = RGB(0, 0, 0);

constexpr Colore grigio(int v) {
    return RGB(v, v, v);
}

// The surface the pixel steps leave: lines stop before their end point, frames outline and fills
// cover w x h pixels.
struct Superficie {
    std::vector<Colore> pixel = std::vector<Colore>(W * H, 0xFFFFFFFFu);
    std::string testi;  // one letter a text: C centred, P pressed, D caption; then the colour
    std::vector<Tratto> fuochi;

    void metti(int x, int y, Colore c) {
        if (x >= 0 && x < W && y >= 0 && y < H) pixel[static_cast<std::size_t>(y * W + x)] = c;
    }
    Colore operator()(int x, int y) const { return pixel[static_cast<std::size_t>(y * W + x)]; }
};

std::string nomeColore(Colore c) {
    return c == HI ? "Hi" : c == S ? "S" : c == D ? "D" : c == L ? "L" : std::to_string(c);
}

Superficie disegna(const CondizioniPulsante& c) {
    Superficie s;
    for (const Tratto& t : DisegnoPulsante(c, GRIGI)) {
        switch (t.tipo) {
            case T::Riempi:
                for (int y = t.y; y < t.y + t.y2; ++y)
                    for (int x = t.x; x < t.x + t.x2; ++x)
                        s.metti(x, y, t.colore);
                break;
            case T::Cornice:
                for (int x = t.x; x < t.x + t.x2; ++x) {
                    s.metti(x, t.y, t.colore);
                    s.metti(x, t.y + t.y2 - 1, t.colore);
                }
                for (int y = t.y; y < t.y + t.y2; ++y) {
                    s.metti(t.x, y, t.colore);
                    s.metti(t.x + t.x2 - 1, y, t.colore);
                }
                break;
            case T::Linea:
                if (t.y == t.y2)
                    for (int x = t.x; x < t.x2; ++x)
                        s.metti(x, t.y, t.colore);
                else
                    for (int y = t.y; y < t.y2; ++y)
                        s.metti(t.x, y, t.colore);
                break;
            case T::Punto:
                s.metti(t.x, t.y, t.colore);
                break;
            case T::Testo:
                s.testi += "C" + nomeColore(t.colore) + " ";
                break;
            case T::TestoPremuto:
                EXPECT_EQ(t.x, 2);  // the pressed caption sits two pixels right and down
                EXPECT_EQ(t.y, 2);
                s.testi += "P" + nomeColore(t.colore) + " ";
                break;
            case T::Didascalia:
                s.testi += "D" + nomeColore(t.colore) + " ";
                break;
            case T::Fuoco:
            case T::FuocoDidascalia:
                s.fuochi.push_back(t);
                break;
        }
    }
    return s;
}

enum Caso { SU, GIU, DISABILITATO, FUOCO, PREDEFINITO, GIU_SENZA_SEGNO, PREDEFINITO_FUOCO };

CondizioniPulsante condizioni(int stile, Caso caso) {
    CondizioniPulsante c;
    c.stile = stile;
    c.W = W;
    c.H = H;
    c.stato = caso == GIU || caso == GIU_SENZA_SEGNO ? 2 : 0;
    c.abilitato = caso != DISABILITATO;
    // Pressed and disabled buttons hold the focus too, to show which looks leave the mark out.
    c.fuoco = caso == GIU || caso == DISABILITATO || caso == FUOCO || caso == PREDEFINITO_FUOCO;
    c.predefinito = caso == PREDEFINITO || caso == PREDEFINITO_FUOCO;
    c.ShowFocusRect = caso != GIU_SENZA_SEGNO;
    return c;
}

// The focus mark: n none, r the dotted rectangle (4,4)-(W-4,H-4), c the frame around the caption.
char segno(const Superficie& s) {
    if (s.fuochi.empty()) return 'n';
    EXPECT_EQ(s.fuochi.size(), 1u);
    const Tratto& f = s.fuochi.front();
    if (f.tipo == T::FuocoDidascalia) {
        EXPECT_EQ(f.colore, RGB(153, 153, 204));
        return 'c';
    }
    EXPECT_EQ(f.x, 4);
    EXPECT_EQ(f.y, 4);
    EXPECT_EQ(f.x2, W - 8);
    EXPECT_EQ(f.y2, H - 8);
    EXPECT_EQ(f.colore, D);  // the text colour of the scheme
    return 'r';
}

struct Aspetto {
    int stile;
    Caso caso;
    // The top edge's outer (y 0) and inner (y 1) pixel, the bottom edge's inner (y H-2) and outer
    // (y H-1) pixel, all at x 40.
    Colore alto, altoDentro, bassoDentro, basso;
    std::string testi;
    char fuoco;
};

// Style 3 shades relatively from B0 = rshade(F, 48) = (240, 240, 240 + 240 x 48 div 192 = 240);
// pressed from V = rshade(B0, -32) = (208, 208, 240 - 40 = 200). Style 4 pressed: shade(S, -16)
// 112, shade(S, -32) 96, shade(S, -64) 64. Style 5: shade(S, -26) 102, shade(F, 12) 204,
// shade(S, 16) 144. Style 6: shade(L, 8) 231.
constexpr Colore BORDO3 = RGB(0, 60, 115);
const Aspetto ASPETTI[] = {
    // Style 1: a dark outline, highlight frames inside, shadow lines at the bottom and right.
    {1, SU, D, HI, S, D, "DD ", 'n'},
    {1, GIU, D, S, HI, D, "PD ", 'r'},
    {1, DISABILITATO, D, HI, S, D, "PHi CS ", 'n'},
    {1, FUOCO, D, HI, S, D, "DD ", 'r'},
    // Style 2: raised; as the default button, a dark frame round a highlight one; pressed, dark
    // and shadow frames with the focus mark, or sunken without it.
    {2, SU, HI, L, S, D, "DD ", 'n'},
    {2, FUOCO, HI, L, S, D, "DD ", 'n'},
    {2, PREDEFINITO, D, HI, D, D, "DD ", 'n'},
    {2, PREDEFINITO_FUOCO, D, HI, D, D, "DD ", 'r'},
    {2, GIU, D, S, S, D, "PD ", 'r'},
    {2, GIU_SENZA_SEGNO, D, S, L, HI, "PD ", 'n'},
    {2, DISABILITATO, HI, L, S, D, "PHi CS ", 'n'},
    // Style 3: the dark-blue border; inside it the bevel rshade(B0, 16) = (255, 255, 240 + 20)
    // clamped and rshade(B0, -48) = (192, 192, 240 - 60), or the glow when focused or default;
    // pressed rshade(V, -32) = (176, 176, 200 - 33) and rshade(V, 16) = (224, 224, 200 + 16);
    // disabled the border in rshade(B0, -84) = (156, 156, 240 - 105), the face rshade(B0, -24) =
    // (216, 216, 210), the text rshade(B0, -104) = (136, 136, 240 - 130).
    {3, SU, BORDO3, RGB(255, 255, 255), RGB(192, 192, 180), BORDO3, "DD ", 'n'},
    {3, FUOCO, BORDO3, RGB(206, 231, 255), RGB(107, 130, 239), BORDO3, "DD ", 'n'},
    {3, PREDEFINITO, BORDO3, RGB(206, 231, 255), RGB(107, 130, 239), BORDO3, "DD ", 'n'},
    {3, GIU, BORDO3, RGB(176, 176, 167), RGB(224, 224, 216), BORDO3, "PD ", 'n'},
    {3, DISABILITATO, RGB(156, 156, 135), RGB(216, 216, 210), RGB(216, 216, 210),
     RGB(156, 156, 135), "C" + std::to_string(RGB(136, 136, 110)) + " ", 'n'},
    // Style 4: the rounded edge, a light face with the highlight at row 2 and the shadow at row
    // H-2; pressed, darker frames and the caption in the light colour; never a focus mark.
    {4, SU, D, L, S, D, "DD ", 'n'},
    {4, FUOCO, D, L, S, D, "DD ", 'n'},
    {4, GIU, D, grigio(64), grigio(112), D, "PL ", 'n'},
    {4, DISABILITATO, D, L, S, D, "PHi CS ", 'n'},
    // Style 5, the agent's buttons: the frame around the caption when focused.
    {5, SU, grigio(102), HI, grigio(102), HI, "DD ", 'n'},
    {5, FUOCO, grigio(102), HI, grigio(102), HI, "DD ", 'c'},
    {5, GIU, grigio(102), grigio(144), grigio(102), HI, "CD ", 'c'},
    {5, DISABILITATO, S, F, F, S, "CS ", 'n'},
    // Style 6: light frames, shadow at the bottom and right; pressed the other way round.
    {6, SU, grigio(231), grigio(231), S, S, "DD ", 'n'},
    {6, FUOCO, grigio(231), grigio(231), S, S, "DD ", 'r'},
    {6, GIU, S, S, grigio(231), grigio(231), "PD ", 'r'},
    {6, DISABILITATO, grigio(231), grigio(231), S, S, "CS ", 'n'},
    // Style 7: a flat highlight frame with shadow at the bottom and right; pressed the other way.
    {7, SU, HI, F, F, S, "DD ", 'n'},
    {7, FUOCO, HI, F, F, S, "DD ", 'r'},
    {7, GIU, S, F, F, HI, "PD ", 'r'},
    {7, DISABILITATO, HI, F, F, S, "PHi CS ", 'n'},
};

TEST(PulsanteDisegnato, AspettoPerStileEStato) {
    for (const Aspetto& a : ASPETTI) {
        const Superficie s = disegna(condizioni(a.stile, a.caso));
        const std::string caso = "style " + std::to_string(a.stile) + " case " +
                                 std::to_string(static_cast<int>(a.caso));
        EXPECT_EQ(s(40, 0), a.alto) << caso;
        EXPECT_EQ(s(40, 1), a.altoDentro) << caso;
        EXPECT_EQ(s(40, H - 2), a.bassoDentro) << caso;
        EXPECT_EQ(s(40, H - 1), a.basso) << caso;
        EXPECT_EQ(s.testi, a.testi) << caso;
        EXPECT_EQ(segno(s), a.fuoco) << caso;
    }
}

// Style 3's gradient, one row darker each step: up, row 15 of 30 takes [-(25 / 30) x 15] =
// [-12.5] = -12 (half to even): rshade(B0, -12) = (228, 228, 240 - 15); pressed, row 30 - 15
// takes [-(15 / 30) x 15] = [-7.5] = -8: rshade(V, -8) = (200, 200, 200 - 1600 div 192 = 192).
// The corner dots inside the border are (16, 77, 123).
TEST(PulsanteDisegnato, SfumaturaDelloStile3) {
    const Superficie su = disegna(condizioni(3, SU));
    EXPECT_EQ(su(10, 15), RGB(228, 228, 225));
    EXPECT_EQ(su(1, 1), RGB(16, 77, 123));
    EXPECT_EQ(su(W - 2, H - 2), RGB(16, 77, 123));
    EXPECT_EQ(disegna(condizioni(3, GIU))(10, 15), RGB(200, 200, 192));
}

// Only the face is drawn for a style outside 1-7 or a state other than up and pressed; nothing at
// a height of 0. The window's shape leaves out the style's corner pixels.
TEST(PulsanteDisegnato, SoloLaFacciaEForma) {
    CondizioniPulsante c = condizioni(9, SU);
    EXPECT_EQ(DisegnoPulsante(c, GRIGI).size(), 1u);
    c = condizioni(2, SU);
    c.stato = 1;
    EXPECT_EQ(DisegnoPulsante(c, GRIGI).size(), 1u);
    c.H = 0;
    EXPECT_TRUE(DisegnoPulsante(c, GRIGI).empty());

    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(PixelEsclusi(1, W, H), (P{{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}));
    EXPECT_EQ(PixelEsclusi(4, W, H), (P{{0, 0},
                                        {1, 0},
                                        {0, 1},
                                        {W - 1, 0},
                                        {W - 2, 0},
                                        {W - 1, 1},
                                        {0, H - 1},
                                        {1, H - 1},
                                        {0, H - 2},
                                        {W - 1, H - 1},
                                        {W - 2, H - 1},
                                        {W - 1, H - 2}}));
    EXPECT_EQ(PixelEsclusi(3, W, H).size(), 12u);
    EXPECT_EQ(PixelEsclusi(5, W, H), (P{{0, H - 1}, {W - 1, 0}}));
    for (const int stile : {2, 6, 7})
        EXPECT_TRUE(PixelEsclusi(stile, W, H).empty());
}

// A double click shows the button pressed again and raises MouseDown; its release paints it up
// and raises no second Click; a later press and release clicks again. The arrows move the focus.
TEST(PulsanteDisegnato, DoppioClickEFrecce) {
    using E = ComportamentoPulsante::Evento;
    ComportamentoPulsante p;
    const auto clic = [&] { return std::count(p.Eventi().begin(), p.Eventi().end(), E::Click); };
    p.MouseDown(ComportamentoPulsante::SINISTRO);
    p.MouseUp(ComportamentoPulsante::SINISTRO);
    p.ClickFinestra();
    p.DoppioClick();
    EXPECT_EQ(p.Stato(), 2);
    EXPECT_EQ(p.Eventi().back(), E::MouseDown);
    p.MouseUp(ComportamentoPulsante::SINISTRO);
    p.ClickFinestra();
    EXPECT_EQ(p.Stato(), 0);
    EXPECT_EQ(clic(), 1);
    p.MouseDown(ComportamentoPulsante::SINISTRO);
    p.MouseUp(ComportamentoPulsante::SINISTRO);
    p.ClickFinestra();
    EXPECT_EQ(clic(), 2);

    for (const auto& [codice, verso] : {std::pair{37, -1}, {38, -1}, {39, 1}, {40, 1}, {32, 0}})
        EXPECT_EQ(ComportamentoPulsante::SpostamentoFuoco(codice), verso) << codice;
}

}  // namespace
}  // namespace kal::update::prova

#include "update_agent/pulsante_disegnato.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>

namespace kal::update {

namespace {
int limita(int v) {
    return std::clamp(v, 0, 255);
}
}  // namespace

Colore shade(Colore c, int d) {
    return RGB(limita(Rosso(c) + d), limita(Verde(c) + d), limita(Blu(c) + d));
}

Colore rshade(Colore c, int d) {
    const int b = Blu(c);
    return RGB(limita(Rosso(c) + d), limita(Verde(c) + d), limita(b + (b * d) / 192));
}

ColoriPulsante ColoriSchema(int schema, Colore sfondo, Colore testo) {
    if (schema == 2)
        return {
            sfondo, shade(sfondo, 31), shade(sfondo, 47), shade(sfondo, -64), shade(sfondo, -192),
            testo};
    if (schema == 3)
        return {RGB(192, 192, 192), RGB(223, 223, 223), RGB(255, 255, 255),
                RGB(128, 128, 128), RGB(0, 0, 0),       RGB(0, 0, 0)};
    return {RGB(240, 240, 240), RGB(227, 227, 227), RGB(255, 255, 255),
            RGB(160, 160, 160), RGB(105, 105, 105), RGB(0, 0, 0)};
}

char TastoAccesso(std::string_view caption) {
    if (caption.size() <= 1) return 0;
    std::size_t i = caption.find('&');
    while (i != std::string_view::npos && i + 1 < caption.size()) {
        if (caption[i + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
        i = caption.find('&', i + 2);
    }
    return 0;
}

RettangoloFuoco FuocoStile5(int W, int H, double larghezzaTesto, double altezzaTesto) {
    const auto pari = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    return {pari(W - larghezzaTesto) / 2 - 3, pari(H - altezzaTesto) / 2 - 1,
            pari(larghezzaTesto + 6), pari(altezzaTesto + 2)};
}

namespace {

// Collects the steps of one painting; the text colour is the one last set, as on a device.
class Disegno {
  public:
    Disegno(const CondizioniPulsante& c, const ColoriPulsante& k) : W(c.W), H(c.H), k_(k) {}
    using T = Tratto::Tipo;
    void riempi(int x, int y, int w, int h, Colore col) {
        passi.push_back({T::Riempi, x, y, w, h, col});
    }
    void cornice(int x, int y, int w, int h, Colore col) {
        passi.push_back({T::Cornice, x, y, w, h, col});
    }
    void linea(int x1, int y1, int x2, int y2, Colore col) {
        passi.push_back({T::Linea, x1, y1, x2, y2, col});
    }
    void punto(int x, int y, Colore col) { passi.push_back({T::Punto, x, y, 0, 0, col}); }
    void coloreTesto(Colore col) { testo_ = col; }
    void testo() { passi.push_back({T::Testo, 0, 0, W, H, testo_}); }
    void testoPremuto() { passi.push_back({T::TestoPremuto, 2, 2, W - 2, H - 2, testo_}); }
    void didascalia() { passi.push_back({T::Didascalia, 0, 0, W, H, testo_}); }
    void fuoco() {
        testo_ = k_.T;
        passi.push_back({T::Fuoco, 4, 4, W - 8, H - 8, testo_});
    }
    // The caption pressed in the highlight, then in place in the shadow.
    void rilievo() {
        coloreTesto(k_.Hi);
        testoPremuto();
        coloreTesto(k_.S);
        testo();
    }
    // Highlight and light at the top and left, dark shadow and shadow at the bottom and right;
    // sunken swaps them.
    void sporgente(Colore hi, Colore l, Colore d, Colore s) {
        cornice(0, 0, W - 1, H - 1, hi);
        cornice(1, 1, W - 2, H - 2, l);
        linea(W - 1, 0, W - 1, H, d);
        linea(0, H - 1, W - 1, H - 1, d);
        linea(W - 2, 1, W - 2, H - 1, s);
        linea(1, H - 2, W - 2, H - 2, s);
    }
    void sporgente() { sporgente(k_.Hi, k_.L, k_.D, k_.S); }
    void incavato() { sporgente(k_.D, k_.S, k_.Hi, k_.L); }
    // The four edges two pixels short of each corner, and the corner dots inside them.
    void bordoArrotondato(Colore bordo, Colore angoli) {
        linea(2, 0, W - 2, 0, bordo);
        linea(2, H - 1, W - 2, H - 1, bordo);
        linea(0, 2, 0, H - 2, bordo);
        linea(W - 1, 2, W - 1, H - 2, bordo);
        angoliInterni(angoli);
    }
    void angoliInterni(Colore col) {
        punto(1, 1, col);
        punto(1, H - 2, col);
        punto(W - 2, 1, col);
        punto(W - 2, H - 2, col);
    }

    const int W, H;
    std::vector<Tratto> passi;

  private:
    const ColoriPulsante& k_;
    Colore testo_ = 0;
};

// [v]: the integer nearest to v, halves to even.
int intero(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// The shade of row i of the gradients: [-(q / H) x i], with q / H in single precision.
int sfumatura(int q, int H, int i) {
    const float passo = static_cast<float>(q) / static_cast<float>(H);
    return intero(static_cast<double>(-(passo * static_cast<float>(i))));
}

void stile1(Disegno& d, const CondizioniPulsante& c, const ColoriPulsante& k) {
    const int W = d.W, H = d.H;
    const bool premuto = c.abilitato && c.stato == 2;
    if (!c.abilitato)
        d.rilievo();
    else if (premuto)
        d.testoPremuto();
    else
        d.didascalia();
    const Colore cornici = premuto ? k.S : k.Hi, linee = premuto ? k.Hi : k.S;
    d.linea(1, 0, W - 1, 0, k.D);
    d.linea(1, H - 1, W - 1, H - 1, k.D);
    d.linea(0, 1, 0, H - 1, k.D);
    d.linea(W - 1, 1, W - 1, H - 1, k.D);
    d.cornice(1, 1, W - 2, H - 2, cornici);
    d.cornice(2, 2, W - 4, H - 4, cornici);
    d.linea(W - 2, 1, W - 2, H - 1, linee);
    d.linea(W - 3, 2, W - 3, H - 1, linee);
    d.linea(1, H - 2, W - 1, H - 2, linee);
    d.linea(2, H - 3, W - 2, H - 3, linee);
    if (c.abilitato && c.fuoco) d.fuoco();
}

void stile2(Disegno& d, const CondizioniPulsante& c, const ColoriPulsante& k) {
    const int W = d.W, H = d.H;
    if (!c.abilitato) {
        d.rilievo();
        d.sporgente();
    } else if (c.stato == 2) {
        d.testoPremuto();
        if (c.ShowFocusRect) {
            d.cornice(0, 0, W, H, k.D);
            d.cornice(1, 1, W - 2, H - 2, k.S);
            if (c.fuoco) d.fuoco();
        } else {
            d.incavato();
        }
    } else {
        d.didascalia();
        if (c.ShowFocusRect && c.predefinito) {
            d.cornice(1, 1, W - 2, H - 2, k.Hi);
            d.cornice(2, 2, W - 4, H - 4, k.L);
            d.linea(W - 2, 1, W - 2, H - 1, k.D);
            d.linea(1, H - 2, W - 1, H - 2, k.D);
            d.linea(W - 3, 2, W - 3, H - 1, k.S);
            d.linea(2, H - 3, W - 2, H - 3, k.S);
            if (c.fuoco) d.fuoco();
            d.cornice(0, 0, W, H, k.D);
        } else {
            d.sporgente();
        }
    }
}

void stile3(Disegno& d, const CondizioniPulsante& c, const ColoriPulsante& k) {
    const int W = d.W, H = d.H;
    const Colore B0 = rshade(k.F, 48);
    const Colore bordo = RGB(0, 60, 115), angoli = RGB(16, 77, 123);
    if (!c.abilitato) {
        d.riempi(0, 0, W, H, rshade(B0, -24));
        d.coloreTesto(rshade(B0, -104));
        d.testo();
        d.bordoArrotondato(rshade(B0, -84), rshade(B0, -72));
    } else if (c.stato == 2) {
        const Colore V = rshade(B0, -32);
        for (int i = 1; i <= H; ++i)
            d.linea(0, H - i, W, H - i, rshade(V, sfumatura(15, H, i)));
        d.coloreTesto(k.T);
        d.testoPremuto();
        d.bordoArrotondato(bordo, angoli);
        d.linea(2, H - 2, W - 2, H - 2, rshade(V, 16));
        d.linea(1, H - 3, W - 2, H - 3, rshade(V, 10));
        d.linea(W - 2, 2, W - 2, H - 2, rshade(V, 5));
        d.linea(W - 3, 3, W - 3, H - 3, V);
        d.linea(2, 1, W - 2, 1, rshade(V, -32));
        d.linea(1, 2, W - 2, 2, rshade(V, -24));
        d.linea(1, 2, 1, H - 2, rshade(V, -32));
        d.linea(2, 2, 2, H - 2, rshade(V, -22));
    } else {
        for (int i = 1; i <= H; ++i)
            d.linea(0, i, W, i, rshade(B0, sfumatura(25, H, i)));
        d.didascalia();
        d.bordoArrotondato(bordo, angoli);
        if ((c.ShowFocusRect && c.predefinito) || c.fuoco) {
            // The glow of the focused or default button.
            d.cornice(1, 2, W - 2, H - 4, RGB(140, 174, 231));
            d.linea(2, H - 2, W - 2, H - 2, RGB(107, 130, 239));
            d.linea(2, 1, W - 2, 1, RGB(206, 231, 255));
            d.linea(1, 2, W - 1, 2, RGB(189, 215, 247));
            d.linea(2, 3, 2, H - 3, RGB(181, 209, 240));
            d.linea(W - 3, 3, W - 3, H - 3, RGB(181, 209, 240));
        } else {
            d.linea(2, H - 2, W - 2, H - 2, rshade(B0, -48));
            d.linea(1, H - 3, W - 2, H - 3, rshade(B0, -32));
            d.linea(W - 2, 2, W - 2, H - 2, rshade(B0, -36));
            d.linea(W - 3, 3, W - 3, H - 3, rshade(B0, -24));
            d.linea(2, 1, W - 2, 1, rshade(B0, 16));
            d.linea(1, 2, W - 2, 2, rshade(B0, 10));
            d.linea(1, 2, 1, H - 2, rshade(B0, -5));
            d.linea(2, 3, 2, H - 3, rshade(B0, -10));
        }
    }
}

// The rounded edge of style 4, up and disabled.
void bordoStile4(Disegno& d, const ColoriPulsante& k) {
    const int W = d.W, H = d.H;
    d.bordoArrotondato(k.D, k.D);
    d.punto(1, 2, k.F);
    d.punto(2, 1, k.F);
    d.linea(3, 2, W - 3, 2, k.Hi);
    d.linea(2, 2, 2, H - 3, k.Hi);
    d.punto(3, 3, k.Hi);
    d.linea(W - 3, 1, W - 3, H - 3, k.F);
    d.linea(1, H - 3, W - 3, H - 3, k.F);
    d.punto(W - 4, H - 4, k.F);
    d.linea(W - 2, 3, W - 2, H - 2, k.S);
    d.linea(3, H - 2, W - 2, H - 2, k.S);
    d.punto(W - 3, H - 3, k.S);
    d.punto(2, H - 2, k.F);
    d.punto(2, H - 3, k.L);
    d.punto(W - 2, 2, k.F);
    d.punto(W - 3, 2, k.L);
}

void stile4(Disegno& d, const CondizioniPulsante& c, const ColoriPulsante& k) {
    const int W = d.W, H = d.H;
    if (!c.abilitato || c.stato != 2) {
        d.riempi(1, 1, W - 2, H - 2, k.L);
        if (c.abilitato)
            d.didascalia();
        else
            d.rilievo();
        bordoStile4(d, k);
        return;
    }
    const Colore s16 = shade(k.S, -16), s32 = shade(k.S, -32), s64 = shade(k.S, -64);
    d.riempi(1, 1, W - 2, H - 2, s16);
    d.coloreTesto(k.L);
    d.testoPremuto();
    d.linea(2, 0, W - 2, 0, k.D);
    d.linea(2, H - 1, W - 2, H - 1, k.D);
    d.linea(0, 2, 0, H - 2, k.D);
    d.linea(W - 1, 2, W - 1, H - 2, k.D);
    d.cornice(1, 1, W - 2, H - 2, s64);
    d.cornice(2, 2, W - 4, H - 4, s32);
    d.punto(2, 2, s64);
    d.punto(3, 3, s32);
    d.angoliInterni(k.D);
    d.linea(W - 3, 1, W - 3, H - 3, k.S);
    d.linea(1, H - 3, W - 2, H - 3, k.S);
    d.punto(W - 4, H - 4, k.S);
    d.linea(W - 2, 3, W - 2, H - 2, s16);
    d.linea(3, H - 2, W - 2, H - 2, s16);
    for (const auto& [x, y] : {std::pair{W - 2, H - 3}, {W - 3, H - 2}, {2, H - 2}, {W - 2, 2}})
        d.punto(x, y, s32);
    for (const auto& [x, y] : {std::pair{2, H - 3}, {1, H - 3}, {W - 3, 2}, {W - 3, 1}})
        d.punto(x, y, s16);
}

void stile5(Disegno& d, const CondizioniPulsante& c, const ColoriPulsante& k) {
    const int W = d.W, H = d.H;
    const Colore ombra = shade(k.S, -26);
    const auto fuoco = [&] {
        if (c.fuoco)
            d.passi.push_back({Tratto::Tipo::FuocoDidascalia, 0, 0, W, H, RGB(153, 153, 204)});
    };
    if (!c.abilitato) {
        d.coloreTesto(k.S);
        d.testo();
        d.cornice(0, 0, W, H, k.S);
    } else if (c.stato == 2) {
        d.riempi(1, 1, W - 2, H - 2, shade(k.S, 16));
        d.cornice(0, 0, W - 1, H - 1, ombra);
        d.linea(W - 1, 1, W - 1, H, k.Hi);
        d.linea(1, H - 1, W - 1, H - 1, k.Hi);
        d.testo();
        fuoco();
    } else {
        d.riempi(1, 1, W - 1, H - 1, shade(k.F, 12));
        d.didascalia();
        d.cornice(1, 1, W - 1, H - 1, k.Hi);
        d.cornice(0, 0, W - 1, H - 1, ombra);
        d.punto(1, H - 2, shade(k.S, 26));
        d.punto(W - 2, 1, shade(k.S, 26));
        fuoco();
    }
}

void stile6(Disegno& d, const CondizioniPulsante& c, const ColoriPulsante& k) {
    const int W = d.W, H = d.H;
    const bool premuto = c.abilitato && c.stato == 2;
    if (!c.abilitato) {
        d.coloreTesto(k.S);
        d.testo();
    } else if (premuto) {
        d.testoPremuto();
    } else {
        d.didascalia();
    }
    const Colore chiaro = shade(k.L, 8);
    const Colore cornici = premuto ? k.S : chiaro, linee = premuto ? chiaro : k.S;
    d.cornice(0, 0, W, H, cornici);
    d.cornice(1, 1, W - 2, H - 2, cornici);
    d.linea(W - 1, 0, W - 1, H, linee);
    d.linea(W - 2, 1, W - 2, H - 1, linee);
    d.linea(0, H - 1, W, H - 1, linee);
    d.linea(1, H - 2, W - 1, H - 2, linee);
    if (c.abilitato && c.fuoco) d.fuoco();
}

void stile7(Disegno& d, const CondizioniPulsante& c, const ColoriPulsante& k) {
    const int W = d.W, H = d.H;
    if (!c.abilitato) {
        d.rilievo();
        d.cornice(0, 0, W, H, k.Hi);
        d.linea(W - 1, 0, W - 1, H, k.S);
        d.linea(0, H - 1, W - 1, H - 1, k.S);
    } else if (c.stato == 2) {
        d.testoPremuto();
        d.cornice(0, 0, W, H, k.S);
        d.linea(W - 1, 0, W - 1, H, k.Hi);
        d.linea(0, H - 1, W - 1, H - 1, k.Hi);
        if (c.fuoco) d.fuoco();
    } else {
        d.didascalia();
        d.cornice(0, 0, W, H, k.Hi);
        d.linea(W - 1, 0, W - 1, H, k.S);
        d.linea(0, H - 1, W, H - 1, k.S);
        if (c.fuoco) d.fuoco();
    }
}

}  // namespace

std::vector<Tratto> DisegnoPulsante(const CondizioniPulsante& c, const ColoriPulsante& colori) {
    if (c.H == 0) return {};
    Disegno d(c, colori);
    d.riempi(0, 0, c.W, c.H, colori.F);
    if (c.abilitato && c.stato != 0 && c.stato != 2) return d.passi;
    if (c.abilitato) d.coloreTesto(colori.T);
    using Stile = void (*)(Disegno&, const CondizioniPulsante&, const ColoriPulsante&);
    static constexpr Stile STILI[] = {stile1, stile2, stile3, stile4, stile5, stile6, stile7};
    if (c.stile >= 1 && c.stile <= 7) STILI[c.stile - 1](d, c, colori);
    return d.passi;
}

std::vector<std::pair<int, int>> PixelEsclusi(int stile, int W, int H) {
    const std::pair<int, int> angoli[] = {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}};
    std::vector<std::pair<int, int>> esclusi;
    if (stile == 1) esclusi.assign(std::begin(angoli), std::end(angoli));
    if (stile == 3 || stile == 4)
        for (const auto& [x, y] : angoli) {
            esclusi.emplace_back(x, y);
            esclusi.emplace_back(x == 0 ? 1 : x - 1, y);
            esclusi.emplace_back(x, y == 0 ? 1 : y - 1);
        }
    if (stile == 5) esclusi = {{0, H - 1}, {W - 1, 0}};
    return esclusi;
}

namespace {

bool stessoNome(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A saved integer or colour; `valore` unchanged when the text is not a number.
template <typename T>
void numero(const std::string& testo, T& valore) {
    long long n = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), n);
    if (errore == std::errc{} && fine == testo.data() + testo.size()) valore = static_cast<T>(n);
}

void booleano(const std::string& testo, bool& valore) {
    if (stessoNome(testo, "true") || testo == "-1" || testo == "1")
        valore = true;
    else if (stessoNome(testo, "false") || testo == "0")
        valore = false;
}

}  // namespace

ProprietaPulsante LeggiProprieta(const InsiemeProprieta& salvate) {
    ProprietaPulsante p;
    for (const auto& [nome, valore] : salvate) {
        if (stessoNome(nome, "BTYPE"))
            numero(valore, p.ButtonType);
        else if (stessoNome(nome, "TX"))
            p.Caption = valore;
        else if (stessoNome(nome, "Acceleratore"))
            p.Acceleratore = valore;
        else if (stessoNome(nome, "ENAB"))
            booleano(valore, p.Enabled);
        else if (stessoNome(nome, "FONT"))
            p.Font = valore;
        else if (stessoNome(nome, "COLTYPE"))
            numero(valore, p.ColorScheme);
        else if (stessoNome(nome, "FOCUSR"))
            booleano(valore, p.ShowFocusRect);
        else if (stessoNome(nome, "BCOL"))
            numero(valore, p.BackColor);
        else if (stessoNome(nome, "FCOL"))
            numero(valore, p.ForeColor);
    }
    return p;
}

InsiemeProprieta ScriviProprieta(const ProprietaPulsante& p) {
    const auto testo = [](bool v) { return std::string(v ? "True" : "False"); };
    return {{"BTYPE", std::to_string(p.ButtonType)},
            {"TX", p.Caption},
            {"Acceleratore", p.Acceleratore},
            {"ENAB", testo(p.Enabled)},
            {"FONT", p.Font},
            {"COLTYPE", std::to_string(p.ColorScheme)},
            {"FOCUSR", testo(p.ShowFocusRect)},
            {"BCOL", std::to_string(p.BackColor)},
            {"FCOL", std::to_string(p.ForeColor)}};
}

void InsiemeSalvatoPulsante::ProprietaCambiata(std::string_view nome) {
    for (const std::string& c : cambiate_)
        if (c == nome) return;
    cambiate_.emplace_back(nome);
}

void InsiemeSalvatoPulsante::Salva(const ProprietaPulsante& attuali) {
    salvate_ = ScriviProprieta(attuali);
    cambiate_.clear();
}

}  // namespace kal::update

namespace kal::update {

void ComportamentoPulsante::dipingi(int stato, bool forzato) {
    stato_ = stato;
    if (Altezza == 0 || (!forzato && stato == ultimoDipinto_)) return;
    ultimoDipinto_ = stato;
    ++disegni_;
}

void ComportamentoPulsante::MouseDown(int pulsante) {
    dopoDoppioClick_ = false;  // a new press: its click counts
    pulsanteRicordato_ = pulsante;
    if (pulsante != DESTRO) dipingi(2, false);
    eventi_.push_back(Evento::MouseDown);
}

void ComportamentoPulsante::MouseMove(int pulsante, float x, float y) {
    if (pulsante == 0 || pulsante == SINISTRO) {
        const bool fuori =
            x < 0 || x > static_cast<float>(Larghezza) || y < 0 || y > static_cast<float>(Altezza);
        if (fuori)
            dipingi(0, false);
        else if (pulsante == SINISTRO)
            dipingi(2, false);
    }
    eventi_.push_back(Evento::MouseMove);
}

void ComportamentoPulsante::MouseUp(int pulsante) {
    if (pulsante != DESTRO) dipingi(0, false);
    eventi_.push_back(Evento::MouseUp);
}

void ComportamentoPulsante::ClickFinestra() {
    if (std::exchange(dopoDoppioClick_, false)) return;
    if (pulsanteRicordato_ != SINISTRO || !Enabled) return;
    dipingi(0, true);
    eventi_.push_back(Evento::Click);
}

void ComportamentoPulsante::DoppioClick() {
    if (pulsanteRicordato_ != SINISTRO) return;
    MouseDown(SINISTRO);
    dopoDoppioClick_ = true;
}

int ComportamentoPulsante::SpostamentoFuoco(int codice) {
    if (codice == 39 || codice == 40) return 1;
    if (codice == 37 || codice == 38) return -1;
    return 0;
}

void ComportamentoPulsante::KeyDown(int codice) {
    eventi_.push_back(Evento::KeyDown);
    tastoRicordato_ = codice;
    if (codice == SPAZIO) MouseDown(SINISTRO);
}

void ComportamentoPulsante::KeyUp(int codice) {
    eventi_.push_back(Evento::KeyUp);
    if (tastoRicordato_ == SPAZIO && codice == SPAZIO) {
        MouseUp(SINISTRO);
        pulsanteRicordato_ = SINISTRO;
        ClickFinestra();
    }
}

void ComportamentoPulsante::TastoAccesso() {
    dopoDoppioClick_ = false;
    ClickFinestra();
}

void ComportamentoPulsante::SimulateClick() {
    dipingi(2, false);
    rilascioInAttesa_ = true;
}

void ComportamentoPulsante::RilascioSimulato() {
    if (!rilascioInAttesa_) return;
    rilascioInAttesa_ = false;
    dipingi(0, false);
}

void ComportamentoPulsante::Fuoco(bool ha) {
    fuoco_ = ha;
    dipingi(stato_, true);
}

}  // namespace kal::update

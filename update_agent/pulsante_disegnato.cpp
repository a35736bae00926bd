#include "update_agent/pulsante_disegnato.hpp"

#include <algorithm>
#include <cctype>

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

}  // namespace kal::update

namespace kal::update {

void ComportamentoPulsante::dipingi(int stato, bool forzato) {
    stato_ = stato;
    if (Altezza == 0 || (!forzato && stato == ultimoDipinto_)) return;
    ultimoDipinto_ = stato;
    ++disegni_;
}

void ComportamentoPulsante::MouseDown(int pulsante) {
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
    if (pulsanteRicordato_ != SINISTRO || !Enabled) return;
    dipingi(0, true);
    eventi_.push_back(Evento::Click);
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
    ClickFinestra();
}

}  // namespace kal::update

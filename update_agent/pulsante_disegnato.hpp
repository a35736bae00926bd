#pragma once
// The colour rules of the owner-drawn button of the agent's window: colours are 0x00BBGGRR
// (red in the low byte), shading clamps each component to 0..255, and the relative shade changes
// blue in proportion to itself.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kal::update {

using Colore = std::uint32_t;

constexpr Colore RGB(int r, int g, int b) {
    return static_cast<Colore>(r) | (static_cast<Colore>(g) << 8) | (static_cast<Colore>(b) << 16);
}
constexpr int Rosso(Colore c) {
    return static_cast<int>(c & 255u);
}
constexpr int Verde(Colore c) {
    return static_cast<int>((c >> 8) & 255u);
}
constexpr int Blu(Colore c) {
    return static_cast<int>((c >> 16) & 255u);
}

Colore shade(Colore c, int d);
Colore rshade(Colore c, int d);

// The six drawing colours: face, light, highlight, shadow, dark shadow, text.
struct ColoriPulsante {
    Colore F, L, Hi, S, D, T;
};
// Scheme 2 from the back and fore colours, 3 the fixed grey set, any other the system's button
// colours (here the classic light-grey set).
ColoriPulsante ColoriSchema(int schema, Colore sfondo, Colore testo);

// The access key of a caption (lower case), or 0: the character after the first single "&"
// that is not the last character ("&&" is a literal ampersand).
char TastoAccesso(std::string_view caption);

// The frame a style-5 button draws around its caption when it has the focus: centred on the
// caption of `larghezzaTesto` x `altezzaTesto` pixels in a button of W x H, three pixels wider at
// each side and one taller, halves rounded to even.
struct RettangoloFuoco {
    int x, y, larghezza, altezza;
};
RettangoloFuoco FuocoStile5(int W, int H, double larghezzaTesto, double altezzaTesto);

// One step of the button's look, in the order drawn. A line runs from (x, y) up to, not
// including, (x2, y2); a frame outlines and a fill covers the rectangle of w x h pixels at (x, y);
// a dot sets the pixel (x, y). Texts are the caption in `colore`: centred on the button (Testo),
// centred on the pressed-text rectangle two pixels right and down (TestoPremuto), or laid out with
// the shortcut label (Didascalia). Fuoco is the dotted focus rectangle (4, 4)-(W-4, H-4) in the
// text colour; FuocoDidascalia the frame around the caption's text of the agent's buttons.
struct Tratto {
    enum class Tipo {
        Riempi,
        Cornice,
        Linea,
        Punto,
        Testo,
        TestoPremuto,
        Didascalia,
        Fuoco,
        FuocoDidascalia
    };
    Tipo tipo;
    int x = 0, y = 0;
    int x2 = 0, y2 = 0;  // a line's end; a rectangle's width and height
    Colore colore = 0;
};

// What a painting depends on besides the colours: style (1-7), state (0 up, 2 pressed), enabled,
// focused (the button has the focus and shows the focus mark), shown by the host as its default
// button, the focus-mark property itself, and the size.
struct CondizioniPulsante {
    int stile = 2;
    int stato = 0;
    bool abilitato = true;
    bool fuoco = false;
    bool predefinito = false;
    bool ShowFocusRect = true;
    int W = 0, H = 0;
};

// The look of the button as a list of steps, starting from the face filled in F: the style chooses
// the up, pressed or disabled look. A style outside 1-7 or a state other than 0 and 2 draws only
// the face; a height of 0 draws nothing.
std::vector<Tratto> DisegnoPulsante(const CondizioniPulsante& c, const ColoriPulsante& colori);

// The agent's buttons (style 5) draw their caption in bold whatever the font says.
constexpr bool DidascaliaInGrassetto(int stile) {
    return stile == 5;
}

// The pixels the button's window leaves out of its shape: the four corners (style 1), three at
// each corner (styles 3 and 4), the bottom-left and top-right corners (style 5), none otherwise.
std::vector<std::pair<int, int>> PixelEsclusi(int stile, int W, int H);

// The button's saved properties: style, caption, shortcut label, enabled, font, colour scheme,
// focus mark, back and fore colours. A new button takes the defaults; a saved set is read by name
// without regard to letter case (a name missing keeps its default) and written in a fixed order,
// every name always.
struct ProprietaPulsante {
    int ButtonType = 2;
    std::string Caption;
    std::string Acceleratore;
    bool Enabled = true;
    std::string Font;
    int ColorScheme = 1;
    bool ShowFocusRect = true;
    Colore BackColor = RGB(240, 240, 240);  // the system's button face
    Colore ForeColor = RGB(0, 0, 0);        // the system's button text
};
using InsiemeProprieta = std::vector<std::pair<std::string, std::string>>;
ProprietaPulsante LeggiProprieta(const InsiemeProprieta& salvate);
// "BTYPE", "TX", "Acceleratore", "ENAB", "FONT", "COLTYPE", "FOCUSR", "BCOL", "FCOL".
InsiemeProprieta ScriviProprieta(const ProprietaPulsante& p);

// The button's host, told of each property the program writes under the property's saved name
// ("TAG" for the tag, which is not saved), so that it knows its saved set is out of date.
class OspitePulsante {
  public:
    virtual ~OspitePulsante() = default;
    virtual void ProprietaCambiata(std::string_view nome) = 0;
};

// The button's properties as the program writes them: each write stores the value and reports
// the change to the host (also when the value is the same, as every write does). Reading a saved
// set is no write and reports nothing.
class ProprietaScritte {
  public:
    explicit ProprietaScritte(OspitePulsante* ospite = nullptr, ProprietaPulsante iniziali = {})
        : ospite_(ospite), valori_(std::move(iniziali)) {}
    const ProprietaPulsante& Valori() const { return valori_; }
    const std::string& Tag() const { return tag_; }

    void BackColor(Colore c) { scrivi(valori_.BackColor, c, "BCOL"); }
    void ForeColor(Colore c) { scrivi(valori_.ForeColor, c, "FCOL"); }
    void ButtonType(int stile) { scrivi(valori_.ButtonType, stile, "BTYPE"); }
    void Tag(std::string tag) { scrivi(tag_, std::move(tag), "TAG"); }
    void Caption(std::string testo) { scrivi(valori_.Caption, std::move(testo), "TX"); }
    void Acceleratore(std::string testo) {
        scrivi(valori_.Acceleratore, std::move(testo), "Acceleratore");
    }
    void Enabled(bool abilitato) { scrivi(valori_.Enabled, abilitato, "ENAB"); }
    void Font(std::string font) { scrivi(valori_.Font, std::move(font), "FONT"); }
    void ColorScheme(int schema) { scrivi(valori_.ColorScheme, schema, "COLTYPE"); }
    void ShowFocusRect(bool mostra) { scrivi(valori_.ShowFocusRect, mostra, "FOCUSR"); }

  private:
    template <class T, class V>
    void scrivi(T& campo, V&& valore, std::string_view nome) {
        campo = std::forward<V>(valore);
        if (ospite_ != nullptr) ospite_->ProprietaCambiata(nome);
    }

    OspitePulsante* ospite_;
    ProprietaPulsante valori_;
    std::string tag_;
};

// The saved set a host keeps for one button: the set the button was loaded from, out of date
// once a change is reported (the names reported since, each once, in order), written anew from
// the button's properties when the host saves.
class InsiemeSalvatoPulsante : public OspitePulsante {
  public:
    explicit InsiemeSalvatoPulsante(InsiemeProprieta salvate = {}) : salvate_(std::move(salvate)) {}
    const InsiemeProprieta& Salvate() const { return salvate_; }
    bool DaSalvare() const { return !cambiate_.empty(); }
    const std::vector<std::string>& Cambiate() const { return cambiate_; }
    void ProprietaCambiata(std::string_view nome) override;
    void Salva(const ProprietaPulsante& attuali);

  private:
    InsiemeProprieta salvate_;
    std::vector<std::string> cambiate_;
};

}  // namespace kal::update

namespace kal::update {

// The button's behaviour under the mouse and the keyboard: which look it shows (0 up, 2
// pressed) and which events it raises to its host, in order. Painting is skipped unless forced
// or the state changed, so mouse moves inside the pressed button draw nothing.
class ComportamentoPulsante {
  public:
    enum class Evento { Click, MouseDown, MouseMove, MouseUp, KeyPress, KeyDown, KeyUp };
    static constexpr int SINISTRO = 1, DESTRO = 2;
    static constexpr int SPAZIO = 32;

    bool Enabled = true;
    int Larghezza = 80, Altezza = 29;

    void MouseDown(int pulsante);
    void MouseMove(int pulsante, float x, float y);
    void MouseUp(int pulsante);
    // The window's click (after a press and release of the button); the one of the release that
    // follows a double click is no second Click.
    void ClickFinestra();
    // A double click with the left button shows the button pressed again (a press of the left
    // button); the release that follows paints it up.
    void DoppioClick();
    void KeyDown(int codice);
    // Where an arrow key moves the focus: +1 to the next control (right, down), -1 to the
    // previous one (left, up), 0 for any other key.
    static int SpostamentoFuoco(int codice);
    void KeyUp(int codice);
    void TastoAccesso();
    // The pressed look at once, up again when the release timer fires; no Click.
    void SimulateClick();
    void RilascioSimulato();
    bool RilascioInAttesa() const { return rilascioInAttesa_; }
    // The focus gained or lost: the current look painted again.
    void Fuoco(bool ha);
    bool HaFuoco() const { return fuoco_; }
    bool ShowFocusRect = true;
    // The focus mark is drawn: the button has the focus and shows it.
    bool MostraFuoco() const { return fuoco_ && ShowFocusRect; }
    // The release timer's interval.
    static constexpr int RILASCIO_MS = 100;

    int Stato() const { return stato_; }
    int Disegni() const { return disegni_; }  // paintings done
    const std::vector<Evento>& Eventi() const { return eventi_; }

  private:
    void dipingi(int stato, bool forzato);

    int stato_ = 0;
    int ultimoDipinto_ = -1;
    int disegni_ = 0;
    int pulsanteRicordato_ = SINISTRO;
    int tastoRicordato_ = 0;
    bool rilascioInAttesa_ = false;
    bool fuoco_ = false;
    bool dopoDoppioClick_ = false;
    std::vector<Evento> eventi_;
};

}  // namespace kal::update

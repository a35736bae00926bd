#include "platform/descriptors/tracciato.hpp"

#include "platform/descriptors/record.hpp"

#include <array>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kal::pds {

namespace {

bool ugualiSenzaMaiuscole(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto minuscola = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (minuscola(a[i]) != minuscola(b[i])) return false;
    }
    return true;
}

// Kind of a key part as the record manager numbers it: 0 characters, 1 2-byte integer, 2 4-byte
// integer or date.
int16_t tipoParteIsam(TipoCampo tipo) {
    switch (tipo) {
        case TipoCampo::Intero:
            return 1;
        case TipoCampo::Long:
        case TipoCampo::Data:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

const Campo* trovaCampo(const Tracciato& tracciato, std::string_view nomeCampo) {
    for (const Campo& c : tracciato.campi) {
        if (ugualiSenzaMaiuscole(c.nome, nomeCampo)) return &c;
    }
    return nullptr;
}

namespace {

std::string minuscolo(std::string_view nome) {
    std::string m(nome);
    for (char& c : m)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return m;
}

// The catalogue's layouts by name (in small letters) and by layout number, each the first of the
// catalogue that bears it: the look-ups run for every record an engine builds. The names are
// kept here, so that a look-up is keyed by a view of them and allocates nothing.
struct IndiceCatalogo {
    std::deque<std::string> nomi;
    std::unordered_map<std::string_view, const Tracciato*> perNome;
    std::unordered_map<int, const Tracciato*> perLayout;
    IndiceCatalogo() {
        for (const Tracciato* t : tracciati()) {
            std::string nome = minuscolo(t->nome);
            if (!perNome.contains(nome)) perNome.emplace(nomi.emplace_back(std::move(nome)), t);
            if (t->numeroLayout > 0) perLayout.try_emplace(t->numeroLayout, t);
        }
    }
};

const IndiceCatalogo& indiceCatalogo() {
    static const IndiceCatalogo indice;
    return indice;
}

}  // namespace

const Tracciato* trovaTracciato(std::string_view nome) {
    // A payslip reads record after record of a handful of tables in turn (qualifications, items,
    // sectors, ...): the thread keeps the last names asked, as they came, with their answers (the
    // catalogue never changes).
    constexpr std::size_t MASSIMO = 64;
    constexpr std::size_t POSTI = 8;
    struct Posto {
        char nome[MASSIMO] = {};
        std::size_t lunghezza = MASSIMO + 1;
        const Tracciato* tracciato = nullptr;
    };
    struct Ultime {
        std::array<Posto, POSTI> posto{};
        std::size_t prossimo = 0;
    };
    // Initialised as the program starts and reached once a call: the thread's own storage is
    // costly to find from a shared library.
    constinit thread_local Ultime ultimeDelThread;
    Ultime& ultime = ultimeDelThread;
    for (const Posto& p : ultime.posto)
        if (nome.size() == p.lunghezza &&
            (nome.empty() || std::memcmp(nome.data(), p.nome, nome.size()) == 0))
            return p.tracciato;
    const auto& perNome = indiceCatalogo().perNome;
    // Lowered into the buffer; a name longer than it is lowered into a text of its own.
    if (nome.size() > MASSIMO) {
        const auto t = perNome.find(minuscolo(nome));
        return t != perNome.end() ? t->second : nullptr;
    }
    char minuscole[MASSIMO];
    for (std::size_t i = 0; i < nome.size(); ++i) {
        const char c = nome[i];
        minuscole[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const auto t = perNome.find(std::string_view(minuscole, nome.size()));
    const Tracciato* trovato = t != perNome.end() ? t->second : nullptr;
    Posto& p = ultime.posto[ultime.prossimo];
    ultime.prossimo = (ultime.prossimo + 1) % POSTI;
    if (!nome.empty()) std::memcpy(p.nome, nome.data(), nome.size());
    p.lunghezza = nome.size();
    p.tracciato = trovato;
    return trovato;
}

const Tracciato* trovaLayout(int numeroLayout) {
    if (numeroLayout <= 0) return nullptr;
    const auto& perLayout = indiceCatalogo().perLayout;
    const auto t = perLayout.find(numeroLayout);
    return t != perLayout.end() ? t->second : nullptr;
}

std::vector<isam::DescrizioneChiave> descrizioniChiavi(const Tracciato& tracciato) {
    std::vector<isam::DescrizioneChiave> descrizioni;
    descrizioni.reserve(tracciato.chiavi.size());
    for (const Chiave& chiave : tracciato.chiavi) {
        isam::DescrizioneChiave d;
        std::memset(&d, 0, sizeof d);
        d.flag = chiave.duplicati ? 1 : 0;
        d.numeroParti = static_cast<int16_t>(chiave.parti.size());
        for (std::size_t i = 0; i < chiave.parti.size(); ++i) {
            d.parti[i].tipo = tipoParteIsam(chiave.parti[i].tipo);
            if (chiave.parti[i].discendente)
                d.parti[i].tipo = static_cast<int16_t>(d.parti[i].tipo | isam::PARTE_DISCENDENTE);
            d.parti[i].inizio = static_cast<int16_t>(chiave.parti[i].inizio);
            d.parti[i].lunghezza = static_cast<int16_t>(chiave.parti[i].lunghezza);
        }
        descrizioni.push_back(d);
    }
    return descrizioni;
}

namespace {

// The empty form written field by field: a layout with tables inside the record walks every slot.
void componiVuoto(const Tracciato& tracciato, char* record) {
    std::memset(record, 0, static_cast<std::size_t>(tracciato.lunghezza));
    for (const Campo& c : tracciato.campi) {
        // Redefinitions overlay their field: the field they overlay sets the empty form.
        if (c.tipo != TipoCampo::Testo || !c.ridefinisce.empty()) continue;
        for (int k = 0; k < c.ripetizioni; ++k)
            std::memset(record + c.offsetDi(k), ' ', c.lunghezza);
    }
}

// The empty forms of the catalogue, keyed by the layouts' own addresses: the catalogue's layouts
// are constants that live as long as the process, so an address never names another layout.
// A layout built elsewhere (a copy, a table of a test) is not found here and is composed anew.
class ImmaginiVuote {
  public:
    ImmaginiVuote() {
        for (const Tracciato* t : tracciati()) {
            if (immagini_.contains(t)) continue;
            std::string immagine(static_cast<std::size_t>(t->lunghezza), '\0');
            componiVuoto(*t, immagine.data());
            immagini_.emplace(t, std::move(immagine));
        }
    }
    std::string_view trova(const Tracciato& t) const {
        const auto trovata = immagini_.find(&t);
        return trovata != immagini_.end() ? std::string_view(trovata->second) : std::string_view();
    }

  private:
    std::unordered_map<const Tracciato*, std::string> immagini_;
};

}  // namespace

std::string_view immagineVuota(const Tracciato& tracciato) {
    static const ImmaginiVuote immagini;
    return immagini.trova(tracciato);
}

void recordVuoto(const Tracciato& tracciato, char* record) {
    const std::string_view immagine = immagineVuota(tracciato);
    if (immagine.size() == static_cast<std::size_t>(tracciato.lunghezza) && !immagine.empty())
        std::memcpy(record, immagine.data(), immagine.size());
    else
        componiVuoto(tracciato, record);
}

int recordVuoto(const Tracciato& tracciato, char* record, int dimensione) {
    if (record == nullptr || dimensione < tracciato.lunghezza) return -1;
    recordVuoto(tracciato, record);
    if (dimensione > tracciato.lunghezza)
        std::memset(record + tracciato.lunghezza, 0,
                    static_cast<std::size_t>(dimensione - tracciato.lunghezza));
    return 0;
}

}  // namespace kal::pds

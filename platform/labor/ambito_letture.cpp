#include "platform/labor/ambito_letture.hpp"

#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <string>

#include "platform/env/generazione_percorsi.hpp"
#include "platform/isam/modifiche_nome.hpp"

namespace kal::labor {

namespace {

int profondita = 0;
std::uint64_t ultimoNumero = 0;
std::uint64_t numeroCorrente = 0;

// A read kept in the open scope: the archive's name as the reader was given it, the mapping of
// names it was read under (a bare name is the current company folder's), the question, and the
// answer with the count of the archive's changes it was read at.
struct Tenuta {
    std::uint64_t mappatura = 0;
    std::string percorso;
    std::string domanda;
    const std::atomic<std::uint64_t>* contatore = nullptr;
    std::uint64_t modifiche = 0;
    std::string dati;
    LetturaTenuta lettura;
};

// A payslip reads some fifty different table and employee records; a scope that reads far more
// (a walk of another kind) starts keeping afresh rather than growing without end.
constexpr std::size_t MASSIMO_LETTURE_TENUTE = 1024;
// The reads of a scope are found through twice as many places, by a hash of name, mapping and
// question, and told apart by the three themselves. A place belongs to the round of keeping that
// filled it (a new scope, or a start afresh, begins a new round), so that a new round finds every
// place free without clearing them.
constexpr std::size_t POSTI = 2 * MASSIMO_LETTURE_TENUTE;
static_assert((POSTI & (POSTI - 1)) == 0);
// The reads' buffers outlive their scope for the next payslip's reads, unless a scope kept more
// than this many: they are released then.
constexpr std::size_t TENUTE_RIUSATE = 128;

struct Posto {
    std::uint64_t giro = 0;
    std::uint64_t impronta = 0;
    Tenuta* tenuta = nullptr;
};

struct Tenute {
    std::uint64_t ambito = 0;  // the scope whose reads are kept
    std::uint64_t giro = 0;    // the round of keeping of that scope
    std::size_t usate = 0;     // the reads of `elenco` kept in the round, from its first
    // The reads, which never move while kept (a kept read is handed out by address).
    std::deque<Tenuta> elenco;
    std::array<Posto, POSTI> posti{};
};
Tenute tenute;
std::uint64_t ultimoGiro = 0;

void nuovoGiro(std::uint64_t ambito) {
    tenute.ambito = ambito;
    tenute.giro = ++ultimoGiro;
    tenute.usate = 0;
}

std::uint64_t parola(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// A hash of the words of `testo`, its length included, chained on `h`. The bytes after the last
// whole word are taken as the last word of the text (overlapping the one before), or in pieces
// of a shorter text.
[[gnu::always_inline]] inline std::uint64_t mescola(std::uint64_t h, std::string_view testo) {
    constexpr std::uint64_t K = 0x9E3779B97F4A7C15ull;
    const char* p = testo.data();
    const std::size_t n = testo.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        h = (h ^ parola(p + i)) * K;
        h ^= h >> 32;
    }
    std::uint64_t w = static_cast<std::uint64_t>(n) << 56;
    if (n >= 8) {
        if (i < n) w ^= parola(p + n - 8);
    } else if (n >= 4) {
        std::uint32_t primi, ultimi;
        std::memcpy(&primi, p, 4);
        std::memcpy(&ultimi, p + n - 4, 4);
        w ^= primi | static_cast<std::uint64_t>(ultimi) << 24;
    } else if (n > 0) {
        w ^= static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
             static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
    }
    h = (h ^ w) * K;
    return h ^ (h >> 29);
}

std::uint64_t impronta(std::uint64_t mappatura, std::string_view percorso,
                       std::string_view domanda) {
    return mescola(mescola(mappatura, percorso), domanda);
}

// The same bytes, compared a word at a time: names and questions are a few words long.
[[gnu::always_inline]] inline bool stessiByte(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    if (n < 8) {
        std::uint32_t x[2], y[2];
        std::memcpy(&x[0], a.data(), 4);
        std::memcpy(&x[1], a.data() + n - 4, 4);
        std::memcpy(&y[0], b.data(), 4);
        std::memcpy(&y[1], b.data() + n - 4, 4);
        return x[0] == y[0] && x[1] == y[1];
    }
    for (std::size_t i = 0; i + 8 < n; i += 8)
        if (parola(a.data() + i) != parola(b.data() + i)) return false;
    return parola(a.data() + n - 8) == parola(b.data() + n - 8);
}

bool stessaLettura(const Tenuta& t, std::uint64_t mappatura, std::string_view percorso,
                   std::string_view domanda) {
    return t.mappatura == mappatura && stessiByte(t.percorso, percorso) &&
           stessiByte(t.domanda, domanda);
}

// The place of the read, or the free place where it goes (its `giro` not the round's).
Posto& postoDi(std::uint64_t h, std::uint64_t mappatura, std::string_view percorso,
               std::string_view domanda) {
    for (std::size_t i = h & (POSTI - 1);; i = (i + 1) & (POSTI - 1)) {
        Posto& p = tenute.posti[i];
        if (p.giro != tenute.giro) return p;
        if (p.impronta == h && stessaLettura(*p.tenuta, mappatura, percorso, domanda)) return p;
    }
}

// The names of the last archives whose counter of changes was asked for, with their counters: a
// reader asks for one before a read it keeps, which then needs the counter itself, and a payslip
// reads a handful of archives in turn. The counter of a name never moves.
struct ContatoreNome {
    std::string percorso;
    const std::atomic<std::uint64_t>* contatore = nullptr;
};
std::array<ContatoreNome, 8> ultimiContatori;
std::size_t prossimoContatore = 0;

const std::atomic<std::uint64_t>& contatoreDi(std::string_view percorso) {
    for (const ContatoreNome& c : ultimiContatori)
        if (c.contatore != nullptr && stessiByte(c.percorso, percorso)) return *c.contatore;
    ContatoreNome& c = ultimiContatori[prossimoContatore];
    prossimoContatore = (prossimoContatore + 1) % ultimiContatori.size();
    c.percorso.assign(percorso);
    c.contatore = &isam::modificheArchivioNome(percorso);
    return *c.contatore;
}

}  // namespace

AmbitoLettureBusta::AmbitoLettureBusta() {
    if (profondita++ == 0) numeroCorrente = ++ultimoNumero;
}

AmbitoLettureBusta::~AmbitoLettureBusta() {
    if (--profondita == 0) {
        numeroCorrente = 0;
        if (tenute.usate > TENUTE_RIUSATE) tenute.elenco.clear();
        nuovoGiro(0);
    }
}

std::uint64_t numeroAmbitoLetture() {
    return numeroCorrente;
}

const LetturaTenuta* letturaTenuta(std::string_view percorso, std::string_view domanda) {
    if (numeroCorrente == 0 || tenute.ambito != numeroCorrente) return nullptr;
    const std::uint64_t mappatura = env::generazionePercorsi();
    const Posto& p = postoDi(impronta(mappatura, percorso, domanda), mappatura, percorso, domanda);
    if (p.giro != tenute.giro) return nullptr;
    const Tenuta& t = *p.tenuta;
    if (t.contatore->load(std::memory_order_acquire) != t.modifiche) return nullptr;
    return &t.lettura;
}

std::uint64_t modificheLettura(std::string_view percorso) {
    return contatoreDi(percorso).load(std::memory_order_acquire);
}

void tieniLettura(std::string_view percorso, std::string_view domanda, std::uint64_t modifiche,
                  int esito, const char* dati, std::size_t lunghezza) {
    if (numeroCorrente == 0) return;
    if (tenute.ambito != numeroCorrente || tenute.usate >= MASSIMO_LETTURE_TENUTE) {
        if (tenute.usate >= MASSIMO_LETTURE_TENUTE) tenute.elenco.clear();
        nuovoGiro(numeroCorrente);
    }
    const std::uint64_t mappatura = env::generazionePercorsi();
    const std::uint64_t h = impronta(mappatura, percorso, domanda);
    Posto& p = postoDi(h, mappatura, percorso, domanda);
    if (p.giro != tenute.giro) {
        if (tenute.usate == tenute.elenco.size()) tenute.elenco.emplace_back();
        p = {tenute.giro, h, &tenute.elenco[tenute.usate++]};
    }
    Tenuta& t = *p.tenuta;
    t.mappatura = mappatura;
    t.percorso.assign(percorso);
    t.domanda.assign(domanda);
    t.contatore = &contatoreDi(percorso);
    t.modifiche = modifiche;
    t.dati.assign(dati, lunghezza);
    t.lettura = {esito, t.dati};
}

}  // namespace kal::labor

#pragma once
// Record layouts of the archives: for each archive (or each numbered blank layout) its record
// length, its fields by name, offset, length and type, its keys and its folder area. The tables are
// checked while compiling: a field outside its record, two fields sharing bytes without a declared
// redefinition, a key part outside the record or a key of more than ten parts stop the build.
//
// A table is written like this:
//
//   namespace esempio {
//   inline constexpr Campo ES_CODICE{"ES_CODICE", 0, 4, TipoCampo::Testo, 0};
//   inline constexpr Campo ES_IMPORTO{"ES_IMPORTO", 4, 7, TipoCampo::Decimale, 5};
//   inline constexpr Campo campi[] = {ES_CODICE, ES_IMPORTO};
//   inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4)};
//   inline constexpr Chiave chiavi[] = {{false, chiave0}};
//   inline constexpr Tracciato tracciato{"esempio", 64, campi, chiavi, 0, "lav"};
//   static_assert(tracciatoValido(tracciato));
//   }
//
// With ES_IMPORTO at offset 60 the static_assert fails (the field ends past byte 64); with
// ES_IMPORTO at offset 2 it fails too (bytes 2-3 belong to ES_CODICE), unless ES_IMPORTO declares
// ridefinisce = "ES_CODICE".

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/isam/isam.hpp"

namespace kal::pds {

// Field kinds, numbered as the field routines number them; 2 is the 4-byte integer.
enum class TipoCampo : uint8_t { Testo = 0, Intero = 1, Long = 2, Decimale = 5, Data = 6 };

constexpr int MAX_PARTI_CHIAVE = 10;
constexpr int MAX_LUNGHEZZA_RECORD = 8192;

// One field. A repeated field (slots of a table inside the record) has `ripetizioni` occurrences,
// each `passo` bytes after the previous one; occurrence i lies at offset + i * passo.
struct Campo {
    std::string_view nome;
    uint16_t offset;
    uint16_t lunghezza;
    TipoCampo tipo;
    uint8_t decimali;
    std::string_view ridefinisce = {};  // the field whose bytes this one overlays
    uint16_t ripetizioni = 1;
    uint16_t passo = 0;

    // Offset of occurrence i (0-based).
    constexpr int offsetDi(int i) const { return offset + i * passo; }
    // First byte after the last occurrence.
    constexpr int fine() const { return offsetDi(ripetizioni - 1) + lunghezza; }
};

struct ParteChiave {
    TipoCampo tipo;
    uint16_t inizio;
    uint16_t lunghezza;
    bool discendente = false;  // the part runs from the highest value to the lowest
};

constexpr ParteChiave parteTesto(uint16_t inizio, uint16_t lunghezza) {
    return {TipoCampo::Testo, inizio, lunghezza};
}
constexpr ParteChiave parteIntero(uint16_t inizio) {
    return {TipoCampo::Intero, inizio, 2};
}
constexpr ParteChiave parteLong(uint16_t inizio) {
    return {TipoCampo::Long, inizio, 4};
}
constexpr ParteChiave parteData(uint16_t inizio) {
    return {TipoCampo::Data, inizio, 4};
}
// The same part in descending order.
constexpr ParteChiave discendente(ParteChiave parte) {
    parte.discendente = true;
    return parte;
}

struct Chiave {
    bool duplicati;
    std::span<const ParteChiave> parti;
};

struct Tracciato {
    std::string_view nome;  // archive or layout name ("mtele", "tele_r_i", ...)
    int lunghezza;          // record length in bytes
    std::span<const Campo> campi;
    std::span<const Chiave> chiavi;
    int numeroLayout;  // blank layout number, 0 when the layout has none
    // Area of the archive's empty template: "lav", "pag", "lav/base", "pag/base", "base", "home";
    // empty for a layout that is only a blank record (no template of its own).
    std::string_view area;
};

// Diagnostics of the table checks: calling one of these while compiling a check stops the build
// with the routine's name in the compiler's message. They are declared only: a check that passes
// never calls them, and the checks run only while compiling.
void erroreCampoFuoriDalRecord();
void erroreCampiSovrapposti();
void erroreRidefinizioneSconosciuta();
void erroreLunghezzaDelTipo();
void erroreNomeCampoRipetuto();
void erroreParteChiaveFuoriDalRecord();
void erroreTroppePartiChiave();
void erroreTipoParteChiave();
void erroreLunghezzaRecord();

namespace dettaglio {

constexpr bool lunghezzaAmmessa(TipoCampo tipo, int lunghezza) {
    switch (tipo) {
        case TipoCampo::Testo:
            return lunghezza >= 1;
        case TipoCampo::Intero:
            return lunghezza == 2;
        case TipoCampo::Long:
        case TipoCampo::Data:
            return lunghezza == 4;
        case TipoCampo::Decimale:
            return lunghezza >= 1 && lunghezza <= 16;
    }
    return false;
}

// The field a field overlays, or the field itself: fields with the same root may share bytes.
constexpr std::string_view radice(const Campo& c) {
    return c.ridefinisce.empty() ? c.nome : c.ridefinisce;
}

}  // namespace dettaglio

// True when the table is sound; while compiling, an unsound table calls one of the diagnostics
// above and so does not compile.
consteval bool tracciatoValido(const Tracciato& t) {
    if (t.lunghezza < 1 || t.lunghezza > MAX_LUNGHEZZA_RECORD) erroreLunghezzaRecord();
    for (std::size_t i = 0; i < t.campi.size(); ++i) {
        const Campo& c = t.campi[i];
        if (!dettaglio::lunghezzaAmmessa(c.tipo, c.lunghezza)) erroreLunghezzaDelTipo();
        if (c.ripetizioni < 1 || (c.ripetizioni > 1 && c.passo < c.lunghezza))
            erroreCampiSovrapposti();
        if (c.fine() > t.lunghezza) erroreCampoFuoriDalRecord();
        bool ridefinitoTrovato = c.ridefinisce.empty();
        for (std::size_t j = 0; j < t.campi.size(); ++j) {
            if (j != i && t.campi[j].nome == c.nome) erroreNomeCampoRipetuto();
            if (t.campi[j].nome == c.ridefinisce && t.campi[j].ridefinisce.empty())
                ridefinitoTrovato = true;
        }
        if (!ridefinitoTrovato) erroreRidefinizioneSconosciuta();
    }
    // Owner of every byte: the field that first claimed it (index + 1, 0 = free).
    std::vector<int> proprietario(t.lunghezza, 0);
    for (std::size_t i = 0; i < t.campi.size(); ++i) {
        const Campo& c = t.campi[i];
        for (int k = 0; k < c.ripetizioni; ++k) {
            for (int b = c.offsetDi(k); b < c.offsetDi(k) + c.lunghezza; ++b) {
                const int p = proprietario[b];
                if (p == 0) {
                    proprietario[b] = static_cast<int>(i) + 1;
                } else {
                    const Campo& altro = t.campi[p - 1];
                    const bool dichiarata = static_cast<std::size_t>(p - 1) != i &&
                                            dettaglio::radice(altro) == dettaglio::radice(c);
                    if (!dichiarata) erroreCampiSovrapposti();
                }
            }
        }
    }
    for (const Chiave& chiave : t.chiavi) {
        if (chiave.parti.empty() || chiave.parti.size() > MAX_PARTI_CHIAVE)
            erroreTroppePartiChiave();
        for (const ParteChiave& parte : chiave.parti) {
            if (parte.tipo == TipoCampo::Decimale) erroreTipoParteChiave();
            if (!dettaglio::lunghezzaAmmessa(parte.tipo, parte.lunghezza)) erroreTipoParteChiave();
            if (parte.inizio + parte.lunghezza > t.lunghezza) erroreParteChiaveFuoriDalRecord();
        }
    }
    return true;
}

// Every catalogued layout, archives first.
std::span<const Tracciato* const> tracciati();

// The layout of an archive by name, letter case ignored; nullptr when unknown.
const Tracciato* trovaTracciato(std::string_view nome);
// The layout with a blank layout number; nullptr when unknown.
const Tracciato* trovaLayout(int numeroLayout);
// A field of a layout by name, letter case ignored; nullptr when absent.
const Campo* trovaCampo(const Tracciato& tracciato, std::string_view nomeCampo);

// The keys of a layout as the record manager's 68-byte key descriptions.
std::vector<isam::DescrizioneChiave> descrizioniChiavi(const Tracciato& tracciato);

// Fills `record` (tracciato.lunghezza bytes) with the empty form of the layout: texts blank,
// integers, dates and decimals zero; bytes that no field covers are zero.
void recordVuoto(const Tracciato& tracciato, char* record);
// The same into a buffer of `dimensione` bytes: 0 done; -1 when the buffer is shorter than the
// record (nothing written); a longer buffer has its bytes past the record zeroed.
int recordVuoto(const Tracciato& tracciato, char* record, int dimensione);

}  // namespace kal::pds

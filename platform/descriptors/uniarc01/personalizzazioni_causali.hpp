#pragma once
// Layout 7 of "UniArc01": the customisations of the accounting causals, archive
// "<data root>/Cont/Base/PerscauB" (locked management) or "Perscau" (ordinary management): one
// record per causal, kind of customisation ("A" a model, "B" a company), activity and model or
// company, with the customised description, the locked mark and thirty accounting rows (debit and
// credit account on three levels) and thirty VAT rows (VAT code, account, kind of row,
// non-deductible percentage, parent row). Row n's fields are named by their prefix and n in
// decimal ("PCAUGRDA1" to "PCAUGRDA30"). Keys: 0 kind, activity, causal, code; 1 kind, activity,
// code, causal; 2 kind, code, activity, causal.

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::personalizzazioni_causali {

inline constexpr int LAYOUT = 7;
inline constexpr int RIGHE = 30;

inline constexpr Campo PCAUTIPOREC{"PCAUTIPOREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo PCAUTIPOATT{"PCAUTIPOATT", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo PCAUCODICE{"PCAUCODICE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo PCAUAZIENDA{"PCAUAZIENDA", 4, 4, TipoCampo::Long, 0};
inline constexpr Campo PCAUPERSDESC{"PCAUPERSDESC", 8, 1, TipoCampo::Testo, 0};
inline constexpr Campo PCAUDESCRIZ{"PCAUDESCRIZ", 9, 40, TipoCampo::Testo, 0};
inline constexpr Campo PCAUBLINDATA{"PCAUBLINDATA", 49, 1, TipoCampo::Testo, 0};
inline constexpr Campo campiSingoli[] = {PCAUTIPOREC,  PCAUTIPOATT, PCAUCODICE,  PCAUAZIENDA,
                                         PCAUPERSDESC, PCAUDESCRIZ, PCAUBLINDATA};

// The fields of one row, in their order inside the row: the name's prefix, the offset from the
// row's start, the length, the kind and the decimals.
struct CampoRiga {
    std::string_view prefisso;
    uint16_t scostamento;
    uint16_t lunghezza;
    TipoCampo tipo;
    uint8_t decimali;
};
inline constexpr CampoRiga campiRiga[] = {
    {"PCAUGRDA", 0, 2, TipoCampo::Intero, 0},
    {"PCAUCODA", 2, 2, TipoCampo::Intero, 0},
    {"PCAUSODA", 4, 4, TipoCampo::Long, 0},
    {"PCAUGRAV", 8, 2, TipoCampo::Intero, 0},
    {"PCAUCOAV", 10, 2, TipoCampo::Intero, 0},
    {"PCAUSOAV", 12, 4, TipoCampo::Long, 0},
    {"PCAUALIQ", 16, 2, TipoCampo::Intero, 0},
    {"PCAUGRIVA", 18, 2, TipoCampo::Intero, 0},
    {"PCAUCOIVA", 20, 2, TipoCampo::Intero, 0},
    {"PCAUSOIVA", 22, 4, TipoCampo::Long, 0},
    {"PCAUTIPO", 26, 1, TipoCampo::Testo, 0},
    {"PCAUPERCINDED", 27, 7, TipoCampo::Decimale, 2},
    {"PCAURIGAPADRE", 34, 2, TipoCampo::Intero, 0},
};
inline constexpr int INIZIO_RIGHE = PCAUBLINDATA.offset + PCAUBLINDATA.lunghezza;
inline constexpr int LUNGHEZZA_RIGA = 36;
inline constexpr std::size_t CAMPI_RIGA = std::size(campiRiga);
inline constexpr std::size_t NUMERO_CAMPI = std::size(campiSingoli) + CAMPI_RIGA * RIGHE;

namespace dettaglio {

// The names of the row fields, each its prefix and the row number.
struct NomiRighe {
    char testo[CAMPI_RIGA][RIGHE][16]{};
    std::size_t lunghezza[CAMPI_RIGA][RIGHE]{};
};
consteval NomiRighe componiNomi() {
    NomiRighe n;
    for (std::size_t f = 0; f < CAMPI_RIGA; ++f) {
        for (int r = 0; r < RIGHE; ++r) {
            std::size_t k = 0;
            for (char c : campiRiga[f].prefisso)
                n.testo[f][r][k++] = c;
            const int numero = r + 1;
            if (numero >= 10) n.testo[f][r][k++] = static_cast<char>('0' + numero / 10);
            n.testo[f][r][k++] = static_cast<char>('0' + numero % 10);
            n.lunghezza[f][r] = k;
        }
    }
    return n;
}
inline constexpr NomiRighe nomi = componiNomi();

consteval std::array<Campo, NUMERO_CAMPI> componiCampi() {
    std::array<Campo, NUMERO_CAMPI> c{};
    std::size_t i = 0;
    for (const Campo& s : campiSingoli)
        c[i++] = s;
    for (std::size_t f = 0; f < CAMPI_RIGA; ++f) {
        for (int r = 0; r < RIGHE; ++r) {
            const CampoRiga& cr = campiRiga[f];
            c[i++] =
                Campo{std::string_view(nomi.testo[f][r], nomi.lunghezza[f][r]),
                      static_cast<uint16_t>(INIZIO_RIGHE + r * LUNGHEZZA_RIGA + cr.scostamento),
                      cr.lunghezza, cr.tipo, cr.decimali};
        }
    }
    return c;
}

// The same fields with each row field as one repeated field: the table the build checks (a check
// of every row field by name would cost the compiler too much); the record's own fields are made
// from the same rows, so that both lie alike.
consteval std::array<Campo, std::size(campiSingoli) + CAMPI_RIGA> componiCampiRipetuti() {
    std::array<Campo, std::size(campiSingoli) + CAMPI_RIGA> c{};
    std::size_t i = 0;
    for (const Campo& s : campiSingoli)
        c[i++] = s;
    for (const CampoRiga& cr : campiRiga)
        c[i++] = Campo{cr.prefisso,  static_cast<uint16_t>(INIZIO_RIGHE + cr.scostamento),
                       cr.lunghezza, cr.tipo,
                       cr.decimali,  {},
                       RIGHE,        LUNGHEZZA_RIGA};
    return c;
}

}  // namespace dettaglio

inline constexpr std::array<Campo, NUMERO_CAMPI> campi = dettaglio::componiCampi();
inline constexpr auto campiRipetuti = dettaglio::componiCampiRipetuti();
inline constexpr ParteChiave tipo = parteTesto(PCAUTIPOREC.offset, PCAUTIPOREC.lunghezza);
inline constexpr ParteChiave attivita = parteTesto(PCAUTIPOATT.offset, PCAUTIPOATT.lunghezza);
inline constexpr ParteChiave causale = parteIntero(PCAUCODICE.offset);
inline constexpr ParteChiave codice = parteLong(PCAUAZIENDA.offset);
inline constexpr ParteChiave chiave0[] = {tipo, attivita, causale, codice};
inline constexpr ParteChiave chiave1[] = {tipo, attivita, codice, causale};
inline constexpr ParteChiave chiave2[] = {tipo, codice, attivita, causale};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}, {false, chiave2}};
inline constexpr int LUNGHEZZA = INIZIO_RIGHE + RIGHE * LUNGHEZZA_RIGA;
inline constexpr Tracciato tracciato{"PerscauB", LUNGHEZZA, campi, chiavi, 0, ""};
inline constexpr Tracciato tracciatoRipetuto{"PerscauB", LUNGHEZZA, campiRipetuti, chiavi, 0, ""};
static_assert(tracciatoValido(tracciatoRipetuto));
static_assert(LUNGHEZZA_RIGA ==
              campiRiga[CAMPI_RIGA - 1].scostamento + campiRiga[CAMPI_RIGA - 1].lunghezza);

}  // namespace kal::pds::uniarc01::personalizzazioni_causali

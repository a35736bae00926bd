#pragma once
// bus_aspi: the run's copy, in the "HOME" folder, of the empty payslip archive, holding one record
// per payslip and worker declaration record with an additional ASpI contribution amount to share
// out over the worker's tele_r record. The payslip archive's size and main key (the payslip key
// at 0); an extra index, duplicates allowed, orders by the declaration key's type, year, month,
// position, worker and progressive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::copia_buste {

// The payslip key ("B", year, employee, month, kind, number), as the payslip record begins.
inline constexpr Campo CB_CHIAVE_BUSTA{"CB_CHIAVE_BUSTA", 0, 10, TipoCampo::Testo, 0};
// The worker's declaration-record key, as the tele_r records begin: type, month, year, INPS
// position, worker, progressive.
inline constexpr Campo CB_CHIAVE_LAVORATORE{"CB_CHIAVE_LAVORATORE", 10, 34, TipoCampo::Testo, 0};
inline constexpr Campo CB_TIPO{"CB_TIPO", 10, 2, TipoCampo::Testo, 0, "CB_CHIAVE_LAVORATORE"};
inline constexpr Campo CB_MESE{"CB_MESE", 12, 2, TipoCampo::Intero, 0, "CB_CHIAVE_LAVORATORE"};
inline constexpr Campo CB_ANNO{"CB_ANNO", 14, 2, TipoCampo::Intero, 0, "CB_CHIAVE_LAVORATORE"};
inline constexpr Campo CB_POSIZIONE{"CB_POSIZIONE", 16, 10, TipoCampo::Testo, 0, "CB_CHIAVE_LAVORATORE"};
inline constexpr Campo CB_LAVORATORE{"CB_LAVORATORE", 26, 16, TipoCampo::Testo, 0, "CB_CHIAVE_LAVORATORE"};
inline constexpr Campo CB_PROGRESSIVO{"CB_PROGRESSIVO", 42, 2, TipoCampo::Intero, 0, "CB_CHIAVE_LAVORATORE"};
// The additional ASpI amount of the payslip.
inline constexpr Campo CB_IMPORTO{"CB_IMPORTO", 44, 7, TipoCampo::Decimale, 5};

// The key's parts overlay the whole declaration key and stay out of the list: the empty record
// keeps the key blank as a whole.
inline constexpr Campo campi[] = {CB_CHIAVE_BUSTA,
                                  CB_CHIAVE_LAVORATORE,
                                  CB_IMPORTO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr ParteChiave chiave1[] = {parteTesto(CB_TIPO.offset, CB_TIPO.lunghezza),
                                          parteIntero(CB_ANNO.offset),
                                          parteIntero(CB_MESE.offset),
                                          parteTesto(CB_POSIZIONE.offset, CB_POSIZIONE.lunghezza),
                                          parteTesto(CB_LAVORATORE.offset, CB_LAVORATORE.lunghezza),
                                          parteIntero(CB_PROGRESSIVO.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"bus_aspi", 2048, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::copia_buste

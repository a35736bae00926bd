#pragma once
// tele_nd: the workers that the month's computation left out of the declaration because the
// payroll lacks master data his payslip needs (the company's INPS position, the qualification,
// the contract, ...), one record per payslip left out, in the company's labour folder
// "/usr/lav/<company>/tele_nd". The computation of a section deletes the section's records of the
// month before it computes it again, so that a worker mended since is not named any more; the
// file run reads them to keep the company's month unsent while any of them is not excluded by the
// user.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_nd {

// The kind of the worker's records of the month, as mtele has it: "DC" an employee, "CC" a
// collaborator.
inline constexpr Campo ND_TIPO{"ND_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo ND_MESE{"ND_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo ND_ANNO{"ND_ANNO", 4, 2, TipoCampo::Intero, 0};
// The INPS position the computation was restricted to; blank when it computed every position.
inline constexpr Campo ND_POSIZIONE{"ND_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
// The worker's tax code.
inline constexpr Campo ND_LAVORATORE{"ND_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
// The payslip left out: its kind and number.
inline constexpr Campo ND_GENERE_BUSTA{"ND_GENERE_BUSTA", 32, 1, TipoCampo::Testo, 0};
inline constexpr Campo ND_NUMERO_BUSTA{"ND_NUMERO_BUSTA", 33, 2, TipoCampo::Intero, 0};
// The worker's number in the payroll (employee or collaborator).
inline constexpr Campo ND_NUMERO_LAVORATORE{"ND_NUMERO_LAVORATORE", 35, 2, TipoCampo::Intero, 0};
inline constexpr Campo ND_COGNOME{"ND_COGNOME", 37, 30, TipoCampo::Testo, 0};
inline constexpr Campo ND_NOME{"ND_NOME", 67, 20, TipoCampo::Testo, 0};
// What is missing, as the computation's report says it.
inline constexpr Campo ND_MANCANTE{"ND_MANCANTE", 87, 256, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    ND_TIPO,       ND_MESE,         ND_ANNO,         ND_POSIZIONE,
    ND_LAVORATORE, ND_GENERE_BUSTA, ND_NUMERO_BUSTA, ND_NUMERO_LAVORATORE,
    ND_COGNOME,    ND_NOME,         ND_MANCANTE};

// Key 0: a kind's workers of the month, by position, worker and payslip; key 1: the month's
// records of every kind, by which a section's month is deleted.
inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteTesto(32, 1),
                                          parteIntero(33)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),   parteTesto(6, 10),
                                          parteTesto(16, 16), parteTesto(0, 2), parteTesto(32, 1),
                                          parteIntero(33)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}};

inline constexpr Tracciato tracciato{"tele_nd", 512, campi, chiavi, 0, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_nd

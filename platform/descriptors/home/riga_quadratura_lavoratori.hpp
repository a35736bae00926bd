#pragma once
// riga_quadratura_lavoratori: a line of the workers' reconciliation work file, a temporary
// archive whose path the caller gives: one line per worker, period, item code and side, copied
// from the month's reconciliation records with the code's description. Its keys depend on the
// file's kind (with or without the area letter) and are made with the file.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::riga_quadratura_lavoratori {

// "A" debit item, "B" credit item.
inline constexpr Campo RQ_TIPO{"RQ_TIPO", 0, 1, TipoCampo::Testo, 0};
// Payroll employee code of the worker.
inline constexpr Campo RQ_LAVORATORE{"RQ_LAVORATORE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo RQ_CODICE{"RQ_CODICE", 3, 4, TipoCampo::Testo, 0};
inline constexpr Campo RQ_DESCRIZIONE{"RQ_DESCRIZIONE", 7, 150, TipoCampo::Testo, 0};
inline constexpr Campo RQ_DARE{"RQ_DARE", 157, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RQ_AVERE{"RQ_AVERE", 164, 7, TipoCampo::Decimale, 5};
// INPS position number, cost centre and work site of the reconciliation record.
inline constexpr Campo RQ_POSIZIONE{"RQ_POSIZIONE", 171, 2, TipoCampo::Intero, 0};
inline constexpr Campo RQ_CENTRO_COSTO{"RQ_CENTRO_COSTO", 173, 2, TipoCampo::Intero, 0};
inline constexpr Campo RQ_CANTIERE{"RQ_CANTIERE", 175, 2, TipoCampo::Intero, 0};
// "P" payroll employee, "S" collaborator.
inline constexpr Campo RQ_GENERE{"RQ_GENERE", 177, 1, TipoCampo::Testo, 0};
inline constexpr Campo RQ_ANNO{"RQ_ANNO", 178, 2, TipoCampo::Intero, 0};
inline constexpr Campo RQ_MESE{"RQ_MESE", 180, 2, TipoCampo::Intero, 0};
// Further amounts of a worker's line (the base and the rates of the worker print).
inline constexpr Campo RQ_IMPORTO_1{"RQ_IMPORTO_1", 182, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RQ_IMPORTO_2{"RQ_IMPORTO_2", 189, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {RQ_TIPO,
                                  RQ_LAVORATORE,
                                  RQ_CODICE,
                                  RQ_DESCRIZIONE,
                                  RQ_DARE,
                                  RQ_AVERE,
                                  RQ_POSIZIONE,
                                  RQ_CENTRO_COSTO,
                                  RQ_CANTIERE,
                                  RQ_GENERE,
                                  RQ_ANNO,
                                  RQ_MESE,
                                  RQ_IMPORTO_1,
                                  RQ_IMPORTO_2};

inline constexpr Tracciato tracciato{"riga_quadratura_lavoratori", 256, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::riga_quadratura_lavoratori

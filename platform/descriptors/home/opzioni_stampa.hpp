#pragma once
// opzioni_stampa: the options record of a print job (1,024 bytes). Its first 512 bytes are the
// run's parameter record (parametri: year, month, company, position filter, ...); this table
// holds the fields that only the prints read, the wizard's choices and the run-time fields from
// byte 512.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::opzioni_stampa {

// The print's kind or detail: for the reconciliation prints "1" all codes, "2" the chosen codes,
// "3" none.
inline constexpr Campo OS_TIPO_STAMPA{"OS_TIPO_STAMPA", 163, 1, TipoCampo::Testo, 0};
// "S": no closing part.
inline constexpr Campo OS_SENZA_CHIUSURA{"OS_SENZA_CHIUSURA", 324, 1, TipoCampo::Testo, 0};
// The company reconciliation print reads the same byte as its code totals switch ("S" print
// them, "N" not).
inline constexpr Campo OS_TOTALI_CODICI{"OS_TOTALI_CODICI", 324, 1, TipoCampo::Testo, 0,
                                        "OS_SENZA_CHIUSURA"};
// The codes chosen in the wizard, blank when not chosen.
inline constexpr Campo OS_CODICI_SCELTI{"OS_CODICI_SCELTI", 512, 4, TipoCampo::Testo, 0, "", 20,
                                        4};
// The entertainment workers' reconciliation print keeps the path of its reconciliation file in
// the same bytes, zero-terminated, up to the record's end.
inline constexpr Campo OS_PERCORSO_QUADRATURA_ENPALS{"OS_PERCORSO_QUADRATURA_ENPALS", 512, 512,
                                                     TipoCampo::Testo, 0, "OS_CODICI_SCELTI"};

inline constexpr Campo campi[] = {OS_TIPO_STAMPA,
                                  OS_SENZA_CHIUSURA,
                                  OS_TOTALI_CODICI,
                                  OS_CODICI_SCELTI,
                                  OS_PERCORSO_QUADRATURA_ENPALS};

inline constexpr Tracciato tracciato{"opzioni_stampa", 1024, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::opzioni_stampa

#pragma once
// contratt: the collaboration contracts of the collaborators' payroll, in the company's folder
// "/usr/sub/<company>/contratt": the letter 'A', the contract year, the collaborator and the
// contract number key each contract.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::contratt {

inline constexpr Campo CO_TIPO{"CO_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CO_ANNO{"CO_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo CO_COLLABORATORE{"CO_COLLABORATORE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo CO_NUMERO{"CO_NUMERO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo CO_DATA_INIZIO{"CO_DATA_INIZIO", 54, 4, TipoCampo::Data, 0};
inline constexpr Campo CO_DATA_FINE{"CO_DATA_FINE", 58, 4, TipoCampo::Data, 0};
inline constexpr Campo CO_CARATTERI_66{"CO_CARATTERI_66", 66, 3, TipoCampo::Testo, 0};
// 'S': the base of the collaborator is halved up to the date at 174.
inline constexpr Campo CO_MEZZO_IMPONIBILE{"CO_MEZZO_IMPONIBILE", 173, 1, TipoCampo::Testo, 0};
inline constexpr Campo CO_DATA_MEZZO_IMPONIBILE{"CO_DATA_MEZZO_IMPONIBILE", 174, 4, TipoCampo::Data,
                                                0};
inline constexpr Campo CO_TIPO_RAPPORTO{"CO_TIPO_RAPPORTO", 254, 2, TipoCampo::Testo, 0};
inline constexpr Campo CO_ATTIVITA{"CO_ATTIVITA", 256, 2, TipoCampo::Testo, 0};
// The two codes that key the contract's postings, its contract code of the declaration and 'S'
// when a declaration before 2015 reports it, its contribution-minimum record and its INPS
// position.
inline constexpr Campo CO_CODICE_281{"CO_CODICE_281", 281, 2, TipoCampo::Intero, 0};
inline constexpr Campo CO_CODICE_283{"CO_CODICE_283", 283, 2, TipoCampo::Intero, 0};
inline constexpr Campo CO_CODICE_CONTRATTO{"CO_CODICE_CONTRATTO", 286, 3, TipoCampo::Testo, 0};
inline constexpr Campo CO_DA_DICHIARARE{"CO_DA_DICHIARARE", 289, 1, TipoCampo::Testo, 0};
inline constexpr Campo CO_CODICE_MINIMALI{"CO_CODICE_MINIMALI", 290, 2, TipoCampo::Intero, 0};
inline constexpr Campo CO_POSIZIONE_INPS{"CO_POSIZIONE_INPS", 292, 2, TipoCampo::Intero, 0};
inline constexpr Campo CO_TIPO_SECONDO{"CO_TIPO_SECONDO", 315, 2, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CO_TIPO,
                                  CO_ANNO,
                                  CO_COLLABORATORE,
                                  CO_NUMERO,
                                  CO_DATA_INIZIO,
                                  CO_DATA_FINE,
                                  CO_CARATTERI_66,
                                  CO_MEZZO_IMPONIBILE,
                                  CO_DATA_MEZZO_IMPONIBILE,
                                  CO_TIPO_RAPPORTO,
                                  CO_ATTIVITA,
                                  CO_CODICE_281,
                                  CO_CODICE_283,
                                  CO_CODICE_CONTRATTO,
                                  CO_DA_DICHIARARE,
                                  CO_CODICE_MINIMALI,
                                  CO_POSIZIONE_INPS,
                                  CO_TIPO_SECONDO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"contratt", 512, campi, chiavi, 0, "sub"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::contratt

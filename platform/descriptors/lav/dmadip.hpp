#pragma once
// dmadip: the public-sector workers of a company, in its labour folder "/usr/lav/<company>/dmadip".
// One 'A' record per worker and kind: 'A' at 0, the kind (2-byte integer) at 1 and the worker code
// (the tax code, 16 characters) at 3. The record is 2,048 bytes long.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dmadip {

inline constexpr Campo DD_TIPO{"DD_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DD_GENERE{"DD_GENERE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_LAVORATORE{"DD_LAVORATORE", 3, 16, TipoCampo::Testo, 0};
inline constexpr Campo DD_COGNOME{"DD_COGNOME", 19, 25, TipoCampo::Testo, 0};
inline constexpr Campo DD_NOME{"DD_NOME", 44, 20, TipoCampo::Testo, 0};
inline constexpr Campo DD_DIPENDENTE{"DD_DIPENDENTE", 69, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_ENTE{"DD_ENTE", 71, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_SEDE{"DD_SEDE", 73, 2, TipoCampo::Intero, 0};
// Worker data copied unchanged into his worker record (273, the date at 274, the town code at 305)
// and into his pay records.
inline constexpr Campo DD_270{"DD_270", 270, 3, TipoCampo::Testo, 0};
inline constexpr Campo DD_273{"DD_273", 273, 1, TipoCampo::Testo, 0};
inline constexpr Campo DD_274{"DD_274", 274, 4, TipoCampo::Data, 0};
inline constexpr Campo DD_279{"DD_279", 279, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_281{"DD_281", 281, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_283{"DD_283", 283, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_285{"DD_285", 285, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_COMUNE{"DD_COMUNE", 305, 4, TipoCampo::Testo, 0};
inline constexpr Campo DD_314{"DD_314", 314, 4, TipoCampo::Testo, 0};
inline constexpr Campo DD_318{"DD_318", 318, 6, TipoCampo::Testo, 0};
inline constexpr Campo DD_324{"DD_324", 324, 2, TipoCampo::Intero, 0};
inline constexpr Campo DD_INCLUDI_LAVORATORE{"DD_INCLUDI_LAVORATORE", 326, 1, TipoCampo::Testo, 0};
inline constexpr Campo DD_327{"DD_327", 327, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {DD_TIPO, DD_GENERE,     DD_LAVORATORE, DD_COGNOME,
                                  DD_NOME, DD_DIPENDENTE, DD_ENTE,       DD_SEDE,
                                  DD_270,  DD_273,        DD_274,        DD_279,
                                  DD_281,  DD_283,        DD_285,        DD_COMUNE,
                                  DD_314,  DD_318,        DD_324,        DD_INCLUDI_LAVORATORE,
                                  DD_327};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteTesto(3, 16)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dmadip", 2048, campi, chiavi, 0, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dmadip

#pragma once
// tele_rmp: the previous month's pay record's companion beside tele_r, 128 bytes, in the company's
// labour folder "/usr/lav/<company>/tele_rmp", keyed like tele_r (the kind "RP" and the rest of
// its key), read and written where the "RP" record is and deleted with it. It holds the previous
// month's entertainment company at the widths INPS declares it (group code six digits, activity
// number three), which the "RP" record keeps in four characters each (TRMP_CODGRU, TRMP_NUMATT,
// not retyped: records written before stay as they are, and are read there while this record is
// blank). A record without its companion reads the company blank.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_rmp {

inline constexpr Campo RMP_TIPO{"RMP_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo RMP_MESE{"RMP_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo RMP_ANNO{"RMP_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo RMP_POSIZIONE{"RMP_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo RMP_LAVORATORE{"RMP_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo RMP_PROGRESSIVO{"RMP_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo RMP_PROGRESSIVO_2{"RMP_PROGRESSIVO_2", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo RMP_PROGRESSIVO_3{"RMP_PROGRESSIVO_3", 36, 2, TipoCampo::Intero, 0};

// The previous month's entertainment company ("Aziende sport e spettacolo"): its group code and
// its activity number. Place chosen here.
inline constexpr Campo RMP_CODICE_GRUPPO{"RMP_CODICE_GRUPPO", 38, 6, TipoCampo::Testo, 0};
inline constexpr Campo RMP_NUMERO_ATTIVITA{"RMP_NUMERO_ATTIVITA", 44, 3, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    RMP_TIPO,        RMP_MESE,          RMP_ANNO,          RMP_POSIZIONE,     RMP_LAVORATORE,
    RMP_PROGRESSIVO, RMP_PROGRESSIVO_2, RMP_PROGRESSIVO_3, RMP_CODICE_GRUPPO, RMP_NUMERO_ATTIVITA,
};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34),   parteIntero(36)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34),
                                          parteIntero(36)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tele_rmp", 128, campi, chiavi, 49, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_rmp

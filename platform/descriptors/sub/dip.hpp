#pragma once
// sub_dip: the collaborators' master records, in the company's folder "/usr/sub/<company>/dip"
// (2,048 bytes): the collaborator's code, names, the 'S' that takes the suspension from his INPS
// position and the code of his declaration.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_dip {

inline constexpr Campo SD_CODICE{"SD_CODICE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_COGNOME{"SD_COGNOME", 6, 25, TipoCampo::Testo, 0};
inline constexpr Campo SD_NOME{"SD_NOME", 31, 25, TipoCampo::Testo, 0};
inline constexpr Campo SD_CODICE_FISCALE{"SD_CODICE_FISCALE", 60, 16, TipoCampo::Testo, 0};
inline constexpr Campo SD_SOSPENSIONE_DA_POSIZIONE{"SD_SOSPENSIONE_DA_POSIZIONE", 1723, 1,
                                                   TipoCampo::Testo, 0};
inline constexpr Campo SD_CODICE_DENUNCIA{"SD_CODICE_DENUNCIA", 1970, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {SD_CODICE,         SD_COGNOME,
                                  SD_NOME,           SD_CODICE_FISCALE,
                                  SD_SOSPENSIONE_DA_POSIZIONE, SD_CODICE_DENUNCIA};

inline constexpr Tracciato tracciato{"sub_dip", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_dip

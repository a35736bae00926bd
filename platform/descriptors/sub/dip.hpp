#pragma once
// sub_dip: the collaborators' master records, in the company's folder "/usr/sub/<company>/dip"
// (2,048 bytes): the collaborator's code, names, the 'S' that takes the suspension from his INPS
// position and the code of his declaration; for the declaration of the collaborators' payroll
// also his qualification, entertainment category and kind, relief code, pay type and end date.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_dip {

inline constexpr Campo SD_TIPO{"SD_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_CODICE{"SD_CODICE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_COGNOME{"SD_COGNOME", 6, 25, TipoCampo::Testo, 0};
inline constexpr Campo SD_NOME{"SD_NOME", 31, 25, TipoCampo::Testo, 0};
inline constexpr Campo SD_CODICE_FISCALE{"SD_CODICE_FISCALE", 60, 16, TipoCampo::Testo, 0};
// The qualification (a number) and the qualification code of the entertainment declaration.
inline constexpr Campo SD_QUALIFICA{"SD_QUALIFICA", 198, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_CODICE_QUALIFICA{"SD_CODICE_QUALIFICA", 201, 2, TipoCampo::Testo, 0};
inline constexpr Campo SD_237{"SD_237", 237, 12, TipoCampo::Testo, 0};
// The end of the flag at 1724.
inline constexpr Campo SD_FINE_INDICATORE_1724{"SD_FINE_INDICATORE_1724", 265, 4, TipoCampo::Data,
                                               0};
// The code of the collaborator's sector record ("/usr/sub/base/tabae", kind 'E').
inline constexpr Campo SD_SETTORE{"SD_SETTORE", 559, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_DATA_CESSAZIONE{"SD_DATA_CESSAZIONE", 843, 4, TipoCampo::Data, 0};
// The pay type of the entertainment declaration ("RN", "P1" to "P8", ...).
inline constexpr Campo SD_TIPO_RETRIBUZIONE{"SD_TIPO_RETRIBUZIONE", 1395, 2, TipoCampo::Testo, 0};
// The payroll's entertainment category ("C3", "Y3", "R3", "X3", "T ", "Z ", "Z9").
inline constexpr Campo SD_CATEGORIA_SPETTACOLO{"SD_CATEGORIA_SPETTACOLO", 1719, 2, TipoCampo::Testo,
                                               0};
inline constexpr Campo SD_SOSPENSIONE_DA_POSIZIONE{"SD_SOSPENSIONE_DA_POSIZIONE", 1723, 1,
                                                   TipoCampo::Testo, 0};
inline constexpr Campo SD_ALTRE_RITENUTE_SOSPESE{"SD_ALTRE_RITENUTE_SOSPESE", 1724, 1,
                                                 TipoCampo::Testo, 0};
inline constexpr Campo SD_1808{"SD_1808", 1808, 3, TipoCampo::Testo, 0};
inline constexpr Campo SD_ANNO{"SD_ANNO", 1821, 2, TipoCampo::Intero, 0};
// 'S': an entertainment or sports worker; his kind ('1' or '2') follows.
inline constexpr Campo SD_SPETTACOLO{"SD_SPETTACOLO", 1856, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_GENERE_SPETTACOLO{"SD_GENERE_SPETTACOLO", 1857, 1, TipoCampo::Testo, 0};
// The relief code of the relief table ("/usr/sub/base/ageali").
inline constexpr Campo SD_CODICE_AGEVOLAZIONE{"SD_CODICE_AGEVOLAZIONE", 1864, 3, TipoCampo::Testo,
                                              0};
inline constexpr Campo SD_CODICE_DENUNCIA{"SD_CODICE_DENUNCIA", 1970, 4, TipoCampo::Testo, 0};

// 'X': the amount posted for a suspended contribution keeps the shared amount.
inline constexpr Campo SD_2040{"SD_2040", 2040, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {SD_TIPO,
                                  SD_CODICE,
                                  SD_COGNOME,
                                  SD_NOME,
                                  SD_CODICE_FISCALE,
                                  SD_QUALIFICA,
                                  SD_CODICE_QUALIFICA,
                                  SD_237,
                                  SD_FINE_INDICATORE_1724,
                                  SD_SETTORE,
                                  SD_DATA_CESSAZIONE,
                                  SD_TIPO_RETRIBUZIONE,
                                  SD_CATEGORIA_SPETTACOLO,
                                  SD_SOSPENSIONE_DA_POSIZIONE,
                                  SD_ALTRE_RITENUTE_SOSPESE,
                                  SD_1808,
                                  SD_ANNO,
                                  SD_SPETTACOLO,
                                  SD_GENERE_SPETTACOLO,
                                  SD_CODICE_AGEVOLAZIONE,
                                  SD_CODICE_DENUNCIA,
                                  SD_2040};

// The index of the walk by year, letter and tax code (the people archives' second key).
inline constexpr int CHIAVE_ANNO_CODICE_FISCALE = 1;

inline constexpr Tracciato tracciato{"sub_dip", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_dip

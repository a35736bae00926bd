#pragma once
// dip: the payroll employee records (one per employee and year), in the company's payroll folder
// "/usr/pag/<company>/dip". Only key 0 is described.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dip {

inline constexpr Campo DIP_TIPO{"DIP_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_NUMERO{"DIP_NUMERO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_COGNOME{"DIP_COGNOME", 6, 25, TipoCampo::Testo, 0};
inline constexpr Campo DIP_NOME{"DIP_NOME", 31, 25, TipoCampo::Testo, 0};
inline constexpr Campo DIP_DATA_ASSUNZIONE{"DIP_DATA_ASSUNZIONE", 56, 4, TipoCampo::Data, 0};
inline constexpr Campo DIP_CODICE_LAVORATORE{"DIP_CODICE_LAVORATORE", 60, 16, TipoCampo::Testo, 0};
inline constexpr Campo DIP_CONTRATTO{"DIP_CONTRATTO", 198, 2, TipoCampo::Testo, 0};
inline constexpr Campo DIP_LIVELLO{"DIP_LIVELLO", 200, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_QUALIFICA{"DIP_QUALIFICA", 201, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_305{"DIP_305", 305, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_PERCENTUALE_PART_TIME{"DIP_PERCENTUALE_PART_TIME", 628, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo DIP_ORE_GIORNALIERE{"DIP_ORE_GIORNALIERE", 643, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DIP_CATEGORIA{"DIP_CATEGORIA", 618, 2, TipoCampo::Testo, 0};
inline constexpr Campo DIP_603{"DIP_603", 603, 4, TipoCampo::Testo, 0};
inline constexpr Campo DIP_1395{"DIP_1395", 1395, 2, TipoCampo::Testo, 0};
inline constexpr Campo DIP_POSIZIONE_INPS{"DIP_POSIZIONE_INPS", 1399, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_1452{"DIP_1452", 1452, 1, TipoCampo::Testo, 0};
inline constexpr Campo DIP_CODICE_1550{"DIP_CODICE_1550", 1550, 4, TipoCampo::Testo, 0};
inline constexpr Campo DIP_ANNO{"DIP_ANNO", 1821, 2, TipoCampo::Intero, 0};
inline constexpr Campo DIP_ORE_ULTERIORI{"DIP_ORE_ULTERIORI", 2027, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {DIP_TIPO,
                                  DIP_NUMERO,
                                  DIP_COGNOME,
                                  DIP_NOME,
                                  DIP_DATA_ASSUNZIONE,
                                  DIP_CODICE_LAVORATORE,
                                  DIP_CONTRATTO,
                                  DIP_LIVELLO,
                                  DIP_QUALIFICA,
                                  DIP_305,
                                  DIP_PERCENTUALE_PART_TIME,
                                  DIP_ORE_GIORNALIERE,
                                  DIP_CATEGORIA,
                                  DIP_603,
                                  DIP_1395,
                                  DIP_POSIZIONE_INPS,
                                  DIP_1452,
                                  DIP_CODICE_1550,
                                  DIP_ANNO,
                                  DIP_ORE_ULTERIORI};
// Left out: a qualification at 301, given elsewhere for the qualification at 201.

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dip", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dip

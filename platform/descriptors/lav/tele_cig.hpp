#pragma once
// tele_cig: the CIG data of the month (kinds "AC" and "AD"), in the company's labour folder
// "/usr/lav/<company>/tele_cig"; a number at 16 and a sequence at 18.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_cig {

inline constexpr Campo CIG_TIPO{"CIG_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo CIG_MESE{"CIG_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo CIG_ANNO{"CIG_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo CIG_POSIZIONE{"CIG_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo CIG_PROGRESSIVO{"CIG_PROGRESSIVO", 16, 2, TipoCampo::Intero, 0};
inline constexpr Campo CIG_SEQUENZA{"CIG_SEQUENZA", 18, 2, TipoCampo::Intero, 0};
inline constexpr Campo CIG_CODICE_AD{"CIG_CODICE_AD", 20, 4, TipoCampo::Testo, 0};
inline constexpr Campo CIG_IMPORTO_AD{"CIG_IMPORTO_AD", 24, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CIG_CODICE_AC{"CIG_CODICE_AC", 31, 4, TipoCampo::Testo, 0};
inline constexpr Campo CIG_IMPORTO_AC{"CIG_IMPORTO_AC", 35, 7, TipoCampo::Decimale, 5};
// The key fields under the desk's names: the number is the progressive of the "CC"
// authorisation of tele_da the item belongs to.
inline constexpr Campo TCCTR{"TCCTR", 0, 2, TipoCampo::Testo, 0, "CIG_TIPO"};
inline constexpr Campo TCCMESE{"TCCMESE", 2, 2, TipoCampo::Intero, 0, "CIG_MESE"};
inline constexpr Campo TCCANNO{"TCCANNO", 4, 2, TipoCampo::Intero, 0, "CIG_ANNO"};
inline constexpr Campo TCCMATRINPS{"TCCMATRINPS", 6, 10, TipoCampo::Testo, 0, "CIG_POSIZIONE"};
inline constexpr Campo TCCNUMELE{"TCCNUMELE", 16, 2, TipoCampo::Intero, 0, "CIG_PROGRESSIVO"};
inline constexpr Campo TCCPROREC{"TCCPROREC", 18, 2, TipoCampo::Intero, 0, "CIG_SEQUENZA"};
// The amount of a debit ("AD") and of a credit ("AC") item under the desk's names.
inline constexpr Campo TCCDEBIMP{"TCCDEBIMP", 24, 7, TipoCampo::Decimale, 5, "CIG_IMPORTO_AD"};
inline constexpr Campo TCCCREIMP{"TCCCREIMP", 35, 7, TipoCampo::Decimale, 5, "CIG_IMPORTO_AC"};

// The causal of a debit ("AD") and of a credit ("AC") item under the desk's names.
inline constexpr Campo TCCDEBCAU{"TCCDEBCAU", 20, 4, TipoCampo::Testo, 0, "CIG_CODICE_AD"};
inline constexpr Campo TCCCRECAU{"TCCCRECAU", 31, 4, TipoCampo::Testo, 0, "CIG_CODICE_AC"};

inline constexpr Campo campi[] = {CIG_TIPO,        CIG_MESE,       CIG_ANNO,      CIG_POSIZIONE,
                                  CIG_PROGRESSIVO, CIG_SEQUENZA,   CIG_CODICE_AD, CIG_IMPORTO_AD,
                                  CIG_CODICE_AC,   CIG_IMPORTO_AC, TCCTR,         TCCMESE,
                                  TCCANNO,         TCCMATRINPS,    TCCNUMELE,     TCCPROREC,
                                  TCCDEBIMP,       TCCCREIMP,      TCCDEBCAU,     TCCCRECAU};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),  parteIntero(2),
                                          parteTesto(6, 10), parteIntero(16), parteIntero(18)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4), parteIntero(2), parteTesto(6, 10),
                                          parteIntero(16), parteIntero(18)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tele_cig", 2048, campi, chiavi, 17, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_cig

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

// The contract's descriptive text the payslip carries (at 2108 of its slot).
inline constexpr Campo CO_DESCRIZIONE{"CO_DESCRIZIONE", 7, 37, TipoCampo::Testo, 0};
inline constexpr Campo CO_IMPORTO_47{"CO_IMPORTO_47", 47, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CO_CODICE_64{"CO_CODICE_64", 64, 2, TipoCampo::Intero, 0};
// The collaborators' INPS position the payslip of the contract carries (its own at 162), after
// the end date. The carry-over of an end-of-collaboration payslip reads it, and the INAIL code
// below, four bytes earlier (at 58, inside the end date, and at 221): the layout kept is the one
// the contract's load into the payslip gives.
inline constexpr Campo CO_NUMERO_POSIZIONE{"CO_NUMERO_POSIZIONE", 62, 2, TipoCampo::Intero, 0};
// A mark the payslip carries at 12.
inline constexpr Campo CO_CARATTERE_76{"CO_CARATTERE_76", 76, 1, TipoCampo::Testo, 0};
// A code the payslip carries at 110.
inline constexpr Campo CO_CODICE_223{"CO_CODICE_223", 223, 2, TipoCampo::Intero, 0};
// The INAIL position code the payslip carries (its own at 1675).
inline constexpr Campo CO_CODICE_INAIL{"CO_CODICE_INAIL", 225, 2, TipoCampo::Intero, 0};
// The INAIL tariff the payslip's other data carry (at 961), which the premium's rate is read by.
inline constexpr Campo CO_TARIFFA_INAIL{"CO_TARIFFA_INAIL", 258, 2, TipoCampo::Intero, 0};
// The flags the payslip takes when its own are blank: at 119 (227), at 118 (228).
inline constexpr Campo CO_FLAG_227{"CO_FLAG_227", 227, 1, TipoCampo::Testo, 0};
inline constexpr Campo CO_FLAG_228{"CO_FLAG_228", 228, 1, TipoCampo::Testo, 0};
// The INAIL rate (per thousand) and the collaborator's INAIL rate; the payslip takes them as its
// amounts at 85 and 99 when its own are zero.
inline constexpr Campo CO_ALIQUOTA_INAIL{"CO_ALIQUOTA_INAIL", 236, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CO_ALIQUOTA_INAIL_COLLABORATORE{"CO_ALIQUOTA_INAIL_COLLABORATORE", 243, 7,
                                                       TipoCampo::Decimale, 5};
// 'S': the contract is closed ("Contratto chiuso"): it is loaded into no payslip and the income
// projection leaves it out.
inline constexpr Campo CO_CHIUSO{"CO_CHIUSO", 250, 1, TipoCampo::Testo, 0};
// 'S': the sports exemption from 1 July 2023 applies (the payslip's separate-management mark
// takes it when blank).
inline constexpr Campo CO_ESENZIONE_SPORTIVI{"CO_ESENZIONE_SPORTIVI", 251, 1, TipoCampo::Testo, 0};
// The contribution code of "/usr/sub/base/contrib".
inline constexpr Campo CO_CODICE_CONTRIBUTO{"CO_CODICE_CONTRIBUTO", 252, 2, TipoCampo::Intero, 0};
// 'S': INAIL applies to the contract; 'S': its INAIL rates are the contract's own.
inline constexpr Campo CO_INAIL{"CO_INAIL", 274, 1, TipoCampo::Testo, 0};
inline constexpr Campo CO_ALIQUOTE_INAIL_PROPRIE{"CO_ALIQUOTE_INAIL_PROPRIE", 285, 1,
                                                 TipoCampo::Testo, 0};
// 'N': the contract's INAIL premium is a cost of the wage-cost survey.
inline constexpr Campo CO_INAIL_FUORI_RILEVAZIONE{"CO_INAIL_FUORI_RILEVAZIONE", 276, 1,
                                                  TipoCampo::Testo, 0};

// The fee of each month of the contract.
inline constexpr Campo CO_COMPENSO_MESE{
    "CO_COMPENSO_MESE", 89, 7, TipoCampo::Decimale, 5, "", 12, 7};
// The mark of each month of the contract: blank, 'E' processed, 'P' paid, 'X' released.
inline constexpr Campo CO_MESI{"CO_MESI", 77, 1, TipoCampo::Testo, 0, "", 12, 1};

inline constexpr Campo campi[] = {CO_TIPO,
                                  CO_DESCRIZIONE,
                                  CO_IMPORTO_47,
                                  CO_CODICE_64,
                                  CO_NUMERO_POSIZIONE,
                                  CO_CARATTERE_76,
                                  CO_CODICE_223,
                                  CO_CODICE_INAIL,
                                  CO_TARIFFA_INAIL,
                                  CO_FLAG_227,
                                  CO_FLAG_228,
                                  CO_ALIQUOTA_INAIL,
                                  CO_ALIQUOTA_INAIL_COLLABORATORE,
                                  CO_CHIUSO,
                                  CO_ESENZIONE_SPORTIVI,
                                  CO_CODICE_CONTRIBUTO,
                                  CO_INAIL,
                                  CO_ALIQUOTE_INAIL_PROPRIE,
                                  CO_INAIL_FUORI_RILEVAZIONE,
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
                                  CO_TIPO_SECONDO,
                                  CO_COMPENSO_MESE,
                                  CO_MESI};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"contratt", 512, campi, chiavi, 0, "sub"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::contratt

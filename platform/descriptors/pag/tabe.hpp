#pragma once
// tabe: the general table of the payroll area, "/usr/pag/base/tabe": the record kind at 0 (the
// kind of each record group: 'N' the codes excluded by qualification) and the record number
// (2-byte integer) at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabe {

inline constexpr Campo TE_TIPO{"TE_TIPO", 0, 1, TipoCampo::Testo, 0};
// The record kind of the payroll's general options (the month hours' cap at 173, the holidays
// without scheduled hours at 172, the yearly contribution at 269...), record number 1.
inline constexpr char TIPO_OPZIONI_GENERALI = '1';
inline constexpr Campo TE_NUMERO{"TE_NUMERO", 1, 2, TipoCampo::Intero, 0};
// Sixty DM10 codes and, for each, 'X' when the code is excluded.
inline constexpr Campo TE_CODICE_ESCLUSO{"TE_CODICE_ESCLUSO", 3, 4, TipoCampo::Testo, 0, "", 60, 4};
// Records of the CDSR codes (size code 83): the code posted when the one at 97 is blank.
inline constexpr Campo TE_CODICE_CDSR_ALTERNATIVO{"TE_CODICE_CDSR_ALTERNATIVO", 17, 4,
                                                  TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
// The CDSR code of the pay items of the classes CDSR13 to CDSR16.
inline constexpr Campo TE_CODICE_CDSR{"TE_CODICE_CDSR", 97, 4,
                                      TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
// Record 1 of the CIG codes (size code 54), over the bytes of the exclusion records: the codes of
// the deductions of the new adjustment, not authorised and authorised.
inline constexpr Campo TE_CODICE_DEDUZIONI{"TE_CODICE_DEDUZIONI", 128, 4,
                                           TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_CODICE_DEDUZIONI_AUTORIZZATE{"TE_CODICE_DEDUZIONI_AUTORIZZATE", 132, 4,
                                                       TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
// Contribution code of an authorised CIG event, by the event's index.
inline constexpr Campo TE_CODICE_EVENTO_AUTORIZZATO{"TE_CODICE_EVENTO_AUTORIZZATO", 182, 4,
                                                    TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO", 4, 4};
// Additional contribution of an authorised event of the old system.
inline constexpr Campo TE_CODICE_ADDIZIONALE{"TE_CODICE_ADDIZIONALE", 198, 4,
                                             TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_FLAG_ESCLUSO{"TE_FLAG_ESCLUSO", 243, 1, TipoCampo::Testo, 0, "", 60, 1};
// Additional-contribution codes by CIG kind: ordinary not authorised (and in the building trade),
// extraordinary, the four sub-kinds of the derogation not authorised, derogation.
inline constexpr Campo TE_ORDINARIA_NON_AUTORIZZATA{"TE_ORDINARIA_NON_AUTORIZZATA", 258, 4,
                                                    TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
inline constexpr Campo TE_ORDINARIA_NON_AUTORIZZATA_EDILIZIA{"TE_ORDINARIA_NON_AUTORIZZATA_EDILIZIA", 262, 4,
                                                             TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
inline constexpr Campo TE_STRAORDINARIA{"TE_STRAORDINARIA", 266, 4,
                                        TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
inline constexpr Campo TE_DEROGA_NON_AUTORIZZATA{"TE_DEROGA_NON_AUTORIZZATA", 270, 4,
                                                 TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO", 4, 4};
// Record 1 (size code 49): annual amounts of the exemption kinds 1 and 2, over the bytes of the
// other records' flags.
inline constexpr Campo TE_IMPORTO_ESONERO_TIPO_1{"TE_IMPORTO_ESONERO_TIPO_1", 278, 7,
                                                 TipoCampo::Decimale, 5, "TE_FLAG_ESCLUSO"};
inline constexpr Campo TE_DEROGA{"TE_DEROGA", 286, 4, TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
// Contribution code of a CIG event not authorised.
inline constexpr Campo TE_CODICE_EVENTO{"TE_CODICE_EVENTO", 298, 4,
                                        TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
// Record 1 of the CIG codes: the two thresholds of weeks used and the additional-contribution rates
// of the three bands.
inline constexpr Campo TE_SETTIMANE_1{"TE_SETTIMANE_1", 308, 2, TipoCampo::Intero, 0};
inline constexpr Campo TE_SETTIMANE_2{"TE_SETTIMANE_2", 310, 2, TipoCampo::Intero, 0};
inline constexpr Campo TE_ALIQUOTA_FASCIA{"TE_ALIQUOTA_FASCIA", 314, 7,
                                          TipoCampo::Decimale, 5, "", 3, 7};
// Additional-contribution codes of authorised events: ordinary, extraordinary, ordinary with the
// information item.
inline constexpr Campo TE_ORDINARIA_AUTORIZZATA{"TE_ORDINARIA_AUTORIZZATA", 343, 4,
                                                TipoCampo::Testo, 0};
inline constexpr Campo TE_STRAORDINARIA_AUTORIZZATA{"TE_STRAORDINARIA_AUTORIZZATA", 355, 4,
                                                    TipoCampo::Testo, 0};
inline constexpr Campo TE_ORDINARIA{"TE_ORDINARIA", 359, 4, TipoCampo::Testo, 0};
// Contribution code of a CIG event of the system from March 2017, by the event's index.
inline constexpr Campo TE_CODICE_EVENTO_2017{"TE_CODICE_EVENTO_2017", 367, 4,
                                             TipoCampo::Testo, 0, "", 4, 4};
// Additional-contribution codes: authorised derogation, extraordinary with flag 798 (with the
// information item, then authorised), extraordinary with flag 799.
inline constexpr Campo TE_DEROGA_AUTORIZZATA{"TE_DEROGA_AUTORIZZATA", 383, 4, TipoCampo::Testo, 0};
inline constexpr Campo TE_STRAORDINARIA_798{"TE_STRAORDINARIA_798", 387, 4, TipoCampo::Testo, 0};
inline constexpr Campo TE_STRAORDINARIA_AUTORIZZATA_798{"TE_STRAORDINARIA_AUTORIZZATA_798", 399, 4,
                                                        TipoCampo::Testo, 0};
inline constexpr Campo TE_STRAORDINARIA_799{"TE_STRAORDINARIA_799", 407, 4, TipoCampo::Testo, 0};
// Contribution code of a CIG event from March 2017 for the companies of unica code 822000, and
// their authorised derogation's additional contribution.
inline constexpr Campo TE_CODICE_EVENTO_822000{"TE_CODICE_EVENTO_822000", 411, 4,
                                               TipoCampo::Testo, 0};
inline constexpr Campo TE_DEROGA_AUTORIZZATA_822000{"TE_DEROGA_AUTORIZZATA_822000", 415, 4,
                                                    TipoCampo::Testo, 0};
inline constexpr Campo TE_IMPORTO_ESONERO_TIPO_2{"TE_IMPORTO_ESONERO_TIPO_2", 435, 7,
                                                 TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {TE_TIPO, TE_NUMERO, TE_CODICE_ESCLUSO, TE_FLAG_ESCLUSO,
                                  TE_CODICE_CDSR_ALTERNATIVO,
                                  TE_CODICE_CDSR,
                                  TE_CODICE_DEDUZIONI,
                                  TE_CODICE_DEDUZIONI_AUTORIZZATE,
                                  TE_CODICE_EVENTO_AUTORIZZATO,
                                  TE_CODICE_ADDIZIONALE,
                                  TE_ORDINARIA_NON_AUTORIZZATA,
                                  TE_ORDINARIA_NON_AUTORIZZATA_EDILIZIA,
                                  TE_STRAORDINARIA,
                                  TE_DEROGA_NON_AUTORIZZATA,
                                  TE_DEROGA,
                                  TE_CODICE_EVENTO,
                                  TE_SETTIMANE_1,
                                  TE_SETTIMANE_2,
                                  TE_ALIQUOTA_FASCIA,
                                  TE_ORDINARIA_AUTORIZZATA,
                                  TE_STRAORDINARIA_AUTORIZZATA,
                                  TE_ORDINARIA,
                                  TE_CODICE_EVENTO_2017,
                                  TE_DEROGA_AUTORIZZATA,
                                  TE_STRAORDINARIA_798,
                                  TE_STRAORDINARIA_AUTORIZZATA_798,
                                  TE_STRAORDINARIA_799,
                                  TE_CODICE_EVENTO_822000,
                                  TE_DEROGA_AUTORIZZATA_822000,
                                  TE_IMPORTO_ESONERO_TIPO_1, TE_IMPORTO_ESONERO_TIPO_2};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabe", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabe

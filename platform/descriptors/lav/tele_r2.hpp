#pragma once
// tele_r2: the second pay record of the month (kind R), 4,096 bytes, in the company's labour folder
// "/usr/lav/<company>/tele_r2". Bytes 351-434 hold event groups 11 and 12 of the tele_r work
// buffer. A public employee's period has a record of its own here, of the same key, with its
// paying bodies, its other allowance and its suspended ENPDEP contribution.

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_r2 {

inline constexpr Campo TR2_TIPO{"TR2_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo TR2_MESE{"TR2_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR2_ANNO{"TR2_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR2_POSIZIONE{"TR2_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo TR2_LAVORATORE{"TR2_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo TR2_PROGRESSIVO{"TR2_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR2_PROGRESSIVO_2{"TR2_PROGRESSIVO_2", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR2_PROGRESSIVO_3{"TR2_PROGRESSIVO_3", 36, 2, TipoCampo::Intero, 0};
// Building-fund slots 0-4 and 5-9: the two codes of each slot (from the pay-item record's
// building-fund codes), then the bases and contributions.
inline constexpr Campo TR2_CODICE_CASSA_EDILE{"TR2_CODICE_CASSA_EDILE", 38, 2, TipoCampo::Intero, 0,
                                              "", 5, 2};
inline constexpr Campo TR2_CODICE_CASSA_EDILE_2{"TR2_CODICE_CASSA_EDILE_2", 48, 2,
                                                TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo TR2_BASE_FONDO{"TR2_BASE_FONDO", 58, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TR2_CONTRIBUTO_FONDO{
    "TR2_CONTRIBUTO_FONDO", 93, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO{
    "TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO", 163, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO{
    "TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO", 173, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo TR2_BASE_FONDO_2{
    "TR2_BASE_FONDO_2", 183, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo TR2_CONTRIBUTO_FONDO_2{
    "TR2_CONTRIBUTO_FONDO_2", 218, 7, TipoCampo::Decimale, 5, "", 5, 7};
// The same bytes read as the worker's pay corrections of earlier periods: ten entries in two
// blocks of five, each a year, a month and an amount (an entry without all three is unused).
inline constexpr Campo TR2_ANNO_CORREZIONE{"TR2_ANNO_CORREZIONE", 38, 2, TipoCampo::Intero, 0,
                                           "TR2_CODICE_CASSA_EDILE", 5, 2};
inline constexpr Campo TR2_MESE_CORREZIONE{"TR2_MESE_CORREZIONE", 48, 2, TipoCampo::Intero, 0,
                                           "TR2_CODICE_CASSA_EDILE_2", 5, 2};
inline constexpr Campo TR2_IMPORTO_CORREZIONE{"TR2_IMPORTO_CORREZIONE", 58, 7, TipoCampo::Decimale,
                                              5, "TR2_BASE_FONDO", 5, 7};
inline constexpr Campo TR2_ANNO_CORREZIONE_2{"TR2_ANNO_CORREZIONE_2", 163, 2, TipoCampo::Intero, 0,
                                             "TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO", 5, 2};
inline constexpr Campo TR2_MESE_CORREZIONE_2{"TR2_MESE_CORREZIONE_2", 173, 2, TipoCampo::Intero, 0,
                                             "TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO", 5, 2};
inline constexpr Campo TR2_IMPORTO_CORREZIONE_2{"TR2_IMPORTO_CORREZIONE_2", 183, 7,
                                                TipoCampo::Decimale, 5, "TR2_BASE_FONDO_2", 5, 7};
// Southern relief: the employer contributions of the month, the four parts the relief does not
// cover, the amount already relieved (from the reconciliation), the relief, the further uncovered
// part, the rate and the base of the relief.
inline constexpr Campo TR2_CONTRIBUTI{"TR2_CONTRIBUTI", 288, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2_ESCLUSO{"TR2_ESCLUSO", 295, 7, TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo TR2_GIA_SGRAVATO{"TR2_GIA_SGRAVATO", 323, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2_SGRAVIO{"TR2_SGRAVIO", 330, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2_ESCLUSO_337{"TR2_ESCLUSO_337", 337, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2_ALIQUOTA_SGRAVIO{"TR2_ALIQUOTA_SGRAVIO", 344, 7, TipoCampo::Decimale, 5};
// Event groups 11 and 12: six 7-byte amounts each, kept here and copied into the worker's
// tele_r work record.
inline constexpr Campo TR2_IMPORTI_EVENTO_11_12{"TR2_IMPORTI_EVENTO_11_12", 351, 7,
                                               TipoCampo::Decimale, 5, "", 12, 7};
inline constexpr Campo TR2_BASE_SGRAVIO{"TR2_BASE_SGRAVIO", 435, 7, TipoCampo::Decimale, 5};
// The thirteenth-month base of the relief; not zero once the month is settled.
inline constexpr Campo TR2_BASE_TREDICESIMA{"TR2_BASE_TREDICESIMA", 442, 7, TipoCampo::Decimale, 5};
// The thirteenth-month parts: the employer contributions on the thirteenth-month base and the
// four parts the relief does not cover, as at 288 and 295.
inline constexpr Campo TR2_CONTRIBUTI_TREDICESIMA{"TR2_CONTRIBUTI_TREDICESIMA", 449, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo TR2_ESCLUSO_TREDICESIMA{"TR2_ESCLUSO_TREDICESIMA", 456, 7,
                                               TipoCampo::Decimale, 5, "", 4, 7};
// A further amount already relieved, cleared with 323 before a recomputation.
inline constexpr Campo TR2_ULTERIORE_SGRAVATO{"TR2_ULTERIORE_SGRAVATO", 484, 7, TipoCampo::Decimale,
                                              5};
// The thirteenth-month amounts of the month: the thirteenth pay and its advances.
inline constexpr Campo TR2_TREDICESIMA{"TR2_TREDICESIMA", 491, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2_ANTICIPO_TREDICESIMA{"TR2_ANTICIPO_TREDICESIMA", 498, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo TR2_505{"TR2_505", 505, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2_512{"TR2_512", 512, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2_519{"TR2_519", 519, 7, TipoCampo::Decimale, 5};

// The South decontribution of the month under the names of the desk's detail: the total employer
// contribution, the parts the relief does not cover (the worker's share, the solidarity or
// residual fund, the additional contribution of the interprofessional funds, the contribution on
// the company's maternity integration, the compensatory measures) and the other incentives
// already relieved, on the engine's amounts of the same meaning.
inline constexpr Campo TR2DSUDCONTOT{"TR2DSUDCONTOT", 288, 7, TipoCampo::Decimale, 5,
                                     "TR2_CONTRIBUTI"};
inline constexpr Campo TR2DSUDCONDIP{"TR2DSUDCONDIP", 295, 7, TipoCampo::Decimale, 5, "TR2_ESCLUSO"};
inline constexpr Campo TR2DSUDFONRES{"TR2DSUDFONRES", 302, 7, TipoCampo::Decimale, 5, "TR2_ESCLUSO"};
inline constexpr Campo TR2DSUDCONADD{"TR2DSUDCONADD", 309, 7, TipoCampo::Decimale, 5, "TR2_ESCLUSO"};
inline constexpr Campo TR2DSUDMISCOMP{"TR2DSUDMISCOMP", 316, 7, TipoCampo::Decimale, 5,
                                      "TR2_ESCLUSO"};
inline constexpr Campo TR2DSUDDETMAT{"TR2DSUDDETMAT", 337, 7, TipoCampo::Decimale, 5,
                                     "TR2_ESCLUSO_337"};
inline constexpr Campo TR2DSUDALTINCEN{"TR2DSUDALTINCEN", 323, 7, TipoCampo::Decimale, 5,
                                       "TR2_GIA_SGRAVATO"};
// The rest of the South-decontribution detail on the engine's amounts: the base, the total rate
// and the relief (30% of the net company contribution), and the thirteenth-month parts shown
// beside the month's amounts in December 2020.
inline constexpr Campo TR2DSUDIMPO{"TR2DSUDIMPO", 435, 7, TipoCampo::Decimale, 5,
                                   "TR2_BASE_SGRAVIO"};
inline constexpr Campo TR2DSUDPERCTOT{"TR2DSUDPERCTOT", 344, 7, TipoCampo::Decimale, 5,
                                      "TR2_ALIQUOTA_SGRAVIO"};
inline constexpr Campo TR2DSUDPERC30{"TR2DSUDPERC30", 330, 7, TipoCampo::Decimale, 5,
                                     "TR2_SGRAVIO"};
inline constexpr Campo TR2DSUDIMPO_R{"TR2DSUDIMPO_R", 442, 7, TipoCampo::Decimale, 5,
                                     "TR2_BASE_TREDICESIMA"};
inline constexpr Campo TR2DSUDCONTOT_R{"TR2DSUDCONTOT_R", 449, 7, TipoCampo::Decimale, 5,
                                       "TR2_CONTRIBUTI_TREDICESIMA"};
inline constexpr Campo TR2DSUDCONDIP_R{"TR2DSUDCONDIP_R", 456, 7, TipoCampo::Decimale, 5,
                                       "TR2_ESCLUSO_TREDICESIMA"};
inline constexpr Campo TR2DSUDFONRES_R{"TR2DSUDFONRES_R", 463, 7, TipoCampo::Decimale, 5,
                                       "TR2_ESCLUSO_TREDICESIMA"};
inline constexpr Campo TR2DSUDCONADD_R{"TR2DSUDCONADD_R", 470, 7, TipoCampo::Decimale, 5,
                                       "TR2_ESCLUSO_TREDICESIMA"};
inline constexpr Campo TR2DSUDMISCOM_R{"TR2DSUDMISCOM_R", 477, 7, TipoCampo::Decimale, 5,
                                       "TR2_ESCLUSO_TREDICESIMA"};
inline constexpr Campo TR2DSUDALTINC_R{"TR2DSUDALTINC_R", 484, 7, TipoCampo::Decimale, 5,
                                       "TR2_ULTERIORE_SGRAVATO"};

// The pay corrections of earlier periods as the editor's pay-data section edits them: ten rows in
// two blocks of five, each a year, a month, the taxable base (the entry's amount above), the
// amount owed (on the fund-contribution bytes) and the amount credited (on bytes of its own after
// each block), and the totals of the three amounts (526-546).
inline constexpr Campo TR2RETCONTRAN1{"TR2RETCONTRAN1", 38, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE"};
inline constexpr Campo TR2RETCONTRME1{"TR2RETCONTRME1", 48, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_2"};
inline constexpr Campo TR2RETCONTRIMP1{"TR2RETCONTRIMP1", 58, 7, TipoCampo::Decimale, 5, "TR2_BASE_FONDO"};
inline constexpr Campo TR2RETCONTRDEB1{"TR2RETCONTRDEB1", 93, 7, TipoCampo::Decimale, 5, "TR2_CONTRIBUTO_FONDO"};
inline constexpr Campo TR2RETCONTRCRE1{"TR2RETCONTRCRE1", 128, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTRAN2{"TR2RETCONTRAN2", 40, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE"};
inline constexpr Campo TR2RETCONTRME2{"TR2RETCONTRME2", 50, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_2"};
inline constexpr Campo TR2RETCONTRIMP2{"TR2RETCONTRIMP2", 65, 7, TipoCampo::Decimale, 5, "TR2_BASE_FONDO"};
inline constexpr Campo TR2RETCONTRDEB2{"TR2RETCONTRDEB2", 100, 7, TipoCampo::Decimale, 5, "TR2_CONTRIBUTO_FONDO"};
inline constexpr Campo TR2RETCONTRCRE2{"TR2RETCONTRCRE2", 135, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTRAN3{"TR2RETCONTRAN3", 42, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE"};
inline constexpr Campo TR2RETCONTRME3{"TR2RETCONTRME3", 52, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_2"};
inline constexpr Campo TR2RETCONTRIMP3{"TR2RETCONTRIMP3", 72, 7, TipoCampo::Decimale, 5, "TR2_BASE_FONDO"};
inline constexpr Campo TR2RETCONTRDEB3{"TR2RETCONTRDEB3", 107, 7, TipoCampo::Decimale, 5, "TR2_CONTRIBUTO_FONDO"};
inline constexpr Campo TR2RETCONTRCRE3{"TR2RETCONTRCRE3", 142, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTRAN4{"TR2RETCONTRAN4", 44, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE"};
inline constexpr Campo TR2RETCONTRME4{"TR2RETCONTRME4", 54, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_2"};
inline constexpr Campo TR2RETCONTRIMP4{"TR2RETCONTRIMP4", 79, 7, TipoCampo::Decimale, 5, "TR2_BASE_FONDO"};
inline constexpr Campo TR2RETCONTRDEB4{"TR2RETCONTRDEB4", 114, 7, TipoCampo::Decimale, 5, "TR2_CONTRIBUTO_FONDO"};
inline constexpr Campo TR2RETCONTRCRE4{"TR2RETCONTRCRE4", 149, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTRAN5{"TR2RETCONTRAN5", 46, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE"};
inline constexpr Campo TR2RETCONTRME5{"TR2RETCONTRME5", 56, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_2"};
inline constexpr Campo TR2RETCONTRIMP5{"TR2RETCONTRIMP5", 86, 7, TipoCampo::Decimale, 5, "TR2_BASE_FONDO"};
inline constexpr Campo TR2RETCONTRDEB5{"TR2RETCONTRDEB5", 121, 7, TipoCampo::Decimale, 5, "TR2_CONTRIBUTO_FONDO"};
inline constexpr Campo TR2RETCONTRCRE5{"TR2RETCONTRCRE5", 156, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTAN6{"TR2RETCONTAN6", 163, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO"};
inline constexpr Campo TR2RETCONTME6{"TR2RETCONTME6", 173, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO"};
inline constexpr Campo TR2RETCONTIMP6{"TR2RETCONTIMP6", 183, 7, TipoCampo::Decimale, 5, "TR2_BASE_FONDO_2"};
inline constexpr Campo TR2RETCONTDEB6{"TR2RETCONTDEB6", 218, 7, TipoCampo::Decimale, 5, "TR2_CONTRIBUTO_FONDO_2"};
inline constexpr Campo TR2RETCONTCRE6{"TR2RETCONTCRE6", 253, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTAN7{"TR2RETCONTAN7", 165, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO"};
inline constexpr Campo TR2RETCONTME7{"TR2RETCONTME7", 175, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO"};
inline constexpr Campo TR2RETCONTIMP7{"TR2RETCONTIMP7", 190, 7, TipoCampo::Decimale, 5, "TR2_BASE_FONDO_2"};
inline constexpr Campo TR2RETCONTDEB7{"TR2RETCONTDEB7", 225, 7, TipoCampo::Decimale, 5, "TR2_CONTRIBUTO_FONDO_2"};
inline constexpr Campo TR2RETCONTCRE7{"TR2RETCONTCRE7", 260, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTAN8{"TR2RETCONTAN8", 167, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO"};
inline constexpr Campo TR2RETCONTME8{"TR2RETCONTME8", 177, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO"};
inline constexpr Campo TR2RETCONTIMP8{"TR2RETCONTIMP8", 197, 7, TipoCampo::Decimale, 5, "TR2_BASE_FONDO_2"};
inline constexpr Campo TR2RETCONTDEB8{"TR2RETCONTDEB8", 232, 7, TipoCampo::Decimale, 5, "TR2_CONTRIBUTO_FONDO_2"};
inline constexpr Campo TR2RETCONTCRE8{"TR2RETCONTCRE8", 267, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTAN9{"TR2RETCONTAN9", 169, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO"};
inline constexpr Campo TR2RETCONTME9{"TR2RETCONTME9", 179, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO"};
inline constexpr Campo TR2RETCONTIMP9{"TR2RETCONTIMP9", 204, 7, TipoCampo::Decimale, 5, "TR2_BASE_FONDO_2"};
inline constexpr Campo TR2RETCONTDEB9{"TR2RETCONTDEB9", 239, 7, TipoCampo::Decimale, 5, "TR2_CONTRIBUTO_FONDO_2"};
inline constexpr Campo TR2RETCONTCRE9{"TR2RETCONTCRE9", 274, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTAN10{"TR2RETCONTAN10", 171, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO"};
inline constexpr Campo TR2RETCONTME10{"TR2RETCONTME10", 181, 2, TipoCampo::Intero, 0, "TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO"};
inline constexpr Campo TR2RETCONTIMP10{"TR2RETCONTIMP10", 211, 7, TipoCampo::Decimale, 5, "TR2_BASE_FONDO_2"};
inline constexpr Campo TR2RETCONTDEB10{"TR2RETCONTDEB10", 246, 7, TipoCampo::Decimale, 5, "TR2_CONTRIBUTO_FONDO_2"};
inline constexpr Campo TR2RETCONTCRE10{"TR2RETCONTCRE10", 281, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTRIMPT{"TR2RETCONTRIMPT", 526, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTRDEBT{"TR2RETCONTRDEBT", 533, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TR2RETCONTRCRET{"TR2RETCONTRCRET", 540, 7, TipoCampo::Decimale, 5};

// The hiring exemption's figures of months 11 and 12 as the editor's incentives section names
// them: the event groups 11 and 12 above (place decided here), five amounts of group 11, five of
// group 12, then the further amount of each.
inline constexpr Campo TR2ESO190TEO11{"TR2ESO190TEO11",    351, 7,
                                      TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
inline constexpr Campo TR2ESO190AZI11{"TR2ESO190AZI11",    358, 7,
                                      TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
inline constexpr Campo TR2ESO190ESO11{"TR2ESO190ESO11",    365, 7,
                                      TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
inline constexpr Campo TR2ESO190ECC11{"TR2ESO190ECC11",    372, 7,
                                      TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
inline constexpr Campo TR2ESO190COMP11{"TR2ESO190COMP11",   379, 7,
                                       TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
inline constexpr Campo TR2ESO190TEO12{"TR2ESO190TEO12",    386, 7,
                                      TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
inline constexpr Campo TR2ESO190AZI12{"TR2ESO190AZI12",    393, 7,
                                      TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
inline constexpr Campo TR2ESO190ESO12{"TR2ESO190ESO12",    400, 7,
                                      TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
inline constexpr Campo TR2ESO190ECC12{"TR2ESO190ECC12",    407, 7,
                                      TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
inline constexpr Campo TR2ESO190COMP12{"TR2ESO190COMP12",   414, 7,
                                       TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
inline constexpr Campo TR2ESO190ASPI11{"TR2ESO190ASPI11",   421, 7,
                                       TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
inline constexpr Campo TR2ESO190ASPI12{"TR2ESO190ASPI12",   428, 7,
                                       TipoCampo::Decimale, 5,   "TR2_IMPORTI_EVENTO_11_12"};
// The worker's INAIL contribution of the company contribution detail: the third relief total the
// computation writes at 512 (place decided here).
inline constexpr Campo TR2ESO190DETINA{"TR2ESO190DETINA",   512, 7,
                                       TipoCampo::Decimale, 5,   "TR2_512"};
inline constexpr Campo campi[] = {TR2_TIPO,
                                  TR2_MESE,
                                  TR2_ANNO,
                                  TR2_POSIZIONE,
                                  TR2_LAVORATORE,
                                  TR2_PROGRESSIVO,
                                  TR2_PROGRESSIVO_2,
                                  TR2_PROGRESSIVO_3,
                                  TR2_CODICE_CASSA_EDILE,
                                  TR2_CODICE_CASSA_EDILE_2,
                                  TR2_BASE_FONDO,
                                  TR2_CONTRIBUTO_FONDO,
                                  TR2_CODICE_CASSA_EDILE_SECONDO_GRUPPO,
                                  TR2_CODICE_CASSA_EDILE_2_SECONDO_GRUPPO,
                                  TR2_BASE_FONDO_2,
                                  TR2_CONTRIBUTO_FONDO_2,
                                  TR2_CONTRIBUTI,
                                  TR2_ESCLUSO,
                                  TR2_GIA_SGRAVATO,
                                  TR2_SGRAVIO,
                                  TR2_ESCLUSO_337,
                                  TR2_ALIQUOTA_SGRAVIO,
                                  TR2_IMPORTI_EVENTO_11_12,
                                  TR2_BASE_SGRAVIO,
                                  TR2_BASE_TREDICESIMA,
                                  TR2_CONTRIBUTI_TREDICESIMA,
                                  TR2_ESCLUSO_TREDICESIMA,
                                  TR2_ULTERIORE_SGRAVATO,
                                  TR2_TREDICESIMA,
                                  TR2_ANTICIPO_TREDICESIMA,
                                  TR2_505,
                                  TR2_512,
                                  TR2ESO190TEO11,
                                  TR2ESO190AZI11,
                                  TR2ESO190ESO11,
                                  TR2ESO190ECC11,
                                  TR2ESO190COMP11,
                                  TR2ESO190TEO12,
                                  TR2ESO190AZI12,
                                  TR2ESO190ESO12,
                                  TR2ESO190ECC12,
                                  TR2ESO190COMP12,
                                  TR2ESO190ASPI11,
                                  TR2ESO190ASPI12,
                                  TR2ESO190DETINA,
                                  TR2_519,
                                  TR2DSUDCONTOT,
                                  TR2DSUDCONDIP,
                                  TR2DSUDFONRES,
                                  TR2DSUDCONADD,
                                  TR2DSUDMISCOMP,
                                  TR2DSUDDETMAT,
                                  TR2DSUDALTINCEN,
                                  TR2DSUDIMPO,
                                  TR2DSUDPERCTOT,
                                  TR2DSUDPERC30,
                                  TR2DSUDIMPO_R,
                                  TR2DSUDCONTOT_R,
                                  TR2DSUDCONDIP_R,
                                  TR2DSUDFONRES_R,
                                  TR2DSUDCONADD_R,
                                  TR2DSUDMISCOM_R,
                                  TR2DSUDALTINC_R,
                                  TR2RETCONTRAN1,
                                  TR2RETCONTRME1,
                                  TR2RETCONTRIMP1,
                                  TR2RETCONTRDEB1,
                                  TR2RETCONTRCRE1,
                                  TR2RETCONTRAN2,
                                  TR2RETCONTRME2,
                                  TR2RETCONTRIMP2,
                                  TR2RETCONTRDEB2,
                                  TR2RETCONTRCRE2,
                                  TR2RETCONTRAN3,
                                  TR2RETCONTRME3,
                                  TR2RETCONTRIMP3,
                                  TR2RETCONTRDEB3,
                                  TR2RETCONTRCRE3,
                                  TR2RETCONTRAN4,
                                  TR2RETCONTRME4,
                                  TR2RETCONTRIMP4,
                                  TR2RETCONTRDEB4,
                                  TR2RETCONTRCRE4,
                                  TR2RETCONTRAN5,
                                  TR2RETCONTRME5,
                                  TR2RETCONTRIMP5,
                                  TR2RETCONTRDEB5,
                                  TR2RETCONTRCRE5,
                                  TR2RETCONTAN6,
                                  TR2RETCONTME6,
                                  TR2RETCONTIMP6,
                                  TR2RETCONTDEB6,
                                  TR2RETCONTCRE6,
                                  TR2RETCONTAN7,
                                  TR2RETCONTME7,
                                  TR2RETCONTIMP7,
                                  TR2RETCONTDEB7,
                                  TR2RETCONTCRE7,
                                  TR2RETCONTAN8,
                                  TR2RETCONTME8,
                                  TR2RETCONTIMP8,
                                  TR2RETCONTDEB8,
                                  TR2RETCONTCRE8,
                                  TR2RETCONTAN9,
                                  TR2RETCONTME9,
                                  TR2RETCONTIMP9,
                                  TR2RETCONTDEB9,
                                  TR2RETCONTCRE9,
                                  TR2RETCONTAN10,
                                  TR2RETCONTME10,
                                  TR2RETCONTIMP10,
                                  TR2RETCONTDEB10,
                                  TR2RETCONTCRE10,
                                  TR2RETCONTRIMPT,
                                  TR2RETCONTRDEBT,
                                  TR2RETCONTRCRET,
};
// Left out: the fund codes at 38-57 and 163-182, whose width and kind are not settled.

// A public employee's period (tele_r "I" and the month letter, or "IP" for an earlier one) keeps
// the data its own record has no room for in the tele_r2 record of the same key: place chosen
// here, in bytes 600-1357, which no kind R field uses, the texts on a zero-filled root, so that
// records written before read them empty. First its paying bodies: twenty of 37 bytes each, body
// nn (01 to 20) at 600 + 37 x (nn - 1): the kind of contribution (tabdma "E" codes), the body's
// tax code and company progressive, the taxable amount and the contribution; an earlier period's
// body adds the year and month of the payment and the rate code ("1" accrual, "2" cash).
inline constexpr Campo DM2_RADICE_ENTI_VERSANTI{
    "DM2_RADICE_ENTI_VERSANTI", 600, 4, TipoCampo::Long, 0, "", 186, 4};
namespace dettaglioEntiVersanti {
inline constexpr int ENTI = 20;
inline constexpr int PASSO = 37;
struct Membro {
    std::string_view radice;
    uint16_t posizione;
    uint16_t lunghezza;
    TipoCampo tipo;
    uint8_t decimali;
};
inline constexpr Membro membri[] = {
    {"DM2_E02TIPCON", 0, 2, TipoCampo::Intero, 0},
    {"DM2_E02CODFI", 2, 11, TipoCampo::Testo, 0},
    {"DM2_E02INPDAP", 13, 5, TipoCampo::Testo, 0},
    {"DM2_E02IMPON", 18, 7, TipoCampo::Decimale, 5},
    {"DM2_E02IMPORT", 25, 7, TipoCampo::Decimale, 5},
    {"DM2_AEVANNO", 32, 2, TipoCampo::Intero, 0},
    {"DM2_AEVMESE", 34, 2, TipoCampo::Intero, 0},
    {"DM2_AEVALIQ", 36, 1, TipoCampo::Testo, 0},
};
inline constexpr int NUMERO_CAMPI = ENTI * static_cast<int>(std::size(membri));
struct Nomi {
    std::array<std::array<char, 16>, NUMERO_CAMPI> testo{};
    std::array<uint8_t, NUMERO_CAMPI> lunghezza{};
};
consteval Nomi costruisciNomi() {
    Nomi n{};
    for (int i = 0; i < NUMERO_CAMPI; ++i) {
        const std::string_view radice = membri[i / ENTI].radice;
        const int ente = i % ENTI + 1;
        std::size_t k = 0;
        for (char c : radice)
            n.testo[i][k++] = c;
        n.testo[i][k++] = static_cast<char>('0' + ente / 10);
        n.testo[i][k++] = static_cast<char>('0' + ente % 10);
        n.lunghezza[i] = static_cast<uint8_t>(k);
    }
    return n;
}
inline constexpr Nomi nomi = costruisciNomi();
consteval std::array<Campo, NUMERO_CAMPI + 1> costruisciCampi() {
    std::array<Campo, NUMERO_CAMPI + 1> c{};
    c[0] = DM2_RADICE_ENTI_VERSANTI;
    for (int i = 0; i < NUMERO_CAMPI; ++i) {
        const Membro& m = membri[i / ENTI];
        const int offset = DM2_RADICE_ENTI_VERSANTI.offset + PASSO * (i % ENTI) + m.posizione;
        c[static_cast<std::size_t>(i) + 1] =
            Campo{std::string_view(nomi.testo[i].data(), nomi.lunghezza[i]),
                  static_cast<uint16_t>(offset),
                  m.lunghezza,
                  m.tipo,
                  m.decimali,
                  DM2_RADICE_ENTI_VERSANTI.nome};
    }
    return c;
}
}  // namespace dettaglioEntiVersanti
// The root, then DM2_E02TIPCON01 to 20, DM2_E02CODFI01 to 20, ... DM2_AEVALIQ01 to 20.
inline constexpr auto campiEntiVersanti = dettaglioEntiVersanti::costruisciCampi();

// Then the pension management's other allowance (its code, "01" the shipboard allowance, and its
// amount) and the ENPDEP management's suspended contribution.
inline constexpr Campo DM2_GPENINDCOD{"DM2_GPENINDCOD", 1340, 2,
                                      TipoCampo::Testo, 0,    "DM2_RADICE_ENTI_VERSANTI"};
inline constexpr Campo DM2_GPENINDIMP{"DM2_GPENINDIMP", 1344, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DM2_ENPCONTRSOS{"DM2_ENPCONTRSOS", 1351, 7, TipoCampo::Decimale, 5};
inline constexpr Campo campiAltriPA[] = {DM2_GPENINDCOD, DM2_GPENINDIMP, DM2_ENPCONTRSOS};

// The record's fields: the kind R fields, then the public employee's.
inline constexpr auto campiTutti = [] {
    std::array<Campo, std::size(campi) + std::size(campiEntiVersanti) + std::size(campiAltriPA)>
        tutti{};
    std::size_t n = 0;
    for (const Campo& c : campi)
        tutti[n++] = c;
    for (const Campo& c : campiEntiVersanti)
        tutti[n++] = c;
    for (const Campo& c : campiAltriPA)
        tutti[n++] = c;
    return tutti;
}();

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34),   parteIntero(36)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34),
                                          parteIntero(36)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tele_r2", 4096, campiTutti, chiavi, 34, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_r2

#pragma once
// exdmag: the agricultural workers' detail records, in the company's labour folder
// "/usr/lav/<company>/exdmag". No kind: the key begins with year and month.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::exdmag {

inline constexpr Campo EXD_ANNO{"EXD_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXD_MESE{"EXD_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXD_POSIZIONE{"EXD_POSIZIONE", 4, 10, TipoCampo::Testo, 0};
inline constexpr Campo EXD_LAVORATORE{"EXD_LAVORATORE", 14, 16, TipoCampo::Testo, 0};
inline constexpr Campo EXD_PROGRESSIVO{"EXD_PROGRESSIVO", 30, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXD_PROGRESSIVO_2{"EXD_PROGRESSIVO_2", 32, 2, TipoCampo::Intero, 0};
// Classification of the pay element: tariff zone, contract code (agricultural qualification),
// contract category ("01" to "10"), area and level.
inline constexpr Campo DMAGR_ZONAT{"DMAGR_ZONAT", 34, 2, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_TIPCONTRC{"DMAGR_TIPCONTRC", 36, 3, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_CATE{"DMAGR_CATE", 39, 2, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_AREA{"DMAGR_AREA", 41, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_LIV{"DMAGR_LIV", 42, 2, TipoCampo::Testo, 0};
// The element type (pay code) of a pay element row.
inline constexpr Campo EXD_LETTERA{"EXD_LETTERA", 44, 1, TipoCampo::Testo, 0};
// The same byte under the desk's name: the pay code of the agricultural pay record.
inline constexpr Campo DMAGR_TIPRETR_R{"DMAGR_TIPRETR_R", 44, 1, TipoCampo::Testo, 0, "EXD_LETTERA"};
// The payroll employee code.
inline constexpr Campo DMAGR_CODDIP{"DMAGR_CODDIP", 45, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMAGR_RETRIB{"DMAGR_RETRIB", 47, 7, TipoCampo::Decimale, 5};
// ISTAT code of the municipality of work.
inline constexpr Campo DMAGR_ISTAT{"DMAGR_ISTAT", 54, 6, TipoCampo::Testo, 0};
// Hiring and termination dates; "S" when the termination was a resignation.
inline constexpr Campo DMAGR_DASS{"DMAGR_DASS", 60, 4, TipoCampo::Data, 0};
inline constexpr Campo DMAGR_DADALIC{"DMAGR_DADALIC", 64, 4, TipoCampo::Data, 0};
inline constexpr Campo DMAGR_DIMISS{"DMAGR_DIMISS", 68, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_PARTTIME{"DMAGR_PARTTIME", 69, 1, TipoCampo::Testo, 0};
// Hours of the element: whole part here, fractional part at 99.
inline constexpr Campo DMAGR_ORE_INTERE{"DMAGR_ORE_INTERE", 70, 7, TipoCampo::Decimale, 5};
// Particular pay type: "7", "8" or "9" on the special rows, blank otherwise.
inline constexpr Campo DMAGR_TIPRETR_T{"DMAGR_TIPRETR_T", 77, 1, TipoCampo::Testo, 0};
// Flags copied from the employee master ("N" by default for the first).
inline constexpr Campo DMAGR_FLAG_DIP_1874{"DMAGR_FLAG_DIP_1874", 78, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_FLAG_DIP_1948{"DMAGR_FLAG_DIP_1948", 79, 1, TipoCampo::Testo, 0};
// Further amount (types "F", "G", "Z").
inline constexpr Campo DMAGR_ULTERIORE{"DMAGR_ULTERIORE", 80, 7, TipoCampo::Decimale, 5};
// Contribution code: the relief or incentive code of the element.
inline constexpr Campo DMAGR_CODAGIO{"DMAGR_CODAGIO", 87, 2, TipoCampo::Testo, 0};
// The payslip's part-time code, the payslip's pay flag and the labour type ("1" OTD, "2" OTI).
inline constexpr Campo DMAGR_PT_BUSTA{"DMAGR_PT_BUSTA", 89, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_FLAG_BUSTA{"DMAGR_FLAG_BUSTA", 90, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_TIPO_LAVORO{"DMAGR_TIPO_LAVORO", 91, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_GIORNI{"DMAGR_GIORNI", 92, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMAGR_ORE_DECIMALI{"DMAGR_ORE_DECIMALI", 99, 7, TipoCampo::Decimale, 5};
// Municipality code of the payslip.
inline constexpr Campo DMAGR_CODCOM{"DMAGR_CODCOM", 106, 4, TipoCampo::Testo, 0};
// The third quantity moved out of the days.
inline constexpr Campo DMAGR_TERZA_QUANTITA{"DMAGR_TERZA_QUANTITA", 110, 7, TipoCampo::Decimale, 5};
// Flag of the supplementary record ("N" by default); "S" for an OTI worker whose employee-master
// code is 101, 102 or 103.
inline constexpr Campo DMAGR_FLAG_SUPPL_1620{"DMAGR_FLAG_SUPPL_1620", 117, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_FLAG_OTI_684{"DMAGR_FLAG_OTI_684", 118, 1, TipoCampo::Testo, 0};
// "S" for the benefits that the employer advances; "S" for a worker hired with days at reduced
// hours.
inline constexpr Campo DMAGR_ANTICIPAZ{"DMAGR_ANTICIPAZ", 119, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_ASSLAVGOR{"DMAGR_ASSLAVGOR", 120, 1, TipoCampo::Testo, 0};
// Assisted part-time: reduction percentage, period, days lost and lost pay.
inline constexpr Campo DMAGR_PERPT12{"DMAGR_PERPT12", 121, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMAGR_PERDAL12{"DMAGR_PERDAL12", 128, 4, TipoCampo::Data, 0};
inline constexpr Campo DMAGR_PERAL12{"DMAGR_PERAL12", 132, 4, TipoCampo::Data, 0};
inline constexpr Campo DMAGR_GGPERS12{"DMAGR_GGPERS12", 136, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMAGR_REPEGI12{"DMAGR_REPEGI12", 143, 7, TipoCampo::Decimale, 5};
// "S" for the youth hiring incentive of OTD workers (contribution codes "B1" to "B3").
inline constexpr Campo DMAGR_INCASSGIO{"DMAGR_INCASSGIO", 150, 1, TipoCampo::Testo, 0};
// Hiring incentive of the South: excess of the month and total excess.
// The hiring incentive of the South and of youth employment: the month's theoretical incentive,
// the company contributions, the additional contribution, the exemptible contributions, the
// incentive used and "S" when the exemption is halved.
inline constexpr Campo DMAGR_SUDIMPTE{"DMAGR_SUDIMPTE", 151, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMAGR_SUDCOAZI{"DMAGR_SUDCOAZI", 158, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMAGR_SUDCOADD{"DMAGR_SUDCOADD", 165, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMAGR_SUDCOESO{"DMAGR_SUDCOESO", 172, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMAGR_SUDIMPIN{"DMAGR_SUDIMPIN", 179, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMAGR_SUDESO50{"DMAGR_SUDESO50", 200, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMAGR_SUDECCED{"DMAGR_SUDECCED", 186, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMAGR_SUDECCOM{"DMAGR_SUDECCOM", 193, 7, TipoCampo::Decimale, 5};
// Theoretical pay.
inline constexpr Campo DMAGR_RETEGI12{"DMAGR_RETEGI12", 201, 7, TipoCampo::Decimale, 5};
// Flag of the supplementary record from April 2019, blank before.
inline constexpr Campo DMAGR_FLAG_SUPPL_2041{"DMAGR_FLAG_SUPPL_2041", 208, 1, TipoCampo::Testo, 0};
// Number of contractual monthly pays, and the lost pay.
inline constexpr Campo DMAGR_NMC{"DMAGR_NMC", 209, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMAGR_RETRPERS{"DMAGR_RETRPERS", 216, 7, TipoCampo::Decimale, 5};
// The hours of a part-time or reduced-hours row as the row's window types them: the whole hours
// the computation writes at 70 (their fraction stays at 99).
inline constexpr Campo DMAGR_ORE{"DMAGR_ORE", 70, 7, TipoCampo::Decimale, 5, "DMAGR_ORE_INTERE"};
// The share of the pay set aside for the supplementary pension (percentage, three decimals); place
// chosen here.
inline constexpr Campo DMAGR_PERCRM{"DMAGR_PERCRM", 223, 7, TipoCampo::Decimale, 5};
// The row's declarations, "S"/"N": the worker's emersion ("T" total, "P" partial), the contract
// realignment, the de minimis requirements, the mobility and the hiring of a second or third level
// apprentice. Place chosen here, on a zero-filled root, so that rows written before read them
// empty.
inline constexpr Campo EXD_RADICE_DICHIARAZIONI{"EXD_RADICE_DICHIARAZIONI", 230, 5,
                                                TipoCampo::Decimale, 0};
inline constexpr Campo DMAGR_TIPOEMERS{"DMAGR_TIPOEMERS", 230, 1,
                                       TipoCampo::Testo,  0,   "EXD_RADICE_DICHIARAZIONI"};
inline constexpr Campo DMAGR_ACCRIALL{"DMAGR_ACCRIALL", 231, 1,
                                      TipoCampo::Testo, 0,   "EXD_RADICE_DICHIARAZIONI"};
inline constexpr Campo DMAGR_DEMINIMIS{"DMAGR_DEMINIMIS", 232, 1,
                                       TipoCampo::Testo,  0,   "EXD_RADICE_DICHIARAZIONI"};
inline constexpr Campo DMAGR_MOBILITA{"DMAGR_MOBILITA", 233, 1,
                                      TipoCampo::Testo, 0,   "EXD_RADICE_DICHIARAZIONI"};
inline constexpr Campo DMAGR_APP2E3LIV{"DMAGR_APP2E3LIV", 234, 1,
                                       TipoCampo::Testo,  0,   "EXD_RADICE_DICHIARAZIONI"};

inline constexpr Campo campi[] = {EXD_ANNO,
                                  EXD_MESE,
                                  EXD_POSIZIONE,
                                  EXD_LAVORATORE,
                                  EXD_PROGRESSIVO,
                                  EXD_PROGRESSIVO_2,
                                  DMAGR_ZONAT,
                                  DMAGR_TIPCONTRC,
                                  DMAGR_CATE,
                                  DMAGR_AREA,
                                  DMAGR_LIV,
                                  EXD_LETTERA,
                                  DMAGR_TIPRETR_R,
                                  DMAGR_CODDIP,
                                  DMAGR_RETRIB,
                                  DMAGR_ISTAT,
                                  DMAGR_DASS,
                                  DMAGR_DADALIC,
                                  DMAGR_DIMISS,
                                  DMAGR_PARTTIME,
                                  DMAGR_ORE_INTERE,
                                  DMAGR_TIPRETR_T,
                                  DMAGR_FLAG_DIP_1874,
                                  DMAGR_FLAG_DIP_1948,
                                  DMAGR_ULTERIORE,
                                  DMAGR_CODAGIO,
                                  DMAGR_PT_BUSTA,
                                  DMAGR_FLAG_BUSTA,
                                  DMAGR_TIPO_LAVORO,
                                  DMAGR_GIORNI,
                                  DMAGR_ORE_DECIMALI,
                                  DMAGR_CODCOM,
                                  DMAGR_TERZA_QUANTITA,
                                  DMAGR_FLAG_SUPPL_1620,
                                  DMAGR_FLAG_OTI_684,
                                  DMAGR_ANTICIPAZ,
                                  DMAGR_ASSLAVGOR,
                                  DMAGR_PERPT12,
                                  DMAGR_PERDAL12,
                                  DMAGR_PERAL12,
                                  DMAGR_GGPERS12,
                                  DMAGR_REPEGI12,
                                  DMAGR_INCASSGIO,
                                  DMAGR_SUDIMPTE,
                                  DMAGR_SUDCOAZI,
                                  DMAGR_SUDCOADD,
                                  DMAGR_SUDCOESO,
                                  DMAGR_SUDIMPIN,
                                  DMAGR_SUDESO50,
                                  DMAGR_SUDECCED,
                                  DMAGR_SUDECCOM,
                                  DMAGR_RETEGI12,
                                  DMAGR_FLAG_SUPPL_2041,
                                  DMAGR_NMC,
                                  DMAGR_RETRPERS,
                                  DMAGR_ORE,
                                  DMAGR_PERCRM,
                                  EXD_RADICE_DICHIARAZIONI,
                                  DMAGR_TIPOEMERS,
                                  DMAGR_ACCRIALL,
                                  DMAGR_DEMINIMIS,
                                  DMAGR_MOBILITA,
                                  DMAGR_APP2E3LIV};

inline constexpr ParteChiave chiave0[] = {parteIntero(0),     parteIntero(2),  parteTesto(4, 10),
                                          parteTesto(14, 16), parteIntero(30), parteIntero(32)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"exdmag", 2048, campi, chiavi, 27, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::exdmag

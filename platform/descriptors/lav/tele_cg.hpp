#pragma once
// tele_cg: the worker's daily calendars and CIG event records, 256 bytes, in the company's
// labour folder "/usr/lav/<company>/tele_cg". Three families share the key: 'A' days of the
// calendar of a pay-data element ("AC" month of the declaration, "AP" previous month), 'U' days
// of a UniEmens-CIG element, 'B' the CIG events met in the month's days. Layout 15 is the day
// record, layout 16 the event record.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_cg {

inline constexpr int LUNGHEZZA_RECORD = 256;

// Key of the day records: family and month letter, declaration month and year, INPS position,
// worker, element progressive, pay-data number, day of the month.
inline constexpr Campo TCGTR_PER{"TCGTR_PER", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo TCGMESE{"TCGMESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo TCGANNO{"TCGANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo TCGMATRINPS{"TCGMATRINPS", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo TCGCFDIP{"TCGCFDIP", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo TCGNUMELE{"TCGNUMELE", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo TCGDATRET{"TCGDATRET", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo TCGGIORNO{"TCGGIORNO", 36, 2, TipoCampo::Intero, 0};
// The calendar day: its year and month, its weekday name, worked ('S') or not ('N').
inline constexpr Campo TCGANNORIF{"TCGANNORIF", 38, 2, TipoCampo::Intero, 0};
inline constexpr Campo TCGMESERIF{"TCGMESERIF", 40, 2, TipoCampo::Intero, 0};
inline constexpr Campo TCGNOMEGIORNO{"TCGNOMEGIORNO", 42, 10, TipoCampo::Testo, 0};
inline constexpr Campo TCGLAV{"TCGLAV", 52, 1, TipoCampo::Testo, 0};
// Three event slots of 28 bytes from 53: code, hours x 100, identifier kind, identifier and
// direct-payment flag; the slot amounts of the day from 137, 7 bytes each.
inline constexpr int INIZIO_EVENTI = 53;
inline constexpr int PASSO_EVENTO = 28;
inline constexpr int NUMERO_EVENTI = 3;
inline constexpr int INIZIO_IMPORTI_EVENTI = 137;
inline constexpr Campo TCGEVE1COD{"TCGEVE1COD", 53, 3, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE1ORE{"TCGEVE1ORE", 56, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TCGEVE1TIP{"TCGEVE1TIP", 63, 1, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE1ID{"TCGEVE1ID", 64, 16, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE1PAGDIR{"TCGEVE1PAGDIR", 80, 1, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE2COD{"TCGEVE2COD", 81, 3, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE2ORE{"TCGEVE2ORE", 84, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TCGEVE2TIP{"TCGEVE2TIP", 91, 1, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE2ID{"TCGEVE2ID", 92, 16, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE2PAGDIR{"TCGEVE2PAGDIR", 108, 1, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE3COD{"TCGEVE3COD", 109, 3, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE3ORE{"TCGEVE3ORE", 112, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TCGEVE3TIP{"TCGEVE3TIP", 119, 1, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE3ID{"TCGEVE3ID", 120, 16, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE3PAGDIR{"TCGEVE3PAGDIR", 136, 1, TipoCampo::Testo, 0};
inline constexpr Campo TCGEVE1IMP{"TCGEVE1IMP", 137, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TCGEVE2IMP{"TCGEVE2IMP", 144, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TCGEVE3IMP{"TCGEVE3IMP", 151, 7, TipoCampo::Decimale, 5};
// Coverage type of the day: '0', '1', '2', 'X', 'D' or blank.
inline constexpr Campo TCGTIPCOP{"TCGTIPCOP", 158, 1, TipoCampo::Testo, 0};

// The three event slots as repeated fields, occurrence k being event k + 1. They are not in
// campi[]: each occurrence overlays another of the slot fields above.
inline constexpr Campo TCGEVECOD{"TCGEVECOD", 53, 3, TipoCampo::Testo, 0, "TCGEVE1COD", 3, 28};
inline constexpr Campo TCGEVEORE{"TCGEVEORE", 56, 7, TipoCampo::Decimale, 5, "TCGEVE1ORE", 3, 28};
inline constexpr Campo TCGEVETIP{"TCGEVETIP", 63, 1, TipoCampo::Testo, 0, "TCGEVE1TIP", 3, 28};
inline constexpr Campo TCGEVEID{"TCGEVEID", 64, 16, TipoCampo::Testo, 0, "TCGEVE1ID", 3, 28};
inline constexpr Campo TCGEVEPAGDIR{"TCGEVEPAGDIR", 80, 1, TipoCampo::Testo, 0, "TCGEVE1PAGDIR", 3,
                                    28};
inline constexpr Campo TCGEVEIMP{"TCGEVEIMP", 137, 7, TipoCampo::Decimale, 5, "TCGEVE1IMP", 3, 7};

inline constexpr Campo campi[] = {TCGTR_PER,
                                  TCGMESE,
                                  TCGANNO,
                                  TCGMATRINPS,
                                  TCGCFDIP,
                                  TCGNUMELE,
                                  TCGDATRET,
                                  TCGGIORNO,
                                  TCGANNORIF,
                                  TCGMESERIF,
                                  TCGNOMEGIORNO,
                                  TCGLAV,
                                  TCGEVE1COD,
                                  TCGEVE1ORE,
                                  TCGEVE1TIP,
                                  TCGEVE1ID,
                                  TCGEVE1PAGDIR,
                                  TCGEVE2COD,
                                  TCGEVE2ORE,
                                  TCGEVE2TIP,
                                  TCGEVE2ID,
                                  TCGEVE2PAGDIR,
                                  TCGEVE3COD,
                                  TCGEVE3ORE,
                                  TCGEVE3TIP,
                                  TCGEVE3ID,
                                  TCGEVE3PAGDIR,
                                  TCGEVE1IMP,
                                  TCGEVE2IMP,
                                  TCGEVE3IMP,
                                  TCGTIPCOP};

// The CIG event record ('B'): the key of the day record it was built from, the event's number at
// 36, its identifier, the worker's qualification slices, the direct-payment data.
inline constexpr Campo TECTR_PER{"TECTR_PER", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo TECMESE{"TECMESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo TECANNO{"TECANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo TECMATRINPS{"TECMATRINPS", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo TECCFDIP{"TECCFDIP", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo TECNUMELE{"TECNUMELE", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo TECDATRET{"TECDATRET", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo TECPROREC{"TECPROREC", 36, 2, TipoCampo::Intero, 0};
inline constexpr Campo TECTIPO{"TECTIPO", 38, 1, TipoCampo::Testo, 0};
inline constexpr Campo TECIDENT{"TECIDENT", 39, 16, TipoCampo::Testo, 0};
// Byte 6 of the worker's supplementary record.
inline constexpr Campo TECQUAPRO{"TECQUAPRO", 55, 1, TipoCampo::Testo, 0};
// The worker's declaration of immediate availability ("S", "N"), the event window's "Did" box.
// Place chosen here: the byte the monthly computation copies with the three qualifications and
// the file writes as the event's Did, so that the box, the list and the file read one flag.
inline constexpr Campo TECDID{"TECDID", 55, 1, TipoCampo::Testo, 0, "TECQUAPRO"};
inline constexpr Campo TECQUAPRO1{"TECQUAPRO1", 56, 10, TipoCampo::Testo, 0};
inline constexpr Campo TECQUAPRO2{"TECQUAPRO2", 66, 10, TipoCampo::Testo, 0};
inline constexpr Campo TECQUAPRO3{"TECQUAPRO3", 76, 10, TipoCampo::Testo, 0};
inline constexpr Campo TECPAGDIR{"TECPAGDIR", 86, 1, TipoCampo::Testo, 0};
inline constexpr Campo TECIBAN{"TECIBAN", 87, 27, TipoCampo::Testo, 0};
inline constexpr Campo TECCODSIN{"TECCODSIN", 114, 4, TipoCampo::Testo, 0};
inline constexpr Campo TECIMPASSFAM{"TECIMPASSFAM", 118, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TECIMPTRAPEN{"TECIMPTRAPEN", 125, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TECDETLAV{"TECDETLAV", 132, 1, TipoCampo::Testo, 0};
inline constexpr Campo TECDETFAM{"TECDETFAM", 133, 1, TipoCampo::Testo, 0};
// The increased family allowance of the event: kept by the desk only, in the free bytes after
// the deductions.
inline constexpr Campo TECIMPANFDL79{"TECIMPANFDL79", 134, 7, TipoCampo::Decimale, 5};

// clang-format off
inline constexpr Campo campiEventi[] = {TECTR_PER,
                                        TECMESE,
                                        TECANNO,
                                        TECMATRINPS,
                                        TECCFDIP,
                                        TECNUMELE,
                                        TECDATRET,
                                        TECPROREC,
                                        TECTIPO,
                                        TECIDENT,
                                        TECQUAPRO,
                                        TECDID,
                                        TECQUAPRO1,
                                        TECQUAPRO2,
                                        TECQUAPRO3,
                                        TECPAGDIR,
                                        TECIBAN,
                                        TECCODSIN,
                                        TECIMPASSFAM,
                                        TECIMPTRAPEN,
                                        TECDETLAV,
                                        TECDETFAM,
                                        TECIMPANFDL79};
// clang-format on

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34),   parteIntero(36)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"tele_cg", LUNGHEZZA_RECORD, campi, chiavi, 15, "lav"};
static_assert(tracciatoValido(tracciato));

// The event records of the same archive.
inline constexpr Tracciato tracciatoB{"tele_cg_b", LUNGHEZZA_RECORD, campiEventi, chiavi, 16, ""};
static_assert(tracciatoValido(tracciatoB));

}  // namespace kal::pds::tele_cg

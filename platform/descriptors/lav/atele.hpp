#pragma once
// atele: one record per company, month, INPS position and worker category, 512 bytes, in
// "/usr/lav/base/atele".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::atele {

inline constexpr Campo AT_TIPO{"AT_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AT_ANNO{"AT_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo AT_MESE{"AT_MESE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo AT_DITTA{"AT_DITTA", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo AT_POSIZIONE{"AT_POSIZIONE", 7, 10, TipoCampo::Testo, 0};
// Four 16-character and four 6-character codes of the position.
inline constexpr Campo AT_CODICE{"AT_CODICE", 17, 16, TipoCampo::Testo, 0, "", 4, 16};
inline constexpr Campo AT_CODICE_BREVE{"AT_CODICE_BREVE", 81, 6, TipoCampo::Testo, 0, "", 4, 6};
inline constexpr Campo AT_CODICE_ANAGRAFICO{"AT_CODICE_ANAGRAFICO", 105, 5, TipoCampo::Testo, 0};
// 'P' employees, 'S' collaborators, 'C' payees.
inline constexpr Campo AT_CATEGORIA{"AT_CATEGORIA", 115, 1, TipoCampo::Testo, 0};
inline constexpr Campo AT_CODICE_MITTENTE{"AT_CODICE_MITTENTE", 116, 2, TipoCampo::Intero, 0};
inline constexpr Campo AT_CODICE_ANAGRAFICO_2{"AT_CODICE_ANAGRAFICO_2", 118, 6, TipoCampo::Testo,
                                              0};
inline constexpr Campo AT_CALCOLATO{"AT_CALCOLATO", 128, 1, TipoCampo::Testo, 0};
// The company declaration of the position as the monthly computation stores it and the editor
// shows it, under the editor's names: the head count of the month, the full-time-equivalent
// workforce, the number of worker records counted, the declared debit and credit totals, the
// manual-change mark ("S": the totals were entered by hand and a recalculation keeps them; the
// computation stores "N") and the computed debit and credit totals. The company declaration
// builder writes the head count at 129, the workforce at 131, the records counted at 144, the debit
// and credit totals at 146 and 153 and again at 173 and 180, and "N" at 172: the first pair is the
// declared one, which the operator may change by hand, the second the computed one the editor
// shows beside it. The file builder reads every one of them here, the head count included (it
// decides whether a position without exported workers still gets its company declaration).
inline constexpr Campo ATDANUMLAV{"ATDANUMLAV", 129, 2, TipoCampo::Intero, 0};
inline constexpr Campo ATDAFORAZI{"ATDAFORAZI", 131, 2, TipoCampo::Intero, 0};
inline constexpr Campo ATDADATQUANUM{"ATDADATQUANUM", 144, 2, TipoCampo::Intero, 0};
inline constexpr Campo ATDADATQUADEB{"ATDADATQUADEB", 146, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ATDADATQUACRE{"ATDADATQUACRE", 153, 7, TipoCampo::Decimale, 5};
// The declared debit less the declared credit, each rounded to the currency of the year, as the
// editor and the company section show it and store it with the record. The engine's recomputation
// of the totals leaves it to them to compute again (its clearing of a difference at 647, past
// this record's end, has no place here).
inline constexpr Campo ATDIFDEBCRE{"ATDIFDEBCRE", 160, 7, TipoCampo::Decimale, 5};
// 'S' when written by the computation, 'N' for an EMens declaration.
inline constexpr Campo AT_EMENS{"AT_EMENS", 171, 1, TipoCampo::Testo, 0};
inline constexpr Campo ATQUACALMAN{"ATQUACALMAN", 172, 1, TipoCampo::Testo, 0};
inline constexpr Campo ATDAQUADEB_ORI{"ATDAQUADEB_ORI", 173, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ATDAQUACRE_ORI{"ATDAQUACRE_ORI", 180, 7, TipoCampo::Decimale, 5};
// The public-sector declaration (kind "I"): the entity's progressive code and the tax code of
// the representative who signs it.
inline constexpr Campo ATPRGAZIENDA{"ATPRGAZIENDA", 190, 5, TipoCampo::Testo, 0};
inline constexpr Campo ATCFRAPPFIRM{"ATCFRAPPFIRM", 195, 16, TipoCampo::Testo, 0};
// The same bytes under the names of the desk's public-sector company section.
inline constexpr Campo AT_FRCODIDD{"AT_FRCODIDD", 190, 5, TipoCampo::Testo, 0, "ATPRGAZIENDA"};
inline constexpr Campo AT_FRCODFISF{"AT_FRCODFISF", 195, 16, TipoCampo::Testo, 0, "ATCFRAPPFIRM"};
// The same record's 'N' at 110, out of campi[]: the cleared record keeps it zero until it is
// written.
inline constexpr Campo AT_110{"AT_110", 110, 1, TipoCampo::Testo, 0};
// The public-sector declarant's ISTAT activity code and legal form, those of the first public
// employee whose entity is the company itself (from his worker record).
inline constexpr Campo AT_FRCOATECO7A{"AT_FRCOATECO7A", 211, 10, TipoCampo::Testo, 0};
inline constexpr Campo AT_EAFORMGIURU{"AT_EAFORMGIURU", 221, 8, TipoCampo::Testo, 0};

// The same fields under the names of the desk's descriptor "lavmente".
inline constexpr Campo ATTR{"ATTR", 0, 1, TipoCampo::Testo, 0, "AT_TIPO"};
inline constexpr Campo ATANNO{"ATANNO", 1, 2, TipoCampo::Intero, 0, "AT_ANNO"};
inline constexpr Campo ATMESE{"ATMESE", 3, 2, TipoCampo::Intero, 0, "AT_MESE"};
inline constexpr Campo ATCODAZI{"ATCODAZI", 5, 2, TipoCampo::Intero, 0, "AT_DITTA"};
inline constexpr Campo ATMATRINPS{"ATMATRINPS", 7, 10, TipoCampo::Testo, 0, "AT_POSIZIONE"};
inline constexpr Campo ATCODMIT{"ATCODMIT", 116, 2, TipoCampo::Intero, 0, "AT_CODICE_MITTENTE"};
// The company declaration of the position: the company's tax code and name as the file writes
// them, the registration kind, the period declared and whether the company withheld the workers'
// share of the contributions ("S"/"N", blank when it did). The number of workers is ATDANUMLAV
// above, where the computation writes it.
inline constexpr Campo ATCODFIS{"ATCODFIS", 262, 16, TipoCampo::Testo, 0};
inline constexpr Campo ATRAG{"ATRAG", 278, 50, TipoCampo::Testo, 0};
inline constexpr Campo ATTIPREG{"ATTIPREG", 253, 2, TipoCampo::Testo, 0};
inline constexpr Campo ATDENANNO{"ATDENANNO", 257, 2, TipoCampo::Intero, 0};
inline constexpr Campo ATDENMESE{"ATDENMESE", 259, 2, TipoCampo::Intero, 0};
inline constexpr Campo ATDATRQUOLAV{"ATDATRQUOLAV", 261, 1, TipoCampo::Testo, 0};
// The company data of the month as the editor's company section binds them: the four
// contribution characteristics (authorisation code and CSC code, the slots of AT_CODICE and
// AT_CODICE_BREVE), and for collaborators and other payees the postal code and the ISTAT
// activity code (the register codes at 105 and 118).
inline constexpr Campo ATCODAUT1{"ATCODAUT1", 17, 16, TipoCampo::Testo, 0, "AT_CODICE"};
inline constexpr Campo ATCODAUT2{"ATCODAUT2", 33, 16, TipoCampo::Testo, 0, "AT_CODICE"};
inline constexpr Campo ATCODAUT3{"ATCODAUT3", 49, 16, TipoCampo::Testo, 0, "AT_CODICE"};
inline constexpr Campo ATCODAUT4{"ATCODAUT4", 65, 16, TipoCampo::Testo, 0, "AT_CODICE"};
inline constexpr Campo ATCSC1{"ATCSC1", 81, 6, TipoCampo::Testo, 0, "AT_CODICE_BREVE"};
inline constexpr Campo ATCSC2{"ATCSC2", 87, 6, TipoCampo::Testo, 0, "AT_CODICE_BREVE"};
inline constexpr Campo ATCSC3{"ATCSC3", 93, 6, TipoCampo::Testo, 0, "AT_CODICE_BREVE"};
inline constexpr Campo ATCSC4{"ATCSC4", 99, 6, TipoCampo::Testo, 0, "AT_CODICE_BREVE"};
inline constexpr Campo ATCAP{"ATCAP", 105, 5, TipoCampo::Testo, 0, "AT_CODICE_ANAGRAFICO"};
inline constexpr Campo ATISTAT{"ATISTAT", 118, 6, TipoCampo::Testo, 0, "AT_CODICE_ANAGRAFICO_2"};

// The company declaration's own data as its section edits them: the deletion mark of the
// declaration ("S"), the date the declaration became enforceable, and the regularisation act
// behind a regularisation kind (the drafting body's code, the act's date, its identifier and the
// identifier under which it was sent to INPS). Free bytes of the company record, after the
// agricultural treasury flag; the texts are declared as parts of the enforceability date, so that
// the blank record keeps their bytes zero as the computation writes them. Whether the company
// withheld the workers' share is ATDATRQUOLAV.
inline constexpr Campo ATELIMINA{"ATELIMINA", 400, 1, TipoCampo::Testo, 0, "ATDADATESE"};
inline constexpr Campo ATDADATESE{"ATDADATESE", 401, 4, TipoCampo::Data, 0};
inline constexpr Campo ATCODENTRED{"ATCODENTRED", 405, 2, TipoCampo::Testo, 0, "ATDADATESE"};
inline constexpr Campo ATATTODATA{"ATATTODATA", 407, 4, TipoCampo::Data, 0};
inline constexpr Campo ATATTOIDENT{"ATATTOIDENT", 411, 50, TipoCampo::Testo, 0, "ATDADATESE"};
inline constexpr Campo ATATTOIDINVIO{"ATATTOIDINVIO", 461, 30, TipoCampo::Testo, 0, "ATDADATESE"};

// The public body's declaration of the month: the variation-declaration flag ("S": the
// public-sector list varies one already sent) and the tax code and progressive of the MEF paying
// body. Places chosen here, in bytes 372-393 after the company's name, on a zero-filled root so
// that the records written before read them empty.
inline constexpr Campo AT_RADICE_DMA{"AT_RADICE_DMA", 372, 4, TipoCampo::Long, 0, "", 6, 4};
inline constexpr Campo AT_DMADENVAR{"AT_DMADENVAR", 372, 1, TipoCampo::Testo, 0, "AT_RADICE_DMA"};
inline constexpr Campo AT_MEFCODFIS{"AT_MEFCODFIS", 373, 16, TipoCampo::Testo, 0, "AT_RADICE_DMA"};
inline constexpr Campo AT_MEFPRGAZI{"AT_MEFPRGAZI", 389, 5, TipoCampo::Testo, 0, "AT_RADICE_DMA"};

// The entertainment company record (category 'E') of the former separate fund: the group code
// and activity number of its position, which the computation takes from the position's number,
// and the month's extra-contribution causal the editor records: causal code, rate code, the
// causal's amount and whether it is a debit ("D") or a credit ("A"), a reference amount and the
// period it refers to. The computation's own layout of these data (bytes 250 to 285) lies over
// the company's tax code, name and registration data, which every reader puts into the record
// before using it: the place is chosen here, after the company's name, in the same order, on a
// zero-filled root, so that records written before read them empty.
inline constexpr Campo AT_RADICE_MOM{"AT_RADICE_MOM", 328, 4, TipoCampo::Long, 0, "", 9, 4};
inline constexpr Campo AT_MOMCODGR{"AT_MOMCODGR", 328, 6, TipoCampo::Testo, 0, "AT_RADICE_MOM"};
inline constexpr Campo AT_MOMNUMATT{"AT_MOMNUMATT", 334, 2, TipoCampo::Intero, 0, "AT_RADICE_MOM"};
inline constexpr Campo AT_MOMCODCAU{"AT_MOMCODCAU", 336, 3, TipoCampo::Testo, 0, "AT_RADICE_MOM"};
inline constexpr Campo AT_MOMCODALI{"AT_MOMCODALI", 339, 2, TipoCampo::Testo, 0, "AT_RADICE_MOM"};
inline constexpr Campo AT_MOMIMPCAU{"AT_MOMIMPCAU",      341, 7,
                                    TipoCampo::Decimale, 5,   "AT_RADICE_MOM"};
inline constexpr Campo AT_MOMDAREAVERE{"AT_MOMDAREAVERE", 348, 1,
                                       TipoCampo::Testo,  0,   "AT_RADICE_MOM"};
inline constexpr Campo AT_MOMIMPRIF{"AT_MOMIMPRIF",      349, 7,
                                    TipoCampo::Decimale, 5,   "AT_RADICE_MOM"};
inline constexpr Campo AT_MOMDAINIZIO{"AT_MOMDAINIZIO", 356, 4,
                                      TipoCampo::Data,  0,   "AT_RADICE_MOM"};
inline constexpr Campo AT_MOMDAFINE{"AT_MOMDAFINE", 360, 4, TipoCampo::Data, 0, "AT_RADICE_MOM"};

// The agricultural company record (category 'M') uses bytes 299 to 309 and 399 with a meaning of
// its own: the total of the month's FISLAF amounts of the position's worker records, the three
// one-byte codes of the position (57, 26 and 556 of posagr) and the payroll company's treasury-fund
// flag. Out of campi[], as they overlay the company declaration's name.
inline constexpr Campo AT_DMAG_IMPORTO{"AT_DMAG_IMPORTO", 299, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AT_DMAG_CODICE_306{"AT_DMAG_CODICE_306", 306, 1, TipoCampo::Testo, 0};
inline constexpr Campo AT_DMAG_CODICE_308{"AT_DMAG_CODICE_308", 308, 1, TipoCampo::Testo, 0};
inline constexpr Campo AT_DMAG_CODICE_309{"AT_DMAG_CODICE_309", 309, 1, TipoCampo::Testo, 0};
inline constexpr Campo AT_DMAG_TESORERIA{"AT_DMAG_TESORERIA", 399, 1, TipoCampo::Testo, 0};

// The agricultural company declaration of the month as its section edits it and the file declares
// it: the authorisation to collect the supplementary welfare contributions, the total of the
// solidarity contribution of law 166/1991, the declarations of contribution benefits and of the
// workers' share withheld ("S"/"N"), and more than 50 employees. Place chosen here, the flags on a
// zero-filled root, so that records written before read them empty.
inline constexpr Campo AT_IMP16691{"AT_IMP16691", 501, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AT_RADICE_DICHIARAZIONI_AGRICOLE{"AT_RADICE_DICHIARAZIONI_AGRICOLE", 508, 4,
                                                        TipoCampo::Long, 0};
inline constexpr Campo AT_DICHRESP{"AT_DICHRESP",    508, 1,
                                   TipoCampo::Testo, 0,   "AT_RADICE_DICHIARAZIONI_AGRICOLE"};
inline constexpr Campo AT_DICHBEN{"AT_DICHBEN",     509, 1,
                                  TipoCampo::Testo, 0,   "AT_RADICE_DICHIARAZIONI_AGRICOLE"};
inline constexpr Campo AT_DICQUOCON{"AT_DICQUOCON",   510, 1,
                                    TipoCampo::Testo, 0,   "AT_RADICE_DICHIARAZIONI_AGRICOLE"};
inline constexpr Campo AT_PIU50DIP{"AT_PIU50DIP",    511, 1,
                                   TipoCampo::Testo, 0,   "AT_RADICE_DICHIARAZIONI_AGRICOLE"};

inline constexpr Campo campi[] = {AT_TIPO,
                                  AT_ANNO,
                                  AT_MESE,
                                  AT_DITTA,
                                  AT_POSIZIONE,
                                  AT_CODICE,
                                  AT_CODICE_BREVE,
                                  AT_CODICE_ANAGRAFICO,
                                  AT_CATEGORIA,
                                  AT_CODICE_MITTENTE,
                                  AT_CODICE_ANAGRAFICO_2,
                                  AT_CALCOLATO,
                                  ATDANUMLAV,
                                  ATDAFORAZI,
                                  ATDADATQUANUM,
                                  ATDADATQUADEB,
                                  ATDADATQUACRE,
                                  ATDIFDEBCRE,
                                  AT_EMENS,
                                  ATQUACALMAN,
                                  ATDAQUADEB_ORI,
                                  ATDAQUACRE_ORI,
                                  ATPRGAZIENDA,
                                  ATCFRAPPFIRM,
                                  AT_FRCODIDD,
                                  AT_FRCODFISF,
                                  AT_FRCOATECO7A,
                                  AT_EAFORMGIURU,
                                  ATTR,
                                  ATANNO,
                                  ATMESE,
                                  ATCODAZI,
                                  ATMATRINPS,
                                  ATCODMIT,
                                  ATCODFIS,
                                  ATRAG,
                                  ATTIPREG,
                                  ATDENANNO,
                                  ATDENMESE,
                                  ATDATRQUOLAV,
                                  ATCODAUT1,
                                  ATCODAUT2,
                                  ATCODAUT3,
                                  ATCODAUT4,
                                  ATCSC1,
                                  ATCSC2,
                                  ATCSC3,
                                  ATCSC4,
                                  ATCAP,
                                  ATISTAT,
                                  ATELIMINA,
                                  ATDADATESE,
                                  ATCODENTRED,
                                  ATATTODATA,
                                  ATATTOIDENT,
                                  ATATTOIDINVIO,
                                  AT_IMP16691,
                                  AT_RADICE_DICHIARAZIONI_AGRICOLE,
                                  AT_DICHRESP,
                                  AT_DICHBEN,
                                  AT_DICQUOCON,
                                  AT_PIU50DIP,
                                  AT_RADICE_DMA,
                                  AT_DMADENVAR,
                                  AT_MEFCODFIS,
                                  AT_MEFPRGAZI,
                                  AT_RADICE_MOM,
                                  AT_MOMCODGR,
                                  AT_MOMNUMATT,
                                  AT_MOMCODCAU,
                                  AT_MOMCODALI,
                                  AT_MOMIMPCAU,
                                  AT_MOMDAREAVERE,
                                  AT_MOMIMPRIF,
                                  AT_MOMDAINIZIO,
                                  AT_MOMDAFINE};
// Left out: a decimal at 647 (past the record) and the marks at 117 and 183, which fall inside the
// sender code and a total.

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),    parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 10), parteTesto(115, 1)};
inline constexpr ParteChiave chiave1[] = {parteTesto(0, 1), parteIntero(1), parteIntero(5),
                                          parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"atele", 512, campi, chiavi, 3, "lav/base"};
static_assert(tracciatoValido(tracciato));

// The heading of the entertainment reconciliation print: the atele record followed by the print
// code of the job, the company's two name parts and the month's name.
inline constexpr Campo AT_STAMPA_CODICE{"AT_STAMPA_CODICE", 578, 4, TipoCampo::Testo, 0};
inline constexpr Campo AT_STAMPA_NOME{"AT_STAMPA_NOME", 582, 40, TipoCampo::Testo, 0};
inline constexpr Campo AT_STAMPA_NOME_2{"AT_STAMPA_NOME_2", 622, 25, TipoCampo::Testo, 0};
// The rounded debit-minus-credit difference of the atele totals.
inline constexpr Campo AT_STAMPA_DIFFERENZA{"AT_STAMPA_DIFFERENZA", 647, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AT_STAMPA_MESE{"AT_STAMPA_MESE", 654, 15, TipoCampo::Testo, 0};
inline constexpr Campo campiStampa[] = {AT_STAMPA_CODICE,
                                        AT_STAMPA_NOME,
                                        AT_STAMPA_NOME_2,
                                        AT_STAMPA_DIFFERENZA,
                                        AT_STAMPA_MESE};
inline constexpr Tracciato tracciatoStampa{"atele_stampa", 1024, campiStampa, {}, 0, ""};
static_assert(tracciatoValido(tracciatoStampa));

}  // namespace kal::pds::atele

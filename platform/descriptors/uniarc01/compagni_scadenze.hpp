#pragma once
// Archives of the accounting, customer-and-supplier and fee-billing products that the deadlines
// complete their data from, one archive per company (per practice for the fee clients) under the
// product's folder. Layouts and places chosen here: each record holds its key and the fields the
// deadlines read.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01 {

// "cntpdc": the accounts of the company's chart of accounts, "/usr/cont/<company>/cntpdc".
// Key 0: group, account, sub-account.
namespace conti_piano_conti {
inline constexpr Campo PDCGRUPPO{"PDCGRUPPO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo PDCCONTO{"PDCCONTO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo PDCSOTTOCONTO{"PDCSOTTOCONTO", 4, 4, TipoCampo::Long, 0};
inline constexpr Campo PDCDESCR{"PDCDESCR", 8, 40, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {PDCGRUPPO, PDCCONTO, PDCSOTTOCONTO, PDCDESCR};
inline constexpr ParteChiave chiave0[] = {
    parteIntero(PDCGRUPPO.offset), parteIntero(PDCCONTO.offset), parteLong(PDCSOTTOCONTO.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr std::string_view CARTELLA = "/usr/cont";
inline constexpr std::string_view NOME = "cntpdc";
inline constexpr Tracciato tracciato{"cntpdc", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace conti_piano_conti

// "cftff": the tenders of the customers and suppliers whose payments the traceability of
// financial flows covers, "/usr/cont/<company>/cftff": description, tender code (CIG, 10
// characters) and project code (CUP, 15 characters). Key 0: account kind, subject, tender.
namespace flussi_finanziari {
inline constexpr Campo TFFTIPOCONTO{"TFFTIPOCONTO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo TFFCODICE{"TFFCODICE", 2, 4, TipoCampo::Long, 0};
inline constexpr Campo TFFAPPALTO{"TFFAPPALTO", 6, 4, TipoCampo::Long, 0};
inline constexpr Campo TFFDESCR{"TFFDESCR", 10, 60, TipoCampo::Testo, 0};
inline constexpr Campo TFFCIG{"TFFCIG", 70, 10, TipoCampo::Testo, 0};
inline constexpr Campo TFFCUP{"TFFCUP", 80, 15, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {TFFTIPOCONTO, TFFCODICE, TFFAPPALTO, TFFDESCR, TFFCIG, TFFCUP};
inline constexpr ParteChiave chiave0[] = {
    parteIntero(TFFTIPOCONTO.offset), parteLong(TFFCODICE.offset), parteLong(TFFAPPALTO.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr std::string_view CARTELLA = "/usr/cont";
inline constexpr std::string_view NOME = "cftff";
inline constexpr Tracciato tracciato{"cftff", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace flussi_finanziari

// "parcli": the clients of a practice's fee billing, "/usr/parc/<practice>/parcli". Key 0: the
// client's code.
namespace clienti_parcellazione {
inline constexpr Campo PCLCODICE{"PCLCODICE", 0, 4, TipoCampo::Long, 0};
inline constexpr Campo PCLRAGSOC{"PCLRAGSOC", 4, 60, TipoCampo::Testo, 0};
inline constexpr Campo PCLNOME{"PCLNOME", 64, 40, TipoCampo::Testo, 0};
inline constexpr Campo PCLCAP{"PCLCAP", 104, 5, TipoCampo::Testo, 0};
inline constexpr Campo PCLINDIRIZZO{"PCLINDIRIZZO", 109, 35, TipoCampo::Testo, 0};
inline constexpr Campo PCLCOMUNE{"PCLCOMUNE", 144, 30, TipoCampo::Testo, 0};
inline constexpr Campo PCLPROVINCIA{"PCLPROVINCIA", 174, 2, TipoCampo::Testo, 0};
inline constexpr Campo PCLRAGGRUPPAMENTO{"PCLRAGGRUPPAMENTO", 176, 6, TipoCampo::Testo, 0};
inline constexpr Campo PCLPARTIVA{"PCLPARTIVA", 182, 28, TipoCampo::Testo, 0};
inline constexpr Campo PCLCODFIS{"PCLCODFIS", 210, 16, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {PCLCODICE,    PCLRAGSOC, PCLNOME,      PCLCAP,
                                  PCLINDIRIZZO, PCLCOMUNE, PCLPROVINCIA, PCLRAGGRUPPAMENTO,
                                  PCLPARTIVA,   PCLCODFIS};
inline constexpr ParteChiave chiave0[] = {parteLong(PCLCODICE.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr std::string_view CARTELLA = "/usr/parc";
inline constexpr std::string_view NOME = "parcli";
inline constexpr Tracciato tracciato{"parcli", 256, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace clienti_parcellazione

// "cfcc": the current accounts of the customers and suppliers, "/usr/cont/<company>/cfcc": the
// bank by its code in the bank table, the account number, the IBAN and the day of the direct
// debit mandate, and the bank's data as the bank table last completed them. Key 0: account kind,
// subject, account progressive.
namespace conti_correnti_soggetti {
inline constexpr Campo CCTIPOCONTO{"CCTIPOCONTO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo CCCODICE{"CCCODICE", 2, 4, TipoCampo::Long, 0};
inline constexpr Campo CCPROGRESSIVO{"CCPROGRESSIVO", 6, 4, TipoCampo::Long, 0};
inline constexpr Campo CCCODBANCA{"CCCODBANCA", 10, 4, TipoCampo::Long, 0};
inline constexpr Campo CCCONTO{"CCCONTO", 14, 12, TipoCampo::Testo, 0};
inline constexpr Campo CCIBAN{"CCIBAN", 26, 34, TipoCampo::Testo, 0};
inline constexpr Campo CCDATAMANDATO{"CCDATAMANDATO", 60, 4, TipoCampo::Long, 0};
inline constexpr Campo CCDESCBANCA{"CCDESCBANCA", 64, 40, TipoCampo::Testo, 0};
inline constexpr Campo CCABI{"CCABI", 104, 5, TipoCampo::Testo, 0};
inline constexpr Campo CCCAB{"CCCAB", 109, 5, TipoCampo::Testo, 0};
inline constexpr Campo CCBANCAP{"CCBANCAP", 114, 5, TipoCampo::Testo, 0};
inline constexpr Campo CCBANINDIR{"CCBANINDIR", 119, 40, TipoCampo::Testo, 0};
inline constexpr Campo CCBANLUOGO{"CCBANLUOGO", 159, 30, TipoCampo::Testo, 0};
inline constexpr Campo CCBANPROV{"CCBANPROV", 189, 2, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {CCTIPOCONTO, CCCODICE,      CCPROGRESSIVO, CCCODBANCA, CCCONTO,
                                  CCIBAN,      CCDATAMANDATO, CCDESCBANCA,   CCABI,      CCCAB,
                                  CCBANCAP,    CCBANINDIR,    CCBANLUOGO,    CCBANPROV};
inline constexpr ParteChiave chiave0[] = {
    parteIntero(CCTIPOCONTO.offset), parteLong(CCCODICE.offset), parteLong(CCPROGRESSIVO.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr std::string_view CARTELLA = "/usr/cont";
inline constexpr std::string_view NOME = "cfcc";
inline constexpr Tracciato tracciato{"cfcc", 256, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace conti_correnti_soggetti

// "cntprn": the prima-nota registration lines, "/usr/cont/<company>/cntprn": protocol and
// document total of each line, and the document it records (customer "C" or supplier "F",
// document year, number and day, subject, activity and branch). Key 0: registration year,
// number and line. Key 1, the lines by document: kind, document year, number, subject,
// activity, branch, then the registration.
namespace registrazioni_prima_nota {
inline constexpr Campo PNANNO{"PNANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo PNNUMERO{"PNNUMERO", 2, 4, TipoCampo::Long, 0};
inline constexpr Campo PNRIGA{"PNRIGA", 6, 2, TipoCampo::Intero, 0};
inline constexpr Campo PNPROTOCOLLO{"PNPROTOCOLLO", 8, 4, TipoCampo::Long, 0};
inline constexpr Campo PNTOTDOC{"PNTOTDOC", 12, 7, TipoCampo::Decimale, 2};
inline constexpr Campo PNTIPOCF{"PNTIPOCF", 19, 1, TipoCampo::Testo, 0};
inline constexpr Campo PNANNODOC{"PNANNODOC", 20, 2, TipoCampo::Intero, 0};
inline constexpr Campo PNDATADOC{"PNDATADOC", 22, 4, TipoCampo::Long, 0};
inline constexpr Campo PNNUMDOC{"PNNUMDOC", 26, 10, TipoCampo::Testo, 0};
inline constexpr Campo PNCODCF{"PNCODCF", 36, 4, TipoCampo::Long, 0};
inline constexpr Campo PNATTIVITA{"PNATTIVITA", 40, 2, TipoCampo::Testo, 0};
inline constexpr Campo PNFILIALE{"PNFILIALE", 42, 2, TipoCampo::Intero, 0};
inline constexpr Campo campi[] = {PNANNO,   PNNUMERO, PNRIGA,     PNPROTOCOLLO,
                                  PNTOTDOC, PNTIPOCF, PNANNODOC,  PNDATADOC,
                                  PNNUMDOC, PNCODCF,  PNATTIVITA, PNFILIALE};
inline constexpr ParteChiave chiave0[] = {parteIntero(PNANNO.offset), parteLong(PNNUMERO.offset),
                                          parteIntero(PNRIGA.offset)};
inline constexpr ParteChiave chiave1[] = {parteTesto(PNTIPOCF.offset, PNTIPOCF.lunghezza),
                                          parteIntero(PNANNODOC.offset),
                                          parteTesto(PNNUMDOC.offset, PNNUMDOC.lunghezza),
                                          parteLong(PNCODCF.offset),
                                          parteTesto(PNATTIVITA.offset, PNATTIVITA.lunghezza),
                                          parteIntero(PNFILIALE.offset),
                                          parteIntero(PNANNO.offset),
                                          parteLong(PNNUMERO.offset),
                                          parteIntero(PNRIGA.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}};
inline constexpr std::string_view CARTELLA = "/usr/cont";
inline constexpr std::string_view NOME = "cntprn";
inline constexpr Tracciato tracciato{"cntprn", 64, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace registrazioni_prima_nota

// "cntcol": the links of the prima-nota registration lines to other records,
// "/usr/cont/<company>/cntcol": the kind of record linked (1 and 2 a deadline), its number and
// progressive, and the deadline's due day. Key 0: registration year, number and line, then the
// record linked. Key 1: the record linked.
namespace collegamenti_prima_nota {
inline constexpr Campo COLANNO{"COLANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo COLNUMERO{"COLNUMERO", 2, 4, TipoCampo::Long, 0};
inline constexpr Campo COLRIGA{"COLRIGA", 6, 2, TipoCampo::Intero, 0};
inline constexpr Campo COLTIPOREC{"COLTIPOREC", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo COLNUMCOLL{"COLNUMCOLL", 10, 4, TipoCampo::Long, 0};
inline constexpr Campo COLPROGCOLL{"COLPROGCOLL", 14, 4, TipoCampo::Long, 0};
inline constexpr Campo COLDATASCAD{"COLDATASCAD", 18, 4, TipoCampo::Long, 0};
inline constexpr Campo campi[] = {COLANNO,    COLNUMERO,   COLRIGA,    COLTIPOREC,
                                  COLNUMCOLL, COLPROGCOLL, COLDATASCAD};
inline constexpr ParteChiave chiave0[] = {
    parteIntero(COLANNO.offset),    parteLong(COLNUMERO.offset),  parteIntero(COLRIGA.offset),
    parteIntero(COLTIPOREC.offset), parteLong(COLNUMCOLL.offset), parteLong(COLPROGCOLL.offset)};
inline constexpr ParteChiave chiave1[] = {
    parteIntero(COLTIPOREC.offset), parteLong(COLNUMCOLL.offset), parteLong(COLPROGCOLL.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}};
inline constexpr std::string_view CARTELLA = "/usr/cont";
inline constexpr std::string_view NOME = "cntcol";
// The kind of link a deadline posted to the ledger is written under.
inline constexpr int TIPO_SCADENZA = 1;
inline constexpr Tracciato tracciato{"cntcol", 32, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace collegamenti_prima_nota

}  // namespace kal::pds::uniarc01

#pragma once
// Small routines the agricultural (former DMAG) builders share: the worker's "MC" record of mtele,
// the labour type, the agricultural data appended to a payslip, the part-time code, the reference
// payslip of a termination or linked payslip, the joint companies, the short-week conversion of
// days and the CIG events of code 52.

#include "platform/descriptors/pag/busta_dmag.hpp"

namespace kal::filing {

// The payslip work buffer of the agricultural builders: the payslip followed by the data that
// `sbDatiAgricoliBusta` appends.
constexpr int LUNGHEZZA_BUSTA_AGRICOLA = pds::busta_dmag::tracciato.lunghezza;

// Labour types of the agricultural worker.
constexpr char MANODOPERA_OTD = '1';
constexpr char MANODOPERA_OTI = '2';

// The base payslip that a termination ('C', 'L') or linked ('I') payslip refers to, copied
// (2,450 bytes, with its agricultural data) into `risultato`: 1 found, 0 none, -1 when the
// company's payslips cannot be opened (shown). `busta` is a work buffer of 2,450 bytes.
int fnBustaRiferimentoCessazione(const char* busta, char* risultato, char* parametri,
                                 const char* dipendente, const char* azienda,
                                 const char* posizione);

// The part-time code of an agricultural payslip ("1", "2", "3", "5" or blank). `nuovoConguaglio`
// may be null.
char fnCodicePartTimeDmag(const char* dipendente, const char* busta, const char* nuovoConguaglio);

// Clears the worker's "MC" record (2,048 bytes) and fills its key: 0 done, 1 when the buffer
// cannot be cleared.
int fnPreparaRecordMteleDmag(const char* parametri, char* record, const char* dipendente,
                             const char* posizione, int progressivo);

// Loads into `record` the worker's existing "MC" record of the position and labour type from the
// open mtele `fd`: 1 found, 0 otherwise (the buffer is left as it was).
int fnCercaRecordMteleDmag(const char* parametri, int fd, char* record, const char* posizione,
                           const char* dipendente, const char* supplementari, const char* busta);

// '1' (OTD) or '2' (OTI).
char fnTipoManodoperaDmag(const char* parametri, const char* dipendente, const char* supplementari,
                          const char* busta);

// Appends the tariff zone, position number and qualification key of the payslip's pay-item
// record to the work buffer (2,450 bytes).
void sbDatiAgricoliBusta(char* busta);

// Days of a short-week calendar: with `verso` 0 the 7-byte quantity is multiplied by 1.20, with
// any other value divided by it, when January of the employee's calendar of the year has a day
// marked 'S'.
void sbConvertiGiorniSettimanaCorta(int anno, int codiceCalendario, int dipendente, int mese,
                                    const char* azienda, char* quantita, int verso);

// 1 when the payslip's CIG pay item `causale` belongs to an authorised event of code "52".
int fnIsEventoCigCausale52(int azienda, const char* busta, int causale);

// The joint-company record "A" + code (or "B" + code + second code when `secondo` is not 0): 1
// found, 0 not found, no code or the archive cannot be had.
int fnLeggiAziendaCongiunta(int codice, int secondo, char* record);

// 1 when the payslip belongs to a joint company whose referent is another company. When the run's
// company is the referent, the payslip's position number (2288) becomes the referent's, and the
// payslip's own one is kept in the parameter record (352).
int fnIsAziendaCongiuntaAltroReferente(char* parametri, char* busta);

}  // namespace kal::filing

#pragma once
// The supplementary funds of a payslip (pension and health funds of the contract) as DM10
// postings: the payslip's two fund contributions, declared under the rate records (tcosol) that
// the fund table names, and the pay items of the fund classes. Funds paid monthly are posted from
// the payslip itself; funds paid per period only on a payment month, from every payslip of the
// period.
//
// Records are the caller's images: the run's parameter record, the worker's mtele "DC" record of
// the month, the payslip (2,048 bytes), the payslip's qualification work record (see
// fnPreparaDatiQualifica) and the 2,048-byte table records; `codice` is a 4-character DM10 code,
// `aliquota` a 7-byte decimal rate per cent.

#include <functional>

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// The period scan of a payslip: for each payslip of the company (kinds 'A' and 'B', every number)
// of the payslip's year and employee from `primoMese` to `ultimoMese` whose new-adjustment data
// can be read, `visita` is called with that payslip, its new-adjustment data and its rebuilt
// qualification work record. Payslips of other kinds are passed over. When the payslips cannot be
// opened the scan ends: with `mostraErrore` the failure is shown ("Azienda: %d - Errore <%d> in
// apertura archivio: %s"). 1 when the payslips were read, else 0.
using VisitaBustaPeriodo =
    std::function<void(const char* busta, const char* nuovoConguaglio, const char* qualifica)>;
int fnScansionaBustePeriodo(const char* busta, int azienda, int primoMese, int ultimoMese,
                            bool mostraErrore, const VisitaBustaPeriodo& visita);

// True for the payslip that posts the contributions of a period: the base payslip (kind 'B',
// number 0), or a kind-'A' payslip when the company has no kind-'B' payslip of that month.
bool fnBustaPostaPeriodo(const char* busta, int azienda);

// The side posting of a contribution just posted from a payslip, for a worker in a Covid
// suspension in the payslip's month: the contribution again under the code of the payslip's INPS
// position (162), with sign '-' for a credit code, '+' for a debit code that carries amounts
// ('X' at 134 of its code record) and, with `ogniDebito`, for every debit code; otherwise not.
void sbPostaContributoSospensioneCovid(const char* parametri, const char* mtele, const char* busta,
                                       const VoceDM10& voce, bool ogniDebito);

// The entry, for payslips of kinds 'A' and 'B': the fund's two contributions, its pay items and
// the pay items mapped to a fund.
void sbPostaContributiFondo(const char* parametri, const char* mtele, const char* busta,
                            const char* qualifica);

// The first (payslip 1293) or second (1300) fund contribution under the code with base x rate %;
// nothing when that amount is not positive. `fondo` may be null.
void sbPostaPrimaQuotaFondo(const char* parametri, const char* mtele, const char* busta,
                            const char* codice, const char* aliquota, const char* qualifica,
                            const char* fondo);
void sbPostaSecondaQuotaFondo(const char* parametri, const char* mtele, const char* busta,
                              const char* codice, const char* aliquota, const char* qualifica,
                              const char* fondo);

// The payslip's items of the classes "COAGFO", "COMIAN", "PRVPRE", "PRVBEN", "VOLAZI" without a
// DM10 code of their own, under the code and rate.
void sbPostaCausaliFondo(const char* parametri, const char* mtele, const char* busta,
                         const char* codice, const char* aliquota, const char* qualifica);

// Reads the fund pay-item map (foncau) of the fund, sub-code and pay item: its mapping value
// (0 = not mapped), with the fund key to use at 1 and 3 of `chiaveFondo`; -1 when the map cannot
// be opened (not shown).
int fnLeggiFondoCausale(int fondo, int sottocodice, int causale, char* chiaveFondo);

// The payslip's items of the classes "2FPARC", "2FAARC", "2FPART", "2FAART", "2FPVAZ", "2FAVAZ"
// mapped to a fund through foncau. `modo` -1 decides by the rate record's periodicity, 0 posts
// now.
void sbPostaCausaliFondoMappate(const char* parametri, const char* mtele, const char* busta,
                                const char* qualifica, int modo);

// On a payment month of the rate record, the contributions of every payslip of the period:
// `tipo` 1 first contribution, 2 second contribution, 3 fund pay items, 4 mapped pay items.
void sbPostaFondoPeriodo(const char* parametri, const char* mtele, int tipo, const char* busta,
                         const char* tcosol, const char* codice, const char* aliquota,
                         const char* fondo);

}  // namespace kal::filing

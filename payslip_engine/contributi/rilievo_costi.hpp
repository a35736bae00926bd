#pragma once
// The wage-cost survey of a payslip: the cost of the month broken down into numbered elements,
// stored in the payslip's R data (rbuste) so that the cost reports add them up without computing
// the payslip again. The first stage lists what was paid in the month with the employer
// contributions due on it; the accrual stage lists what the month accrued for later payment (the
// additional monthly pays, holidays, ex-holidays, permits and the TFR), each with its
// contributions and its INAIL premium.

#include <vector>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The records of one survey run. `ctx` is null for a stored payslip; `modo` 0 reads the context's
// pay-item rows, 1 the payslip's stored items with their definitions.
struct RecordRilievo {
    CalcoloBustaContext* ctx = nullptr;
    char* anagrafica = nullptr;
    int ditta = 0;
    char* busta = nullptr;
    char* altriDati = nullptr;
    char* nuovoConguaglio = nullptr;
    char* rbuste = nullptr;
    char* sbuste = nullptr;
    char* busteCE = nullptr;
    int modo = 0;
    // The company record ("/usr/pag/base/ditte"): the context's, or read for a stored payslip.
    const char* recordDitta = nullptr;
};

// One pay item as the survey sees it: from the row (mode 0) or from the stored item and its
// definition (mode 1); the DM10 code and the rate always come from the definition.
struct VoceRilievo {
    int codice = 0;
    char personalizzazione[7] = {};
    core::Dec quantita;
    core::Dec importo;
    char segno = ' ';
    char classe = ' ';         // absence class
    char secondaClasse = ' ';  // definition byte 127
    char unita = ' ';
    char dm10[5] = {};
    core::Dec aliquota;  // definition 416
};

// The payslip's pay items in the source mode. `lette` is false in mode 0 without a context or in
// mode 1 when the stored items cannot be read; `primaNonLetta` is the index of the first item whose
// definition could not be read (the walks that stop there stop), or the item count.
struct VociRilievo {
    std::vector<VoceRilievo> voci;
    bool lette = false;
    std::size_t primaNonLetta = 0;
};
VociRilievo fnVociRilievoSalari(const RecordRilievo& r);

// One element of the first stage: its code and four amounts.
struct ElementoRilSalari {
    int codice = 0;
    core::Dec a1, a2, a3, a4;
};
inline constexpr int MAX_ELEMENTI_RILSALARI = 23;

// The payslip's reduction data for the employer contributions, built once per run.
struct RiduzioniContributiveBusta {
    core::Dec aliquotaAnte2016;
    char codiciPrimoGruppo[4][5] = {};
    core::Dec aliquotaPrimoGruppo;
    char codiciSecondoGruppo[4][5] = {};
    core::Dec aliquotaSecondoGruppo;
    core::Dec aliquotaFiscalizzazione;
    char descrizioneSgravio[16] = {};
    core::Dec baseSgravio;
    core::Dec aliquotaSgravio;
    core::Dec contributoUnitario;
    core::Dec numeroUnita;
    char fiscalizzazioneAgricola = 'N';
};

// The detail a caller shows as a form: two halves of 351 bytes (the element, and the part
// computed apart with type -99).
inline constexpr int DIMENSIONE_MEZZO_MODULO_RILSALARI = 351;

// The whole survey: the first stage, then (unless the company's hiring-month option holds for
// the context) the accrual stage on the base the first stage left. 0 done; -1 when a routine it
// needs is missing (told; the records are left as far as they were built).
int fnAdeguaBustaPaga_RilSalari(char* anagrafica, int ditta, char* busta, char* altriDati,
                                char* nuovoConguaglio, char* rbuste, char* sbuste, int modo,
                                CalcoloBustaContext* ctx, char* busteCE);

// The first stage with its storage into the R data; `base` receives the contribution base of
// element 2 (ordinary plus additional-rate base). 0 done, -1 a routine missing.
int sbRilSalariElementiBusta(const RecordRilievo& r, const VociRilievo& voci, core::Dec* base);
// The accrual stage on the first stage's base. 0 done, -1 a routine missing.
int sbRilSalariRatei(const RecordRilievo& r, const VociRilievo& voci, core::Dec base);

// The first-stage list (without storing it); `ok` false when a routine is missing.
std::vector<ElementoRilSalari> sbRilSalariCalcolaElementi(const RecordRilievo& r,
                                                          const VociRilievo& voci,
                                                          core::Dec elemento46, core::Dec* totale,
                                                          core::Dec* base, bool* ok);
// Appends the contribution element of each listed element that has a contribution code.
bool sbRilSalariContributiElementi(const RecordRilievo& r, const VociRilievo& voci,
                                   const RiduzioniContributiveBusta& rid,
                                   std::vector<ElementoRilSalari>& elenco);

// Order of two elements by code (ascending): negative, 0, positive.
int fnConfrontaElementiRilSalari(const ElementoRilSalari& a, const ElementoRilSalari& b);
// The contributions element of an element's code, 0 when it has none.
int fnCodiceContributiElementoRilSalari(int codice);
// 1 for the accrual-stage codes (23 to 45, 51 to 57, 62 to 68).
int fnIsElementoRateoRilSalari(int codice);

// The contribution detail of one stored element for a form: `fase` 0 first-stage slot, 1 accrual
// slot; `importo` (optional) the part X of the element and `flag` 1 the bases of that part,
// otherwise the element less X. The detail goes to `modulo` (2 x 351 bytes).
void sbCalcolaSingoloFormContributiINPS_RilSalari(CalcoloBustaContext* ctx, int fase, int indice,
                                                  char* anagrafica, char* busta, char* rbuste,
                                                  char* sbuste, char* altriDati,
                                                  char* nuovoConguaglio, char* modulo, int ditta,
                                                  const char* importo, int flag);

// The TFR of the year (element 47) put again on a stored survey: into the slot that holds it, else
// the first free slot (nothing when the slots are full; the 23rd slot is cleared first), and the
// first stage's total worked out again over the slots.
void sbAdeguaBustaPaga_TFRAnno_RilSalari(char* busta, char* altriDati, char* nuovoConguaglio,
                                         char* rbuste, char* sbuste, char* anagrafica, int ditta);

// The survey of the payslip of the context run again for the pension-fund routines on its stored
// records. 1 when rewriting rbuste or sbuste failed, else 0.
int fnAdeguaRilSalariFondoPensione(CalcoloBustaContext* ctx, char* anagrafica, char* busta,
                                   char* altriDati);

// The INAIL premium of `base` for the payslip (no premium when the payslip has no INAIL table,
// when its INAIL or qualification record is missing, when other data 961 is not set, when the
// master or the INAIL record excludes it).
core::Dec sbPremioINAILRilSalari(const char* anagrafica, const char* busta, const char* altriDati,
                                 const char* nuovoConguaglio, core::Dec base, int ditta);

}  // namespace kal::payslip

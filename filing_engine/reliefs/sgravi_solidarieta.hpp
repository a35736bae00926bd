#pragma once
// The relief on the employer's contributions of workers under a solidarity contract: what every
// variant shares (the worker's relief-table record and rate, the walk over the employees of an
// INPS position that carry a relief code, the worker fields of a posting) and the two 2014
// variants of relief-table code "L930": March to November, posted per worker under "L930" in the
// February 2015 company declaration, and December, posted per base payslip under "L929".

#include <functional>

#include "platform/core/decimale.hpp"

namespace kal::filing {

constexpr int LUNGHEZZA_RECORD_SGRAVIO = 2048;

// 1 when the 6-character pay-item class begins "SOLID" or is "SOLFIG": a solidarity item.
int fnIsClasseSolidarieta(const char* classe);

// Reads the relief-table record of the employee's relief code (2-byte integer at 1401 of the
// employee master) into `sgravio` (2,048 bytes). 1 read; 0 when the code is not set or the table
// holds no such record.
int fnLeggiSgravioDipendente(const char* dipendente, char* sgravio);

// The relief rate of the worker: the employee's own rate (705) when set, else the table's (134).
core::Dec fnAliquotaSgravioDipendente(const char* dipendente, const char* sgravio);

// Walks the employee masters of year `anno` ("/usr/pag/<company>/dip", kind 'A') and hands to
// `visita` each worker whose INPS position has the 10-character code `posizione` and whose relief
// record carries the DM10 code `codiceSgravio` (4 characters); `visita` answers false to end the
// walk. 0 done; -1 when the employee archive cannot be opened ("Errore <%d> in apertura archivio:
// %s", shown; nobody is visited).
using VisitatoreDipendenteSgravio =
    std::function<bool(const char* dipendente, const char* sgravio)>;
int fnPercorriDipendentiSgravio(int azienda, int anno, const char* posizione,
                                const char* codiceSgravio,
                                const VisitatoreDipendenteSgravio& visita);

// The worker fields of the run parameters (employee 109, cost centre 11, work site 13, position
// number 15) set from the employee master (2, 233, 235, 1399) while an item of the worker is
// posted under the company-declaration record, and given back on leaving.
class LavoratoreInParametri {
  public:
    LavoratoreInParametri(char* parametri, const char* dipendente);
    ~LavoratoreInParametri();
    LavoratoreInParametri(const LavoratoreInParametri&) = delete;
    LavoratoreInParametri& operator=(const LavoratoreInParametri&) = delete;

  private:
    char* parametri_;
    char salvati_[4][2];
};

// Payslip walk visitor: stops at the first payslip with a pay item whose class begins "SOLID" or
// is "SOLFIG", marking `dati` (a ContestoVoceSolidarieta) found with the payslip's 712 as the
// reference amount.
struct ContestoVoceSolidarieta {
    bool trovata;
    char riferimento[7];
};
int fnTrovaVoceSolidarieta(char* busta, void* dati);

// The December relief of the worker of `busta` for the employee year `anno`: the employee's
// relief code (1401 of `dipendente`'s master record of that year) must name a relief record of
// code "L930"; when a December base payslip of the year carries a solidarity item, the December
// "DC" records of the worker give the contributions (tele_r 811 and tele_p 742) and the
// employee's share (tele_r rate 82 x the reference amount %); relief = (contributions - share) x
// rate % (the employee's own rate at 705 when set, else the table's), posted under "L929" with the
// payslip's days and hours. 1 posted, else 0.
int fnPostaSgravi(const char* parametri, const char* mtele, const char* dipendente,
                  const char* busta, const char* qualifica, int anno);

// The March-November 2014 relief of the position of the company-declaration record `denuncia`
// (an mtele "DC" record with the position at 6), for the employee masters of year `anno`: for
// each worker whose relief record has code "L930", each month 3 to 12 of `anno` in which a base
// payslip carries a solidarity item gives relief = (tele_r 811 + tele_p 742 - tele_r rate 82 x
// the payslip's 712 %) x rate %, negative when the base is. The months 3 to 11 make the worker's
// "L930" item, posted under `denuncia` with the worker fields of the parameters set; December
// only counts towards the position's total, which, when above the table's "Misura massima", is
// reported (the items are not capped).
void sbSgravioContrattiSolidarieta2014(char* parametri, const char* denuncia, int anno);

}  // namespace kal::filing

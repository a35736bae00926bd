#pragma once
// The family-allowance days of the payslip that its wage-supplement items carry: INPS pays the
// allowance of the suspended days with the supplement, so the days an item's event covers are
// kept on its cigsol record and taken off the payslip's own days (at most 26 in all).

#include "payslip_engine/contesto/archivio_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/labor/svc4.hpp"

#include <cstdint>

#include <map>

#include <string>

#include <vector>

namespace kal::payslip {

struct CalcoloBustaContext;

// The days already attributed to the payslip's items into `giorni` (cleared first), summed over
// the cigsol archive of company `azienda` (0: the work copy), leaving out the item of `cigsol`
// when given. With `testEventi` the items of a type-10 link (figurative ordinary allowance of the
// solidarity fund) whose event's INPS code is blank or not excluded count only under the single
// ceiling of 2022. 1 when at least one record was counted, else 0.
int fnNuovaCig_GiorniAssegniCigFigAltriEventi(int azienda, const char* busta, const char* cigsol,
                                              int16_t* giorni, int testEventi);

// When one of the payslip's items of the work copy has no days, the days of all of them go back
// to the payslip's family-allowance days (at most 26) and the items' days are cleared.
void sbRipristinaGiorniAssegniCig(char* busta);

// Day tests on a record of the attendance sheet. 1 when the day is covered (worked, a public
// holiday, a protected absence) so that the supplement's allowance does not reach its week;
// `oreFisse` is the fixed-hours flag of the employee.
int fnGiornoCopertoPresenze(const char* giorno, int oreFisse);
// 1 when one of the day's events is a supplement whose allowance INPS pays.
int fnGiornoCigPresenze(const char* giorno);

// 1 when the item's event is already in the UniEmens-CIG declaration of the payslip's month for
// this worker (archive "unicig_r" of company `azienda`); 0 also when it cannot be read.
int fnEventoCigGiaDichiaratoUniemens(int azienda, const char* anagrafica, const char* busta,
                                     const char* cigsol);
// 1 when the item's event is in the employees' CIG model declaration ("mdcigdip") of the
// company; 0 also when it cannot be read.
int fnEventoCigInModelloDipendente(int azienda, const char* busta, const char* cigsol);

// Fixed-hours employee: monthly pay on calendar days without own hours, or a part-timer with
// own hours paid as "I" on a fixed-amount pay code.
bool oreFisse(const CalcoloBustaContext* ctx, const char* anagrafica);

// The events of the attendance sheet with the personalisation of each event's pay item, read once.
// The events of the sheet, each read from the events table once per count.
class TabellaEventi {
  public:
    // The event record, or nullptr for code 0 or an event that cannot be read.
    const char* evento(int codice) { return eventi_.evento(codice); }
    // The personalisation of the event's pay item (six characters); empty without item.
    const std::string& personalizzazione(int codice, const char* e) {
        auto [it, nuovo] = personalizzazioni_.try_emplace(codice);
        if (nuovo) {
            const int causale = pds::intero(e, pds::eventi::EV_CAUSALE);
            std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
            if (causale != 0 && labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA,
                                                                    definizione.data(), 1) == 1)
                it->second = std::string(pds::testo(definizione.data(), pds::causa::CA_CLASSE));
        }
        return it->second;
    }

  private:
    EventiFoglio eventi_;
    std::map<int, std::string> personalizzazioni_;
};

}  // namespace kal::payslip

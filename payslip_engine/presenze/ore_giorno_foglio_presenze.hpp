#pragma once
// The hours a day of the attendance sheet gives the working hours of a wage-supplement month: the
// hours worked, the absences and the events that count like one, the ex-holidays; the hours of
// the wage-supplement events of the day apart, and whether the day is a rest day without hours.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// What one day of the sheet gives.
struct GiornoFoglioCig {
    core::Dec ore;     // working hours of the day
    core::Dec oreCig;  // hours of the day's wage-supplement events, each rounded to the cent
    bool riposo = false;
};

// The employee's sheet ("pres" of the company folder) held open for the days of a count, with
// the events and their pay items read once each.
class FoglioOreCig {
  public:
    // `festiviContati`: the wage-supplement options count the holidays (general table, holiday
    // flag).
    FoglioOreCig(CalcoloBustaContext* ctx, const char* anagrafica, int dipendente,
                 bool festiviContati);
    // False when "pres" cannot be opened.
    bool aperto() const { return static_cast<bool>(pres_); }
    // Whether the employee's calendar has Saturdays off (read when first asked).
    bool conGiorniS();
    // The employee's record of the day, or nullptr when the sheet has none.
    const char* giorno(int anno, int mese, int giorno);
    // The figures of the day record `presenza`; `lettera` is the day's letter in the employee's
    // calendar (a blank when the caller has none: the day is then never a rest day).
    GiornoFoglioCig valuta(const char* presenza, int anno, int mese, int giorno, char lettera);
    // Whether the wage-supplement options of the general table count the holidays (holiday flag).
    bool festiviContatiCig();

    // The hours of day `data` (day number) as `fnOreGiornoFoglioPresenze` gives them; false (no
    // hours) when the sheet has no record of the day.
    bool oreGiorno(int32_t data, core::Dec& ore);

  private:
    struct Evento {
        bool letto = false;
        std::vector<char> record;
        int causale = 0;
        bool definizione = false;  // the pay item's definition exists
        std::string personalizzazione;
    };
    const Evento* evento(int codice);

    CalcoloBustaContext* ctx_;
    const char* anagrafica_;
    isam::ArchivioAperto pres_;
    int dipendente_;
    bool festiviContati_;
    int conGiorniS_ = -1;
    bool fissoMese_;
    std::vector<char> record_;
    std::map<int, Evento> eventi_;
};

// Whether the wage-supplement options of the general table count the holidays (holiday flag).
bool festiviContatiCig();

// The hours of day `data` (day number) of the payslip's employee from the attendance sheet into
// `ore` (7-byte decimal), by the rules of the month's working hours under a wage supplement; a
// Saturday without hours of a calendar without Saturdays off takes the daily hours of the
// employee's timetable of the month when it has no cycle. 1 when the sheet has the day's record;
// 0 (no hours) when it has none or "pres" cannot be opened.
int fnOreGiornoFoglioPresenze(CalcoloBustaContext* ctx, const char* busta, char* ore, int32_t data,
                              const char* ditta, const char* anagrafica);

}  // namespace kal::payslip

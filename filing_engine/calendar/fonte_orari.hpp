#pragma once
// The timetables, timetable resumptions and contract records that one calendar operation reads:
// each archive is opened once, on first use, and each record read once, so that a walk over the
// months of the history window does not open them again month after month.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

class FonteOrari {
  public:
    FonteOrari() = default;
    FonteOrari(const FonteOrari&) = delete;
    FonteOrari& operator=(const FonteOrari&) = delete;
    // The timetable code of the employee's resumption of the month; 0 when there is none or the
    // resumptions cannot be opened.
    int ripresa(int dipendente, int anno, int mese);
    // The timetable code of the employee (master record) in the month: the resumption's, else the
    // master's.
    int codiceOrarioMese(const char* dipendente, int anno, int mese);
    // The timetable record (LUNGHEZZA_ORARIO bytes); null when it is missing or the timetables
    // cannot be opened.
    const char* orario(int codice);
    // The calendar code the timetable `codice` gives the employee in the month: unchanged for code
    // 0 or a company without timetables (424 'N'); else the month's resumption may replace it and
    // the timetable names the calendar; a missing timetable leaves the code. Timetables that
    // cannot be opened are shown once and leave the code.
    int calendario(const char* azienda, int codice, int dipendente, int anno, int mese);
    // The contract record '3' of the 2-character contract code (blank when missing).
    const char* contratto(const char* codiceContratto);

  private:
    std::optional<isam::ArchivioAperto> ripres_, orari_;
    // The resumptions asked for, (employee, year, month) and code: a walk asks for each month
    // of the window once or twice, in order, so the latest are looked at first.
    struct Ripresa {
        int dipendente, anno, mese, codice;
    };
    std::vector<Ripresa> riprese_;
    std::map<int, std::vector<char>> orariLetti_;  // empty: missing
    // The timetable last asked for (an element of orariLetti_, which keeps its place).
    int ultimoCodice_ = 0;
    const std::vector<char>* ultimoOrario_ = nullptr;
    std::map<std::string, std::vector<char>> contratti_;
    bool erroreMostrato_ = false;
};

}  // namespace kal::filing

#pragma once
// The attendance sheet of one employee ("pres" of the company folder), read day by day by its
// primary key ('A', year, month, day, employee), and the event definitions and pay items its
// event slots name, each read once per walk.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

class FoglioPresenzeDipendente {
  public:
    explicit FoglioPresenzeDipendente(int dipendente);
    explicit operator bool() const { return static_cast<bool>(pres_); }
    int errore() const { return pres_.errore(); }
    // The sheet's record of the day `data` (a day number), or nullptr when the sheet has none.
    const char* giorno(int32_t data);

  private:
    isam::ArchivioAperto pres_;
    int dipendente_;
    std::vector<char> record_;
};

// The event definitions of a walk over the sheet and the definitions of their pay items.
class EventiFoglio {
  public:
    // The event's record (events layout), or nullptr for code 0 or an event that cannot be read
    // (the reader's message is shown once).
    const char* evento(int codice);
    // The definition of pay item `codice` ("/usr/pag/base/causa"), or nullptr when it is 0 or
    // cannot be read.
    const char* causale(int codice);

  private:
    struct Letto {
        std::vector<char> record;
        bool letto = false;
    };
    std::map<int, Letto> eventi_, causali_;
};

}  // namespace kal::payslip

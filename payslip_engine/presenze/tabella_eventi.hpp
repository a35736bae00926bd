#pragma once
// The event table of the attendance sheets, "/usr/pag/base/eventi": the definition of an event
// code (its class, its pay items, its marks).

#include <vector>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

inline constexpr const char* ARCHIVIO_TABELLA_EVENTI = "/usr/pag/base/eventi";

// The event 'A' + code into `record` (as long as the event layout): 1 read; 0 for code 0 (no
// access), or with the message of a missing code, a read error or an archive that cannot be
// opened.
int fnLeggiTabellaEventi(int codice, char* record);

// The event table held open for a whole scan of the month's events.
class TabellaEventiAperta {
  public:
    TabellaEventiAperta();
    // False, with the message of the archive that cannot be opened.
    bool aperta() const;
    // The event 'A' + code into `evento` (the event layout's length); false, told, when the code
    // is missing or the record cannot be read.
    bool leggi(int codice, std::vector<char>& evento);

  private:
    isam::ArchivioAperto archivio_;
};

}  // namespace kal::payslip

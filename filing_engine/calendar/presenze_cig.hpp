#pragma once
// The wage-supplement (CIG) events of the attendance sheet: a pay-item class is a CIG class when it
// names a CIG, a CIG fund extension, the CIG allowance or a solidarity-fund benefit; an attendance
// event is a CIG event when its event definition ("/usr/pag/base/eventi") names a pay item of such
// a class.

namespace kal::filing {

// 1 when the class (6 characters, blank padded) starts with "CIGOR", "CIGOS", "CIGST", "CIGSS",
// "CGDFI", "CIGFI", "CGSFI", "CIGDE", "ASSCI" or "SOLID", or is "SOLFIG"; else 0.
int fnIsClasseCigPresenze(const char* classe);

// 1 when attendance event `codice` is a CIG event; 0 for code 0, for a code without definition
// and for a pay item missing from "/usr/pag/base/causa". `fdEventi` is an open event archive or
// NESSUN_ARCHIVIO_EVENTI.
int fnIsEventoCigPresenze(int codice, int fdEventi);

// The first of the five event slots of the attendance record `presenza` ("pres", slots of 12
// bytes from 27: hours, code at +7) that carries a CIG event: 0 to 4, or -1 when none.
int fnSlotCigPresenza(const char* presenza, int fdEventi);

}  // namespace kal::filing

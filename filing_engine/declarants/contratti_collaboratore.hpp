#pragma once
// The collaboration contracts of a collaborator, "/usr/sub/<company>/contratt": the contract a
// collaborator payslip belongs to (its year at 154, the collaborator at 3 and the contract number
// at 46 of the payslip), and the earliest start among the collaborator's contracts.

#include <cstdint>

namespace kal::filing {

// The contract record is 512 bytes.
constexpr int LUNGHEZZA_CONTRATTO_COLLABORATORE = 512;

// Reads the contract of the collaborator payslip `busta` of the run's company (111 of the
// parameter record) into `contratto` (512 bytes). 0 read; 1 when there is no such contract; -1
// when an argument is missing or the contract archive cannot be opened.
int fnLeggiContrattoCollaboratore(const char* parametri, const char* busta, char* contratto);

// Lowers the date `data` (a day number; 0 for none) to the earliest start date (54) among the
// contracts of every year of the collaborator of the master record `collaboratore` (code at 2).
// Contracts without a start date are passed over; without contracts, or when the archive cannot
// be opened, the date is left as it is.
void sbLeggiContrattiCollaboratore(int azienda, const char* collaboratore, int32_t* data);

}  // namespace kal::filing

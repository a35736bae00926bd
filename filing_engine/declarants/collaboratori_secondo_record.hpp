#pragma once
// The collaborator's further worker records of the month: a payslip whose rate and relationship
// type match the record of the previous progressive is added to that record; a payslip with a
// second rate or contract type gets a record of its own.

namespace kal::filing {

// Reads the worker record with the progressive one lower than `record`'s from the open mtele
// `mteleHandle`; when its rate (x 100, four digits) is the payslip's contribution `secondo` rate
// and its relationship type the contract's, copies it into `record` and answers 1; else 0.
int fnStessoRecordCollaboratore(char* record, const char* parametri, int mteleHandle,
                                const char* busta, const char* contratto, int secondo);

// Writes a copy of `record` under `progressivo` with the contract's second relationship type, the
// payslip's second rate (or the rate of its contribution table) and its second base. The write's
// result (0 done, 1 failure).
int fnScriviSecondoRecordCollaboratore(int mteleHandle, const char* record, const char* contratto,
                                       const char* busta, int progressivo);

}  // namespace kal::filing

#pragma once
// Which payslip of the month is the collaborator's main one: the base payslip ('B') numbered 0.
// The ceased collaborator's (type '5') main payslip is the one his closing figures land on, so
// several steps of the calculation leave it alone or treat it apart.

namespace kal::collab {

// The month's main payslip: kind 'B', number 0.
bool principaleDelMese(const char* busta);
// The main payslip of a type-'5' collaborator.
bool principaleTipo5(const char* busta);

}  // namespace kal::collab

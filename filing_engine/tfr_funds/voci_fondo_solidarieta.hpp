#pragma once
// The solidarity-fund contribution items of a payslip: the fund detail that the payroll left in
// the payslip's work archive busconfs (records of kind 'A', 'B' and 'C'), or, when the payroll
// left no kind-'C' detail, the fund of the worker with the payslip's new-adjustment amount.

#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/busconfs.hpp"

namespace kal::filing {

// One group of the payslip's fund detail: the records of one kind and one code, their amounts
// summed; the third amount is carried only by the kind-'C' groups of L221 and L222.
struct GruppoFondoBusta {
    char genere = ' ';
    char codice[4] = {' ', ' ', ' ', ' '};
    core::Dec primo, secondo, terzo;
    bool conTerzo = false;
};

// The groups of the payslip's busconfs records of company `azienda` that are to be posted
// (second amount not zero), kinds 'A', 'B', 'C' in this order and each by code. 1 when the
// payslip has a record of kind 'C', else 0; -1 when the company has no busconfs archive.
int fnGruppiFondoSolidarieta(int azienda, const char* busta, std::vector<GruppoFondoBusta>* gruppi);

// Posts the fund items of the payslip (2,048 bytes) for the worker of the mtele record.
// `recordAzienda` is the company's payroll record (fund code at 1189), `nuovoConguaglio` the
// payslip's new-adjustment data (fund amount at 328; may be null: none), `qualifica` the payslip's
// qualification work record (may be null). The busconfs records of a kind are grouped by their
// code whatever their order in the archive, and the groups posted in code order.
void sbPostaVociFondoSolidarieta(const char* parametri, const char* recordAzienda,
                                 const char* mtele, const char* busta, const char* nuovoConguaglio,
                                 const char* qualifica);

}  // namespace kal::filing

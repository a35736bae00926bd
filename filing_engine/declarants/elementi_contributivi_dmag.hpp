#pragma once
// The agricultural pay elements that carry a contribution code (exemptions, incentives, the
// daily guarantee, the disabled workers' incentive) and those of the CONOR leave items and of the
// indemnities, written after the ordinary and fund elements of a base or additional payslip.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// What the elements need of the worker builder: the records of the payslip, the worker record,
// the element buffer and what every element of the payslip carries.
struct ContestoElementiDmag {
    char* parametri = nullptr;
    const char* azienda = nullptr;        // payroll company record
    const char* posizione = nullptr;      // agricultural position (posagr)
    const char* dipendente = nullptr;     // employee master
    const char* supplementare = nullptr;  // supplementary master
    const char* busta = nullptr;          // payslip work buffer
    const char* causali = nullptr;        // its pay-item record
    const char* datiS = nullptr;          // its S-archive record
    char manodopera = '1';
    // The ASpI or LICE total that the compensation items leave to these elements, else zero.
    core::Dec totaleRiferimento;
    // The worker's "MC" record the elements belong to, and the element every fresh one starts
    // from (LUNGHEZZA_ELEMENTO_DMAG bytes).
    const char* lavoratore = nullptr;
    const char* modello = nullptr;
    char* elemento = nullptr;
    // The payslip's seventeen 20-byte event cells.
    char* celle = nullptr;
    // The payslip's part-time code, its notice pay and days, and the event classifier's flag,
    // written with each element.
    char partTime = ' ';
    core::Dec ulteriore;
    core::Dec ulterioriGiorni;
    int flagImporti = 0;
};

// The elements of the payslip, in their order, each written to the company's "exdmag" with
// sbScriviElementoRetributivoDmag; a fresh element starts from the model, prepared from the worker
// record for its labour type.
void sbElementiCodiceContributoDmag(const ContestoElementiDmag& c);

// 1 when the supplementary record opens an incentive period (472 "S") that the element's month
// has not passed (473) and the payslip's period lies in it (485 to 473), ending by the payslip's
// termination when there is one; else 0.
int fnIsPeriodoAgevolatoSupplementare(const char* busta, const char* supplementare,
                                      const char* elemento);

}  // namespace kal::filing

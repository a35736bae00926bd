#pragma once
// Classification of an agricultural worker's payslip items by the personalisation of their
// definitions: the days not worked and their amounts for the ordinary element, the waiting-day
// (carenza) amounts and days, and the five groups of event days and hours.

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// One group of event items of a payslip: sickness and injury ('N'), wage supplement ('C'),
// maternity and parental leave ('I'), donor leave ('S'), wage supplement on agricultural short
// time ('P'). The type stays blank until an item of the group is met.
struct GruppoEventiDmag {
    char tipo = ' ';
    core::Dec importo;
    core::Dec giorni;
    core::Dec ore;
    int16_t causale = 0;  // the wage-supplement item met (group 1 only)
    int16_t cella = -1;   // event cell of the group, -1 none
};

constexpr int NUMERO_GRUPPI_EVENTI_DMAG = 5;

// First classifier of the payslip work buffer `busta` (options record `parametri`, employee master
// `dipendente`): adds the notice and agricultural wage-supplement amounts to the 7-byte first sum
// `somma1` and the days not worked to the 7-byte second sum `somma2`, sets `flagOrdinario` (when
// given) to 1 on an ordinary-attendance item and adds the FISLAF amounts to the amount at 264 of
// the worker record "MC" `recordMc`. Nothing is summed without the employee's qualification
// record or the payslip's pay items.
void sbClassificaVociDmag(const char* parametri, const char* dipendente, const char* busta,
                          char* somma1, char* somma2, int* flagOrdinario, int* flagCig,
                          char* recordMc);

// Second classifier: sets the five `gruppi` afresh from the payslip's event items and adds the
// waiting-day amounts and days to the 7-byte `importoCarenza` and `giorniCarenza`. `flagBusta` is
// the payslip flag at 185, `partTime` the payslip's part-time code. 1 when the waiting-day amount
// is not zero and the flag is 'N', or the waiting-day days are not zero on a payslip of kind 'B';
// else 0.
int fnClassificaEventiDmag(const char* parametri, const char* busta, const char* azienda,
                           const char* dipendente, char flagBusta, char* importoCarenza,
                           char* giorniCarenza, char partTime,
                           GruppoEventiDmag gruppi[NUMERO_GRUPPI_EVENTI_DMAG]);

}  // namespace kal::filing

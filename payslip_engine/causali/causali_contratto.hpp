#pragma once
// The pay items a collective agreement prescribes for the employee's level: read from the
// agreement's detail tables and taken into the payslip's rows by the contract visitor, from the
// running row count on.

namespace kal::payslip {

struct CalcoloBustaContext;

// Adds the contract items of row letter `tipoRiga` ('T' or 'C') at the running count, which it
// advances. `chiave` is the contract key as the contract table holds it (kind '1', contract code,
// level letter). The level's progressive is the one the employee master keeps, else the one of
// the level the master names; with none nothing is added. A grid already full takes nothing; an
// agreement table that cannot be read is reported and adds nothing.
void sbCausaliContratto(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio,
                        const char* chiave);

// The same for an apprentice: the items of the contract's apprentices' level, those bound to an
// apprenticeship interval only when it is the interval in force at the payslip's reference date
// (the apprenticeship running from the date of the master's level, else from the hiring).
void sbCausaliContrattoApprendista(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio,
                                   const char* chiave);

// Adds the items of the company's own contract table: the table named by the payslip's other
// data (the building-fund new calculation) or by the company record, read from "tcontazp", when
// it belongs to the payslip's agreement and level and the agreement's contract record exists;
// its items ("tabcoazi") enter the rows as the agreement's own items do.
void sbCausaliContrattoAzienda(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio);

// The same for an apprentice, at his apprentices' level and filtered by his interval in force.
void sbCausaliContrattoAziendaApprendista(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio);

}  // namespace kal::payslip

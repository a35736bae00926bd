#pragma once
// The routines of other parts of the engine that the valuation of the pay items calls for single
// personalisations, kept in one table until they are built: each entry holds the real routine
// once it exists. While an entry is null the row keeps the values it had and the fact is
// reported; tests fill the table with their own routines.

namespace kal::payslip {

struct CalcoloBustaContext;

struct ServiziCalcoloCausali {
    // Values or removes the FOINT row n from its pay base (context, row n).
    void (*sbValorizzaFOINT)(CalcoloBustaContext*, int) = nullptr;
};

ServiziCalcoloCausali& serviziCausaliBusta();

}  // namespace kal::payslip

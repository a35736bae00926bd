#pragma once
// Our own services for the objects of the suite's other libraries that the archive classes make
// by name. A program that serves archive objects installs them once, before it makes any.

namespace kal::archivi {

// Installs the bar-code check, the user signed in, the invoicing product's web log, the
// accounting products' company, the country tables, the company's grouping and withholding codes,
// the warehouse causals, the flat-rate regime's profitability coefficients, the chart of
// accounts' balances with the deviations between periods, the customers' and suppliers'
// accounts and master data kept in step, the single registry of subjects, the
// accounts of the chart of accounts, the tenders of the financial flows, the fee-billing clients,
// the subjects' current accounts, the prima-nota registrations and their links, the VAT-code
// selector (through the program's view service), the companies, VAT data and movements,
// used-goods movements, branches, VAT credits, activities and accounting periods the VAT codes in
// use and the VAT group checks read, and the deciphering of the services' passwords
// (which refuses every stored password: no cipher is known here). The other outside objects stay
// uninstalled: making one is reported as the failure of its step.
void installaServiziEsterni();

}  // namespace kal::archivi

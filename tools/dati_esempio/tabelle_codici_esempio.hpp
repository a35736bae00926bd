#pragma once
// The shared code tables that the declarations editor lists and checks, in small real subsets:
// the municipalities around the sample's Rome and a few foreign countries, the contract code and
// the national contracts of the sample's companies, the citizenships and professional
// qualifications as INPS and ISTAT code them, the worker categories, the contribution type and
// the entertainment and sport worker types of the declaration.

namespace kal::strumenti {

// Writes the tables into the data root made current; 0 done, non-zero on failure.
int scriviTabelleCodici();

}  // namespace kal::strumenti

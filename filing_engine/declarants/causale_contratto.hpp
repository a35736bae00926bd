#pragma once
// The pay items that an employee's collective agreement assigns to the personalisations of its
// events (agreement record '3' + agreement code + 'I' of "/usr/pag/base/tabco").

namespace kal::filing {

// The offset in the agreement record of the pay-item code of personalisation `personalizzazione`
// (6 characters); "ITMLDT" and "ITMTDT" have their own offsets for a part-time worker
// (`partTime` not zero). 0 for any other personalisation.
int fnPosizioneCausaleContratto(const char* personalizzazione, int partTime);

// The pay item that the employee's agreement (2 characters at 254 of the master) assigns to the
// personalisation: 1 when the agreement record names one and its definition in
// "/usr/pag/base/causa" is read into `definizione` (2,048 bytes), its code in `*codiceVoce`;
// else 0, with `*codiceVoce` 0 when the agreement code is empty or its record is missing.
int fnLeggiCausaleContratto(const char* personalizzazione, int* codiceVoce, char* definizione,
                            const char* dipendente, int partTime);

}  // namespace kal::filing

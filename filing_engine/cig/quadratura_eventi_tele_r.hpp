#pragma once
// The caps of the event amounts of a worker's tele_r "RC" records (the records of his mtele key,
// whatever their values at 34 and 36): the absence events may not exceed the record's reference
// amount, the CIG events his monthly share of it. The excess comes off the first event with the
// largest amount, and the record is rewritten.

namespace kal::filing {

// The absence events (sickness, injury, maternity and leave codes) of each "RC" record of the
// worker of `chiaveMtele` (bytes 2 to 33 of his mtele key): when the sum of their amounts, each
// rounded to the whole currency unit, exceeds the reference amount at 800 rounded the same way,
// the first largest event takes the reference amount less the other events' rounded sum.
// 0, or the result of the last rewrite (1 failed, shown); 1 when tele_r cannot be opened
// ("Errore <%d> in apertura archivio: %s").
int fnQuadraImportiEventiTeleR(const char* parametri, const char* chiaveMtele);

// The CIG events (COR, CSR, CDR, FDR, AOR, ASR, AUA) of the same records: their sum is capped
// at the reference amount x the mtele record's monthly factor at 281 / 12, rounded to the cent;
// the first largest event is reduced by the excess. Results as above.
int fnQuadraImportiCigTeleR(const char* parametri, const char* mtele);

// Both caps in one walk over the records, as fnQuadraImportiEventiTeleR then
// fnQuadraImportiCigTeleR would leave them: each record is rewritten once when either cap
// changed it. When tele_r cannot be opened the message is shown twice, as by the two checks.
int fnQuadraImportiEventiECigTeleR(const char* parametri, const char* mtele);

}  // namespace kal::filing

#pragma once
// Headings of the report lists of the workers whose leave items lack the data the declaration
// needs: paternity leave (list "P"), hourly and daily parental leave ("Q", "R") and Law 104/92
// absences ("S"). Each writes one numbered message of the company's report.

namespace kal::filing {

void sbIntestazioneCongedoPaternita(int azienda);
void sbIntestazioneCongedoParentaleOre(int azienda);
void sbIntestazioneCongedoParentaleGiorni(int azienda);
void sbIntestazioneLegge104(int azienda);

}  // namespace kal::filing

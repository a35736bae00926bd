#pragma once
// The tax-exempt incentives a worker's master names by a one-character code (employees in their
// supplementary master, collaborators in their master), and the descriptions under which the
// calculation logs and the year-end adjustments name them.

namespace kal::labor {

// The description of incentive `codice` for tax year `anno` into `descrizione` (at least 40
// characters), empty when the code has none ('D' and 'E' have one from 2021). The result: 0
// "Incentivo D.L.185/2008" ('1'), 1 "Incentivo L.238/2010" ('2'), 4 "Inc.D.lgs.147/15 art.16"
// ('5'), 8 "Incentivo non soggetto ad imposta" ('9'), 16 to 18 the paragraphs of art. 16 ('A' to
// 'C'), 19 and 20 the 50 % and 90 % of 2021 onwards ('D', 'E'); 0 for a blank code; any other
// code its distance from '1'.
int fnDescrizioneCodiceIncentivo(char codice, int anno, char* descrizione);

}  // namespace kal::labor

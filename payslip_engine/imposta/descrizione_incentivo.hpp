#pragma once
// The name of the income-tax incentive an employee enjoys (the incentive code of his
// supplementary master), as the logs of the exempt share and of the adjustment print it.

namespace kal::payslip {

// (supplementary master record, or null to read the employee's of the year; tax year; employee;
// description out, at least 40 characters): the description, empty when the code has none or is
// blank. The result: 0 "Incentivo D.L.185/2008" ('1'), 1 "Incentivo L.238/2010" ('2'), 4
// "Inc.D.lgs.147/15 art.16" ('5'), 8 "Incentivo non soggetto ad imposta" ('9'), 16 to 18 the
// paragraphs of art. 16 ('A' to 'C'), 19 and 20 the 50 % and 90 % of 2021 onwards ('D', 'E');
// 0 for a blank code; any other code its distance from '1'; the read failure's code when the
// record cannot be read.
int fnDescrizioneIncentivo(const char* supplementare, int anno, int dipendente, char* descrizione);

}  // namespace kal::payslip

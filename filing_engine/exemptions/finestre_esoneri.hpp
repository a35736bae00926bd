#pragma once
// The claim windows of the hiring exemptions: the declaration months in which the arrears of a
// kind of exemption for the earlier months of its year may be claimed. Each test takes the run
// parameters (year 19, month 21) and answers 1 when the run falls in the kind's window, else 0.

namespace kal::filing {

int fnIsFinestraTipi7_9(const char* parametri, int tipo);        // 7-9: March-May 2018
int fnIsFinestraTipi10_13(const char* parametri, int tipo);      // 10-13: April-June 2018
int fnIsFinestraTipi14_15(const char* parametri, int tipo);      // 14-15: April-June 2019
int fnIsFinestraTipo16(const char* parametri, int tipo);         // 16: July-October 2019
int fnIsFinestraTipo19(const char* parametri, int tipo);         // 19: May-June 2020
int fnIsFinestraTipi20_21(const char* parametri, int tipo);      // 20-21: June-August 2020
int fnIsPeriodoNov2020Gen2021(const char* parametri, int tipo);  // 22-23: Nov 2020-Jan 2021
int fnIsFinestraTipi25_26(const char* parametri, int tipo);      // 25-26: Nov 2020-Jan 2021
int fnIsFinestraTipo27(const char* parametri, int tipo);         // 27: October-December 2021
int fnIsFinestraTipo28(const char* parametri, int tipo);         // 28: October-December 2021
int fnIsFinestraTipi29_30(const char* parametri, int tipo);      // 29-30: Nov 2021-Jan 2022
int fnIsFinestraTipi31_32(const char* parametri, int tipo);      // 31-32: October-November 2021
int fnIsFinestraTipi33_34(const char* parametri, int tipo);      // 33-34: July-September 2022
int fnIsFinestraTipo35(const char* parametri, int tipo);         // 35: September-October 2022
int fnIsFinestraTipo36(const char* parametri, int tipo);         // 36: September 2022
int fnIsFinestraTipo37(const char* parametri, int tipo);         // 37: October-December 2022

// Kinds 7, 9, 13 and 15 in May or June 2020, with the supplementary flag 1820 'S' and a hiring
// date (485) of 2019 or 2020.
int fnIsFinestraTipiCondizionati2020(const char* parametri, const char* datiSupplementari,
                                     int tipo);

// Kind 3 in October or December 2017 with the supplementary flag 1376 'S'.
int fnIsFinestraTipo3_2017(const char* parametri, const char* datiSupplementari, int tipo);

}  // namespace kal::filing

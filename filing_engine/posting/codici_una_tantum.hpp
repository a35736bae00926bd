#pragma once
// The once-only codes of the turn of 2021 and 2022: "M903", the amount that the employee's F data
// of the year carry (175), declared in November or December 2021, and a code of the first quarter
// of 2022 ("M904"), the amount of the employee's C data (1738), declared in January, February or
// March 2022. Each is declared once: a later month of its window posts nothing when an earlier
// month already holds the code for the worker.
//
// Records: the run's parameters, the worker's mtele "DC" record of the month, the employee record
// (2,048 bytes: number at 2, qualification at 201, year at 1821), the employee's supplementary
// data (not read here) and the worker's qualification record of "/usr/pag/base/tabqu"; without
// one, the employee's qualification (201) is read from the table.

namespace kal::filing {

// Posts "M903" with the F data's amount rounded to the currency; in December 2021 nothing when
// "M903" stands for the worker in November 2021. 1 posted, else 0.
int fnPostaM903(const char* parametri, const char* mtele, const char* dipendente,
                const char* supplementari, const char* qualifica);

// Posts `codice` (4 characters) with the C data's amount rounded to the currency; in February and
// March 2022 nothing when the code stands for the worker in January 2022, in March 2022 nothing
// when it stands in February 2022. 1 posted, else 0.
int fnPostaCodicePrimoTrimestre2022(const char* parametri, const char* mtele,
                                    const char* dipendente, const char* supplementari,
                                    const char* qualifica, const char* codice);

}  // namespace kal::filing

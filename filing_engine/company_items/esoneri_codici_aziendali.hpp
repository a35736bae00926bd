#pragma once
// The contribution exemptions of 2020 to 2022 that INPS grants to a company position as a whole
// (credit codes L903, L551, L904, L548, L553, L906, L556, L233/L234 or L235/L236, L572). In the
// months of its code each computation walks the company's employees, keeps those who qualify,
// adds up their contributions less the parts the exemption does not cover (the residual base),
// takes the month's theoretical exemption (what the previous month's detail left, or the amount
// of the position record when the code's chain starts again), uses the smaller of the two, posts
// it as a company item, records it in the reconciliation and keeps the whole detail in the item's
// record 'AC' of tele_da, from which the next month goes on.
//
// Each computation takes the run's parameters, the company record, the company-declaration key
// record (kind "DC", the period and INPS position of every read and write, blank worker code) and
// the progress window. Outside its months it returns 0 at once.

#include <cstdint>

namespace kal::filing {

// 1 in the months of L548: September to December 2021 and March to June 2022.
int fnIsPeriodoCodiceL548(int anno, int mese);

// The residual base of a work record (the image of an 'AC' detail): 247 less 254, 261, 268, 310,
// 275 and 317, zero when negative, not rounded, into `residuo` (7-byte decimal).
void sbResiduoContributivo(const char* lavoro, char* residuo);
// The reduced residual base of the pair L233-L236: 247 less 261, 310 and 275, zero when negative.
void sbResiduoContributivoRidotto(const char* lavoro, char* residuo);

// The theoretical exemption T (and, for the codes that carry it, the cumulative amount used U of
// the earlier detail) of the month of `chiave`: the remainder (289) of the first earlier month's
// detail of the code within the code's window, or the amount of the position record when the
// chain starts again. 7-byte decimals; `cumulato` may be null.
void sbEsoneroTeoricoL903(const char* parametri, const char* chiave, char* teorico);
void sbEsoneroTeoricoL551(const char* parametri, const char* chiave, char* teorico, char* cumulato);
void sbEsoneroTeoricoL904(const char* parametri, const char* chiave, char* teorico);
void sbEsoneroTeoricoL548(const char* parametri, const char* chiave, char* teorico);
void sbEsoneroTeoricoL553(const char* parametri, const char* chiave, char* teorico, char* cumulato);
void sbEsoneroTeoricoL906(const char* parametri, const char* chiave, char* teorico, char* cumulato);
void sbEsoneroTeoricoL556Primo(const char* parametri, const char* chiave, char* teorico);
// With `soloPosizione` 1 the earlier details are not searched: the position record's amount
// alone.
void sbEsoneroTeoricoL556Secondo(const char* parametri, const char* chiave, char* teorico,
                                 int soloPosizione);
void sbEsoneroTeoricoL572(const char* parametri, const char* chiave, char* teorico, char* cumulato);
// The pair's two amounts (second position record, 5 and 12), its kind ('2': L235 and L236) and
// its flag (266); amounts zero and bytes blank when the record is missing.
void sbEsoneroTeoricoL233_L236(const char* parametri, const char* chiave, char* primo,
                               char* secondo, char* tipo, char* flag);

// The computations of the codes. The result is 0, the answer of the detail's look-up when it is
// 0 or less, or the answer of its write; a failed clear of the work record is returned as it is.
int fnCalcolaCodiceL903(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra);
int fnCalcolaCodiceL551(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra);
int fnCalcolaCodiceL904(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra);
int fnCalcolaCodiceL548(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra);
int fnCalcolaCodiceL553(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra);
int fnCalcolaCodiceL906(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra);
// `moduli` goes to the May 2022 recovery of the April IVS reductions, which runs for every
// employee walked when the company chose it ('S' at 1188).
int fnCalcolaCodiceL556(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra, int moduli);
int fnCalcolaCodiciL233_L236(char* parametri, const char* azienda, const char* chiave,
                             uint32_t finestra);
int fnCalcolaCodiceL572(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra);

}  // namespace kal::filing

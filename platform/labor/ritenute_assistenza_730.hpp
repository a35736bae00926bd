#pragma once
// The tax-assistance (730) withholdings of a month in the order they take the payslip's rows,
// the same for employees and collaborators: each item's personalisation, the 730 kind that
// values it and the sign of its definition (blank: any). The four advances on account come
// first; the reduction of the second advances of 2011 stands between them and the rest.

namespace kal::labor {

struct Ritenuta730 {
    const char* personalizzazione;
    int selezione;
    char segno;
};

inline constexpr Ritenuta730 RITENUTE_730_PRIMA_ACCONTO[] = {
    {"IRPAC1", 0, ' '}, {"IRPAC2", 1, '-'}, {"IRPAC3", 20, ' '}, {"IRPAC4", 21, '-'}};
inline constexpr Ritenuta730 RITENUTE_730_DOPO_ACCONTO[] = {
    {"TASACC", 2, '-'},  {"TASACO", 24, '-'}, {"IRPVER", 3, '-'},  {"IRPVEC", 19, '-'},
    {"ADDREG", 10, '-'}, {"IRPIN1", 5, ' '},  {"IRPIN3", 23, ' '}, {"TASINT", 7, ' '},
    {"TASIN1", 25, ' '}, {"IRPINS", 8, ' '},  {"INIRPC", 22, ' '}, {"INADRE", 11, ' '},
    {"ADDCOM", 12, '-'}, {"INADCO", 13, ' '}, {"ADCREG", 4, '-'},  {"ADCCOM", 9, '-'},
    {"INACRE", 6, ' '},  {"INACCO", 14, ' '}, {"AACOMD", 15, '-'}, {"AACOMC", 16, '-'},
    {"INAACO", 17, '-'}, {"INAACC", 18, '-'}, {"IMPVER", 26, '-'}, {"IMPVEC", 27, '-'},
    {"IMPINS", 28, ' '}, {"IMIRPC", 29, ' '}, {"CEDVER", 30, '-'}, {"CEDVEC", 31, '-'},
    {"CEDAC1", 35, '-'}, {"CEDAC3", 37, '-'}, {"CEDAC2", 38, '-'}, {"CEDAC4", 39, '-'},
    {"CEDINS", 32, ' '}, {"CEINSC", 33, ' '}, {"CEINS1", 34, ' '}, {"CEINS3", 36, ' '}};

}  // namespace kal::labor

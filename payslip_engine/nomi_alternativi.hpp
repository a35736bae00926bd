#pragma once
// The names some callers give to routines of the payslip engine that are built under another
// name: each forwards to the routine it names.

#include "payslip_engine/tassi_inail_busta.hpp"
#include "payslip_engine/cigsol_busta.hpp"

namespace kal::payslip {

// The INAIL rates of the payslip's position into the payslip's rate fields (`tasso`, the sum of
// the rates; `secondoElemento`, the sum of the reductions; `premio`, optional).
inline void sbLeggiTassiInailBusta(const char* busta, int anno, int codice, int ditta,
                                   int posizione, char* tasso, char* /*riservato*/,
                                   char* secondoElemento, char* premio, int tipoRiferimento) {
    sbTassiInailDipendente(busta, anno, codice, ditta, posizione, tasso, secondoElemento, premio,
                           tipoRiferimento);
}

// The copy of a payslip's wage-supplement records between the company's cigsol and the TEMP copy
// (source, destination, payslip): the number copied, -1 when an archive cannot be opened.
inline int fnApriArchivioCigsol(const char* sorgente, const char* destinazione, const char* busta) {
    return fnCopiaRecordCigsolBusta(sorgente, destinazione, busta);
}

}  // namespace kal::payslip

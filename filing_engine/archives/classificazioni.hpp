#pragma once
// Checks on worker categories and codes (two-character codes compared as two bytes).

namespace kal::filing {

int fnIsCategoriaSpettacoloSC_SR_SI_ST(const char* codice);
int fnIsCategoriaSpettacoloSY_SX_SZ(const char* codice);
// 'D' or 'C' at 210 of the mtele record.
int fnIsTipoLavoratoreSportSpettacolo(const char* recordMtele);
int fnIsQualifica5CategoriaSP_SE_SF(const char* recordLavoratore, const char* codice);
int fnIsTipoRetribuzioneRN_P1_P8(const char* codice);
int fnIsCausaleCessazione1A_6A(const char* record, int offset);
// `elenco`: a count, then that many integers.
int fnValoreInElenco(const int* elenco, int valore);
// 1 when the worker's codes or the number at 1282 of the record under construction do not fit
// the entertainment category; 0 when they fit or for another category.
int fnIsCategoriaSpettacoloNonCompatibile(const char* recordLavoratore,
                                          const char* recordCostruzione, const char* categoria);

}  // namespace kal::filing

#pragma once
// The temporary list of workers "lav_tmp" in the work folder ("HOME"): the warning lists printed
// into the report at the end of each company, one letter per list.

namespace kal::filing {

constexpr int LUNGHEZZA_LAV_TMP = 128;

// Deletes any earlier list and creates it empty; the handle, negative on failure.
int fnCreaArchivioLavTmp();

// Adds a worker to list `lettera`: employee number (1), worker code (3) and the two name parts
// (19, 44) from `datiLavoratore`, or number 0 and a blank code without it. The add's result; 0
// when the list does not open.
struct DatiLavoratoreLista {
    int dipendente;
    const char* lavoratore;  // 16 characters
    const char* cognome;     // 25 characters
    const char* nome;        // 25 characters
};
int fnScriviLavTmp(const DatiLavoratoreLista* datiLavoratore, char lettera);

// Deletes NAME.dat and NAME.idx in the work folder.
void sbCancellaArchivioTemp(const char* nome);

}  // namespace kal::filing

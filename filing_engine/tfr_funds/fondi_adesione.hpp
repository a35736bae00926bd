#pragma once
// The fund membership items of the company declaration: one head-count item per worker under
// the worker's fund item code, and the joining and leaving items of the company's funds from the
// fund table "/usr/pag/base/ditfon", the joining item carrying the number of the fund's workers.

namespace kal::filing {

// The workers of each fund code of the company (4-character codes), up to 32 different funds;
// an entry with a blank code is free.
constexpr int NUMERO_FONDI_TABELLA = 32;
struct TabellaFondi {
    struct Fondo {
        char codice[4];
        int lavoratori;
    };
    Fondo fondi[NUMERO_FONDI_TABELLA];
};

// Blanks every entry.
void sbAzzeraTabellaFondi(TabellaFondi* tabella);

// Counts one worker of the fund `codice` (4 characters): in its entry, or in the first free one
// when the fund is new. A blank code, or a new fund when the table is full, is not counted.
void sbContaCodiceFondo(TabellaFondi* tabella, const char* codice);

// The workers counted for the fund `codice`; 0 when it is not in the table.
int fnNumeroDipendentiFondo(const TabellaFondi* tabella, const char* codice);

// Walks the company's employees of the run's year in tax-code order; each with an INPS position
// number whose position record (the centralised one when the company has one) has the code of
// the company declaration record's position (`denuncia`, an mtele "DC" record) counts in the
// table under his fund code (1554) and, when he has a fund item code (1550) and is a new tax
// code, gets one item of that code with one worker; the code "Z000" only for category '7' (194).
// An employee archive that cannot be opened is shown and ends the walk.
void sbContaDipendentiFondi(const char* parametri, const char* denuncia, TabellaFondi* tabella);

// The company's records of the fund table: a fund joined in the run's month posts its joining
// item code with kind 'A' and the number of the fund's workers in the table (nothing when it has
// none); a fund left in the run's month posts its leaving item code with kind 'R'. A fund table
// that cannot be opened is shown.
void sbVociAdesioneRecessoFondi(const char* parametri, const char* denuncia, const char* azienda,
                                const TabellaFondi* tabella);

}  // namespace kal::filing

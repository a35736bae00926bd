#pragma once
// The building-sector reduction (L207) arrears print: the lines that the arrears computation hands
// over payslip by payslip, kept in a work archive of the user's folder under a name of the run,
// and their print grouped by INPS position with the position totals, record type 96.

#include <cstdint>

namespace kal::filing {

constexpr int TIPO_RECORD_ARRETRATI_L207 = 96;
constexpr int LUNGHEZZA_RECORD_L207 = 1024;
constexpr int LUNGHEZZA_RIGA_L207 = 2048;

// The work record (pds::record_l207, the first 1,024 bytes of the print line), the print fields
// after it (pds::riga_l207) and the lines' print code in the options record
// (pds::parametri::PAR_CODICE_STAMPA_L207) are in the catalogue.

// What the arrears computation passes to the line writer.
struct ContestoStampaL207 {
    char* stampa = nullptr;      // the print record
    uint32_t finestra = 0;       // the progress window
    const char* nome = nullptr;  // the work archive's name in the user's folder
    bool accentramento = false;  // the company's INPS position is centralised
};

// Makes the work archive HOME/<nome> with records of `lunghezza` bytes (deleting one left over).
// 0 made, negative when the record manager failed (shown).
int fnCreaArchivioL207(const char* nome, int lunghezza);

// The line of one qualifying payslip: position (1 for a centralised company, else the payslip's
// INPS position at 162), the payslip's key, the worker's names, the base, the rate and the
// reduction (base x rate / 100 in the company's currency), added or rewritten in the archive.
void fnScriviRigaL207(const ContestoStampaL207& contesto, const char* dipendente, const char* busta,
                      const char* imponibile, const char* aliquota);

// Adds the record to HOME/<nome>, or rewrites it when its key is there. 0 written or the archive
// did not open (the line is lost), 1 when the write failed (shown).
int fnScriviRecordL207(const char* nome, const char* record);

// The position of a line: its code at 1 and its registration number at 1096 from the company's
// INPS position record; blank when the position is not found.
void sbImpostaPosizioneL207(char* riga, int azienda, int posizione);

// The print fields of a line from the options, the company record and the work record: company
// code and name, the position's registration number, the period text ("%s %c%d": month name,
// payslip kind, number), the worker's name and the print code. The position totals are kept.
void sbCompletaRigaL207(const char* opzioni, const char* recordAzienda, char* riga,
                        const char* record);

// Prints the work archive of the company: a header per position, one line per payslip and the
// position totals. Nothing after the report's cleared record when the archive holds no line.
void fnStampaArchivioL207(char* stampa, const char* nome, const char* opzioni,
                          const char* recordAzienda, uint32_t finestra);

}  // namespace kal::filing

#pragma once
// The relationship codes of a payslip (part-time or full-time, open-ended or fixed-term), the
// payslip of the employee's current relationship, the hiring and termination event of the
// previous month and its code in the declaration.

#include <cstdint>
#include <vector>

namespace kal::filing {

constexpr int LUNGHEZZA_QUALIFICA = 2048;

// Reads the payslip's qualification (code at 1747) from "/usr/pag/base/tabqu" into
// `recordQualifica` (2,048 bytes), in the version of the payslip's period: the payslip's date (33)
// and, with new adjustment data, their codes 166 and 168 go to 343, 1943 and 1315 first. Positive
// when read.
int fnLeggiQualificaPeriodo(const char* busta, const char* nuovoConguaglio, char* recordQualifica);

// The part-time/full-time code: the payslip's code at 187, refined for part-time by the
// employee's kind at 120 ('M', 'V'); 'F' for the contribution types G0, G1, H0, H1.
char fnCodificaTipoRapportoPT_FT(const char* busta, const char* dipendente, int azienda);

// The open-ended/fixed-term code (blank when the qualification record cannot be read).
// `nuovoConguaglio` may be null: the payslip's new adjustment data are then read from the
// company `azienda` (when 1 or more) or from the current company folder. `anno` is the
// declaration year.
char fnCodificaTipoRapportoInd_Det(int azienda, int anno, const char* dipendente,
                                   const char* datiSupplementari, const char* busta,
                                   const char* nuovoConguaglio);

// The open-ended/fixed-term code of the payslip in work, asked by several steps of its
// computation: while a MemoriaRapportoBusta lives on the thread, a repeated question about that
// payslip (`busta` and `nuovoConguaglio`, 2,048 bytes each, the very records given here) with the
// same company, year and the same bytes of everything the code reads is answered with the first
// answer. Questions about other records, or without new adjustment data, are worked out as ever.
class MemoriaRapportoBusta {
  public:
    MemoriaRapportoBusta(const char* busta, const char* nuovoConguaglio);
    ~MemoriaRapportoBusta();
    MemoriaRapportoBusta(const MemoriaRapportoBusta&) = delete;
    MemoriaRapportoBusta& operator=(const MemoriaRapportoBusta&) = delete;
    static MemoriaRapportoBusta* attiva();

    // The code kept for these inputs, or '\0' when there is none.
    char trova(int azienda, int anno, const char* dipendente, const char* datiSupplementari,
               const char* busta, const char* nuovoConguaglio) const;
    void ricorda(int azienda, int anno, const char* dipendente, const char* datiSupplementari,
                 const char* busta, const char* nuovoConguaglio, char codice);

  private:
    const char* busta_;
    const char* nuovoConguaglio_;
    MemoriaRapportoBusta* precedente_;
    bool piena_ = false;
    int azienda_ = 0, anno_ = 0;
    char classeLavoratore_ = 0;
    bool conSupplementari_ = false;
    char tipoLavoratore_ = 0;
    std::vector<char> bustaLetta_, conguaglioLetto_;
    char codice_ = 0;
};

// A base or additional payslip of the employee's current relationship, the most recent year
// first (from `anno` back 98 years), the lowest month of that year; in the declaration year
// months after the declaration month are left out. 1 found (copied into `busta` when given),
// 0 none, -1 when the payslip archive cannot be opened (shown).
int fnCercaUltimaBustaRapportoCorrente(const char* parametri, const char* dipendente, int anno,
                                       char* busta);

// The hiring/termination event letter (A, B, C, E, S, Z) carried by the employee's base or
// additional payslips of the month before the payslip's and of the payslip's own month; the last
// one in key order wins. The outputs are cleared first (letter blank, dates 0 = no date).
// 1 found, 0 none, -1 when the payslip archive cannot be opened (shown).
int fnLeggiEventoBustaMesePrecedente(const char* busta, char* lettera, int32_t* primaData,
                                     int32_t* secondaData);

// The declaration's two-character code of an event letter: A, B, C, Z "3 ", E "3E", S "3S";
// any other letter leaves `destinazione` unchanged.
void fnCodiceEventoRapporto(char lettera, char* destinazione);

// Copies a two-character termination code.
void sbCopiaCodiceCessazione(const char* origine, char* destinazione);

}  // namespace kal::filing

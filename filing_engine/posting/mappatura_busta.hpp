#pragma once
// Mapping of one payslip's pay items into DM10 postings, each posted through the posting engine
// into the worker's declaration records of the month, and the payslip's qualification and fund
// amounts that the postings of its contribution items read.
//
// Records are the caller's images: the run's parameter record (512 bytes), the company's payroll
// record, the employee master record, the employee's further data, the payslip (2,048 bytes), its
// pay-item record and the worker's mtele "DC" record of the month (the worker key of every
// posting). None of them is changed, except the parameter record's work fields.

#include <cstddef>
#include <vector>

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

constexpr int LUNGHEZZA_RECORD_QUALIFICA = 2048;

// Fills the qualification work record (2,048 bytes) of the payslip: the qualification code at 1
// (payslip 1747 for kinds 'A' and 'B', 571 for 'C', 'I', 'L', 848 for 'M', 'N'), the contract
// date at 343 (payslip 33 for 'A' and 'B', 121 for 'C', 'I', 'L'), for kinds 'A' and 'B' the
// new-adjustment values 166 and 168 at 1943 and 1315 (when `nuovoConguaglio` is given), then the
// qualification of "/usr/pag/base/tabqu" in the version of that period. 1 read, else 0 (also
// for a payslip of any other kind, which has no qualification).
int fnPreparaDatiQualifica(const char* busta, const char* nuovoConguaglio, char* qualifica);

// Reads qualification `codice` of "/usr/pag/base/tabqu" in mode `modo` into the work record
// `qualifica` (2,048 bytes) as the table read gives it: 1 read, 0 missing, -1 the table cannot
// be read. While a MemoriaCausali lives on the thread, a read already made in it from the same
// work record is answered from what that read gave.
int fnLeggiQualifica(int codice, int modo, char* qualifica);

// Reads the definition of pay item `codice` from "/usr/pag/base/causa" into `causa` (2,048
// bytes). 1 read, else 0. While a MemoriaCausali lives on the thread, an item already read (or
// found missing) in it is answered from what that read gave.
int fnLeggiCausa(int codice, char* causa);

// The definitions of pay items read while one payslip is computed: its steps look the same items
// up many times, and nothing writes the pay-item table during a payslip's computation. A failed
// read (the table cannot be opened) is not kept. The memory is the thread's for its lifetime;
// the one it replaced comes back when it ends.
class MemoriaCausali {
  public:
    MemoriaCausali();
    ~MemoriaCausali();
    MemoriaCausali(const MemoriaCausali&) = delete;
    MemoriaCausali& operator=(const MemoriaCausali&) = delete;
    // The memory in work on this thread, or null.
    static MemoriaCausali* attiva();

    struct Voce {
        int codice;
        bool trovata;
        std::vector<char> definizione;
    };
    const Voce* trova(int codice) const;
    void ricorda(int codice, bool trovata, const char* definizione, std::size_t lunghezza);

    // The qualification work records as fnLeggiQualifica read them: the steps of a payslip read
    // the same qualification several times, and nothing writes the qualification table during
    // its computation either. A read is answered from here only for the same code and mode and
    // a work record the same, byte for byte, as the one of the read kept.
    struct Qualifica {
        int codice, modo;
        std::vector<char> prima, dopo;
    };
    const Qualifica* trovaQualifica(int codice, int modo, const char* preparata,
                                    std::size_t lunghezza) const;
    void ricordaQualifica(int codice, int modo, const char* preparata, const char* letta,
                          std::size_t lunghezza);

  private:
    std::vector<Voce> voci_;
    std::vector<Qualifica> qualifiche_;
    MemoriaCausali* precedente_;
};

// 1 when one of the items of the pay-item record (up to the first code 0) has the 6-character
// class `classe` in its definition; else 0.
int fnVociBustaConClasse(const char* vociBusta, const char* classe);

// The run's three fund decimals of the payslip in work (21 bytes): cleared before a payslip of
// kind 'A' or 'B' is mapped, filled for a sports or entertainment worker by the reduced-rate
// adjustment of the payslip's contributions (less its SPREC recoveries) and read by the category
// items, code M950 and the worker contribution.
char* importiFondoBusta();

// Sets the three consecutive 7-byte decimals at `importi` to zero.
void sbAzzeraImportiFondo(char* importi);

// The two TFR reference amounts of the payslip (7-byte decimals; either output may be null):
// for a payslip of kind 'A' or 'B' the payslip's own 719 (first) and 712 (second) when not zero,
// otherwise the qualification work record's 72 and 93.
void sbImportiRiferimentoTFR(const char* parametri, const char* recordAzienda,
                             const char* datiDipendente, const char* busta, const char* qualifica,
                             char* primo, char* secondo);

// The postings of one pay item, before the code tables are consulted: none, the item's own
// posting, and for "L070" the second posting under "CS01" (from May 2023 the only one).
struct PostazioniVoce {
    int numero = 0;
    bool soloCS01 = false;  // the item's own posting is not made
    VoceDM10 voce[2];
};

// Builds the postings of item `indice` of the pay-item record from its definition `causa`: the
// amount taken positive, the items never declared left out, the amount adjustments and the
// values by class. The number of postings (0 when the item is not declared).
int fnPreparaVociCausale(const char* parametri, const char* mtele, const char* busta,
                         const char* dipendente, const char* datiDipendente, const char* vociBusta,
                         int indice, const char* causa, const char* qualifica,
                         PostazioniVoce* postazioni);

// Maps the pay items of one payslip (item i = 0 to 39, up to the first code 0) into postings;
// `categoriaPredefinita` is the record whose 508 holds the default worker category (the payslip's
// other data), `qualifica` the qualification work record. The number of the last item looked at.
int sbMappaVociBusta(char* parametri, const char* mtele, const char* recordAzienda,
                     const char* dipendente, const char* datiDipendente, const char* busta,
                     const char* categoriaPredefinita, const char* riservato, const char* vociBusta,
                     const char* qualifica);

}  // namespace kal::filing

/*
 * Reads and writes the employee's ledger of holidays and leave, the "feper" archive, whose rows
 * are ordered by kind, employee, period and payslip number. Reading routines open the ledger, fix
 * the window of the ledger year and walk its rows with `scorri`, each visitor adding up the
 * movements it wants. Writing routines open it for update, and a new opening residue is computed
 * from the previous ledger year's rows before it is added. Within a scope of reads, rows and the
 * contract record are kept and reused until a change counter moves. The entry points that work on
 * a year do nothing for years under the old management.
 */
#include "payslip_engine/contesto/libro_ferie_busta.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/generazione_percorsi.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace fp = pds::feper;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;
using core::Dec;

constexpr const char* LIBRO = "feper";
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr int CHIAVE = fp::CHIAVE_LIBRO_PERIODO;
// Rows have a fixed length: the walks step through memory by it, and both openers refuse an
// archive whose records differ.
constexpr int LUNGHEZZA = fp::tracciato.lunghezza;
// Slots of an opening-residue row, each holding the balance of one year of accrual.
constexpr int SLOT = 5;
constexpr int ULTIMO_ANNO_VECCHIA_GESTIONE = 2010;
constexpr int MAX_ORE_GIORNALIERE = 8;
constexpr int CODICE_ERRORE = 99;
// The lowest 16-bit value, used in start keys so that a read from the key on begins before rows
// with any payslip number or item.
constexpr int MINIMO_INTERO = -32768;

using Riga = std::array<char, LUNGHEZZA>;

// A year and month compared as a pair, the year first, so December 2023 comes before January 2024.
// The walks use it to know when they have passed the end of a window.
struct Periodo {
    int anno = 0, mese = 0;
    friend bool operator<(Periodo a, Periodo b) {
        return a.anno != b.anno ? a.anno < b.anno : a.mese < b.mese;
    }
    friend bool operator>(Periodo a, Periodo b) { return b < a; }
    friend bool operator==(Periodo a, Periodo b) { return a.anno == b.anno && a.mese == b.mese; }
};

Periodo periodoRiga(const char* r) {
    return {pds::intero(r, fp::FP_ANNO), pds::intero(r, fp::FP_MESE)};
}

// Code '1' is an opening residue, '5' an accrual, '6' a reduction and '8' a taking; the sums below
// are built from these four.
char codice(const char* r) {
    return pds::lettera(r, fp::FP_CODICE_MOVIMENTO);
}
// For takings, 'P' charges the residue of earlier years and 'C' the current accrual. Other
// sub-codes are treated differently by the routines below, so look at each comparison before
// adding a new one.
char sottocodice(const char* r) {
    return pds::lettera(r, fp::FP_SOTTOCODICE);
}

// The key before every row of one kind and employee from a period on.
Riga primaDelPeriodo(char tipo, int dipendente, Periodo inizio) {
    Riga r{};
    pds::setLettera(r.data(), fp::FP_FAMIGLIA, tipo);
    pds::setIntero(r.data(), fp::FP_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), fp::FP_ANNO, inizio.anno);
    pds::setIntero(r.data(), fp::FP_MESE, inizio.mese);
    pds::setIntero(r.data(), fp::FP_NUMERO, MINIMO_INTERO);
    pds::setIntero(r.data(), fp::FP_CAUSALE, MINIMO_INTERO);
    return r;
}

// The rows of one kind and employee in period order from a period on, read from `libro` (open on
// the payslip's key) into `righe`. Within a payslip's reads they are read once and handed out
// again while this process has changed nothing of the ledger by any route: a payslip walks the
// same ledger year a dozen times between two of its writes. False when a read failed (nothing
// kept).
// What tells the rows of one kind and employee from a period on from the other reads kept.
class DomandaPeriodo {
  public:
    // The kind and the three numbers are packed as raw bytes, so two requests are equal only when
    // all four parts are.
    DomandaPeriodo(char tipo, int dipendente, Periodo inizio) {
        testo_[0] = tipo;
        const int parti[] = {dipendente, inizio.anno, inizio.mese};
        std::memcpy(testo_.data() + 1, parti, sizeof parti);
    }
    // The view points into this object and may hold zero bytes, so it must be used with its length
    // and only while the object lives.
    std::string_view testo() const { return {testo_.data(), testo_.size()}; }

  private:
    std::array<char, 1 + 3 * sizeof(int)> testo_{};
};

bool righeDaPeriodo(isam::ArchivioAperto& libro, char tipo, int dipendente, Periodo inizio,
                    std::string& righe) {
    const DomandaPeriodo d(tipo, dipendente, inizio);
    const std::string_view domanda = d.testo();
    if (const labor::LetturaTenuta* t = labor::letturaTenuta(LIBRO, domanda)) {
        righe.assign(t->dati);
        return true;
    }
    // The change counter is taken before the first row is read. Were it taken afterwards, a change
    // made during the walk would be hidden and old rows would be kept as current.
    const std::uint64_t modifiche = labor::modificheLettura(LIBRO);
    righe.clear();
    Riga r = primaDelPeriodo(tipo, dipendente, inizio);
    int rc = libro.leggiDaChiave(r);
    for (; rc == 0; rc = libro.leggiSuccessivo(r)) {
        // Leaving here keeps `rc` at 0, which counts as a complete read: the rows wanted ended
        // because another employee or kind began.
        if (pds::lettera(r.data(), fp::FP_FAMIGLIA) != tipo ||
            pds::intero(r.data(), fp::FP_DIPENDENTE) != dipendente)
            break;
        righe.append(r.data(), r.size());
    }
    // Running out of rows is the normal end of a walk. Any other error gives up without keeping
    // the partial list, and the caller then reads the archive directly.
    if (rc != 0 && rc != isam::ENOREC && rc != isam::ENOCURR) return false;
    labor::tieniLettura(LIBRO, domanda, modifiche, 0, righe.data(), righe.size());
    return true;
}

// The buffers of the walks under way (a visitor may walk again), kept from one walk to the next:
// a payslip walks the ledger some seventy times.
std::deque<std::string> righeDelleVisite;
// Also the index of the next free buffer. A walk started from inside a visitor takes the following
// one, so the outer walk's rows are not overwritten. The deque matters here: adding a buffer at
// its end leaves references to the others good, which a vector would not promise.
std::size_t visiteInCorso = 0;

// Walks the rows of one kind and employee in period order from `inizio` on; the visitor answers
// false to stop. The visitors only read: within a payslip's reads the walk goes over the rows as
// they stood when it began.
template <class Visitatore>
void scorri(isam::ArchivioAperto& libro, char tipo, int dipendente, Periodo inizio,
            Visitatore&& visita) {
    if (labor::numeroAmbitoLetture() != 0) {
        if (visiteInCorso == righeDelleVisite.size()) righeDelleVisite.emplace_back();
        std::string& righe = righeDelleVisite[visiteInCorso];
        // Lowers the count on every way out of the block, an exception from the visitor included,
        // so the buffer is always given back.
        struct Visita {
            Visita() { ++visiteInCorso; }
            ~Visita() { --visiteInCorso; }
        } inCorso;
        // All rows are collected before the first visit. If collecting fails, no row has been
        // visited yet, and the direct walk below can start from the beginning without counting one
        // twice.
        if (righeDaPeriodo(libro, tipo, dipendente, inizio, righe)) {
            for (std::size_t i = 0; i + LUNGHEZZA <= righe.size(); i += LUNGHEZZA)
                if (!visita(static_cast<const char*>(righe.data() + i))) break;
            return;
        }
    }
    // The direct walk, used outside a scope of reads or after a failed collection. It holds one
    // row at a time, so a visitor must copy what it wants to keep.
    Riga r = primaDelPeriodo(tipo, dipendente, inizio);
    for (int rc = libro.leggiDaChiave(r); rc == 0; rc = libro.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), fp::FP_FAMIGLIA) != tipo ||
            pds::intero(r.data(), fp::FP_DIPENDENTE) != dipendente)
            break;
        if (!visita(static_cast<const char*>(r.data()))) break;
    }
}

// The company's starting month of the ledger year for this kind; kinds other than 'F' and 'P'
// share the third setting.
int meseInizioTipo(const char* ditta, char tipo) {
    switch (tipo) {
        case 'F':
            return pds::intero(ditta, dt::DT_INIZIO_FERIE);
        case 'P':
            return pds::intero(ditta, dt::DT_INIZIO_PERMESSI);
        default:
            return pds::intero(ditta, dt::DT_INIZIO_ALTRI);
    }
}

// The contract record the ledger's totals read last within the payslip's scope of reads: the
// totals of one payslip ask for it some thirty times. Kept by the record's key bytes (contract
// code and level), so that a level changed within the payslip reads its own record, and good
// while this process has changed nothing of the contract table and the names map to the same
// folders.
struct ContrattoLetto {
    std::uint64_t ambito = 0;  // 0: nothing kept
    std::uint64_t modifiche = 0;
    std::uint64_t mappatura = 0;
    std::vector<char> record;
};
ContrattoLetto contrattoLetto;

// Whether the kept contract record is the one of the employee's contract code and level.
bool stessaChiaveContratto(const char* contratto, const char* dipendente) {
    return std::memcmp(pds::posto(contratto, tc::TC_CONTRATTO),
                       pds::posto(dipendente, di::DIP_CONTRATTO),
                       tc::TC_CONTRATTO.lunghezza) == 0 &&
           std::memcmp(pds::posto(contratto, tc::TC_LIVELLO),
                       pds::posto(dipendente, di::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza) == 0;
}

// The employee's contract record (key '1', contract code and level), null when missing. The
// record is the one kept, read in place: the totals only look at a field or two of it, some
// thirty times a payslip. Good until the next call.
const char* leggiContratto(const char* dipendente) {
    ContrattoLetto& k = contrattoLetto;
    const std::uint64_t ambito = labor::numeroAmbitoLetture();
    const std::uint64_t modifiche = ambito != 0 ? labor::modificheLettura(ARCHIVIO_TABCO) : 0;
    const std::uint64_t mappatura = ambito != 0 ? env::generazionePercorsi() : 0;
    // The scope number is tested first: with nothing kept it is 0 and the record may still be
    // empty, so the key comparison must not be reached. The other tests drop the record after a
    // change to the table, a new path mapping or a different contract or level.
    if (ambito != 0 && k.ambito == ambito && k.modifiche == modifiche && k.mappatura == mappatura &&
        stessaChiaveContratto(k.record.data(), dipendente))
        return k.record.data();
    // The mark is removed before the buffer is overwritten, so a read that fails cannot leave a
    // half-filled record that looks kept.
    k.ambito = 0;
    k.record.assign(DIMENSIONE_RECORD, ' ');
    std::memcpy(pds::posto(k.record.data(), tc::TC_CONTRATTO),
                pds::posto(dipendente, di::DIP_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(k.record.data(), tc::TC_LIVELLO),
                pds::posto(dipendente, di::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza);
    // Only a record found is kept: a missing one is looked for again.
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, k.record.data(), 0) != 1)
        return nullptr;
    // Outside a scope the record is still handed out, but not marked, so the next call reads it
    // again.
    if (ambito != 0) {
        k.ambito = ambito;
        k.modifiche = modifiche;
        k.mappatura = mappatura;
    }
    return k.record.data();
}

// The row's quantity in the unit in which this employee's kind is counted, which lets rows written
// in hours and in days be summed together.
Dec quantitaTipo(const char* r, const char* dipendente) {
    char q[7];
    fnQuantitaMovimentoFeper(r, dipendente, q);
    return Dec::carica(q, 7);
}

Dec residuoSlot(const char* r, const char* dipendente, int slot) {
    char q[7];
    fnResiduoSlotFeper(r, dipendente, q, slot);
    return Dec::carica(q, 7);
}

// `unita` is the unit the quantity is in, not the one wanted: 'G' turns days into hours, and other
// values turn hours into days.
Dec converti(const char* dipendente, const char* busta, Dec quantita, char unita) {
    char q[7], esito[7];
    quantita.salva(q, 7);
    fnConvertiOreGiorniFeriePermessi(dipendente, busta, q, esito, unita);
    return Dec::carica(esito, 7);
}

// Only 'H' stands apart: 'G' and a blank count as the same unit.
bool stessaUnita(char a, char b) {
    return (a == 'H') == (b == 'H');
}

// The window of the ledger year that holds the year and month.
struct Finestra {
    // Both ends belong to the window.
    Periodo inizio, fine;
};

Finestra finestraAnno(isam::ArchivioAperto& libro, const char* ditta, char tipo, int anno, int mese,
                      int dipendente) {
    Finestra f;
    fnPeriodoAnnoFeper(libro, ditta, &f.inizio.mese, &f.fine.mese, &f.inizio.anno, &f.fine.anno,
                       tipo, anno, mese, dipendente);
    return f;
}

// One slot of an opening-residue row, its fields moved together.
struct Slot {
    // Year 0 marks an empty slot. The payslip's year, month and number say which payslip paid the
    // slot's contributions, and a payslip year of 0 means that none did.
    int anno, annoBusta, meseBusta, numeroBusta;
    Dec residuo, pagato, importo;
    char unita;
};

Slot leggiSlot(const char* r, int i) {
    return {pds::intero(r, fp::FP_ANNO_MATURAZIONE, i),
            pds::intero(r, fp::FP_ANNO_AGGIORNAMENTO, i),
            pds::intero(r, fp::FP_MESE_AGGIORNAMENTO, i),
            pds::intero(r, fp::FP_NUMERO_AGGIORNAMENTO, i),
            pds::dec(r, fp::FP_RESIDUO, i),
            pds::dec(r, fp::FP_RESIDUO_2, i),
            pds::dec(r, fp::FP_IMPORTO_3, i),
            pds::lettera(r, fp::FP_UNITA_SLOT, i)};
}

void scriviSlot(char* r, int i, const Slot& s) {
    pds::setIntero(r, fp::FP_ANNO_MATURAZIONE, s.anno, i);
    pds::setIntero(r, fp::FP_ANNO_AGGIORNAMENTO, s.annoBusta, i);
    pds::setIntero(r, fp::FP_MESE_AGGIORNAMENTO, s.meseBusta, i);
    pds::setIntero(r, fp::FP_NUMERO_AGGIORNAMENTO, s.numeroBusta, i);
    pds::setDec(r, fp::FP_RESIDUO, s.residuo, i);
    pds::setDec(r, fp::FP_RESIDUO_2, s.pagato, i);
    pds::setDec(r, fp::FP_IMPORTO_3, s.importo, i);
    pds::setLettera(r, fp::FP_UNITA_SLOT, s.unita, i);
}

// Removes the link to the payslip and the paid figures but keeps the slot's year and residue, so
// the balance itself does not change.
void togliCollegamento(Slot& s) {
    s.annoBusta = s.meseBusta = s.numeroBusta = 0;
    s.pagato = Dec{};
    s.importo = Dec{};
    s.unita = ' ';
}

// Total of one payslip's movements of a code and sub-code ('@' and '$': the opening-residue slots
// of the obligation year and of the year before).
Dec totaleBusta(isam::ArchivioAperto& libro, char* copia, char tipo, int anno, int mese,
                int dipendente, int numero, char cod, char sotto, const char* anagrafica) {
    Dec totale;
    const bool slot = cod == '@' || cod == '$';
    // For a payslip of 2024, '@' looks for slots of 2024 and '$' for slots of 2023.
    const int annoObbligo = cod == '$' ? anno - 1 : anno;
    scorri(libro, tipo, dipendente, {anno, mese}, [&](const char* r) {
        if (!(periodoRiga(r) == Periodo{anno, mese})) return false;
        // Rows within a month follow the payslip number, so lower numbers are skipped and the
        // first higher one ends the walk.
        if (pds::intero(r, fp::FP_NUMERO) < numero) return true;
        if (pds::intero(r, fp::FP_NUMERO) > numero) return false;
        if (slot) {
            if (codice(r) != '1') return true;
            for (int i = 0; i < SLOT; ++i)
                if (pds::intero(r, fp::FP_ANNO_MATURAZIONE, i) == annoObbligo)
                    totale += residuoSlot(r, anagrafica, i);
        } else {
            if (codice(r) != cod || sottocodice(r) != sotto) return true;
            totale += quantitaTipo(r, anagrafica);
        }
        // Each counted row overwrites the copy, so the caller ends with the last one; when no row
        // counts, the buffer is left untouched.
        if (copia != nullptr) std::memcpy(copia, r, LUNGHEZZA);
        return true;
    });
    return totale;
}

// A residue being computed: the steps go to the calculation log when asked.
class Residuo {
  public:
    // The context is kept only when logging is asked for; a null context sends every step through
    // plain arithmetic with the same result.
    Residuo(CalcoloBustaContext* ctx, int log, int campo, const char* descrizione)
        : ctx_(log != 0 ? ctx : nullptr), campo_(campo) {
        descrizione_ = fnLogArgTesto(&dr_, descrizione != nullptr ? descrizione : "");
    }
    void aggiungi(Dec q, const char* descrizione = nullptr) { passo(q, descrizione, true); }
    void togli(Dec q, const char* descrizione) { passo(q, descrizione, false); }
    void azzera() {
        if (ctx_ != nullptr)
            cfinit_log(ctx_, campo_, "&", valore_, {0, 0, calclog::ARG_NUMERO}, 7, 5);
        else
            Dec{}.salva(valore_, 7);
    }
    Dec valore() const { return Dec::carica(valore_, 7); }

  private:
    void passo(Dec q, const char* descrizione, bool somma) {
        // A step without a description changes the value but writes nothing to the log, even when
        // logging is on.
        if (ctx_ == nullptr || descrizione == nullptr) {
            (somma ? valore() + q : valore() - q).salva(valore_, 7);
            return;
        }
        char operando[7];
        q.salva(operando, 7);
        LogCalcoliArg d{};
        const LogCalcoliArg dq = fnLogArgTesto(&d, descrizione);
        if (somma)
            piu_dec_log(ctx_, campo_, "&", valore_, descrizione_, operando, dq, valore_,
                        descrizione_);
        else
            meno_dec_log(ctx_, campo_, "&", valore_, descrizione_, operando, dq, valore_,
                         descrizione_);
    }

    CalcoloBustaContext* ctx_;
    int campo_;
    LogCalcoliArg dr_{};
    LogCalcoliArg descrizione_{};
    char valore_[7] = {};
};

constexpr const char* GODUTE = "Ferie godute in busta";

}  // namespace

bool fnApriLibroFeper(std::optional<isam::ArchivioAperto>& libro) {
    libro.emplace(LIBRO, 'r', 'm');
    if (!*libro) {
        sbErroreAperturaArchivio(LIBRO, libro->errore());
        // A false answer always leaves the optional empty, so callers may use the ledger only
        // after a true one.
        libro.reset();
        return false;
    }
    if (libro->lunghezzaRecord() != LUNGHEZZA) {
        sbErroreLetturaArchivio(LIBRO, isam::ELUNGHEZZA);
        libro.reset();
        return false;
    }
    if (libro->selezionaChiave(CHIAVE) == 0) return true;
    // A ledger written before the payslip's key existed gains it; that needs the archive alone.
    libro.reset();
    bool aggiunta = false;
    {
        // Adding an index needs exclusive use, which is why the reading handle was released above.
        // The braces close this handle again before the ledger is reopened for reading.
        isam::ArchivioAperto esclusivo(LIBRO, 'u', 'x');
        if (esclusivo) {
            const auto descrizioni = pds::descrizioniChiavi(fp::tracciato);
            // The key is tried once more before it is added, since another process may have added
            // it between the two openings.
            aggiunta = esclusivo.selezionaChiave(CHIAVE) == 0 ||
                       isam::ais_addindex(esclusivo.handle(), &descrizioni[CHIAVE]) >= 0;
        }
    }
    if (!aggiunta) {
        sbErroreBusta(CODICE_ERRORE, "Errore in aggiunta nuova chiave: feper");
        return false;
    }
    libro.emplace(LIBRO, 'r', 'm');
    if (!*libro || libro->selezionaChiave(CHIAVE) != 0) {
        sbErroreAperturaArchivio(LIBRO, libro->errore());
        libro.reset();
        return false;
    }
    return true;
}

namespace {

// The ledger open for update on the payslip's key: a company without it gets the ledger from the
// templates first; a ledger without the payslip's key gains it.
bool apriLibroAggiornamento(const char* ditta, std::optional<isam::ArchivioAperto>& libro) {
    libro.emplace(LIBRO, 'u', 'm');
    // Only an archive that does not exist is created; other errors fall through to the message
    // below. Company 12 gets its copy in "/usr/pag/0012".
    if (!*libro && libro->errore() == isam::ENOENT_ARCHIVIO) {
        char cartella[32];
        std::snprintf(cartella, sizeof cartella, "/usr/pag/%04d", pds::intero(ditta, dt::DT_DITTA));
        base::MCopy("/usr/pag/idx/feper.*", cartella);
        libro.emplace(LIBRO, 'u', 'm');
    }
    if (*libro && libro->lunghezzaRecord() == LUNGHEZZA && libro->selezionaChiave(CHIAVE) != 0) {
        // The key is added by the reading opener, which needs the archive alone, so the update
        // handle goes first. The reading handle is then released too before the ledger is opened
        // again for update.
        libro.reset();
        std::optional<isam::ArchivioAperto> lettura;
        // The reading opener has already told its error, so nothing more is shown here and `libro`
        // stays empty.
        if (!fnApriLibroFeper(lettura)) return false;
        lettura.reset();
        libro.emplace(LIBRO, 'u', 'm');
        if (*libro && libro->selezionaChiave(CHIAVE) != 0) libro.reset();
    }
    if (!libro || !*libro || libro->lunghezzaRecord() != LUNGHEZZA) {
        sbErroreAperturaArchivio(LIBRO, libro ? libro->errore() : isam::ENOENT_ARCHIVIO);
        libro.reset();
        return false;
    }
    return true;
}

}  // namespace

bool fnApriLibroFeperAggiornamento(const char* ditta, std::optional<isam::ArchivioAperto>& libro) {
    return apriLibroAggiornamento(ditta, libro);
}

// Deletes the automatically written rows of one movement code for this payslip, limited to one
// item unless `causale` is -1. Only payslips of kind 'B' under the new management are handled. The
// answer is 1 when the ledger cannot be opened; a row that fails to be deleted is told, and the
// answer stays 0.
int fnCancellaMovimentiFeper(char* ditta, char* busta, char tipo, char codice, int causale) {
    if (ditta == nullptr || busta == nullptr || pds::lettera(busta, bu::BU_GENERE) != 'B' ||
        !fnNuovaGestioneFeriePermessi(pds::intero(busta, bu::BU_ANNO)))
        return 0;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const Periodo periodo{pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE)};
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    // Within a payslip's reads, the rows of the kind and employee from the payslip's month on,
    // kept since the last change of the ledger, may show that there is nothing to delete.
    if (labor::numeroAmbitoLetture() != 0) {
        const DomandaPeriodo domanda(tipo, dipendente, periodo);
        // Looks only at rows already kept and never reads for this purpose. A match on period,
        // number and code, whatever the origin or item, is enough to go on and open the ledger; no
        // match saves opening it for update.
        if (const labor::LetturaTenuta* t = labor::letturaTenuta(LIBRO, domanda.testo())) {
            bool presente = false;
            for (std::size_t i = 0; i + LUNGHEZZA <= t->dati.size() && !presente; i += LUNGHEZZA) {
                const char* r = t->dati.data() + i;
                presente = periodoRiga(r) == periodo && pds::intero(r, fp::FP_NUMERO) == numero &&
                           pds::lettera(r, fp::FP_CODICE_MOVIMENTO) == codice;
            }
            if (!presente) return 0;
        }
    }
    std::optional<isam::ArchivioAperto> libro;
    if (!apriLibroAggiornamento(ditta, libro)) return 1;
    Riga chiave{};
    char* k = chiave.data();
    pds::setLettera(k, fp::FP_FAMIGLIA, tipo);
    pds::setIntero(k, fp::FP_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(k, fp::FP_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(k, fp::FP_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setIntero(k, fp::FP_NUMERO, pds::intero(busta, bu::BU_NUMERO));
    pds::setLettera(k, fp::FP_CODICE_MOVIMENTO, codice);
    pds::setLettera(k, fp::FP_SOTTOCODICE, ' ');
    pds::setLettera(k, fp::FP_ORIGINE, 'A');
    pds::setIntero(k, fp::FP_CAUSALE, 0);
    // Sub-code, origin and item are left out of the comparison, so the walk passes over all rows
    // of the movement and the test below picks the ones to delete.
    const auto stessoMovimento = [&chiave](const Riga& r) {
        for (const pds::Campo* c : {&fp::FP_FAMIGLIA, &fp::FP_DIPENDENTE, &fp::FP_ANNO,
                                    &fp::FP_MESE, &fp::FP_NUMERO, &fp::FP_CODICE_MOVIMENTO})
            if (std::memcmp(pds::posto(r.data(), *c), pds::posto(chiave.data(), *c),
                            c->lunghezza) != 0)
                return false;
        return true;
    };
    Riga r = chiave;
    int rc = libro->leggiDaChiave(r);
    while (rc == 0 && stessoMovimento(r)) {
        // Origin 'A' is the one `fnScriviMovimentoFeper` writes; rows with another origin survive
        // the deletion.
        const bool daCancellare =
            pds::lettera(r.data(), fp::FP_ORIGINE) == 'A' &&
            (causale == -1 || pds::intero(r.data(), fp::FP_CAUSALE) == causale);
        if (daCancellare && libro->cancella(r) == 0) {
            // The next row is the first one from the deleted row's key on.
            rc = libro->leggiDaChiave(r);
            continue;
        }
        // Reached only when the deletion failed. The walk then moves to the next row, because
        // reading again from the same key would find this row forever.
        if (daCancellare) {
            char testo[80];
            std::snprintf(testo, sizeof testo, "Errore <%d> in cancellazione archivio: feper",
                          libro->errore());
            sbErroreBusta(CODICE_ERRORE, testo);
        }
        rc = libro->leggiSuccessivo(r);
    }
    return 0;
}

int fnNuovaGestioneFeriePermessi(int anno) {
    // 2011 and later years always use the new management. For 2010 and before it applies only when
    // the environment variable begins with '#'.
    if (anno > ULTIMO_ANNO_VECCHIA_GESTIONE) return 1;
    const char* valore = std::getenv("NEW_FERIE_PERMESSI_ALTRI");
    return valore != nullptr && valore[0] == '#' ? 1 : 0;
}

// Kinds 'F' and 'A' are counted in hours or days as the employee's own flags say, with days for
// any flag but 'H'; every other kind is in hours.
char fnUnitaTipoFeper(const char* dipendente, char tipo) {
    if (tipo == 'F') return pds::lettera(dipendente, di::DIP_PERMESSI_IN_ORE) == 'H' ? 'H' : 'G';
    if (tipo == 'A') return pds::lettera(dipendente, di::DIP_UNITA_EX_FESTIVITA) == 'H' ? 'H' : 'G';
    return 'H';
}

// Converts between hours and days by one of two measures: the contract's daily hours scaled by the
// part-time percentage, or the employee's own daily hours. The first needs a payslip with a
// readable qualification record, so a null `busta` always leads to the second.
void fnConvertiOreGiorniFeriePermessi(const char* dipendente, const char* busta,
                                      const char* quantita, char* risultato, char unita) {
    const Dec q = Dec::carica(quantita, 7);
    const bool inOre = unita == 'G';
    Dec esito;
    const int qualifica = busta != nullptr ? pds::intero(busta, bu::BU_QUALIFICA) : 0;
    bool orePartTime = false;
    if (qualifica != 0) {
        std::vector<char> tabella(DIMENSIONE_RECORD, 0);
        if (labor::svc4::LeggiArchivioLire_Euro(qualifica, 0, '2', ARCHIVIO_TABQU, tabella.data(),
                                                0) == 1) {
            const char* paga = pds::posto(tabella.data(), pds::tabqu::TQ_70);
            const bool oraria = std::memcmp(paga, "O2", 2) == 0 || std::memcmp(paga, "I2", 2) == 0;
            // The part-time measure applies to employees with one of the two pay codes or the
            // part-time flag, and then only if they have monthly hours of their own.
            orePartTime = (oraria || pds::lettera(dipendente, di::DIP_FLAG_PART_TIME) == 'S') &&
                          !pds::dec(dipendente, di::DIP_ORE_MENSILI_PROPRIE).zero();
        }
    }
    if (orePartTime) {
        // When the contract record is missing the result stays zero; the other measure is not
        // tried.
        if (const char* contratto = leggiContratto(dipendente)) {
            const Dec oreGiorno = pds::dec(contratto, tc::TC_ORE_GIORNALIERE);
            const Dec percentuale = pds::dec(dipendente, di::DIP_PERCENTUALE_PART_TIME);
            const Dec cento = Dec::daIntero(100);
            // With 8 contract hours and 50 per cent, 2 days give 2 * 8 * 50 / 100 = 8 hours, and 8
            // hours give 8 / 8 * 100 / 50 = 2 days.
            esito = inOre ? Dec::dividi(q * oreGiorno * percentuale, cento)
                          : Dec::dividi(Dec::dividi(q, oreGiorno) * cento, percentuale);
        }
    } else {
        Dec ore = pds::dec(dipendente, di::DIP_ORE_GIORNALIERE);
        if (pds::intero(dipendente, di::DIP_CON_ORE_ULTERIORI) != 0)
            ore += pds::dec(dipendente, di::DIP_ORE_ULTERIORI);
        // The day is capped at 8 hours: 7.5 plus 1 further hour counts as 8, so 3 days are 24
        // hours.
        ore = std::min(ore, Dec::daIntero(MAX_ORE_GIORNALIERE));
        esito = inOre ? q * ore : Dec::dividi(q, ore);
    }
    // A result too large for the 7-byte field is written as zero rather than cut.
    if (!esito.entraIn(7)) esito = Dec{};
    esito.salva(risultato, 7);
}

void fnQuantitaMovimentoFeper(const char* record, const char* dipendente, char* risultato) {
    const char tipo = pds::lettera(record, fp::FP_FAMIGLIA);
    // A row holds its quantity twice, in its own unit and in the other one. This picks the one
    // that matches the employee's unit today, so a row written before the unit changed still adds
    // up. Kind 'P' always takes the first.
    const bool propria = tipo == 'P' || stessaUnita(pds::lettera(record, fp::FP_UNITA),
                                                    fnUnitaTipoFeper(dipendente, tipo));
    pds::dec(record, propria ? fp::FP_QUANTITA : fp::FP_QUANTITA_ALTRA_UNITA).salva(risultato, 7);
}

// Slots hold their residue only in the row's unit, so a different unit is reached through the
// ratio of the row's two quantities. A slot of 16 hours in a row of 40 hours or 5 days gives 16 *
// 5 / 40 = 2 days.
void fnResiduoSlotFeper(const char* record, const char* dipendente, char* risultato, int slot) {
    const char tipo = pds::lettera(record, fp::FP_FAMIGLIA);
    Dec residuo = pds::dec(record, fp::FP_RESIDUO, slot);
    if (!stessaUnita(pds::lettera(record, fp::FP_UNITA), fnUnitaTipoFeper(dipendente, tipo)))
        residuo = Dec::dividi(residuo * pds::dec(record, fp::FP_QUANTITA_ALTRA_UNITA),
                              pds::dec(record, fp::FP_QUANTITA));
    residuo.salva(risultato, 7);
}

int fnEsisteRigaResiduoFeper(isam::ArchivioAperto& libro, char tipo, int anno, int dipendente,
                             int mese, char* copia) {
    // The origin is part of the exact key, so each possible value needs its own read. The first
    // found in this order wins and is the one copied.
    for (char origine : {'A', 'M', 'Q', 'Z'}) {
        Riga r{};
        pds::recordVuoto(fp::tracciato, r.data());
        pds::setLettera(r.data(), fp::FP_FAMIGLIA, tipo);
        pds::setIntero(r.data(), fp::FP_ANNO, anno);
        pds::setIntero(r.data(), fp::FP_MESE, mese);
        pds::setIntero(r.data(), fp::FP_DIPENDENTE, dipendente);
        pds::setIntero(r.data(), fp::FP_NUMERO, 0);
        pds::setLettera(r.data(), fp::FP_CODICE_MOVIMENTO, '1');
        pds::setLettera(r.data(), fp::FP_SOTTOCODICE, ' ');
        pds::setLettera(r.data(), fp::FP_ORIGINE, origine);
        pds::setIntero(r.data(), fp::FP_CAUSALE, 0);
        if (libro.leggiEsatto(r) == 0) {
            if (copia != nullptr) std::memcpy(copia, r.data(), LUNGHEZZA);
            return 1;
        }
    }
    return 0;
}

void fnUltimaRigaResiduoFeper(isam::ArchivioAperto& libro, char tipo, int dipendente, int anno,
                              int mese, int* annoInizio, int* meseInizio, int annoFine,
                              int meseFine) {
    const Periodo fine{annoFine, meseFine};
    Periodo ultimo{*annoInizio, *meseInizio};
    // The walk receives the starting period by value, so moving `ultimo` forward inside the
    // visitor does not disturb it. Without any opening residue the caller's start is left as it
    // was.
    scorri(libro, tipo, dipendente, ultimo, [&](const char* r) {
        const Periodo p = periodoRiga(r);
        if (p > fine) return false;
        // Month 0 means no limit other than the end of the window.
        if (mese != 0 && p > Periodo{anno, mese}) return false;
        if (codice(r) == '1') ultimo = p;
        return true;
    });
    *annoInizio = ultimo.anno;
    *meseInizio = ultimo.mese;
}

void fnPeriodoAnnoFeper(isam::ArchivioAperto& libro, const char* ditta, int* meseInizio,
                        int* meseFine, int* annoInizio, int* annoFine, char tipo, int anno,
                        int mese, int dipendente) {
    const int s = meseInizioTipo(ditta, tipo);
    // A starting month of 0, 1 or 12 takes the calendar year as the ledger year.
    if (s == 0 || s == 1 || s == 12) {
        *meseInizio = 1;
        *meseFine = 12;
        *annoInizio = *annoFine = anno;
    } else {
        *meseInizio = s;
        *meseFine = s - 1;
        // With start month 9, October 2024 falls in September 2024 to August 2025, and March 2024
        // in September 2023 to August 2024. Without a month, an opening residue found at the start
        // month of `anno` decides that the window begins in that year.
        const bool inizioNellAnno =
            mese != 0 ? mese >= s
                      : fnEsisteRigaResiduoFeper(libro, tipo, anno, dipendente, s, nullptr) == 1;
        *annoInizio = inizioNellAnno ? anno : anno - 1;
        *annoFine = *annoInizio + 1;
    }
    // The start then moves up to the latest opening residue within the limits. That row already
    // sums up what came before it, so counting from the earlier start would take the same
    // quantities twice.
    fnUltimaRigaResiduoFeper(libro, tipo, dipendente, anno, mese, annoInizio, meseInizio, *annoFine,
                             *meseFine);
}

int fnAnnoObbligoContributivo(const char* ditta, const char* dipendente, int anno, int mese,
                              int qualsiasiMese, char tipo) {
    const pds::Campo& opzione = tipo == 'F'   ? dt::DT_LEDGER_FERIE
                                : tipo == 'P' ? dt::DT_LEDGER_PERMESSI
                                              : dt::DT_LEDGER_ALTRI;
    // -1 stands for "no obligation year" both when the company has not switched the kind on with
    // 'S' and, at the end, when the month is not the due one.
    if (pds::lettera(ditta, opzione) != 'S') return -1;
    int mesi = 0;
    if (const char* contratto = leggiContratto(dipendente))
        mesi = pds::intero(contratto, tipo == 'F'   ? tc::TC_SCADENZA_FERIE
                                      : tipo == 'P' ? tc::TC_SCADENZA_PERMESSI
                                                    : tc::TC_SCADENZA_ALTRI);
    // Used when the contract is missing or sets no number of months: the accrual of two years
    // before, due in June.
    int annoObbligo = anno - 2;
    int meseScadenza = 6;
    if (mesi > 0) {
        // A part of a year counts as a whole one: 18 months give the year two before and month 6,
        // while 24 months give the year two before and month 12.
        annoObbligo = anno - mesi / 12 - (mesi % 12 != 0 ? 1 : 0);
        meseScadenza = mesi % 12 == 0 ? 12 : mesi % 12;
    }
    return mese == meseScadenza || qualsiasiMese != 0 ? annoObbligo : -1;
}

int fnTotaleMovimentiFeper(char* record, char tipo, int anno, int mese, int dipendente, int numero,
                           char codiceMovimento, char sotto, char* risultato,
                           const char* dipendenteRecord) {
    // The result is cleared first, so the early returns below leave a zero and not old bytes.
    Dec{}.salva(risultato, 7);
    if (!fnNuovaGestioneFeriePermessi(anno)) return 0;
    std::optional<isam::ArchivioAperto> libro;
    if (!fnApriLibroFeper(libro)) return 1;
    totaleBusta(*libro, record, tipo, anno, mese, dipendente, numero, codiceMovimento, sotto,
                dipendenteRecord)
        .salva(risultato, 7);
    return 0;
}

// Sums one payslip's movements of a code and sub-code in three ways during one walk and answers
// how many rows were counted. Each of the three totals may be null. An old-management year or a
// ledger that cannot be opened gives 0 rows and zero totals.
int fnSommaMovimentiBustaFeper(char* copia, char tipo, int anno, int mese, int dipendente,
                               int numero, char codiceMovimento, char sotto, char* totale,
                               char* totaleTipo, const char* dipendenteRecord, char* totaleUnita,
                               char unita) {
    for (char* t : {totale, totaleTipo, totaleUnita})
        if (t != nullptr) Dec{}.salva(t, 7);
    if (!fnNuovaGestioneFeriePermessi(anno)) return 0;
    std::optional<isam::ArchivioAperto> libro;
    if (!fnApriLibroFeper(libro)) return 0;
    int righe = 0;
    Dec quantita, inTipo, inUnita;
    scorri(*libro, tipo, dipendente, {anno, mese}, [&](const char* r) {
        if (!(periodoRiga(r) == Periodo{anno, mese})) return false;
        const int n = pds::intero(r, fp::FP_NUMERO);
        if (n < numero) return true;
        if (n > numero) return false;
        if (codice(r) != codiceMovimento || sottocodice(r) != sotto) return true;
        ++righe;
        quantita += pds::dec(r, fp::FP_QUANTITA);
        inTipo += quantitaTipo(r, dipendenteRecord);
        // Here the wanted unit comes from the caller, not from the employee; a row in a different
        // unit gives its second quantity.
        inUnita += pds::lettera(r, fp::FP_UNITA) == unita
                       ? pds::dec(r, fp::FP_QUANTITA)
                       : pds::dec(r, fp::FP_QUANTITA_ALTRA_UNITA);
        if (copia != nullptr) std::memcpy(copia, r, LUNGHEZZA);
        return true;
    });
    if (totale != nullptr) quantita.salva(totale, 7);
    if (totaleTipo != nullptr) inTipo.salva(totaleTipo, 7);
    if (totaleUnita != nullptr) inUnita.salva(totaleUnita, 7);
    return righe;
}

namespace {

// The totals of one kind, employee and payslip over the ledger year up to the payslip's month,
// in one walk: each row is counted by every total whose code, sub-code and sign it carries. The
// last row counted is copied into `record` when given.
void totaliAnno(char* record, isam::ArchivioAperto& libro, char tipo, int anno, int mese,
                const char* ditta, int dipendente, int numero, std::span<TotaleAnnoFeper> totali,
                const char* dipendenteRecord, const char* busta) {
    for (TotaleAnnoFeper& t : totali)
        t.totale = Dec{};
    if (!fnNuovaGestioneFeriePermessi(anno)) return;
    Finestra f = finestraAnno(libro, ditta, tipo, anno, mese, dipendente);
    // Given a payslip, employees whose accrual mode is 'M' are counted from the month of hiring
    // when that is later than the window's start, which keeps rows before the hiring out of the
    // totals.
    if (busta != nullptr) {
        const char* contratto = leggiContratto(dipendenteRecord);
        const char modoContratto =
            contratto != nullptr ? pds::lettera(contratto, tc::TC_MATURAZIONE_FERIE) : ' ';
        const int assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
        if (labor::svc5::fnGetMaturazioneFerieW32(dipendenteRecord, modoContratto) == 'M' &&
            assunzione > 0) {
            const core::DataCivile d = core::dataDaNumero(assunzione);
            const Periodo assunto{d.anno, d.mese};
            if (assunto > f.inizio) {
                f.inizio = assunto;
                // Hiring after the window's last month pushes the end on by a year: with an end of
                // August 2024 and hiring in October 2024, the window runs to August 2025 instead
                // of ending before it starts.
                if (f.inizio.anno == f.fine.anno && f.inizio.mese > f.fine.mese) ++f.fine.anno;
            }
        }
    }
    const Periodo limite{anno, mese};
    scorri(libro, tipo, dipendente, f.inizio, [&](const char* r) {
        const Periodo p = periodoRiga(r);
        if (p > f.fine || p > limite) return false;
        const int n = pds::intero(r, fp::FP_NUMERO);
        bool contata = false;
        for (TotaleAnnoFeper& t : totali) {
            // In the payslip's own month, rows of later payslips do not count, and the payslip's
            // own rows count only if the total does not exclude them. For payslip 2, a total with
            // the exclusion takes payslip 1 alone. Rows of earlier months pass whatever their
            // number.
            if (p == limite && (n > numero || (t.esclusaBusta && n == numero))) continue;
            const char codiceMovimento = t.codice;
            if (codiceMovimento == '@' || codiceMovimento == '$') {
                if (codice(r) != '1') continue;
                const int annoObbligo = codiceMovimento == '$' ? anno - 1 : anno;
                for (int i = 0; i < SLOT; ++i)
                    if (pds::intero(r, fp::FP_ANNO_MATURAZIONE, i) == annoObbligo)
                        t.totale += residuoSlot(r, dipendenteRecord, i);
            } else {
                if (codice(r) != codiceMovimento || sottocodice(r) != t.sottocodice) continue;
                const char segnoRiga = pds::lettera(r, fp::FP_SEGNO);
                // A blank sign in the request accepts rows of either sign.
                if (t.segno != ' ' && segnoRiga != t.segno) continue;
                const Dec q = quantitaTipo(r, dipendenteRecord);
                // An opening residue carries its balance's direction in its sign.
                t.totale += codiceMovimento == '1' && t.segno == ' ' && segnoRiga == '-' ? -q : q;
            }
            contata = true;
        }
        if (contata && record != nullptr) std::memcpy(record, r, LUNGHEZZA);
        return true;
    });
}

}  // namespace

void fnTotaleMovimentiAnnoFeper(char* record, isam::ArchivioAperto& libro, char tipo, int anno,
                                int mese, const char* ditta, int dipendente, int numero,
                                char codiceMovimento, char sotto, char segno, char* risultato,
                                const char* dipendenteRecord, const char* busta,
                                bool esclusaBusta) {
    // A single total goes through the same walk as a group of them, as a list of one, so both give
    // the same figures.
    TotaleAnnoFeper totale{codiceMovimento, sotto, segno, esclusaBusta};
    totaliAnno(record, libro, tipo, anno, mese, ditta, dipendente, numero, {&totale, 1},
               dipendenteRecord, busta);
    totale.totale.salva(risultato, 7);
}

void fnTotaliMovimentiAnnoFeper(isam::ArchivioAperto& libro, char tipo, int anno, int mese,
                                const char* ditta, int dipendente, int numero,
                                std::span<TotaleAnnoFeper> totali, const char* dipendenteRecord,
                                const char* busta) {
    totaliAnno(nullptr, libro, tipo, anno, mese, ditta, dipendente, numero, totali,
               dipendenteRecord, busta);
}

// Fills eight 7-byte decimals, one after the other, cleared first. The figures up to the payslip
// come from one walk and the payslip's own takings from two more. It answers 1 only when the
// ledger cannot be opened.
int fnContributiFeriePermessiNonGoduti(char* risultati, const char* busta, const char* dipendente,
                                       const char* ditta, char tipo) {
    constexpr int RISULTATI = 8;
    std::memset(risultati, 0, RISULTATI * 7);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (!fnNuovaGestioneFeriePermessi(anno)) return 0;
    std::optional<isam::ArchivioAperto> libro;
    if (!fnApriLibroFeper(libro)) return 1;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int codiceDipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    // The order is relied on by the indexes below. Takings leave out the current payslip, whose
    // share is reported separately.
    TotaleAnnoFeper totali[] = {{'1', ' ', ' ', false},
                                {'8', 'P', ' ', true},
                                {'5', ' ', '+', false},
                                {'8', 'C', ' ', true},
                                {'6', ' ', '-', false}};
    totaliAnno(nullptr, *libro, tipo, anno, mese, ditta, codiceDipendente, numero, totali,
               dipendente, busta);
    const Dec apertura = totali[0].totale;
    const Dec precedenti = totali[1].totale;
    const Dec maturato = totali[2].totale;
    const Dec goduto = totali[3].totale;
    const Dec godutoBusta = totaleBusta(*libro, nullptr, tipo, anno, mese, codiceDipendente, numero,
                                        '8', 'C', dipendente);
    const Dec precedentiBusta = totaleBusta(*libro, nullptr, tipo, anno, mese, codiceDipendente,
                                            numero, '8', 'P', dipendente);
    const Dec riduzioni = totali[4].totale;
    // With an opening of 10, earlier-year takings of 4, accrual of 20, current takings of 6 and
    // reductions of 1, the first value is 10 - 4 = 6 and the last 20 - 6 - 1 = 13. The payslip's
    // own takings are not in either difference.
    const Dec valori[RISULTATI] = {
        apertura - precedenti, precedenti,      maturato,  goduto,
        godutoBusta,           precedentiBusta, riduzioni, maturato - goduto - riduzioni};
    for (int i = 0; i < RISULTATI; ++i)
        valori[i].salva(risultati + 7 * i, 7);
    return 0;
}

// Gives the opening-residue row as it stands before this payslip: its slots are reduced by the
// takings of earlier payslips. The answer is 1 with the row in `risultato`; on 0 nothing is
// written there.
int fnLeggiResiduiAnniObbligo(const char* ditta, const char* dipendente, char* risultato, char tipo,
                              const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (!fnNuovaGestioneFeriePermessi(anno)) return 0;
    std::optional<isam::ArchivioAperto> libro;
    if (!fnApriLibroFeper(libro)) return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int codiceDipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const Periodo periodoBusta{anno, mese};
    const Finestra f = finestraAnno(*libro, ditta, tipo, anno, mese, codiceDipendente);

    Riga residui{};
    bool trovato = false;
    auto nellAnno = [&](const char* r) {
        const Periodo p = periodoRiga(r);
        return !(p > f.fine) && !(p > periodoBusta);
    };
    scorri(*libro, tipo, codiceDipendente, f.inizio, [&](const char* r) {
        if (!nellAnno(r)) return false;
        if (codice(r) == '1') {
            // Each opening residue replaces the one before, so the latest within the window
            // remains.
            std::memcpy(residui.data(), r, LUNGHEZZA);
            trovato = true;
        }
        return true;
    });
    if (!trovato) return 0;

    char* r = residui.data();
    std::array<Slot, SLOT> slot;
    for (int i = 0; i < SLOT; ++i)
        slot[static_cast<std::size_t>(i)] = leggiSlot(r, i);
    // With payslip number 0, the slot of the obligation year falling due this month loses its
    // payslip link and paid figures, so it counts as not yet paid in the steps below.
    if (numero == 0) {
        const int annoObbligo = fnAnnoObbligoContributivo(ditta, dipendente, anno, mese, 0, tipo);
        for (Slot& s : slot)
            if (annoObbligo != -1 && s.anno == annoObbligo) togliCollegamento(s);
    }
    Slot& quinto = slot[SLOT - 1];
    const Dec quintoResiduo = pds::dec(r, fp::FP_RESIDUO_4);
    // The row holds a separate residue for the last slot, which caps the slot's paid quantity.
    // This has to be done before the sort, while position 5 still means the fifth slot of the row.
    if (!quinto.pagato.zero() && !quintoResiduo.zero() && quintoResiduo < quinto.pagato)
        quinto.pagato = quintoResiduo;
    // Newest year first and empty slots last, so a walk from the end meets the oldest balance
    // first. The stable sort keeps the row's order for equal years.
    std::stable_sort(slot.begin(), slot.end(), [](const Slot& a, const Slot& b) {
        if ((a.anno == 0) != (b.anno == 0)) return b.anno == 0;
        return a.anno > b.anno;
    });

    // The earlier payslips' takings from earlier residue, oldest slot first: first the slots whose
    // contributions an earlier payslip paid, then the other slots.
    const char unitaTipo = fnUnitaTipoFeper(dipendente, tipo);
    const char unitaRiga = pds::lettera(r, fp::FP_UNITA);
    scorri(*libro, tipo, codiceDipendente, f.inizio, [&](const char* m) {
        if (!nellAnno(m)) return false;
        if (codice(m) != '8' || sottocodice(m) == 'C') return true;
        const Periodo p = periodoRiga(m);
        const int n = pds::intero(m, fp::FP_NUMERO);
        // Only payslips before this one have already reduced the residue; its own takings and
        // those of later numbers are left out.
        if (p == periodoBusta && n >= numero) return true;
        Dec resto = quantitaTipo(m, dipendente);
        // The movement is in the employee's unit while the slots are in the row's, so it is
        // converted before being compared with them.
        if (!stessaUnita(unitaRiga, unitaTipo))
            resto = converti(dipendente, busta, resto, unitaTipo);
        auto pagataPrima = [&](const Slot& s) {
            if (s.annoBusta == 0) return false;
            const Periodo ps{s.annoBusta, s.meseBusta};
            return ps < p || (ps == p && s.numeroBusta < n);
        };
        // The first round admits the slots already paid when the taking happened, the second all
        // the others. A taking of 5 with a paid slot of 3 and an unpaid one of 4 empties the paid
        // slot and leaves 2 in the other.
        for (int giro = 0; giro < 2 && resto.segno() > 0; ++giro) {
            for (int i = SLOT - 1; i >= 0 && resto.segno() > 0; --i) {
                Slot& s = slot[static_cast<std::size_t>(i)];
                if (s.anno == 0 || pagataPrima(s) != (giro == 0) || s.residuo.segno() <= 0)
                    continue;
                const Dec preso = std::min(resto, s.residuo);
                s.residuo -= preso;
                if (giro == 0) {
                    // The paid quantity may be kept in a unit of its own; a blank unit means the
                    // row's.
                    const Dec pagato = s.unita == ' ' || stessaUnita(s.unita, unitaRiga)
                                           ? preso
                                           : converti(dipendente, busta, preso, unitaRiga);
                    s.pagato = std::max(Dec{}, s.pagato - pagato);
                }
                resto -= preso;
            }
        }
        return true;
    });
    // The slots go back in sorted order, so the caller finds the newest year first whatever order
    // the ledger row had.
    for (int i = 0; i < SLOT; ++i)
        scriviSlot(r, i, slot[static_cast<std::size_t>(i)]);
    std::memcpy(risultato, r, LUNGHEZZA);
    return 1;
}

// Computes one residue up to the given month. Mode '5' is the current accrual, '1' and '#' the
// opening residue, '*' the residue of the obligation year, and another mode the rows with that
// code less all takings. The answer is 1 when the result is not zero.
int fnCalcolaResiduiFeper(CalcoloBustaContext* ctx, const char* ditta, const char* dipendente,
                          char tipo, int anno, int mese, int dipendenteCodice, int modo,
                          char* risultato, int causaleEsclusa, int log, int campoLog,
                          const char* descrizione) {
    Dec{}.salva(risultato, 7);
    if (!fnNuovaGestioneFeriePermessi(anno)) return 0;
    int annoObbligo = 0;
    if (modo == '*') {
        // Asked for any month, so -1 can only mean that the company does not use this ledger
        // option for the kind.
        annoObbligo = fnAnnoObbligoContributivo(ditta, dipendente, anno, mese, 1, tipo);
        if (annoObbligo == -1) return 0;
    }
    std::optional<isam::ArchivioAperto> libro;
    if (!fnApriLibroFeper(libro)) return 0;
    const Finestra f = finestraAnno(*libro, ditta, tipo, anno, mese, dipendenteCodice);
    const Periodo limite{anno, mese};

    Residuo residuo(ctx, log, campoLog, descrizione);
    Dec anniPrecedenti;
    scorri(*libro, tipo, dipendenteCodice, f.inizio, [&](const char* r) {
        const Periodo p = periodoRiga(r);
        if (p > f.fine || p > limite) return false;
        // The excluded item is left out only in the final month; the same item in earlier months
        // still counts.
        if (causaleEsclusa != 0 && p == limite && pds::intero(r, fp::FP_CAUSALE) == causaleEsclusa)
            return true;
        const char c = codice(r);
        const char s = sottocodice(r);
        const bool positivo = pds::lettera(r, fp::FP_SEGNO) != '-';
        switch (modo) {
            case '5':
                if (c == '5') residuo.aggiungi(quantitaTipo(r, dipendente));
                if (c == '6') residuo.togli(quantitaTipo(r, dipendente), nullptr);
                // Everything but 'P' is charged to the current accrual here, while the
                // opening-residue modes take everything but 'C'. A taking with neither sub-code
                // therefore lowers both.
                if (c == '8' && s != 'P') residuo.togli(quantitaTipo(r, dipendente), GODUTE);
                break;
            case '1':
            case '#':
                // Mode '1' ignores an opening residue with a minus sign; mode '#' subtracts it.
                if (c == '1' && (positivo || modo == '#')) {
                    if (positivo)
                        residuo.aggiungi(quantitaTipo(r, dipendente));
                    else
                        residuo.togli(quantitaTipo(r, dipendente), nullptr);
                }
                if (c == '8' && s != 'C') residuo.togli(quantitaTipo(r, dipendente), GODUTE);
                break;
            case '*':
                if (c == '1' && positivo) {
                    for (int i = 0; i < SLOT; ++i) {
                        const int a = pds::intero(r, fp::FP_ANNO_MATURAZIONE, i);
                        if (a == 0) continue;
                        if (a == annoObbligo) {
                            char testo[64];
                            std::snprintf(testo, sizeof testo,
                                          "Residuo Anno obbligo contributivo %d", a);
                            residuo.aggiungi(residuoSlot(r, dipendente, i), testo);
                        } else if (a < annoObbligo) {
                            // Balances older than the obligation year stay out of the residue but
                            // are remembered, because takings use them up first.
                            anniPrecedenti += residuoSlot(r, dipendente, i);
                        }
                    }
                }
                if (c == '8' && s != 'C') {
                    const Dec q = quantitaTipo(r, dipendente);
                    residuo.togli(q, GODUTE);
                    if (anniPrecedenti.segno() > 0) {
                        // Takings are first removed in full and the part met by older balances is
                        // then given back, so both steps can be logged. With 10 in the obligation
                        // year, 3 older and a taking of 5, the residue is 10 - 5 + 3 = 8.
                        const Dec parte = std::min(q, anniPrecedenti);
                        anniPrecedenti -= parte;
                        residuo.aggiungi(parte, "Residuo precedente Anno obbligo contributivo");
                    }
                }
                break;
            default:
                if (c == static_cast<char>(modo)) residuo.aggiungi(quantitaTipo(r, dipendente));
                if (c == '8') residuo.togli(quantitaTipo(r, dipendente), GODUTE);
                break;
        }
        return true;
    });
    // Only the obligation-year residue is held at zero; the other modes may give a negative
    // result.
    if (modo == '*' && residuo.valore().segno() < 0) residuo.azzera();
    residuo.valore().salva(risultato, 7);
    return residuo.valore().zero() ? 0 : 1;
}

}  // namespace kal::payslip

namespace kal::payslip {

namespace {

// Each name is padded to nine characters because it is copied by field length. Entry 0 is the
// blank name used for a month outside 1 to 12.
constexpr const char* NOMI_MESI[13] = {
    "         ", "Gennaio  ", "Febbraio ", "Marzo    ", "Aprile   ", "Maggio   ", "Giugno   ",
    "Luglio   ", "Agosto   ", "Settembre", "Ottobre  ", "Novembre ", "Dicembre "};

void sbErroreScritturaLibro(int errore) {
    char testo[80];
    std::snprintf(testo, sizeof testo, "Errore <%d> in scrittura file: feper", errore);
    sbErroreBusta(CODICE_ERRORE, testo);
}

// Takes `quanto` off the slots from the oldest (the end of the sorted list) to the newest; with
// `pagato` only the slots whose contributions `pagataPrima` admits, reducing their paid quantity
// too. A slot that covers the rest ends the charge; one that does not is emptied. Answers what
// is left.
template <class Filtro>
Dec caricaSuiSlot(std::vector<Slot>& slot, Dec quanto, bool pagato, Filtro&& ammesso) {
    for (auto it = slot.rbegin(); it != slot.rend() && quanto.segno() > 0; ++it) {
        Slot& s = *it;
        if (s.anno == 0 || !ammesso(s)) continue;
        // A taking of 5 on slots of 3 (oldest) and 4 empties the first and leaves 2 in the second.
        // When all slots together hold less, the rest is returned to the caller.
        if (s.residuo >= quanto) {
            s.residuo -= quanto;
            if (pagato) s.pagato = std::max(Dec{}, s.pagato - quanto);
            return Dec{};
        }
        quanto -= s.residuo;
        s.residuo = Dec{};
        if (pagato) s.pagato = Dec{};
    }
    return quanto;
}

// Takes `quanto` off the earlier-year total first (while it is positive) and the rest off the
// current-year total.
void caricaSuiTotali(Dec quanto, Dec& precedenti, Dec& correnti) {
    // Charging 5 on 3 earlier and 10 current leaves 0 and 8. The current total takes whatever
    // remains and may go below zero.
    if (precedenti.segno() > 0) {
        const Dec parte = std::min(quanto, precedenti);
        precedenti -= parte;
        quanto -= parte;
    }
    correnti -= quanto;
}

// The opening residue of the ledger year that starts with the row `r` (kind, employee, year and
// month set): what the previous ledger year accrued less what it reduced and took, split by the
// calendar year of accrual, with the previous opening residue's slots carried over. False when
// the ledger cannot be read (told; nothing to write).
bool sbCalcolaRigaResiduoFeper(const char* ditta, const char* dipendente, const char* busta,
                               char* r) {
    const char tipo = pds::lettera(r, fp::FP_FAMIGLIA);
    const int anno = pds::intero(r, fp::FP_ANNO);
    const int mese = pds::intero(r, fp::FP_MESE);
    const int codiceDipendente = pds::intero(r, fp::FP_DIPENDENTE);
    // The month just before the new ledger year, which is enough for `finestraAnno` to find the
    // year being closed: a start in January 2024 looks at December 2023.
    const Periodo precedente = mese == 1 ? Periodo{anno - 1, 12} : Periodo{anno, mese - 1};
    std::optional<isam::ArchivioAperto> libro;
    if (!fnApriLibroFeper(libro)) return false;
    const Finestra f =
        finestraAnno(*libro, ditta, tipo, precedente.anno, precedente.mese, codiceDipendente);
    const Periodo nuova{anno, mese};

    Dec correnti, precedenti, residuoPrecedente;
    std::vector<Slot> slot;
    // A taking set aside during the walk. Its period and payslip number are kept to tell which
    // slots had already been paid at that time.
    struct Presa {
        Periodo periodo;
        int numero;
        Dec quantita;
        bool suPrecedenti;
    };
    std::vector<Presa> prese;
    scorri(*libro, tipo, codiceDipendente, f.inizio, [&](const char* m) {
        const Periodo p = periodoRiga(m);
        // Stops before the first month of the new year, so movements already written there do not
        // enter the residue that opens it.
        if (p > f.fine || !(p < nuova)) return false;
        const Dec q = quantitaTipo(m, dipendente);
        switch (codice(m)) {
            // Movements are split by calendar year, not by ledger year: when the new year starts
            // in September 2024, January to August 2024 goes to the current total and September to
            // December 2023 to the earlier one.
            case '5':
                (p.anno == anno ? correnti : precedenti) += q;
                break;
            case '6':
                (p.anno == anno ? correnti : precedenti) -= q;
                break;
            case '1':
                residuoPrecedente += pds::lettera(m, fp::FP_SEGNO) == '-' ? -q : q;
                // The latest positive opening residue supplies the slots, while the total above
                // adds up every opening row met, with its sign.
                if (pds::lettera(m, fp::FP_SEGNO) != '-' && q.segno() > 0) {
                    slot.clear();
                    for (int i = 0; i < SLOT; ++i) {
                        Slot s = leggiSlot(m, i);
                        s.residuo = residuoSlot(m, dipendente, i);
                        slot.push_back(s);
                    }
                }
                break;
            case '8':
                // Takings are only collected here and charged after the walk, when all accruals
                // and the slots of the closing year are known.
                prese.push_back({p, pds::intero(m, fp::FP_NUMERO), q, sottocodice(m) == 'P'});
                break;
            default:
                break;
        }
        return true;
    });
    std::stable_sort(slot.begin(), slot.end(), [](const Slot& a, const Slot& b) {
        if ((a.anno == 0) != (b.anno == 0)) return b.anno == 0;
        return a.anno > b.anno;
    });

    for (const Presa& presa : prese) {
        // Takings not marked 'P' are met from the year's own accrual, its earlier calendar year
        // first; the carried-over slots are not touched.
        if (!presa.suPrecedenti) {
            caricaSuiTotali(presa.quantita, precedenti, correnti);
            continue;
        }
        if (residuoPrecedente.segno() > 0) {
            // First the slots whose contributions a payslip before the taking paid.
            const Dec resto = caricaSuiSlot(slot, presa.quantita, true, [&](const Slot& s) {
                if (s.annoBusta == 0) return false;
                const Periodo ps{s.annoBusta, s.meseBusta};
                return ps < presa.periodo || (ps == presa.periodo && s.numeroBusta < presa.numero);
            });
            caricaSuiSlot(slot, resto, false, [](const Slot&) { return true; });
        }
        // The total drops by the full quantity even when the slots could not cover it, so a
        // negative value records how much was taken beyond the opening residue.
        residuoPrecedente -= presa.quantita;
    }
    if (residuoPrecedente.segno() < 0) {
        // What exceeded the opening residue is charged to the accrual instead: a residue of 3 with
        // a taking of 5 leaves 2 to charge and a residue of zero.
        caricaSuiTotali(-residuoPrecedente, precedenti, correnti);
        residuoPrecedente = Dec{};
    }

    Dec quantita;
    char segno = '+';
    // A year that closes below zero writes no slot for its own accrual. The shortfall becomes the
    // quantity, with a minus sign until an earlier residue covers it.
    if (correnti.segno() < 0) {
        quantita = -correnti;
        segno = '-';
    } else {
        Slot nuovo{};
        nuovo.unita = ' ';
        int libero = 0;
        // A zero balance takes no slot, so the earlier calendar year may land in the first one.
        if (!correnti.zero()) {
            nuovo.anno = f.fine.anno - (f.inizio.anno == f.fine.anno ? 1 : 0);
            nuovo.residuo = correnti;
            scriviSlot(r, libero++, nuovo);
        }
        if (precedenti.segno() > 0) {
            nuovo.anno = f.inizio.anno;
            nuovo.residuo = precedenti;
            scriviSlot(r, libero, nuovo);
        }
        quantita = precedenti.segno() > 0 ? correnti + precedenti : correnti;
    }

    if (residuoPrecedente.segno() > 0) {
        if (segno == '+') {
            quantita += residuoPrecedente;
        } else {
            // An opening residue of 10 against a shortfall of 4 leaves 6 with a plus; one of 3
            // leaves 1 with a minus.
            const Dec netto = residuoPrecedente - quantita;
            // What the current year owes is met by the newest slots first.
            Dec resto = quantita;
            for (Slot& s : slot) {
                if (s.anno == 0 || resto.segno() <= 0) continue;
                const Dec parte = std::min(resto, s.residuo);
                s.residuo -= parte;
                resto -= parte;
            }
            segno = netto.segno() < 0 ? '-' : '+';
            quantita = netto.segno() < 0 ? -netto : netto;
        }
        for (const Slot& s : slot) {
            if (s.anno == 0 || s.residuo.segno() <= 0) continue;
            int dove = -1;
            // A carried-over balance joins the slot of its own year if there is one, otherwise it
            // takes the first empty slot.
            for (int i = 0; i < SLOT && dove < 0; ++i)
                if (pds::intero(r, fp::FP_ANNO_MATURAZIONE, i) == s.anno) dove = i;
            for (int i = 0; i < SLOT && dove < 0; ++i)
                if (pds::intero(r, fp::FP_ANNO_MATURAZIONE, i) == 0) dove = i;
            if (dove >= 0) {
                Slot t = leggiSlot(r, dove);
                const bool vuoto = t.anno == 0;
                t.anno = s.anno;
                // An empty slot starts from zero; a slot of the same year adds to what it already
                // holds and takes over the link to the paying payslip.
                t.residuo = (vuoto ? Dec{} : t.residuo) + s.residuo;
                t.annoBusta = s.annoBusta;
                t.meseBusta = s.meseBusta;
                t.numeroBusta = s.numeroBusta;
                t.pagato = s.pagato;
                t.importo = s.importo;
                t.unita = s.unita;
                scriviSlot(r, dove, t);
                continue;
            }
            // Every slot holds another year: the oldest balance gathers in the last slot.
            Slot t = leggiSlot(r, SLOT - 1);
            t.residuo += s.residuo;
            // A last slot that already has a payslip link keeps it and only adds the paid
            // quantity; one without takes the link and paid figures of the balance being merged.
            if (t.annoBusta != 0) {
                t.pagato += s.pagato;
            } else {
                t.annoBusta = s.annoBusta;
                t.meseBusta = s.meseBusta;
                t.numeroBusta = s.numeroBusta;
                t.pagato = s.pagato;
                t.importo = s.importo;
                t.unita = s.unita;
            }
            scriviSlot(r, SLOT - 1, t);
        }
    }
    // The quantity is stored without a sign, and the direction of the balance is in this field
    // alone, so readers must look at both.
    pds::setLettera(r, fp::FP_SEGNO, segno);
    pds::setDec(r, fp::FP_QUANTITA, quantita);
    (void)busta;
    return true;
}

}  // namespace

// Writes one movement of the payslip into the ledger, or adds to a taking that is already there.
// Nothing is done for payslips that are not of kind 'B' or for years under the old management. The
// answer is 1 when the ledger cannot be opened or written, and 0 otherwise, including when nothing
// had to be written.
int fnScriviMovimentoFeper(const char* ditta, const char* dipendente, const char* busta, char tipo,
                           char codiceMovimento, char sotto, char segno, char unita, int causale,
                           const char* quantita) {
    if (ditta == nullptr || dipendente == nullptr || busta == nullptr ||
        pds::lettera(busta, bu::BU_GENERE) != 'B')
        return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (!fnNuovaGestioneFeriePermessi(anno)) return 0;
    const Dec q = quantita != nullptr ? Dec::carica(quantita, 7) : Dec{};
    // A zero movement leaves no row. An opening residue goes on because its quantity is computed
    // later and the argument is not used for it.
    if (codiceMovimento != '1' && q.zero()) return 0;
    std::optional<isam::ArchivioAperto> libro;
    if (!apriLibroAggiornamento(ditta, libro)) return 1;

    const int mese = pds::intero(busta, bu::BU_MESE);
    const int codiceDipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    // An opening residue belongs to the month and not to one payslip, so it is stored under number
    // 0, where `fnEsisteRigaResiduoFeper` looks for it.
    const int numero = codiceMovimento == '1' ? 0 : pds::intero(busta, bu::BU_NUMERO);
    // A taking is looked for under its own payslip number, while an accrual or an opening residue
    // is searched through the month from number 0 on.
    const int numeroRicerca = codiceMovimento == '8' ? numero : 0;
    const bool stessoNumero = codiceMovimento == '8' || codiceMovimento == '6';

    // A movement already there: an accrual of the same sign, an opening residue or a reduction
    // stays as it is; a taking of the same item gathers the new quantity.
    Riga r{};
    pds::setLettera(r.data(), fp::FP_FAMIGLIA, tipo);
    pds::setIntero(r.data(), fp::FP_DIPENDENTE, codiceDipendente);
    pds::setIntero(r.data(), fp::FP_ANNO, anno);
    pds::setIntero(r.data(), fp::FP_MESE, mese);
    pds::setIntero(r.data(), fp::FP_NUMERO, numeroRicerca);
    pds::setLettera(r.data(), fp::FP_CODICE_MOVIMENTO, ' ');
    pds::setIntero(r.data(), fp::FP_CAUSALE, MINIMO_INTERO);
    for (int rc = libro->leggiDaChiave(r); rc == 0; rc = libro->leggiSuccessivo(r)) {
        const char* m = r.data();
        if (pds::lettera(m, fp::FP_FAMIGLIA) != tipo ||
            pds::intero(m, fp::FP_DIPENDENTE) != codiceDipendente ||
            !(periodoRiga(m) == Periodo{anno, mese}))
            break;
        if (stessoNumero && pds::intero(m, fp::FP_NUMERO) != numeroRicerca) break;
        if (codice(m) != codiceMovimento || sottocodice(m) != sotto) continue;
        if (codiceMovimento == '5' && pds::lettera(m, fp::FP_SEGNO) != segno) continue;
        // Finding the same movement ends the call for codes other than '8', which makes writing
        // them twice harmless.
        if (codiceMovimento != '8') return 0;
        if (pds::intero(m, fp::FP_CAUSALE) != causale) continue;
        Riga aggiornata = r;
        char* a = aggiornata.data();
        // Takings add up: 8 hours already there and 4 new ones make 12 in the same row.
        pds::setDec(a, fp::FP_QUANTITA, pds::dec(a, fp::FP_QUANTITA) + q);
        char somma[7], convertita[7];
        pds::dec(a, fp::FP_QUANTITA).salva(somma, 7);
        // The second quantity is worked out again from the new sum, so the two quantities of the
        // row stay in step and roundings do not pile up.
        fnConvertiOreGiorniFeriePermessi(dipendente, busta, somma, convertita,
                                         pds::lettera(a, fp::FP_UNITA));
        pds::setDec(a, fp::FP_QUANTITA_ALTRA_UNITA, Dec::carica(convertita, 7));
        if (libro->riscrivi(aggiornata) != 0) {
            sbErroreScritturaLibro(libro->errore());
            return 1;
        }
        return 0;
    }

    Riga nuovo{};
    char* n = nuovo.data();
    pds::recordVuoto(fp::tracciato, n);
    pds::setLettera(n, fp::FP_FAMIGLIA, tipo);
    pds::setIntero(n, fp::FP_ANNO, anno);
    pds::setIntero(n, fp::FP_MESE, mese);
    pds::setIntero(n, fp::FP_DIPENDENTE, codiceDipendente);
    pds::setIntero(n, fp::FP_NUMERO, numero);
    pds::setLettera(n, fp::FP_CODICE_MOVIMENTO, codiceMovimento);
    pds::setLettera(n, fp::FP_SOTTOCODICE, sotto);
    pds::setLettera(n, fp::FP_SEGNO, segno);
    pds::setLettera(n, fp::FP_UNITA, unita);
    pds::setIntero(n, fp::FP_CAUSALE, causale);
    pds::setLettera(n, fp::FP_FLAG, 'N');
    pds::setLettera(n, fp::FP_ORIGINE, 'A');
    // A blank slot unit means the unit of the row itself.
    for (int i = 0; i < SLOT; ++i)
        pds::setLettera(n, fp::FP_UNITA_SLOT, ' ', i);
    if (codiceMovimento == '1') {
        // The opening residue is read from the ledger, which must not be held for update then.
        libro.reset();
        if (!sbCalcolaRigaResiduoFeper(ditta, dipendente, busta, n)) return 1;
        // The ledger was closed for the computation, so it must be opened for update again before
        // the row can be added.
        if (!apriLibroAggiornamento(ditta, libro)) return 1;
    } else {
        pds::setDec(n, fp::FP_QUANTITA, q);
    }
    char valore[7], convertita[7];
    pds::dec(n, fp::FP_QUANTITA).salva(valore, 7);
    fnConvertiOreGiorniFeriePermessi(dipendente, busta, valore, convertita, unita);
    pds::setDec(n, fp::FP_QUANTITA_ALTRA_UNITA, Dec::carica(convertita, 7));
    // A month outside 1 to 12 takes entry 0, so the table is never read beyond its ends.
    const char* nome = NOMI_MESI[mese >= 1 && mese <= 12 ? mese : 0];
    std::memcpy(pds::posto(n, fp::FP_NOME_MESE), nome, fp::FP_NOME_MESE.lunghezza);
    // The test is repeated on the quantity as the row holds it, so a row that would show zero is
    // not added; an opening residue is written even at zero, as it marks the start of the ledger
    // year.
    if (pds::dec(n, fp::FP_QUANTITA).zero() && codiceMovimento != '1') return 0;
    // When the row cannot be added, for example because its key is already there, it is rewritten.
    // Only the failure of both is an error.
    if (libro->aggiungi(nuovo) != 0 && libro->riscrivi(nuovo) != 0) {
        sbErroreScritturaLibro(libro->errore());
        return 1;
    }
    return 0;
}

}  // namespace kal::payslip

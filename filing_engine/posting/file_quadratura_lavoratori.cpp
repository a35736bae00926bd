/*
 * Condenses monthly reconciliation records, each with 40 debit and 40 credit slots, into a work
 * archive of accumulated rows, then totals or describes them. The archive must be created before
 * the write step, which opens it for update and can be run several times to add further
 * selections. That step picks the source archive and the workers, walks the month's records and
 * hands each side to scriviLato, which finds or creates the row. The totals step relies on the
 * type letter stored there to tell the sides apart.
 */
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/posizioni_inps_collaboratori.hpp"
#include "filing_engine/archives/ricerca_codice_fiscale.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace rq = pds::riga_quadratura_lavoratori;
namespace ril = pds::tele_ril;
namespace cdm = pds::codm10;
using core::Dec;

constexpr int SLOT_RIL = 40;
constexpr int LUNGHEZZA_CODICE = 4;
constexpr int LUNGHEZZA_POSIZIONE = 10;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;
// DM10 code record: the two description parts and the short description.
constexpr int LUNGHEZZA_DESCRIZIONE_BREVE = 15;
constexpr int ARROTONDAMENTO_DICHIARAZIONE = 1;
constexpr const char* FORMATO_APERTURA = "Errore <%d> in apertura archivio: %s";
constexpr const char* FORMATO_SCRITTURA = "Errore <%d> in scrittura archivio: %s";

// Places of `codici` that a table row does not fill are null, and contieneUnoDei skips them.
struct OpzioneCodice {
    int bit;
    const char* codici[4];
};
constexpr OpzioneCodice opzioniCodice[] = {
    {OPZIONE_L903, {"L903"}}, {OPZIONE_L551, {"L551"}},
    {OPZIONE_L904, {"L904"}}, {OPZIONE_L548, {"L548"}},
    {OPZIONE_L553, {"L553"}}, {OPZIONE_L906, {"L906"}},
    {OPZIONE_L556, {"L556"}}, {OPZIONE_L233_L236, {"L233", "L234", "L235", "L236"}},
    {OPZIONE_L572, {"L572"}}, {OPZIONE_L238, {"L238"}},
};

// The parts are copied in the order given, which is the sort order of the key, and their number
// must fit the descriptor's array.
isam::DescrizioneChiave chiave(bool duplicati, std::initializer_list<isam::ParteChiave> parti) {
    isam::DescrizioneChiave c{};
    c.flag = duplicati ? isam::CHIAVE_DUPLICATI : 0;
    c.numeroParti = static_cast<int16_t>(parti.size());
    std::copy(parti.begin(), parti.end(), c.parti);
    return c;
}

// Blanks and zero bytes count alike, so both a blank-filled and a zero-filled code slot are empty.
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// A stored pseudo-code: "10" or "11" followed by its progressive byte.
bool pseudoCodice(const char* codice, char seconda) {
    // The plain form "10  " does not match, because its third byte is a blank and not below it.
    // The unsigned cast keeps bytes from 0x80 up from passing as negative values.
    return codice[0] == '1' && codice[1] == seconda && static_cast<unsigned char>(codice[2]) < ' ';
}

// The DM10 code record of a code; false when the code is not in the tables.
bool leggiCodiceDM10(const char* codice, std::vector<char>& record) {
    VoceDM10 voce;
    std::memcpy(voce.Codice, codice, LUNGHEZZA_CODICE);
    // The buffer is sized and blanked before the lookup, which receives only its address.
    record.assign(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    return fnLeggiTabellaCodiceDM10(&voce, record.data()) == 1;
}

int codiceSenzaSpazi(const char* testo, int lunghezza) {
    int n = lunghezza;
    while (n > 0 && (testo[n - 1] == ' ' || testo[n - 1] == '\0'))
        --n;
    return n;
}

// The collaborator flag and the codes the option bits ask a record to hold.
const OpzioneCodice* decodificaOpzioni(int opzioni, bool& collaboratori) {
    // The first table row whose bit is set wins, and whatever remains of the argument becomes the
    // collaborator flag. For example, 0x401 matches 0x400, selects L903 and leaves 1, so
    // collaborators are read; 0x400 alone leaves 0 and selects employees.
    for (const OpzioneCodice& o : opzioniCodice)
        if (opzioni & o.bit) {
            collaboratori = (opzioni & ~o.bit) != 0;
            return &o;
        }
    collaboratori = opzioni != 0;
    return nullptr;
}

bool contieneUnoDei(const char* record, const OpzioneCodice& o) {
    for (const char* c : o.codici)
        if (c != nullptr && fnTeleRilContieneCodice(record, c, nullptr) == 1) return true;
    return false;
}

// The lines of one side of a reconciliation record. false when a write failed.
bool scriviLato(int fd, const char* percorso, const char* record, bool debito, int lavoratore,
                bool collaboratori, const char* codice, int sezione) {
    const pds::Campo& codici = debito ? ril::RIL_CODICE_DEBITO : ril::RIL_CODICE;
    const pds::Campo& importi = debito ? ril::RIL_IMPORTO_DEBITO : ril::RIL_IMPORTO;
    std::vector<char> riga(LUNGHEZZA_RIGA_QUADRATURA), letta(LUNGHEZZA_RIGA_QUADRATURA);
    std::vector<char> codiceDM10;
    for (int i = 0; i < SLOT_RIL; ++i) {
        char slot[LUNGHEZZA_CODICE];
        std::memcpy(slot, pds::posto(record, codici, i), LUNGHEZZA_CODICE);
        // This debit code is left out only when no section is asked for; with a section it goes
        // through the table lookup like other codes.
        if (debito && std::memcmp(slot, "*E06", LUNGHEZZA_CODICE) == 0 && sezione == 0) continue;
        // Dropping the progressive byte makes numbered entries share one key, so "10" followed by
        // byte 1 and "10" followed by byte 2 add up in a single "10  " row. It must happen before
        // the comparisons below, which expect the blank-padded form. "10" is folded on the debit
        // side only, "11" on both.
        if (debito && pseudoCodice(slot, '0')) std::memcpy(slot, "10  ", LUNGHEZZA_CODICE);
        if (pseudoCodice(slot, '1')) std::memcpy(slot, "11  ", LUNGHEZZA_CODICE);
        const Dec importo = pds::dec(record, importi, i);
        if (vuoto(slot, LUNGHEZZA_CODICE) || importo.zero()) continue;
        // The item code filters slots only when no section is given; with a section, the section
        // decides alone.
        if (sezione == 0) {
            if (codice != nullptr && std::memcmp(slot, codice, LUNGHEZZA_CODICE) != 0) continue;
        } else if (std::memcmp(slot, "10  ", LUNGHEZZA_CODICE) == 0 ||
                   std::memcmp(slot, "11  ", LUNGHEZZA_CODICE) == 0) {
            // The pay-data pseudo-codes have no table record, hence no section: looking them up
            // would only report them missing.
            continue;
        } else if (!leggiCodiceDM10(slot, codiceDM10) ||
                   pds::intero(codiceDM10.data(), cdm::CDM_SEZIONE) != sezione) {
            continue;
        }
        char* r = riga.data();
        sbAzzeraRigaQuadratura(r);
        pds::posto(r, rq::RQ_TIPO)[0] = debito ? 'A' : 'B';
        // With an item code, rows are kept per worker of the record. Without one they go under the
        // worker being scanned, which is 0 when no tax code was given, so the amounts of all
        // selected workers then merge under worker 0.
        const int codiceLavoratore =
            codice != nullptr ? pds::intero(record, ril::RIL_DIPENDENTE) : lavoratore;
        pds::setIntero(r, rq::RQ_LAVORATORE, codiceLavoratore);
        // Period, position, and the reconciliation record's cost centre and work site (the two
        // numbers after the position), as the record stores them.
        std::memcpy(pds::posto(r, rq::RQ_ANNO), pds::posto(record, ril::RIL_ANNO),
                    rq::RQ_ANNO.lunghezza);
        std::memcpy(pds::posto(r, rq::RQ_MESE), pds::posto(record, ril::RIL_MESE),
                    rq::RQ_MESE.lunghezza);
        std::memcpy(pds::posto(r, rq::RQ_CODICE), slot, LUNGHEZZA_CODICE);
        std::memcpy(pds::posto(r, rq::RQ_POSIZIONE), pds::posto(record, ril::RIL_NUMERO_POSIZIONE),
                    rq::RQ_POSIZIONE.lunghezza);
        std::memcpy(pds::posto(r, rq::RQ_CENTRO_COSTO), pds::posto(record, ril::RIL_PARAMETRO_1),
                    rq::RQ_CENTRO_COSTO.lunghezza);
        std::memcpy(pds::posto(r, rq::RQ_CANTIERE), pds::posto(record, ril::RIL_PARAMETRO_2),
                    rq::RQ_CANTIERE.lunghezza);
        pds::posto(r, rq::RQ_GENERE)[0] = collaboratori ? 'S' : 'P';
        // The lookup works on a copy because a successful read overwrites its buffer, and `riga`
        // must keep the fields just prepared. Only the two amounts are taken back from the stored
        // row. Position, cost centre and work site are not part of the key, so a merged row shows
        // those of the last record added.
        letta = riga;
        const bool esiste = isam::isamrk(fd, letta.data(), 0) == 0;
        if (esiste) {
            pds::copia(r, letta.data(), rq::RQ_DARE);
            pds::copia(r, letta.data(), rq::RQ_AVERE);
        }
        sbDescrizioneCodiceQuadratura(slot, pds::posto(r, rq::RQ_DESCRIZIONE),
                                      rq::RQ_DESCRIZIONE.lunghezza, 0);
        const pds::Campo& campo = debito ? rq::RQ_DARE : rq::RQ_AVERE;
        // The slot is added to what the row already holds: 100.00 stored and 25.50 in the slot
        // give 125.50. A new row starts from the zero set by sbAzzeraRigaQuadratura.
        pds::setDec(r, campo, pds::dec(r, campo) + importo);
        const int esito = esiste ? isam::isamrw(fd, r) : isam::isamwa(fd, r);
        if (esito != 0) {
            // The remaining slots of this side are abandoned, while rows already written stay in
            // the archive.
            mostraErroreArchivio(FORMATO_SCRITTURA, isam::get_iserrno(), percorso);
            return false;
        }
    }
    return true;
}

}  // namespace

int fnSezioneUniEmens_FileQuadraturaLavCrea(const char* percorso, int esteso) {
    sbCancellaFileArchivio(percorso);
    const isam::ParteChiave tipo = pds::parteChiave(rq::RQ_TIPO);
    const isam::ParteChiave lavoratore = pds::parteChiave(rq::RQ_LAVORATORE);
    const isam::ParteChiave anno = pds::parteChiave(rq::RQ_ANNO);
    const isam::ParteChiave mese = pds::parteChiave(rq::RQ_MESE);
    const isam::ParteChiave genere = pds::parteChiave(rq::RQ_GENERE);
    const isam::ParteChiave codice = pds::parteChiave(rq::RQ_CODICE);
    // The first key is unique and is the one scriviLato searches by, so its parts decide which
    // amounts merge. Without `genere` in it, an employee and a collaborator with the same number
    // and code share a row. The second key drops the type, so a debit and a credit row can be
    // equal in it and duplicates must be allowed.
    const isam::DescrizioneChiave chiavi[] = {
        esteso != 0 ? chiave(false, {tipo, lavoratore, anno, mese, genere, codice})
                    : chiave(false, {tipo, lavoratore, anno, mese, codice}),
        esteso != 0 ? chiave(true, {lavoratore, anno, mese, genere, codice})
                    : chiave(true, {lavoratore, anno, mese, codice}),
    };
    const int esito = isam::ais_build(percorso, LUNGHEZZA_RIGA_QUADRATURA, 0, chiavi, 2, 'C');
    // The lower bound of 1 keeps a failure negative even if the error number is 0.
    return esito < 0 ? -std::max(isam::get_iserrno(), 1) : esito;
}

void sbCancellaFileArchivio(const char* percorso) {
    // The archive is released before its files are removed from under the record manager.
    isam::rilasciaArchivio(percorso);
    const std::string base = env::percorsoReale(percorso);
    if (base.empty()) return;
    // With an error code passed, a missing or undeletable file raises no exception and the other
    // extensions are still tried.
    std::error_code ec;
    // The record file's companions of the record manager go with it.
    for (const char* estensione : {".dat", ".idx", ".dat-wal", ".dat-shm", ".dat-journal"})
        std::filesystem::remove(base + estensione, ec);
}

void sbAzzeraRigaQuadratura(char* riga) {
    std::memset(riga, ' ', LUNGHEZZA_RIGA_QUADRATURA);
    // Numeric fields need their own zero after the blank fill: two blank bytes read as a 16-bit
    // integer would be 8224.
    for (const pds::Campo* intero : {&rq::RQ_LAVORATORE, &rq::RQ_POSIZIONE, &rq::RQ_CENTRO_COSTO,
                                     &rq::RQ_CANTIERE, &rq::RQ_ANNO, &rq::RQ_MESE})
        pds::setIntero(riga, *intero, 0);
    for (const pds::Campo* importo :
         {&rq::RQ_DARE, &rq::RQ_AVERE, &rq::RQ_IMPORTO_1, &rq::RQ_IMPORTO_2})
        pds::setDec(riga, *importo, Dec{});
}

int fnTeleRilContieneCodice(const char* recordRil, const char* codice, int* esito) {
    int trovato = 0;
    // Only the code is compared, not its amount, so a slot with a zero amount still selects the
    // record.
    for (int i = 0; i < SLOT_RIL && trovato == 0; ++i)
        if (std::memcmp(pds::posto(recordRil, ril::RIL_CODICE_DEBITO, i), codice,
                        LUNGHEZZA_CODICE) == 0 ||
            std::memcmp(pds::posto(recordRil, ril::RIL_CODICE, i), codice, LUNGHEZZA_CODICE) == 0)
            trovato = 1;
    if (esito != nullptr) *esito = trovato;
    return trovato;
}

void sbDescrizioneCodiceQuadratura(const char* codice, char* uscita, int lunghezza, int breve) {
    std::memset(uscita, ' ', static_cast<std::size_t>(lunghezza));
    if (codice == nullptr || vuoto(codice, LUNGHEZZA_CODICE)) return;
    std::string testo;
    if (std::memcmp(codice, "10  ", LUNGHEZZA_CODICE) == 0) {
        testo = breve != 0 ? "Contrib.totale" : "Contributo totale";
    } else if (std::memcmp(codice, "11  ", LUNGHEZZA_CODICE) == 0) {
        testo = breve != 0 ? "Var.Dati Retr." : "Variazioni dati retributivi";
    } else {
        std::vector<char> record;
        // An unknown code leaves the output as the blanks set at the start.
        if (!leggiCodiceDM10(codice, record)) return;
        if (breve != 0) {
            testo.assign(pds::posto(record.data(), cdm::CDM_CHIAVE2), LUNGHEZZA_DESCRIZIONE_BREVE);
        } else {
            const char* prima = pds::posto(record.data(), cdm::CDM_DESCRIZIONE);
            const char* seconda = pds::posto(record.data(), cdm::CDM_DESCRIZIONE_2);
            // Trailing padding of the first part is removed so that the two parts are joined by
            // one blank: "ABC   " and "DEF" give "ABC DEF". With an empty first part no leading
            // blank is added.
            testo.assign(prima, static_cast<std::size_t>(
                                    codiceSenzaSpazi(prima, cdm::CDM_DESCRIZIONE.lunghezza)));
            if (!testo.empty()) testo += ' ';
            testo.append(seconda, static_cast<std::size_t>(
                                      codiceSenzaSpazi(seconda, cdm::CDM_DESCRIZIONE_2.lunghezza)));
        }
    }
    // Text longer than the output is cut, and no terminator is written.
    std::memcpy(uscita, testo.data(), std::min<std::size_t>(testo.size(), lunghezza));
}

// Amounts are added to those already in the archive, so repeating the same selection without
// creating the file anew counts it twice.
int fnSezioneUniEmens_FileQuadraturaLavScriviRecord(const char* percorso, int azienda, int anno,
                                                    int mese, const char* posizione,
                                                    const char* codiceFiscale, const char* codice,
                                                    int sezione, int opzioni) {
    bool collaboratori = false;
    const OpzioneCodice* filtro = decodificaOpzioni(opzioni, collaboratori);
    const std::string nomeRil =
        percorsoArchivioLav(azienda, collaboratori ? "tsub_ril" : "tele_ril");
    isam::ArchivioAperto archivioRil(nomeRil, 'r', 'm');
    if (!archivioRil) {
        mostraErroreArchivio(FORMATO_APERTURA, archivioRil.errore(), nomeRil);
        return -1;
    }
    isam::ArchivioAperto lavoro(percorso, 'u', 'a');
    if (!lavoro) {
        mostraErroreArchivio(FORMATO_APERTURA, lavoro.errore(), percorso);
        return -1;
    }
    const bool conPosizione = posizione != nullptr && !vuoto(posizione, LUNGHEZZA_POSIZIONE);
    int numeroPosizione = 0;
    if (collaboratori) {
        numeroPosizione = conPosizione ? fnCercaPosizioneINPSCollaboratori(azienda, posizione) : 0;
        // Collaborators are read only for a position that is found; without one the result is 0
        // and no row is written.
        if (numeroPosizione < 1) return 0;
    } else if (conPosizione && fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) != 1) {
        // For employees, `numeroPosizione` left at 0 means no position filter. That happens when
        // no position is given or when the centralisation check answers 1.
        numeroPosizione = fnCercaPosizioneINPS_DaMatricola(azienda, posizione);
    }

    // The worker codes of the tax code, or one pass over all workers.
    std::vector<int> lavoratori;
    const bool conCodiceFiscale =
        codiceFiscale != nullptr && !vuoto(codiceFiscale, LUNGHEZZA_CODICE_FISCALE);
    if (conCodiceFiscale) {
        // Each search resumes after the last worker found: a hit at 12 makes the next one start
        // from 13. A repeated number also ends the loop, so a search that returned an earlier
        // worker could not run forever. If nothing is found the list stays empty and no record is
        // read.
        for (int da = 1;;) {
            const int trovato = collaboratori ? fnCercaCollaboratoreDaCodiceFiscale(
                                                    azienda, anno, codiceFiscale, da, nullptr)
                                              : fnSezioneUniEmens_RicavaCodiceDipPAG(
                                                    azienda, anno, codiceFiscale, da, posizione);
            if (trovato < 1 ||
                std::find(lavoratori.begin(), lavoratori.end(), trovato) != lavoratori.end())
                break;
            lavoratori.push_back(trovato);
            da = trovato + 1;
        }
    } else {
        lavoratori.push_back(0);
    }

    int risultato = 0;
    std::vector<char> r(static_cast<std::size_t>(archivioRil.lunghezzaRecord()), '\0');
    for (int lavoratore : lavoratori) {
        // The buffer still holds the last record read for the previous worker, so it is cleared
        // before the new start key is built.
        std::fill(r.begin(), r.end(), '\0');
        pds::posto(r.data(), ril::RIL_TIPO)[0] = 'A';
        core::salvaInt16(pds::posto(r.data(), ril::RIL_ANNO), static_cast<int16_t>(anno));
        core::salvaInt16(pds::posto(r.data(), ril::RIL_MESE), static_cast<int16_t>(mese));
        core::salvaInt16(pds::posto(r.data(), ril::RIL_NUMERO_POSIZIONE),
                         static_cast<int16_t>(numeroPosizione));
        core::salvaInt16(pds::posto(r.data(), ril::RIL_DIPENDENTE),
                         static_cast<int16_t>(lavoratore));
        for (int rc = archivioRil.leggiDaChiave(r); rc == 0; rc = archivioRil.leggiSuccessivo(r)) {
            // Leaving the loop here relies on the records arriving in order of type, year, month
            // and position; once one of these differs, no later record can match.
            if (pds::posto(r.data(), ril::RIL_TIPO)[0] != 'A' ||
                pds::intero(r.data(), ril::RIL_ANNO) != anno ||
                pds::intero(r.data(), ril::RIL_MESE) != mese)
                break;
            if (numeroPosizione != 0 &&
                pds::intero(r.data(), ril::RIL_NUMERO_POSIZIONE) != numeroPosizione)
                break;
            // A different worker is skipped rather than ending the scan, because without a fixed
            // position the same worker can appear again under a later one.
            if (lavoratore != 0 && pds::intero(r.data(), ril::RIL_DIPENDENTE) != lavoratore)
                continue;
            if (filtro != nullptr && !contieneUnoDei(r.data(), *filtro)) continue;
            // Both sides are attempted even if one fails, and the scan goes on, so a result of 1
            // means that the file is partial, not empty.
            if (!scriviLato(lavoro.handle(), percorso, r.data(), true, lavoratore, collaboratori,
                            codice, sezione))
                risultato = 1;
            if (!scriviLato(lavoro.handle(), percorso, r.data(), false, lavoratore, collaboratori,
                            codice, sezione))
                risultato = 1;
        }
    }
    return risultato;
}

int fnSezioneUniEmens_FileQuadraturaLavTotali(const char* percorso, Dec& dare, Dec& avere) {
    // Cleared before the opening, so both totals are zero when -1 is returned.
    dare = Dec{};
    avere = Dec{};
    isam::ArchivioAperto lavoro(percorso, 'r', 'm');
    if (!lavoro) {
        mostraErroreArchivio(FORMATO_APERTURA, lavoro.errore(), percorso);
        return -1;
    }
    std::vector<char> riga(static_cast<std::size_t>(lavoro.lunghezzaRecord()));
    for (int rc = lavoro.leggiPrimo(riga); rc == 0; rc = lavoro.leggiSuccessivo(riga)) {
        if (pds::posto(riga.data(), rq::RQ_TIPO)[0] == 'A')
            dare += pds::dec(riga.data(), rq::RQ_DARE);
        if (pds::posto(riga.data(), rq::RQ_TIPO)[0] == 'B')
            avere += pds::dec(riga.data(), rq::RQ_AVERE);
    }
    return 0;
}

void sbQuadratura_CalcolaDifferenzaDebitoCredito(int azienda, int anno, const char* dare,
                                                 const char* avere, char* risultato) {
    int euro = 1;
    labor::svc4::fnSettaGestioneEuro_LireW32(azienda, anno, &euro);
    // Rounding works on copies, so the caller's amounts stay unchanged and `risultato` may be the
    // same buffer as either of them. Each side is rounded before the subtraction, which can give a
    // different result from rounding the difference.
    char d[campi::LUNGHEZZA_DECIMALE_CAMPO], a[campi::LUNGHEZZA_DECIMALE_CAMPO];
    std::memcpy(d, dare, sizeof d);
    std::memcpy(a, avere, sizeof a);
    labor::svc4::fnArrotondLire_EuroW32(d, ARROTONDAMENTO_DICHIARAZIONE, euro);
    labor::svc4::fnArrotondLire_EuroW32(a, ARROTONDAMENTO_DICHIARAZIONE, euro);
    campi::salvaDecimale(risultato, 0, campi::decimale(d, 0) - campi::decimale(a, 0));
}

}  // namespace kal::filing

/*
 * Walks one company's "DC" records of a month in mtele, joins each to its tele_r record and
 * reports the workers who pass a chain of filters. The coded items of tele_rv are totalled twice
 * over: mode 1 to leave a worker out, mode 2 for the amount printed. Report lines depend on state
 * carried from worker to worker: the introduction already written, the last position and its
 * running total. The outer job repeats this for the companies of a list, after setting the company
 * in the parameter record.
 */
#include "filing_engine/exemptions/verifica_esonero_contributi.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/posting/scorri_voci_tele_rv.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

// Length a tele_r record must have to be read into the fixed buffer; with another length the
// workers are passed over.
constexpr int LUNGHEZZA_RECORD = 2048;
namespace mt = pds::mtele;
namespace rv = pds::tele_rv;
namespace tr = pds::tele_r;
constexpr int GRUPPI_EVENTI = 7;
constexpr int DITTA_SELEZIONATA = 2;

bool uno(std::string_view codice, std::initializer_list<std::string_view> codici) {
    for (std::string_view c : codici)
        if (codice == c) return true;
    return false;
}

std::string senzaSpazi(const char* testo, std::size_t lunghezza) {
    std::string s(testo, lunghezza);
    // The length 2 keeps the NUL inside the set of characters to strip. For an all-blank field the
    // search returns npos, and npos + 1 wraps to 0, so the whole string is erased.
    s.erase(s.find_last_not_of(std::string_view(" \0", 2)) + 1);
    return s;
}

// The worker's items of one kind ("V"/"O" with the declaration's letter), of his key.
Dec totaleVoci(int azienda, const char* teleR, char genere, int modo) {
    // The visitor takes a single untyped pointer, so the totals and the worker's record travel
    // together in this local structure, which lives until the scan returns.
    struct Contesto {
        TotaleVociEsonero totali;
        const char* teleR;
    } contesto{{Dec{}, modo}, teleR};
    // Two-letter kind plus terminator: genere 'V' on a record whose second letter is 'C' gives
    // "VC".
    const char tipo[3] = {genere, teleR[1], '\0'};
    const std::string posizione(pds::testo(teleR, tr::TR_POSIZIONE));
    const std::string lavoratore(pds::testo(teleR, tr::TR_LAVORATORE));
    fnScorriVociTeleRV(
        azienda, tipo, pds::intero(teleR, tr::TR_ANNO), pds::intero(teleR, tr::TR_MESE),
        posizione.c_str(), lavoratore.c_str(),
        [](const char* voce, void* c) {
            // The scan is asked for year, month, position and worker only, so items belonging to
            // other progressives of the same worker have to be dropped here.
            auto* ctx = static_cast<Contesto*>(c);
            // Only the items of the worker's own progressives (the first two).
            if (pds::intero(voce, rv::RV_PROGRESSIVO) !=
                    pds::intero(ctx->teleR, tr::TR_PROGRESSIVO) ||
                pds::intero(voce, rv::RV_PROGRESSIVO_2) !=
                    pds::intero(ctx->teleR, tr::TR_PROGRESSIVO_2))
                return 1;
            return fnSommaVociEsonero(voce, &ctx->totali);
        },
        &contesto);
    return contesto.totali.totale;
}

}  // namespace

// `contesto` must point to a TotaleVociEsonero. The first byte of the item selects the layout,
// because "V" and "O" records keep code and amount in different fields.
int fnSommaVociEsonero(const char* voce, void* contesto) {
    auto* t = static_cast<TotaleVociEsonero*>(contesto);
    if (voce[0] == 'V') {
        const std::string_view codice = pds::testo(voce, rv::RV_CODICE_V);
        // A mode other than 1 or 2 counts no "V" item at all.
        const bool conta = t->modo == 1 ? uno(codice, {"BSUD", "D367", "OCGI", "D394"})
                                        : t->modo == 2 && uno(codice, {"BIAG", "BIEN"});
        if (conta)
            t->totale += pds::dec(voce, rv::RV_IMPORTO_V) + pds::dec(voce, rv::RV_IMPORTO_V_2);
    } else if (voce[0] == 'O') {
        const std::string_view codice = pds::testo(voce, rv::RV_CODICE_O);
        // The mode is not consulted for "O" items: L702 and L703 are added in either mode.
        if (uno(codice, {"L702", "L703"})) t->totale += pds::dec(voce, rv::RV_IMPORTO_O);
    }
    return 1;
}

int fnVerificaEsoneroAzienda(int azienda, int mese, int anno) {
    const std::string nomeMtele = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto mtele(nomeMtele, 'r', 'm');
    if (!mtele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mtele.errore(), nomeMtele);
        return -1;
    }
    const std::string nomeTeleR = percorsoArchivioLav(azienda, "tele_r");
    isam::ArchivioAperto teleR(nomeTeleR, 'r', 'm');
    if (!teleR) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", teleR.errore(), nomeTeleR);
        return -1;
    }

    Dec totale;
    std::string ultimaPosizione;
    bool messaggioScritto = false, nuovaPosizione = false;
    // Captures by reference, so it prints the total as it stands at the call; it has to run before
    // the total is reset.
    auto rigaTotale = [&] {
        fnScriviRigaReport(
            azienda,
            fmt::format("Totale versamento:                                   {:>10} euro",
                        totale.testo(2))
                .c_str(),
            0);
    };

    // Key fields left at zero place the first read ahead of the month's workers; the loop then
    // ends at the first record with another type, month or year.
    std::vector<char> m(static_cast<std::size_t>(mtele.lunghezzaRecord()), 0);
    pds::setTesto(m.data(), mt::MT_TIPO, "DC");
    pds::setIntero(m.data(), mt::MT_MESE, mese);
    pds::setIntero(m.data(), mt::MT_ANNO, anno);
    for (int rc = mtele.leggiDaChiave(m); rc == 0; rc = mtele.leggiSuccessivo(m)) {
        if (!pds::inizia(m.data(), mt::MT_TIPO, "DC") ||
            pds::intero(m.data(), mt::MT_MESE) != mese ||
            pds::intero(m.data(), mt::MT_ANNO) != anno)
            break;
        std::vector<char> r(LUNGHEZZA_RECORD, 0);
        // The worker's tele_r record: kind 'R' with the declaration's letter, the mtele key after
        // its type, progressives 1 and 0.
        pds::posto(r.data(), tr::TR_TIPO)[0] = 'R';
        pds::posto(r.data(), tr::TR_TIPO)[1] = pds::posto(m.data(), mt::MT_TIPO)[1];
        // One block copy carries month through first progressive, which relies on mtele and tele_r
        // laying those fields out identically.
        std::memcpy(pds::posto(r.data(), tr::TR_MESE), pds::posto(m.data(), mt::MT_MESE),
                    tr::TR_PROGRESSIVO_2.offset - tr::TR_MESE.offset);
        pds::setIntero(r.data(), tr::TR_PROGRESSIVO_2, 1);
        pds::setIntero(r.data(), tr::TR_PROGRESSIVO_3, 0);
        // Workers without an exact tele_r match are skipped, and the check goes on with the next
        // one.
        if (teleR.lunghezzaRecord() != LUNGHEZZA_RECORD || teleR.leggiEsatto(r) != 0) continue;
        // Kept are only records with 'S' in the section indicator, no exemption type, and a
        // non-zero answer from the event-amount test over the seven groups.
        if (pds::posto(r.data(), tr::TR_INDICATORE_SEZIONE_140)[0] != 'S' ||
            pds::intero(r.data(), tr::TR_TIPO_ESONERO) != 0 ||
            fnHaImportiEventi(r.data(), GRUPPI_EVENTI, 0) == 0)
            continue;
        // A worker with a non-zero mode 1 total is left out. The test is on the sum, not on the
        // presence of items.
        if (!totaleVoci(azienda, r.data(), 'V', 1).zero()) continue;

        const std::string posizione(pds::testo(m.data(), mt::MT_POSIZIONE));
        // Grouping compares only with the previous listed worker, so it needs workers of one
        // position to arrive together; a position that came back later would get a second heading.
        if (ultimaPosizione.empty() || posizione != ultimaPosizione) {
            ultimaPosizione = posizione;
            nuovaPosizione = true;
        }
        // Written when the first worker qualifies, so a company with nobody to list gets no
        // introduction.
        if (!messaggioScritto) {
            fnScriviRigaReport(
                azienda, "Per i dipendenti di seguito riportati, cessati prima di aprile/2017,", 1);
            for (const char* riga :
                 {"risulta  erroneamente  elaborata  la  denuncia  di  aprile/2017  con",
                  "all'interno un importo relativo ad esonero biennale.",
                  "In  conseguenza  a  quanto sopra il versamento INPS \xe8 stato falsato,",
                  "occorre integrare il versamento mancante con  l'importo  di  seguito",
                  "indicato da esporre manualmente all'interno della sezione INPS della",
                  "delega esterna F24 con codice causale RC01."})
                fnScriviRigaReport(azienda, riga, 0);
            messaggioScritto = true;
        }
        if (nuovaPosizione) {
            // Closes the previous position before the new heading. With 100.00 and 50.00 listed
            // under the first position, the change prints 150.00 and restarts from zero; at the
            // very first position the total is zero and no line appears.
            if (!totale.zero()) {
                rigaTotale();
                totale = Dec{};
            }
            fnScriviRigaReport(azienda, "", 0);
            fnScriviRigaReport(azienda, fmt::format("Matricola: {:10.10}", posizione).c_str(), 0);
            nuovaPosizione = false;
        }
        // Amount shown for the worker: BIAG and BIEN from the "V" items plus L702 and L703 from
        // the "O" items.
        const Dec voci =
            totaleVoci(azienda, r.data(), 'V', 2) + totaleVoci(azienda, r.data(), 'O', 2);
        const std::string nome =
            senzaSpazi(pds::posto(m.data(), mt::MT_COGNOME), mt::MT_COGNOME.lunghezza) + " " +
            senzaSpazi(pds::posto(m.data(), mt::MT_NOME), mt::MT_NOME.lunghezza);
        fnScriviRigaReport(
            azienda,
            fmt::format("- {:16.16} {:33.33} {:>10} euro",
                        std::string(pds::testo(m.data(), mt::MT_LAVORATORE)), nome, voci.testo(2))
                .c_str(),
            0);
        // Added only after the heading step, so the amount counts towards the worker's own
        // position and not the one just closed.
        totale += voci;
    }
    // The last position has no successor to trigger its total line, so it is printed here.
    if (!totale.zero()) rigaTotale();
    return 0;
}

int fnVerificaEsoneroContributi(char* parametri, int numeroAziende, const char* percorsoLista) {
    for (int i = 0; i < numeroAziende; ++i) {
        const int azienda = labor::svc1::fnGestDittaW32(DITTA_SELEZIONATA, i, percorsoLista);
        // Done before any read, so the parameter record already names this company, even if it is
        // then skipped.
        sbImpostaAziendaParametri(parametri, azienda);
        std::vector<char> unica(pds::MAX_LUNGHEZZA_RECORD, ' '),
            lavditte(pds::MAX_LUNGHEZZA_RECORD, ' ');
        // The two records serve as a check that the company's data can be read; their contents are
        // not used further. A failure skips this company and leaves the rest of the list to run.
        if (fnLeggiAnagraficaUnica(azienda, unica.data()) != 0) continue;
        if (fnLeggiAziendaArea(azienda, lavditte.data(), "lav", "lavditte", 1) != 0) continue;
        labor::svc4::fnSettaGestioneEuro_LireW32(azienda, annoParametri(parametri),
                                                 &statoCalcolo().gestioneEuro);
        // The result is not passed on: a company whose archives do not open returns -1 after its
        // message, and the loop continues.
        fnVerificaEsoneroAzienda(azienda, meseParametri(parametri), annoParametri(parametri));
    }
    return 0;
}

}  // namespace kal::filing

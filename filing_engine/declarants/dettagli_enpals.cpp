/*
 * Maintains the detail rows in exenpdet and the company records in atele. One routine goes through
 * the rows of a worker or a month and deletes, rounds or limits them while counting those left;
 * another sums a position's rows into one record per worker in a separate file. A third pair of
 * methods reads the positions and creates or refreshes one company record for each that qualifies.
 * The passes over an archive share one pattern: a start key is put into the record buffer, reading
 * goes on in key order, and the loop ends at the first record outside the range. Each read
 * overwrites that buffer, so values needed for comparison are kept elsewhere. The C functions at
 * the end forward to these routines.
 */
#include "filing_engine/declarants/dettagli_enpals.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/declarants/dettagli_enpals_record.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace at = pds::atele;
namespace mt = pds::mtele;
namespace pe = pds::posent;
using core::Dec;
using namespace enpals;

constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr int LUNGHEZZA_ATELE = at::tracciato.lunghezza;
constexpr int LAYOUT_ATELE = 3;

constexpr const char* ENTE_SPETTACOLO = "0001";

// The entertainment company record of atele (category 'E').
constexpr char CATEGORIA_ENPALS = 'E';

// An all-blank field, an all-terminator field and a mix of the two are equally empty.
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// A caller's text of up to `lunghezza` characters as a blank-padded field: a terminator ends it.
std::string testoFisso(const char* testo, int lunghezza) {
    // The result has exactly the requested length, since it is compared and copied as a key field.
    // "123" with length 5 becomes "123" and two blanks; a null pointer gives blanks only, and
    // longer text is cut.
    std::string t(static_cast<std::size_t>(lunghezza), ' ');
    if (testo == nullptr) return t;
    for (int i = 0; i < lunghezza && testo[i] != '\0'; ++i)
        t[static_cast<std::size_t>(i)] = testo[i];
    return t;
}

// The 7th to 9th characters of the position number read as a number (digits up to the first
// other character, after leading blanks).
int ultimeCifrePosizione(const char* numero) {
    // Index 6 is the 7th character. "ABCDEF042" gives 42 and "ABCDEF 7X" gives 7; if no digit
    // follows the blanks the result is 0.
    int i = 6, valore = 0;
    while (i < LUNGHEZZA_POSIZIONE_ENPALS && numero[i] == ' ')
        ++i;
    for (; i < LUNGHEZZA_POSIZIONE_ENPALS && numero[i] >= '0' && numero[i] <= '9'; ++i)
        valore = valore * 10 + (numero[i] - '0');
    return valore;
}

// The key of a worker's rows from his mtele record, or of the month's rows (option 4) with the
// filter's position; row progressive 0, so that the read starts at the first row.
void chiaveInizio(char* riga, const char* parametri, const char* lavoratore, bool mese,
                  bool filtrato) {
    // Year and month are copied as stored bytes, so the fields must have the same width and
    // encoding in both records.
    std::memcpy(pds::posto(riga, ex::EXE_ANNO), pds::posto(lavoratore, mt::MT_ANNO),
                ex::EXE_ANNO.lunghezza);
    std::memcpy(pds::posto(riga, ex::EXE_MESE), pds::posto(lavoratore, mt::MT_MESE),
                ex::EXE_MESE.lunghezza);
    // Blanked over its full width first, because the filter below may fill only part of it. With
    // no filter the blanks stay and the read starts at the first position of the month.
    std::memset(pds::posto(riga, ex::EXE_POSIZIONE), ' ', LUNGHEZZA_MATRINPS);
    if (mese) {
        if (filtrato)
            std::memcpy(pds::posto(riga, ex::EXE_POSIZIONE),
                        pds::posto(parametri, pds::parametri::PAR_FILTRO_POSIZIONE),
                        LUNGHEZZA_POSIZIONE_ENPALS);
        std::memset(pds::posto(riga, ex::EXE_LAVORATORE), ' ', LUNGHEZZA_CFDIP);
        pds::setIntero(riga, ex::EXE_PROGRESSIVO, 0);
    } else {
        // In worker mode the key goes down to the first progressive, which selects the rows of
        // exactly one mtele record.
        std::memcpy(pds::posto(riga, ex::EXE_POSIZIONE), pds::posto(lavoratore, mt::MT_POSIZIONE),
                    LUNGHEZZA_MATRINPS);
        std::memcpy(pds::posto(riga, ex::EXE_LAVORATORE), pds::posto(lavoratore, mt::MT_LAVORATORE),
                    LUNGHEZZA_CFDIP);
        std::memcpy(pds::posto(riga, ex::EXE_PROGRESSIVO),
                    pds::posto(lavoratore, mt::MT_PROGRESSIVO), ex::EXE_PROGRESSIVO.lunghezza);
    }
    pds::setIntero(riga, ex::EXE_PROGRESSIVO_2, 0);
}

// The options are bits and can be combined; one that applies is enough. The worker and month
// options delete each row in range without looking at its content. The negative option takes only
// ordinary rows below zero, so an ordinary row of 0 stays, as does a negative row with another
// code.
bool daCancellare(const char* riga, int opzioni) {
    if (opzioni & (ENPALS_CANCELLA_LAVORATORE | ENPALS_CANCELLA_MESE)) return true;
    if ((opzioni & ENPALS_CANCELLA_NEGATIVI) && fnIsCodiceRetribuzioneOrdinaria(riga) == 1 &&
        pds::dec(riga, ex::EXE_IMPONIBILE).segno() < 0)
        return true;
    return (opzioni & ENPALS_CANCELLA_SENZA_CODICE) && vuoto(pds::posto(riga, ex::EXE_CODICE), 2);
}

// Option 32: an ordinary row declares at most 26 days; another row at most the days of its
// period, when it has both dates. True when the days changed.
bool limitaGiorni(char* riga) {
    // A value below zero means no limit. It stays so for a row that is not ordinary and lacks a
    // date.
    int limite = -1;
    if (fnIsCodiceRetribuzioneOrdinaria(riga) == 1) {
        limite = GIORNI_MASSIMI_ORDINARI;
    } else {
        const int32_t inizio = pds::intero(riga, ex::EXE_INIZIO);
        const int32_t fine = pds::intero(riga, ex::EXE_FINE);
        // Both end days count, hence the 1: dates stored as 1000 and 1004 make 5 days, and a row
        // with 7 is reduced to 5. If the end lies so far before the start that the result is
        // negative, the row is left unchanged.
        if (inizio != 0 && fine != 0) limite = fine - inizio + 1;
    }
    const int giorni = pds::intero(riga, ex::EXE_GIORNI);
    // Days equal to the limit are no change, which spares the caller a rewrite.
    if (limite < 0 || giorni <= limite) return false;
    pds::setIntero(riga, ex::EXE_GIORNI, static_cast<int16_t>(limite));
    return true;
}

// Works directly on the fields inside the row, so the caller has to rewrite the record for the
// result to last. The currency handling comes from the shared calculation state.
void arrotonda(char* riga) {
    for (const pds::Campo* campo : IMPORTI_ARROTONDATI)
        labor::svc4::fnArrotondLire_EuroW32(pds::posto(riga, *campo), 0,
                                            statoCalcolo().gestioneEuro);
}

}  // namespace

// Looks only at the row's code. Callers test for exactly 1, and both the negative-row deletion and
// the day limit depend on the answer.
int fnIsCodiceRetribuzioneOrdinaria(const char* riga) {
    return fnIsTipoRetribuzioneRN_P1_P8(pds::posto(riga, ex::EXE_CODICE));
}

// The month option widens the range from one worker to the whole month, narrowed by the position
// filter if one is set. The counter is increased for each row that stays and is never reset here,
// so the caller has to initialise it; it may be null when the number is not needed.
void ExEnpals_sbAggiornaCancellaDettagliModello(int azienda, const char* parametri,
                                                const char* recordLavoratore, int opzioni,
                                                int32_t* contatore) {
    if (recordLavoratore == nullptr) return;
    const std::string percorso = percorsoArchivioLav(azienda, "exenpdet");
    isam::ArchivioAperto dettagli(percorso, 'u', 'm');
    if (!dettagli) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dettagli.errore(), percorso);
        return;
    }
    const bool mese = (opzioni & ENPALS_CANCELLA_MESE) != 0;
    // The filter counts only in month mode. Testing parametri here allows a null pointer, because
    // chiaveInizio reads it only when this is true.
    const bool filtrato = mese && parametri != nullptr && filtroPosizioneImpostato(parametri);
    // Room for the key fields whatever the stored record length.
    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(dettagli.lunghezzaRecord(), LUNGHEZZA_DETTAGLIO)), '\0');
    char* riga = buffer.data();
    // The archive sees only its own record length, while the buffer behind it may be longer so
    // that the layout's fields can be addressed.
    const std::span<char> record(riga, static_cast<std::size_t>(dettagli.lunghezzaRecord()));
    chiaveInizio(riga, parametri, recordLavoratore, mese, filtrato);
    // The start key is saved because the first read overwrites the buffer. It begins at the start
    // of the record, so the field offsets are valid inside it too.
    const std::string chiave(riga, LUNGHEZZA_CHIAVE_LAVORATORE);
    const int anno = pds::intero(recordLavoratore, mt::MT_ANNO);
    const int numeroMese = pds::intero(recordLavoratore, mt::MT_MESE);

    // There is no step in the loop header, because the way to advance depends on whether the row
    // was deleted.
    for (int rc = dettagli.leggiDaChiave(record); rc == 0;) {
        if (pds::intero(riga, ex::EXE_ANNO) != anno ||
            pds::intero(riga, ex::EXE_MESE) != numeroMese)
            break;
        // Month mode without a filter stops only at the end of the month; with one, at the first
        // other position. Worker mode compares everything from the position up to the second
        // progressive, which numbers the rows and so is left out.
        if (mese ? filtrato && std::memcmp(pds::posto(riga, ex::EXE_POSIZIONE),
                                           pds::posto(chiave.data(), ex::EXE_POSIZIONE),
                                           LUNGHEZZA_POSIZIONE_ENPALS) != 0
                 : std::memcmp(pds::posto(riga, ex::EXE_POSIZIONE),
                               pds::posto(chiave.data(), ex::EXE_POSIZIONE),
                               ex::EXE_PROGRESSIVO_2.offset - ex::EXE_POSIZIONE.offset) != 0)
            break;
        if (daCancellare(riga, opzioni)) {
            // The buffer still holds the deleted row's key, so reading by key moves forward. After
            // a failed deletion the same read would return the same row again and again, so that
            // case goes on to the ordinary next read below.
            if (dettagli.cancella(record) == 0) {
                // The next row is the first at or after the deleted one's key.
                rc = dettagli.leggiDaChiave(record);
                continue;
            }
            mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", dettagli.errore(),
                                 percorso);
        } else {
            const bool arrotondata = (opzioni & ENPALS_ARROTONDA) != 0;
            if (arrotondata) arrotonda(riga);
            // The option is tested first, so the days are changed only on request. limitaGiorni
            // reports whether it changed anything, while rounding always leads to a rewrite.
            const bool limitata = (opzioni & ENPALS_LIMITA_GIORNI) != 0 && limitaGiorni(riga);
            if ((arrotondata || limitata) && dettagli.riscrivi(record) != 0)
                mostraErroreArchivio("Errore <%d> in aggiornamento archivio: %s", dettagli.errore(),
                                     percorso);
        }
        // A row whose deletion failed stays in the archive as well: the builder writes the
        // worker record of every worker that still has rows.
        if (contatore != nullptr) ++*contatore;
        rc = dettagli.leggiSuccessivo(record);
    }
}

// Returns 0 when the pass is complete, 1 when no blank row could be prepared and -1 when an
// archive does not open. Each row read is added to its worker's record in the file at percorso,
// and the sum over all rows and amounts goes to totale.
int ExEnpals_fnFileQuadraturaScrivi(const char* percorso, int azienda, int anno, int mese,
                                    const char* posizione, char* totale) {
    // Set to zero before anything can fail, so the early returns leave a defined amount and not
    // the caller's old content.
    if (totale != nullptr) Dec{}.salva(totale, campi::LUNGHEZZA_DECIMALE_CAMPO);
    std::vector<char> vuota(LUNGHEZZA_DETTAGLIO, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(vuota.data(), LUNGHEZZA_DETTAGLIO,
                                                   LAYOUT_DETTAGLIO) != 0)
        return 1;
    const std::string pathDettagli = percorsoArchivioLav(azienda, "exenpdet");
    isam::ArchivioAperto dettagli(pathDettagli, 'r', 'm');
    if (!dettagli) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dettagli.errore(),
                             pathDettagli);
        return -1;
    }
    const std::string pathFile = percorso != nullptr ? percorso : "";
    isam::ArchivioAperto file(pathFile, 'u', 'm');
    if (!file) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", file.errore(), pathFile);
        return -1;
    }
    // Both buffers are addressed with the detail layout and take the largest of the three lengths,
    // so a short stored record still leaves room for its fields. The spans below limit reading and
    // writing to each archive's own length.
    const int lunghezza =
        std::max({dettagli.lunghezzaRecord(), file.lunghezzaRecord(), LUNGHEZZA_DETTAGLIO});
    std::vector<char> bufferRiga(static_cast<std::size_t>(lunghezza), '\0');
    std::vector<char> bufferTotali(static_cast<std::size_t>(lunghezza), '\0');
    char* riga = bufferRiga.data();
    char* totali = bufferTotali.data();
    const std::span<char> recordRiga(riga, static_cast<std::size_t>(dettagli.lunghezzaRecord()));
    const std::span<char> recordTotali(totali, static_cast<std::size_t>(file.lunghezzaRecord()));

    const std::string matricola = testoFisso(posizione, LUNGHEZZA_MATRINPS);
    // The start key has a blank worker and both progressives at 0, which places the read before
    // the first row of this position. The loop then requires year, month and full position number
    // to match.
    std::copy(vuota.begin(), vuota.end(), riga);
    pds::setIntero(riga, ex::EXE_ANNO, static_cast<int16_t>(anno));
    pds::setIntero(riga, ex::EXE_MESE, static_cast<int16_t>(mese));
    std::memcpy(pds::posto(riga, ex::EXE_POSIZIONE), matricola.data(), LUNGHEZZA_MATRINPS);
    std::memset(pds::posto(riga, ex::EXE_LAVORATORE), ' ', LUNGHEZZA_CFDIP);
    pds::setIntero(riga, ex::EXE_PROGRESSIVO, 0);
    pds::setIntero(riga, ex::EXE_PROGRESSIVO_2, 0);

    Dec somma;
    for (int rc = dettagli.leggiDaChiave(recordRiga); rc == 0;
         rc = dettagli.leggiSuccessivo(recordRiga)) {
        if (pds::intero(riga, ex::EXE_ANNO) != anno || pds::intero(riga, ex::EXE_MESE) != mese ||
            std::memcmp(pds::posto(riga, ex::EXE_POSIZIONE), matricola.data(),
                        LUNGHEZZA_MATRINPS) != 0)
            break;
        // Each worker's record starts from the empty one: a worker without a record yet must not
        // take the amounts of the one read before him.
        const auto nuovo = [&] {
            std::copy(vuota.begin(), vuota.end(), totali);
            // Both progressives are fixed at 1, so all the rows of one worker lead to the same
            // record, whatever their own numbers.
            std::memcpy(totali, riga, ex::EXE_PROGRESSIVO.offset);  // the key up to the worker
            pds::setIntero(totali, ex::EXE_PROGRESSIVO, 1);
            pds::setIntero(totali, ex::EXE_PROGRESSIVO_2, 1);
        };
        // The first call builds the key for the exact read. Two rows of 100 and 50 show the
        // effect: the first finds no record and adds one with 100, the second finds it and
        // rewrites it with 150. Amounts the file already held for the worker are added to in the
        // same way.
        nuovo();
        const bool esiste = file.leggiEsatto(recordTotali) == 0;
        if (!esiste) nuovo();
        for (const pds::Campo* campo : IMPORTI_QUADRATURA) {
            const Dec importo = pds::dec(riga, *campo);
            pds::setDec(totali, *campo, pds::dec(totali, *campo) + importo);
            // The grand total gathers every listed amount field of every row, so it is one figure
            // across fields and workers.
            somma += importo;
        }
        // The exact read decides between rewriting and adding. A failure is shown and the pass
        // goes on with the next row.
        if (esiste ? file.riscrivi(recordTotali) != 0 : file.aggiungi(recordTotali) != 0)
            mostraErroreArchivio(esiste ? "Errore <%d> in aggiornamento archivio: %s"
                                        : "Errore <%d> in scrittura archivio: %s",
                                 file.errore(), pathFile);
    }
    if (totale != nullptr) somma.salva(totale, campi::LUNGHEZZA_DECIMALE_CAMPO);
    return 0;
}

// Copies exactly lunghezza bytes and adds no terminator, so the origin must hold that many. The
// two areas may overlap. A null pointer or a length of zero or less does nothing.
void sbCopiaCampo(const char* origine, char* destinazione, int lunghezza) {
    if (origine == nullptr || destinazione == nullptr || lunghezza <= 0) return;
    std::memmove(destinazione, origine, static_cast<std::size_t>(lunghezza));
}

// Returns 0 for equal, in the manner of strcmp, so a result other than 0 means another body. The
// code must have at least as many characters as the position's field, because that many are read
// without looking for a terminator.
int fnConfrontaEnte(const char* codice, const char* posizione) {
    return pds::inizia(posizione, pe::PE_CODICE_ENTE,
                       std::string_view(codice, pe::PE_CODICE_ENTE.lunghezza))
               ? 0
               : 1;
}

// Creates or refreshes the record of one position for the month. Returns 1 when the company record
// cannot be read or the buffer cannot be cleared, otherwise the result of the write.
int fnScriviAteleEnpals(int atele, const char* parametri, const char* posizione, int /*area*/) {
    const int azienda = aziendaParametri(parametri);
    std::vector<char> ditta(pds::lavditte::tracciato.lunghezza, '\0');
    if (fnLeggiAziendaArea(azienda, ditta.data(), "lav", "lavditte", 1) != 0) return 1;
    // The size follows the open archive when its records are longer than the layout, so a stored
    // record fits completely when it is read back.
    const int lunghezza = std::max(isam::GetRecSize(atele), LUNGHEZZA_ATELE);
    std::vector<char> buffer(static_cast<std::size_t>(lunghezza), '\0');
    char* r = buffer.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, lunghezza, LAYOUT_ATELE) != 0) return 1;
    *pds::posto(r, at::AT_TIPO) = 'A';
    // Type, year, month, company, position and category must all be in place before the exact read
    // below, which searches with them.
    core::salvaInt16(pds::posto(r, at::AT_ANNO), static_cast<int16_t>(annoParametri(parametri)));
    core::salvaInt16(pds::posto(r, at::AT_MESE), static_cast<int16_t>(meseParametri(parametri)));
    core::salvaInt16(pds::posto(r, at::AT_DITTA), static_cast<int16_t>(azienda));
    const char* numero = pds::posto(posizione, pe::PE_POSIZIONE);
    std::memcpy(pds::posto(r, at::AT_POSIZIONE), numero, LUNGHEZZA_POSIZIONE_ENPALS);
    *pds::posto(r, at::AT_CATEGORIA) = CATEGORIA_ENPALS;
    // The stored record keeps the fields this step does not write.
    const std::vector<char> chiave(buffer);
    // A failed read may leave the buffer altered, so the blank record with its key is put back and
    // a new record starts from there.
    if (isam::isamrk(atele, r, 0) != 0) std::copy(chiave.begin(), chiave.end(), r);

    std::memcpy(pds::posto(r, at::AT_CODICE_MITTENTE),
                pds::posto(ditta.data(), pds::lavditte::LD_CODICE_MITTENTE), 2);
    *pds::posto(r, at::AT_EMENS) = 'S';
    // The position's group code and activity number; the month's extra-contribution causal
    // starts empty, for the editor to record.
    std::memcpy(pds::posto(r, at::AT_MOMCODGR), numero, at::AT_MOMCODGR.lunghezza);
    // A position ending in 042 is stored as activity number 42; leading zeros are lost because the
    // field is numeric.
    pds::setIntero(r, at::AT_MOMNUMATT, ultimeCifrePosizione(numero));
    // The reset applies to a stored record as well as to a new one, so running the step again
    // empties these causal, amount and date fields.
    pds::setTesto(r, at::AT_MOMCODCAU, "");
    pds::setTesto(r, at::AT_MOMCODALI, "");
    pds::setDec(r, at::AT_MOMIMPCAU, Dec{});
    pds::setTesto(r, at::AT_MOMDAREAVERE, "");
    pds::setDec(r, at::AT_MOMIMPRIF, Dec{});
    pds::setData(r, at::AT_MOMDAINIZIO, 0);
    pds::setData(r, at::AT_MOMDAFINE, 0);
    return fnScriviRecord(atele, r, ATELE);
}

// Reads the company's positions in code order and writes one atele record for each that belongs to
// the entertainment body, has a number and agrees with the filter. An archive that does not open
// is shown and gives 1.
int fnAggiornaAteleEnpals(const char* parametri, const char* /*recordAzienda*/,
                          const char* percorsoPosizioni, int area) {
    const std::string percorso = percorsoPosizioni != nullptr ? percorsoPosizioni : "";
    isam::ArchivioAperto posizioni(percorso, 'r', 'm');
    if (!posizioni) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", posizioni.errore(), percorso);
        return 1;
    }
    isam::ArchivioAperto atele(ATELE, 'u', 'm');
    if (!atele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", atele.errore(), ATELE);
        return 1;
    }
    const int azienda = aziendaParametri(parametri);
    const bool conFiltro = filtroPosizioneImpostato(parametri);
    const std::string_view filtro = filtroPosizione(parametri);
    // At least as long as the layout, since the key fields are set and tested in it whatever
    // record length the archive reports.
    std::vector<char> buffer(static_cast<std::size_t>(std::max<int>(posizioni.lunghezzaRecord(),
                                                                    pe::tracciato.lunghezza)),
                             '\0');
    char* p = buffer.data();
    const std::span<char> record(p, static_cast<std::size_t>(posizioni.lunghezzaRecord()));
    *pds::posto(p, pe::PE_TIPO) = 'A';
    core::salvaInt16(pds::posto(p, pe::PE_DITTA), static_cast<int16_t>(azienda));
    // Code 0 starts the read before the company's first position; the loop ends when the type or
    // the company changes.
    core::salvaInt16(pds::posto(p, pe::PE_CODICE), 0);
    for (int rc = posizioni.leggiDaChiave(record);
         rc == 0 && *pds::posto(p, pe::PE_TIPO) == 'A' &&
         core::caricaInt16(pds::posto(p, pe::PE_DITTA)) == azienda;
         rc = posizioni.leggiSuccessivo(record)) {
        if (area == 1 && fnConfrontaEnte(ENTE_SPETTACOLO, p) != 0) continue;
        if (area == 2 && fnConfrontaEnte(ENTE_SPETTACOLO, p) != 0) continue;
        const char* numero = pds::posto(p, pe::PE_POSIZIONE);
        if (vuoto(numero, pe::PE_POSIZIONE.lunghezza)) continue;
        // Compares only as many characters as the filter has, so a filter of "12345" accepts each
        // position number that begins with it.
        if (conFiltro && std::memcmp(numero, filtro.data(), filtro.size()) != 0) continue;
        // The first failed write ends the pass with 1. Records written for earlier positions stay
        // in the archive.
        if (fnScriviAteleEnpals(atele.handle(), parametri, p, area) != 0) return 1;
    }
    return 0;
}

}  // namespace kal::filing

// Entry with C linkage and fixed-width integers. The counter rule is unchanged: the caller sets it
// to zero before the call.
extern "C" void ExEnpals_sbAggiornaCancellaDettagliModelloW32(int32_t azienda,
                                                              const char* parametri,
                                                              const char* recordLavoratore,
                                                              int32_t opzioni, int32_t* contatore) {
    kal::filing::ExEnpals_sbAggiornaCancellaDettagliModello(azienda, parametri, recordLavoratore,
                                                            opzioni, contatore);
}

// Passes on the result codes 0, 1 and -1 as they are, so a C caller can tell a failed opening from
// a failed preparation.
extern "C" int32_t ExEnpals_fnFileQuadraturaScriviW32(const char* percorso, int32_t azienda,
                                                      int32_t anno, int32_t mese,
                                                      const char* posizione, char* totale) {
    return kal::filing::ExEnpals_fnFileQuadraturaScrivi(percorso, azienda, anno, mese, posizione,
                                                        totale);
}

// A plain copy of the given length: the number is neither checked nor reformatted, and a caller
// that needs a terminated string has to add the terminator.
extern "C" void ExEnpals_sbMatricolaEnpalsW32(const char* origine, char* destinazione,
                                              int32_t lunghezza) {
    kal::filing::sbCopiaCampo(origine, destinazione, lunghezza);
}

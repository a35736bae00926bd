/*
 * Builds the month's "DC" declaration records of a company's collaborators and then the totals of
 * each INPS position. fnCalcoloCollaboratoriArchivioSub walks the people of the year,
 * fnElaboraBusteCollaboratore picks each one's payslips of the month, and
 * fnCostruisciDenunciaCollaboratoreSub turns a payslip into its mtele, tele_r and tele_p records
 * and sees to the atele record of the position. sbAggiornaTotaliAteleCollaboratori reads those
 * records back, so it has to run after them. A progressive passed by pointer numbers the records
 * of one tax code, and the year 2015 separates two ways of posting.
 */
#include "filing_engine/declarants/collaboratori_sub.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/storico_lavoratori.hpp"
#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/declarants/collaboratori_busta_mese.hpp"
#include "filing_engine/declarants/collaboratori_sub_calendario.hpp"
#include "filing_engine/declarants/collaboratori_sub_contributi.hpp"
#include "filing_engine/declarants/contratti_collaboratore.hpp"
#include "filing_engine/declarants/liste_avvisi.hpp"
#include "filing_engine/employees/mappatura_contratto.hpp"
#include "filing_engine/reconciliation/totali_quadratura.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/base/file.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/contributi_minimi.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace at = pds::atele;
namespace co = pds::contratt;
namespace in = pds::inps;
namespace mt = pds::mtele;
namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace s4 = labor::svc4;
namespace lf = labor::files;

using core::Dec;
using Buffer = std::vector<char>;

constexpr const char* PERCORSO_ATELE = "/usr/lav/base/atele";
constexpr const char* ERRORE_APERTURA = "Errore <%d> in apertura archivio: %s";
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_ATELE = 3, LAYOUT_MTELE = 4, LAYOUT_TELE_R = 5, LAYOUT_TELE_P = 6;
constexpr int LUNGHEZZA_ATELE = 512;
constexpr char LISTA_INCOMPATIBILI = 'G';
// From this year on only people marked 'S' in SD_SPETTACOLO are taken, and the calendar, tele_p
// and contribution items are built; before it only the contribution minimums are posted.
constexpr int PRIMO_ANNO_SPETTACOLO = 2015;

// Never shorter than 2,048 bytes even if the archive's record is, because fixed blocks of that
// size are copied in and out; a longer archive record gets its full length.
Buffer buffer(int lunghezza = LUNGHEZZA_RECORD) {
    return Buffer(static_cast<std::size_t>(std::max(lunghezza, LUNGHEZZA_RECORD)), '\0');
}

bool vuoto(const char* record, const pds::Campo& campo) {
    const char* p = pds::posto(record, campo);
    return std::all_of(p, p + campo.lunghezza, [](char c) { return c == ' ' || c == '\0'; });
}

// Copies the shorter of the two lengths and does not pad: characters of the target beyond the
// source's length stay.
void copia(char* verso, const pds::Campo& campoVerso, const char* da, const pds::Campo& campoDa) {
    std::memcpy(pds::posto(verso, campoVerso), pds::posto(da, campoDa),
                std::min(campoVerso.lunghezza, campoDa.lunghezza));
}

// Whether the declaration period is (anno, mese) or later.
bool dal(const char* parametri, int anno, int mese) {
    // Periods compare as year times 100 plus month: February 2019 is 201902, so January 2019
    // (201901) is before it and December 2019 (201912) after.
    return annoParametri(parametri) * 100 + meseParametri(parametri) >= anno * 100 + mese;
}

// The four code pairs of a position record, in the order the atele slots take them.
struct CoppiaCodici {
    const pds::Campo* codice;
    int indiceCodice;
    const pds::Campo* breve;
    int indiceBreve;
};
// The single pair comes first, then the three repetitions of the repeated pair;
// sbCompletaRecordAteleDaPosizione hands them out in this order.
constexpr CoppiaCodici coppiePosizione[] = {
    {&in::IN_CODICE_ATELE_1, 0, &in::IN_CODICE_BREVE_1, 0},
    {&in::IN_CODICE_ATELE, 0, &in::IN_CODICE_BREVE, 0},
    {&in::IN_CODICE_ATELE, 1, &in::IN_CODICE_BREVE, 1},
    {&in::IN_CODICE_ATELE, 2, &in::IN_CODICE_BREVE, 2},
};

bool vuotoIndice(const char* record, const pds::Campo& campo, int indice) {
    const char* p = pds::posto(record, campo, indice);
    return std::all_of(p, p + campo.lunghezza, [](char c) { return c == ' ' || c == '\0'; });
}

// The mtele record's key and identity of the payslip's worker month.
void impostaChiaveMtele(const char* parametri, char* r, const char* posizione) {
    // sbAggiornaTotaliAteleCollaboratori finds the records again by this same kind, month, year
    // and position.
    pds::setTesto(r, mt::MT_TIPO, "DC");
    pds::setIntero(r, mt::MT_MESE, meseParametri(parametri));
    pds::setIntero(r, mt::MT_ANNO, annoParametri(parametri));
    copia(r, mt::MT_POSIZIONE, posizione, in::IN_CODICE_COLLABORATORI);
}

// The code the company's history of workers keeps for the collaborator, else his master's.
void impostaCodice492(const char* parametri, const char* collaboratore, char* r) {
    if (!fnCodiceStoricoLavoratore(aziendaParametri(parametri),
                                   pds::testo(collaboratore, sd::SD_CODICE_FISCALE),
                                   pds::posto(r, mt::MT_492)))
        copia(r, mt::MT_492, collaboratore, sd::SD_237);
}

// The contract code of the declaration, mapped to the declaration tables and, from December
// 2021, to its UniEmens code.
void impostaContratto(const char* parametri, const char* contratto, char* r) {
    // Emptied first, since the record may come from an earlier payslip and copia does not pad.
    // Without a contract code the function ends below with the code kind untouched.
    pds::setTesto(r, mt::MT_CONTRATTO, "");
    copia(r, mt::MT_CONTRATTO, contratto, co::CO_CODICE_CONTRATTO);
    if (vuoto(r, mt::MT_CONTRATTO)) return;
    fnMappaCodiceContratto(parametri, nullptr, pds::posto(r, mt::MT_CONTRATTO));
    if (dal(parametri, 2021, 12)) {
        fnLeggiCodiceContrattoUniemens(pds::posto(r, mt::MT_CONTRATTO), "CDIV");
        fnAggiornaCodiceCnel(parametri, pds::posto(r, mt::MT_CONTRATTO));
        pds::setTesto(r, mt::MT_TIPO_CODICE_CONTRATTO, "02");
    } else {
        pds::setTesto(r, mt::MT_TIPO_CODICE_CONTRATTO, "01");
    }
}

// Writes a record by its key: rewritten when present, else added. False on failure (shown).
bool scriviPerChiave(int fd, char* record, const char* nome) {
    return fnScriviRecord(fd, record, nome) == 0;
}

// The key of the worker's "RC" record from the mtele record, with the stored record over it when
// there is one. False when tele_r cannot be opened (shown).
bool leggiTeleR(int azienda, const char* mtele, char* teleR) {
    // The key comes from the mtele record, so the lookup of an earlier mtele record has to come
    // first: it can change the progressive. When nothing is stored, `teleR` keeps the blank record
    // with its key.
    sbChiaveTeleRDaMtele(mtele, teleR, "RC");
    isam::ArchivioAperto a(percorsoArchivioLav(azienda, "tele_r"), 'r', 'm');
    if (!a) {
        mostraErroreArchivio(ERRORE_APERTURA, a.errore(), "tele_r");
        return false;
    }
    Buffer letto = buffer(a.lunghezzaRecord());
    std::memcpy(letto.data(), teleR, LUNGHEZZA_RECORD);
    if (a.leggiEsatto(
            std::span<char>(letto.data(), static_cast<std::size_t>(a.lunghezzaRecord()))) == 0)
        std::memcpy(teleR, letto.data(), LUNGHEZZA_RECORD);
    return true;
}

}  // namespace

// fnElaboraBusteCollaboratore asks this for years before 2015, when a contract not marked 'S'
// leaves its payslips out.
int fnIsContrattoDaDichiarare(const char* contratto) {
    return pds::inizia(contratto, co::CO_DA_DICHIARARE, "S") ? 1 : 0;
}

void sbIntestazioneElencoIncompatibili(int codiceAzienda) {
    fnScriviRigaReport(codiceAzienda,
                       "Per i seguenti collaboratori, e' incompatibile la valorizzazione dei", 1);
    fnScriviRigaReport(
        codiceAzienda,
        "campi \"Tipo lavoratore\", \"Qualifica1\",  \"Qualifica2\", \"Qualifica3\" e", 0);
    fnScriviRigaReport(codiceAzienda, "il \"Codice qualifica\", verificare i dati inseriti:", 0);
}

// Works in three steps: the position completes the key the caller has set, a stored record under
// that key replaces the caller's, and the free code slots are filled from the position's pairs. A
// slot is free when both its codes are blank. If only slot 0 is taken, slot 1 gets the first pair
// and slot 2 the second; slots left after the fourth pair stay as they are.
void sbCompletaRecordAteleDaPosizione(int archivioAtele, char* recordAtele, const char* posizione) {
    copia(recordAtele, at::AT_POSIZIONE, posizione, in::IN_CODICE_COLLABORATORI);
    Buffer letto = buffer(isam::GetRecSize(archivioAtele));
    std::memcpy(letto.data(), recordAtele, LUNGHEZZA_ATELE);
    if (isam::isamrk(archivioAtele, letto.data(), 0) == 0)
        std::memcpy(recordAtele, letto.data(), LUNGHEZZA_ATELE);
    std::size_t prossima = 0;
    for (int slot = 0; slot < at::AT_CODICE.ripetizioni; ++slot) {
        if (!vuotoIndice(recordAtele, at::AT_CODICE, slot) ||
            !vuotoIndice(recordAtele, at::AT_CODICE_BREVE, slot))
            continue;
        if (prossima >= std::size(coppiePosizione)) break;
        const CoppiaCodici& c = coppiePosizione[prossima++];
        std::memcpy(pds::posto(recordAtele, at::AT_CODICE, slot),
                    pds::posto(posizione, *c.codice, c.indiceCodice), at::AT_CODICE.lunghezza);
        std::memcpy(pds::posto(recordAtele, at::AT_CODICE_BREVE, slot),
                    pds::posto(posizione, *c.breve, c.indiceBreve), at::AT_CODICE_BREVE.lunghezza);
    }
}

// Adds the position's record for the month if there is none and leaves a stored one unchanged.
// Gives 0 in both cases, and 1 when the company cannot be read, the blank record cannot be built
// or the archive fails.
int fnScriviRecordAteleCollaboratori(const char* parametri, const char* posizione) {
    const int azienda = aziendaParametri(parametri);
    Buffer ditta = buffer();
    if (fnLeggiAziendaArea(azienda, ditta.data(), "lav", "lavditte", 1) != 0) return 1;
    Buffer r = buffer();
    if (s4::fnLAVAzzeraBufferConLimiteW32(r.data(), LUNGHEZZA_ATELE, LAYOUT_ATELE) != 0) return 1;
    isam::ArchivioAperto a(PERCORSO_ATELE, 'u', 'm');
    if (!a) {
        mostraErroreArchivio(ERRORE_APERTURA, a.errore(), PERCORSO_ATELE);
        return 1;
    }
    pds::setTesto(r.data(), at::AT_TIPO, "A");
    pds::setIntero(r.data(), at::AT_ANNO, annoParametri(parametri));
    pds::setIntero(r.data(), at::AT_MESE, meseParametri(parametri));
    pds::setIntero(r.data(), at::AT_DITTA, azienda);
    // Needs the kind, period and company already set, because it reads by that key.
    sbCompletaRecordAteleDaPosizione(a.handle(), r.data(), posizione);
    // The totals pass takes only records of this category.
    pds::setTesto(r.data(), at::AT_CATEGORIA, "P");
    pds::setIntero(r.data(), at::AT_CODICE_MITTENTE,
                   pds::intero(ditta.data(), pds::lavditte::LD_CODICE_MITTENTE));
    pds::setTesto(r.data(), at::AT_EMENS, "S");
    pds::setTesto(r.data(), at::AT_CALCOLATO, "S");
    Buffer esistente = buffer(a.lunghezzaRecord());
    std::memcpy(esistente.data(), r.data(), LUNGHEZZA_ATELE);
    // A record already there ends the work: writing over it would lose what it holds, such as
    // totals set by sbAggiornaTotaliAteleCollaboratori.
    if (a.leggiEsatto(
            std::span<char>(esistente.data(), static_cast<std::size_t>(a.lunghezzaRecord()))) == 0)
        return 0;
    return fnScriviRecord(a.handle(), r.data(), PERCORSO_ATELE) == 0 ? 0 : 1;
}

// On a match the whole stored record replaces `recordMtele`, progressive included, so that what is
// added next goes on top of the earlier payslips. The search runs on a copy, so with no match the
// caller's record is untouched.
int fnCercaRecordMteleCollaboratore(const char* parametri, int archivioMtele, char* recordMtele,
                                    const char* posizione) {
    (void)parametri;
    Buffer r = buffer(isam::GetRecSize(archivioMtele));
    std::memcpy(r.data(), recordMtele, LUNGHEZZA_RECORD);
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 1);
    // The month's records lie by position, then worker and progressive; they are looked at from
    // the record's own position and progressive 1 on. The first of the worker's records under the
    // position number is then the one at his key there: from progressive 1 under the record's own
    // position, from the first under a later one; none under an earlier one.
    const char* cercata = pds::posto(posizione, in::IN_CODICE_COLLABORATORI);
    const int verso =
        std::memcmp(cercata, pds::posto(r.data(), mt::MT_POSIZIONE), mt::MT_POSIZIONE.lunghezza);
    if (verso < 0) return 0;
    if (verso > 0) {
        std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE), cercata, mt::MT_POSIZIONE.lunghezza);
        // The lowest value the field can hold, so that no record of the worker under the later
        // position is passed over.
        pds::setIntero(r.data(), mt::MT_PROGRESSIVO, std::numeric_limits<int16_t>::min());
    }
    if (isam::isamrg(archivioMtele, r.data(), 0) != 0) return 0;
    // The read can land on the next record in key order, of another worker or period, so every
    // part of the key but the progressive is checked.
    if (pds::testo(r.data(), mt::MT_TIPO) != pds::testo(recordMtele, mt::MT_TIPO) ||
        pds::intero(r.data(), mt::MT_ANNO) != pds::intero(recordMtele, mt::MT_ANNO) ||
        pds::intero(r.data(), mt::MT_MESE) != pds::intero(recordMtele, mt::MT_MESE) ||
        pds::testo(r.data(), mt::MT_LAVORATORE) != pds::testo(recordMtele, mt::MT_LAVORATORE) ||
        std::memcmp(pds::posto(r.data(), mt::MT_POSIZIONE), cercata, mt::MT_POSIZIONE.lunghezza) !=
            0)
        return 0;
    std::memcpy(recordMtele, r.data(), LUNGHEZZA_RECORD);
    return 1;
}

// Writes the records of one payslip, joining them to those an earlier payslip of the month left
// for the same worker and position. Gives 1 when the position, the payslip's data, an archive or a
// write fails, and 0 when done or when there is no pay to declare. Once records are written,
// `progressivo` is the number of the record used, which may be lower than the one passed in.
int fnCostruisciDenunciaCollaboratoreSub(char* parametri, const char* dittaPaghe, int archivioMtele,
                                         const char* collaboratore, const char* busta,
                                         const char* contratto, const char* minimali,
                                         int* progressivo, int opzioni) {
    (void)dittaPaghe;
    (void)opzioni;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    // 1. The collaborators' INPS position of the contract.
    Buffer posizione = buffer();
    // The position is read by the number in the contract; zero or less means it was not found, and
    // the payslip cannot be keyed.
    if (s4::LeggiArchivioLire_Euro(pds::intero(contratto, co::CO_POSIZIONE_INPS), azienda, 'A',
                                   PERCORSO_POSIZIONI_COLLABORATORI, posizione.data(), 0) <= 0)
        return 1;
    // 2. The payslip's other data and pay items.
    Buffer altriDati = buffer(), voci = buffer();
    constexpr lf::AreaPaghe collaboratori = lf::AreaPaghe::Collaboratori;
    if (lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(busta, altriDati.data(), lf::MODO_LEGGI,
                                                      azienda, 0, collaboratori) != 0 ||
        lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, voci.data(), lf::MODO_LEGGI, azienda, 0,
                                                   collaboratori) != 0)
        return 1;
    // 3. A payslip without pay declares nothing.
    if (pds::dec(busta, sb::SB_IMPONIBILE_INPS).zero() ||
        pds::dec(altriDati.data(), pds::sub_abuste::SA_TOTALE).zero())
        return 0;
    // 4. Empty records and section flags.
    char indicatori[NUMERO_INDICATORI_SEZIONE];
    // All flags start blank; the ones switched on further down reach the mtele and tele_r records
    // only in step 17.
    std::memset(indicatori, ' ', sizeof indicatori);
    Buffer mtele = buffer(), teleR = buffer(), teleP = buffer();
    char* r = mtele.data();
    if (s4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_RECORD, LAYOUT_MTELE) != 0 ||
        s4::fnLAVAzzeraBufferConLimiteW32(teleR.data(), LUNGHEZZA_RECORD, LAYOUT_TELE_R) != 0 ||
        s4::fnLAVAzzeraBufferConLimiteW32(teleP.data(), LUNGHEZZA_RECORD, LAYOUT_TELE_P) != 0)
        return 1;
    // 6. The keys of the postings and of the reconciliation records.
    pds::setIntero(parametri, pds::parametri::PAR_DIPENDENTE,
                   pds::intero(contratto, co::CO_COLLABORATORE));
    // These keys travel in `parametri`, which is why it is not const here; they stay set until the
    // next payslip overwrites them.
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_1,
                   pds::intero(contratto, co::CO_CODICE_281));
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_2,
                   pds::intero(contratto, co::CO_CODICE_283));
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_3,
                   pds::intero(contratto, co::CO_POSIZIONE_INPS));
    // 7. The yes/no flags start as "no"; from 2015 the worker is an entertainment worker.
    sbImpostaIndicatoriNonPresenti(r);
    if (anno >= PRIMO_ANNO_SPETTACOLO) pds::setTesto(r, mt::MT_SPORTIVO_SPETTACOLO, "C");
    // 8. Key and identity; the company's record of the position.
    impostaChiaveMtele(parametri, r, posizione.data());
    // The totals pass walks the atele records, so a position without one would get no totals. A
    // failure here does not stop the payslip.
    fnScriviRecordAteleCollaboratori(parametri, posizione.data());
    copia(r, mt::MT_LAVORATORE, collaboratore, sd::SD_CODICE_FISCALE);
    pds::setIntero(r, mt::MT_PROGRESSIVO, *progressivo);
    copia(r, mt::MT_COGNOME, collaboratore, sd::SD_COGNOME);
    // The master's surname field must not be longer than the record's; the remainder is filled
    // with spaces because copia does not pad.
    std::memset(pds::posto(r, mt::MT_COGNOME) + sd::SD_COGNOME.lunghezza, ' ',
                mt::MT_COGNOME.lunghezza - sd::SD_COGNOME.lunghezza);
    copia(r, mt::MT_NOME, collaboratore, sd::SD_NOME);
    std::memset(indicatori, 'S', 4);
    // 9. A second payslip of the worker and position adds to the record of the month.
    fnCercaRecordMteleCollaboratore(parametri, archivioMtele, r, posizione.data());
    // 10. Worker kind, the "FD" marking that the totals pass selects, master codes.
    if (anno < PRIMO_ANNO_SPETTACOLO)
        pds::setTesto(r, mt::MT_TIPO_LAVORATORE, "S");
    else if (pds::inizia(collaboratore, sd::SD_GENERE_SPETTACOLO, "1"))
        pds::setTesto(r, mt::MT_TIPO_LAVORATORE, "S");
    else if (pds::inizia(collaboratore, sd::SD_GENERE_SPETTACOLO, "2"))
        pds::setTesto(r, mt::MT_TIPO_LAVORATORE, "U");
    // Set after the lookup of step 9, which may have replaced the whole record, so these fields
    // and the ones below follow the latest payslip even in a stored record.
    pds::setTesto(r, mt::MT_PART_TIME, "F");
    pds::setTesto(r, mt::MT_TEMPO_DETERMINATO, "D");
    copia(r, mt::MT_288, collaboratore, sd::SD_1808);
    copia(r, mt::MT_COMUNE, collaboratore, sd::SD_CODICE_DENUNCIA);
    // 11. Contract code; 12. position number.
    impostaContratto(parametri, contratto, r);
    pds::setIntero(r, mt::MTE_PROGRESSIVO_POSIZIONE, pds::intero(posizione.data(), in::IN_NUMERO));
    // 13. and 14.
    if (dal(parametri, 2019, 2)) impostaCodice492(parametri, collaboratore, r);
    if (dal(parametri, 2019, 5)) pds::setTesto(r, mt::MT_INDICATORE_QUALIFICA, "2");

    // The worker's pay-data record of the month, when a payslip before this one wrote it.
    if (!leggiTeleR(azienda, r, teleR.data())) return 1;
    // Before 2015 no calendar is built and no tele_p record is written; tele_r is still written in
    // step 17.
    if (anno < PRIMO_ANNO_SPETTACOLO) {
        // 15. The items of the contribution minimums.
        sbPostaContributiMinimaliAnte2015(parametri, r, busta, contratto);
    } else {
        // 16. Days, pay record, items and pay data.
        int giorni = 0;
        // When fnEsisteGiornoLavoratoRBuste finds worked days, the calendar comes from there and
        // the day count from the payslip; otherwise the calendar is worked out and gives the count
        // back through `giorni`. The posting below is told which way was taken.
        const bool calendarioBusta =
            fnEsisteGiornoLavoratoRBuste(azienda, collaboratore, busta) != 0;
        if (calendarioBusta) {
            sbCalendarioDaRBuste(azienda, collaboratore, busta, teleR.data());
            giorni = pds::intero(busta, sb::SB_GIORNI);
        } else {
            fnCostruisciCalendarioCollaboratore(parametri, nullptr, collaboratore, busta,
                                                teleR.data(), &giorni);
        }
        {
            isam::ArchivioAperto archivioTeleP(percorsoArchivioLav(azienda, "tele_p"), 'u', 'm');
            if (!archivioTeleP) {
                mostraErroreArchivio(ERRORE_APERTURA, archivioTeleP.errore(), "tele_p");
                return 1;
            }
            sbChiaveTeleRDaMtele(r, teleP.data(), "PC");
            Buffer letto = buffer(archivioTeleP.lunghezzaRecord());
            std::memcpy(letto.data(), teleP.data(), LUNGHEZZA_RECORD);
            // A stored record of an earlier payslip is loaded over the blank one first, so that
            // this payslip is compiled on top of it.
            if (isam::isamrk(archivioTeleP.handle(), letto.data(), 0) == 0)
                std::memcpy(teleP.data(), letto.data(), LUNGHEZZA_RECORD);
            sbCompilaTelePCollaboratore(r, teleP.data(), parametri, collaboratore, busta,
                                        altriDati.data(), indicatori);
            if (!scriviPerChiave(archivioTeleP.handle(), teleP.data(), "tele_p")) return 1;
        }
        // The values are given by position, so their order has to match the members of the type.
        ContestoContributiCollaboratore contesto{parametri,        collaboratore,   busta,
                                                 altriDati.data(), voci.data(),     minimali,
                                                 giorni,           calendarioBusta, indicatori};
        sbPostaContributiCollaboratore(contesto, r, teleR.data());
        indicatori[43] = 'S';
    }
    // 17. The section flags into the records, then the records.
    {
        // tele_r is opened before mtele is written, so a failure to open it leaves this payslip
        // out of mtele. The flags go into both buffers before either is written.
        isam::ArchivioAperto archivioTeleR(percorsoArchivioLav(azienda, "tele_r"), 'u', 'm');
        if (!archivioTeleR) {
            mostraErroreArchivio(ERRORE_APERTURA, archivioTeleR.errore(), "tele_r");
            return 1;
        }
        sbImpostaIndicatoriSezioni(indicatori, r, teleR.data(), 1);
        if (!scriviPerChiave(archivioMtele, r, "mtele")) return 1;
        if (!scriviPerChiave(archivioTeleR.handle(), teleR.data(), "tele_r")) return 1;
    }
    // 18.
    *progressivo = pds::intero(r, mt::MT_PROGRESSIVO);
    // Passed in as 2 with record 1 found in step 9, the progressive comes back as 1; the caller
    // then moves on to 2 again, and no number is lost.
    return 0;
}

// Gives -1 when the payslips archive does not open, 1 once a payslip of the month with a readable
// contract has been met, and 0 otherwise. The 1 says nothing about the records: a payslip skipped
// or failed afterwards does not change it.
int fnElaboraBusteCollaboratore(char* parametri, const char* dittaPaghe, int archivioMtele,
                                const char* collaboratore, uint32_t finestra, int* progressivo,
                                int opzioni) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const std::string percorso = fmt::format("/usr/sub/{:04d}/buste", azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio(ERRORE_APERTURA, buste.errore(), percorso.c_str());
        return -1;
    }
    Buffer lettura = buffer(buste.lunghezzaRecord());
    const std::span<char> record(lettura.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    char* b = lettura.data();
    const int codice = pds::intero(collaboratore, sd::SD_CODICE);
    // The walk starts at the first month of the collaborator's year, since payslips are chosen by
    // payment date, which need not fall in the payslip's own month.
    pds::setTesto(b, sb::SB_TIPO, "B");
    pds::setIntero(b, sb::SB_ANNO, anno);
    pds::setIntero(b, sb::SB_COLLABORATORE, codice);
    pds::setIntero(b, sb::SB_MESE, 1);
    pds::setTesto(b, sb::SB_GENERE, "A");
    pds::setIntero(b, sb::SB_NUMERO, 0);
    int esito = 0;
    Buffer busta = buffer(), contratto = buffer(), minimali = buffer();
    for (int rc = buste.leggiDaChiave(record); rc == 0 && pds::inizia(b, sb::SB_TIPO, "B");
         rc = buste.leggiSuccessivo(record)) {
        if (pds::intero(b, sb::SB_ANNO) != anno || pds::intero(b, sb::SB_COLLABORATORE) != codice)
            break;
        if (!pds::inizia(b, sb::SB_GENERE, "A") && !pds::inizia(b, sb::SB_GENERE, "B")) continue;
        if (fnBustaCollaboratoreDelMese(parametri, b) == 0) continue;
        std::memcpy(busta.data(), b, record.size());
        sbMostraProgresso(finestra, fmt::format(" | |Coll.   [{:04d}]  [{:20.20}] [{:20.20}]|",
                                                codice, pds::testo(collaboratore, sd::SD_COGNOME),
                                                pds::testo(collaboratore, sd::SD_NOME)));
        // When the contract cannot be read, the collaborator's remaining payslips are not read
        // either, and the result reached so far is returned.
        if (fnLeggiContrattoCollaboratore(parametri, busta.data(), contratto.data()) != 0)
            return esito;
        esito = 1;
        const int codiceMinimali = pds::intero(contratto.data(), co::CO_CODICE_MINIMALI);
        // Missing minimums exclude the payslip before 2015 only; from then on a null pointer is
        // passed in their place and the payslip is still processed.
        const bool conMinimali =
            labor::fnLeggiContributiMinimali(codiceMinimali, minimali.data()) == 1;
        if (anno < PRIMO_ANNO_SPETTACOLO &&
            (fnIsContrattoDaDichiarare(contratto.data()) == 0 ||
             pds::intero(busta.data(), sb::SB_GIORNI) == 0 || !conMinimali))
            continue;
        // A failure ends this collaborator's walk; fnCalcoloCollaboratoriArchivioSub goes on with
        // the next person.
        if (fnCostruisciDenunciaCollaboratoreSub(
                parametri, dittaPaghe, archivioMtele, collaboratore, busta.data(), contratto.data(),
                conMinimali ? minimali.data() : nullptr, progressivo, opzioni) != 0)
            break;
        // The next payslip starts from this number, but takes over the number of an existing
        // record when its position already has one.
        ++*progressivo;
    }
    return esito;
}

// Gives 1 only when mtele does not open. A people archive that does not open gives 0 without a
// message from here, and failures on single collaborators are not passed up.
int fnCalcoloCollaboratoriArchivioSub(char* parametri, const char* dittaPaghe, uint32_t finestra,
                                      int opzioni) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    if (anno >= PRIMO_ANNO_SPETTACOLO) fnCreaArchivioLavTmp();
    int esito = 0;
    {
        // The braces end the people and mtele handles before the list is printed and the temporary
        // archive emptied.
        const std::string percorso = fmt::format("/usr/sub/{:04d}/dip", azienda);
        isam::ArchivioAperto anagrafiche(percorso, 'r', 'm');
        if (anagrafiche) {
            isam::ArchivioAperto mtele(percorsoArchivioLav(azienda, "mtele"), 'u', 'm');
            if (!mtele) {
                mostraErroreArchivio(ERRORE_APERTURA, mtele.errore(), "mtele");
                esito = 1;
            } else if (anagrafiche.selezionaChiave(sd::CHIAVE_ANNO_CODICE_FISCALE) == 0) {
                Buffer lettura = buffer(anagrafiche.lunghezzaRecord());
                const std::span<char> record(
                    lettura.data(), static_cast<std::size_t>(anagrafiche.lunghezzaRecord()));
                char* c = lettura.data();
                // Year, kind, blank tax code and code 0 make a key before the year's first person,
                // so the walk misses nobody.
                pds::setIntero(c, sd::SD_ANNO, anno);
                pds::setTesto(c, sd::SD_TIPO, "A");
                pds::setTesto(c, sd::SD_CODICE_FISCALE, "");
                pds::setIntero(c, sd::SD_CODICE, 0);
                std::string precedente;
                int progressivo = 1;
                for (int rc = anagrafiche.leggiDaChiave(record);
                     rc == 0 && pds::intero(c, sd::SD_ANNO) == anno &&
                     pds::inizia(c, sd::SD_TIPO, "A");
                     rc = anagrafiche.leggiSuccessivo(record)) {
                    const std::string codiceFiscale(pds::testo(c, sd::SD_CODICE_FISCALE));
                    // One tax code can have several collaborator codes, and they share one run of
                    // progressives: if the first ends with 3 as the next number, the second goes
                    // on from 3. This works because the selected key puts the records of a tax
                    // code next to each other.
                    if (codiceFiscale != precedente) {
                        precedente = codiceFiscale;
                        progressivo = 1;
                    }
                    if (anno >= PRIMO_ANNO_SPETTACOLO && !pds::inizia(c, sd::SD_SPETTACOLO, "S"))
                        continue;
                    // The payslips are worked on a copy, apart from the buffer the walk reads
                    // into.
                    const Buffer collaboratore(lettura);
                    fnElaboraBusteCollaboratore(parametri, dittaPaghe, mtele.handle(),
                                                collaboratore.data(), finestra, &progressivo,
                                                opzioni);
                }
            }
        }
    }
    sbStampaElencoLavTmp(azienda, LISTA_INCOMPATIBILI);
    sbSvuotaArchivioTemp("lav_tmp");
    return esito;
}

// Goes through the company's atele records of the month and, for each position, adds up its mtele,
// tele_r and tele_p records from zero, so a second run replaces the totals instead of doubling
// them. Nothing is changed unless all four archives open.
void sbAggiornaTotaliAteleCollaboratori(const char* parametri, const char* nonUsato) {
    (void)nonUsato;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    isam::ArchivioAperto atele(PERCORSO_ATELE, 'u', 'm');
    if (!atele) {
        mostraErroreArchivio(ERRORE_APERTURA, atele.errore(), PERCORSO_ATELE);
        return;
    }
    const std::string percorsi[] = {percorsoArchivioLav(azienda, "mtele"),
                                    percorsoArchivioLav(azienda, "tele_r"),
                                    percorsoArchivioLav(azienda, "tele_p")};
    isam::ArchivioAperto mtele(percorsi[0], 'r', 'm');
    if (!mtele) {
        mostraErroreArchivio(ERRORE_APERTURA, mtele.errore(), percorsi[0].c_str());
        return;
    }
    isam::ArchivioAperto teleR(percorsi[1], 'r', 'm');
    if (!teleR) {
        mostraErroreArchivio(ERRORE_APERTURA, teleR.errore(), percorsi[1].c_str());
        return;
    }
    isam::ArchivioAperto teleP(percorsi[2], 'r', 'm');
    if (!teleP) {
        mostraErroreArchivio(ERRORE_APERTURA, teleP.errore(), percorsi[2].c_str());
        return;
    }
    const bool conFiltro = filtroPosizioneImpostato(parametri);
    const std::string filtro(filtroPosizione(parametri));
    Buffer letturaAtele = buffer(atele.lunghezzaRecord());
    const std::span<char> recordAtele(letturaAtele.data(),
                                      static_cast<std::size_t>(atele.lunghezzaRecord()));
    char* a = letturaAtele.data();
    pds::setTesto(a, at::AT_TIPO, "A");
    pds::setIntero(a, at::AT_ANNO, anno);
    pds::setIntero(a, at::AT_MESE, mese);
    pds::setIntero(a, at::AT_DITTA, azienda);
    // With a filter the walk starts at the wanted position; otherwise a blank position starts it
    // at the company's first record.
    pds::setTesto(a, at::AT_POSIZIONE, conFiltro ? filtro : std::string());
    Buffer m = buffer(mtele.lunghezzaRecord()), r = buffer(teleR.lunghezzaRecord()),
           p = buffer(teleP.lunghezzaRecord());
    for (int rc = atele.leggiDaChiave(recordAtele); rc == 0;
         rc = atele.leggiSuccessivo(recordAtele)) {
        if (!pds::inizia(a, at::AT_TIPO, "A") || pds::intero(a, at::AT_ANNO) != anno ||
            pds::intero(a, at::AT_MESE) != mese || pds::intero(a, at::AT_DITTA) != azienda)
            break;
        if (conFiltro && !pds::inizia(a, at::AT_POSIZIONE, filtro)) continue;
        if (!pds::inizia(a, at::AT_CATEGORIA, "P")) continue;
        char dare[7] = {}, avere[7] = {};
        // Both sums start at a stored zero for each position, and the three calls below share
        // them.
        Dec().salva(dare, sizeof dare);
        Dec().salva(avere, sizeof avere);
        int lavoratori = 0, records = 0;
        std::string ultimo;
        char* mr = m.data();
        // The buffer still holds the last record read for the previous position, so it is cleared;
        // a blank worker with progressive 0 then starts the walk before the position's first
        // record.
        std::fill(m.begin(), m.end(), '\0');
        pds::setTesto(mr, mt::MT_TIPO, "DC");
        pds::setIntero(mr, mt::MT_MESE, mese);
        pds::setIntero(mr, mt::MT_ANNO, anno);
        copia(mr, mt::MT_POSIZIONE, a, at::AT_POSIZIONE);
        pds::setTesto(mr, mt::MT_LAVORATORE, "");
        pds::setIntero(mr, mt::MT_PROGRESSIVO, 0);
        const std::span<char> recordMtele(mr, static_cast<std::size_t>(mtele.lunghezzaRecord()));
        for (int rm = mtele.leggiDaChiave(recordMtele); rm == 0;
             rm = mtele.leggiSuccessivo(recordMtele)) {
            if (!pds::inizia(mr, mt::MT_TIPO, "DC") || pds::intero(mr, mt::MT_ANNO) != anno ||
                pds::intero(mr, mt::MT_MESE) != mese ||
                pds::testo(mr, mt::MT_POSIZIONE) != pds::testo(a, at::AT_POSIZIONE))
                break;
            // Kind 'S' or 'U' with "F" and "D" is the marking set in step 10 of
            // fnCostruisciDenunciaCollaboratoreSub; other records of the position count neither in
            // the sums nor in the numbers of workers and records.
            const char tipo = *pds::posto(mr, mt::MT_TIPO_LAVORATORE);
            if ((tipo != 'S' && tipo != 'U') || !pds::inizia(mr, mt::MT_PART_TIME, "F") ||
                !pds::inizia(mr, mt::MT_TEMPO_DETERMINATO, "D"))
                continue;
            sbChiaveTeleRDaMtele(mr, r.data(), "RC");
            // A worker without a tele_r or tele_p record adds nothing from that side, but still
            // counts.
            if (teleR.leggiEsatto(std::span<char>(
                    r.data(), static_cast<std::size_t>(teleR.lunghezzaRecord()))) == 0)
                fnCalcolaTotaliQuadratura(azienda, 0, 0, nullptr, nullptr, -1, -1, r.data(),
                                          nullptr, 0, 0, dare, avere, 0);
            sbChiaveTeleRDaMtele(mr, p.data(), "PC");
            if (teleP.leggiEsatto(std::span<char>(
                    p.data(), static_cast<std::size_t>(teleP.lunghezzaRecord()))) == 0)
                fnCalcolaTotaliQuadratura(azienda, 0, 0, nullptr, nullptr, -1, -1, nullptr,
                                          p.data(), 0, 0, dare, avere, 0);
            const std::string posizione(pds::testo(mr, mt::MT_POSIZIONE));
            const std::string lavoratore(pds::testo(mr, mt::MT_LAVORATORE));
            fnCalcolaTotaliQuadratura(azienda, anno, mese, posizione.c_str(), lavoratore.c_str(),
                                      pds::intero(mr, mt::MT_PROGRESSIVO), 1, nullptr, nullptr, 0,
                                      1, dare, avere, 0);
            ++records;
            // Records come ordered by worker within the position, so a change of tax code is a new
            // worker. Two records of one worker and one of another give 3 records and 2 workers.
            if (lavoratore != ultimo) {
                ++lavoratori;
                ultimo = lavoratore;
            }
        }
        pds::setIntero(a, at::ATDANUMLAV, lavoratori);
        pds::setIntero(a, at::ATDADATQUANUM, records);
        pds::setTesto(a, at::ATQUACALMAN, "N");
        // Each sum goes into both of its fields, so the two agree after this pass.
        std::memcpy(pds::posto(a, at::ATDADATQUADEB), dare, sizeof dare);
        std::memcpy(pds::posto(a, at::ATDAQUADEB_ORI), dare, sizeof dare);
        std::memcpy(pds::posto(a, at::ATDADATQUACRE), avere, sizeof avere);
        std::memcpy(pds::posto(a, at::ATDAQUACRE_ORI), avere, sizeof avere);
        // A failed rewrite is shown, and the walk goes on with the next position.
        if (atele.riscrivi(recordAtele) != 0)
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", atele.errore(),
                                 PERCORSO_ATELE);
    }
}

}  // namespace kal::filing

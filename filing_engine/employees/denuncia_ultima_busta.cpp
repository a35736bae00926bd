/*
 * Builds a worker record in memory, passes it through the shared month builder with an earlier
 * payslip as source, and stores the three linked declaration records. The buffer `r` carries the
 * state: the search, the identity fields, the builder and the writers all work on it in turn.
 * Everything up to the builder only reads archives or fills memory, so an early return there
 * writes no declaration record. After that the order is tele_r, mtele, an update of tele_r, then
 * tele_p, each located through the keys held in `r`.
 */
#include "filing_engine/employees/denuncia_ultima_busta.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/codice_retribuzione.hpp"
#include "filing_engine/employees/dati_anagrafici_mese.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace dp = pds::dip;
namespace tp = pds::tele_p;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_MTELE = 4;
constexpr int LAYOUT_TELE_P = 6;
constexpr int NUMERO_INDICATORI = 190;
// The section whose flag carries the code of the record written without a payslip.
constexpr int INDICATORE_CODICE = 43;

using Buffer = std::vector<char>;

// Blank-filled rather than zeroed, so a text field that nobody sets reads as spaces.
Buffer buffer(int lunghezza = LUNGHEZZA_RECORD) {
    return Buffer(static_cast<std::size_t>(lunghezza), ' ');
}

// The default flags of a worker's first tele_p record of the month.
void impostaFlagTeleP(char* r) {
    *pds::posto(r, tp::TP_186) = 'N';
    *pds::posto(r, tp::TP_DATI_FONDO) = 'N';
    for (int i = 0; i < tp::TP_INDICATORI_1128.ripetizioni; ++i)
        *pds::posto(r, tp::TP_INDICATORI_1128, i) = 'N';
    *pds::posto(r, tp::TP_1300) = 'N';
    *pds::posto(r, tp::TP_515) = ' ';
}

}  // namespace

void sbCreaDenunciaDaUltimaBusta(char* parametri, const char* recordAzienda, const char* dipendente,
                                 const char* datiSupplementari, int moduli, char codice) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const char* lavoratore = pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE);
    Buffer r = buffer();
    // The null position widens the search to every INPS position, so a worker already declared
    // under another one is not declared twice. `r` serves here as the search's result buffer.
    if (fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore, 1, r.data()) != 0) return;

    // Must come after the search, which was given the same buffer, and before the first field is
    // set.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r.data(), LUNGHEZZA_RECORD, LAYOUT_MTELE) != 0)
        return;
    Buffer posizione = buffer(LUNGHEZZA_POSIZIONE_INPS);
    if (fnLeggiPosizioneINPS_Dipendente(azienda, dipendente, posizione.data()) <= 0) return;
    std::memcpy(pds::posto(r.data(), mt::MT_TIPO), "DC", 2);
    pds::setIntero(r.data(), mt::MT_MESE, mese);
    pds::setIntero(r.data(), mt::MT_ANNO, anno);
    sbImpostaPosizioneINPSRecord(parametri, r.data(), posizione.data());
    std::memcpy(pds::posto(r.data(), mt::MT_LAVORATORE), lavoratore, mt::MT_LAVORATORE.lunghezza);
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 1);
    std::memcpy(pds::posto(r.data(), mt::MT_COGNOME), pds::posto(dipendente, dp::DIP_COGNOME),
                dp::DIP_COGNOME.lunghezza);
    std::memcpy(pds::posto(r.data(), mt::MT_NOME), pds::posto(dipendente, dp::DIP_NOME),
                mt::MT_NOME.lunghezza);

    Buffer busta = buffer();
    const int annoDipendente = pds::intero(dipendente, dp::DIP_ANNO);
    // Both searches fill the same `busta`; the short circuit runs the second, over earlier years,
    // only when the first does not return 1.
    if (fnCercaUltimaBustaRapportoCorrente(parametri, dipendente, annoDipendente, busta.data()) !=
            1 &&
        fnCercaBustaAnniPrecedenti(parametri, pds::intero(dipendente, dp::DIP_NUMERO),
                                   annoDipendente, busta.data()) != 1)
        return;
    const char genere = *pds::posto(busta.data(), pds::buste::BU_GENERE);
    if (genere == 'A' || genere == 'B')
        std::memcpy(pds::posto(r.data(), mt::MT_QUALIFICA),
                    pds::posto(busta.data(), pds::buste::BU_QUALIFICA), 2);
    Buffer altriDati = buffer(), nuovoConguaglio = buffer(), causali = buffer();
    namespace lf = labor::files;
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta.data(), altriDati.data(), 1, 0) != 0 ||
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), nuovoConguaglio.data(), 1, 0) != 0 ||
        lf::fnLAVLeggiRecordCausaleW32(busta.data(), causali.data(), 1, 0) != 0)
        return;
    // The builder writes work integers into `parametri`, which is why it is not const here; the
    // CIG event code, holding const parameters, passes a copy.
    if (fnCompilaDatiLavoratoreMese(parametri, recordAzienda, dipendente, datiSupplementari,
                                    busta.data(), altriDati.data(), nuovoConguaglio.data(),
                                    causali.data(), r.data(), MODO_DATI_LAVORATORE_SENZA_BUSTA,
                                    moduli) != 0)
        return;
    // One character per section, counted from 0. With `codice` 'S', as the CIG events pass it,
    // flags 0 to 3 and 43 are 'S' and the other 185 stay blank.
    char indicatori[NUMERO_INDICATORI];
    std::memset(indicatori, ' ', sizeof indicatori);
    std::fill_n(indicatori, 4, 'S');
    indicatori[INDICATORE_CODICE] = codice;
    // Written before mtele: if this fails, no "DC" record has been added, so the duplicate check
    // at the top does not stop a later call.
    if (fnScriviRecordTeleRSezioni(indicatori, r.data(), parametri) != 0) return;

    isam::ArchivioAperto mtele(percorsoArchivioLav(azienda, "mtele"), 'u', 'a');
    if (!mtele) return;
    if (fnScriviRecord(mtele.handle(), r.data(), "mtele") != 0) return;
    // Second character of the record type, 'C' while the type is still the "DC" set above; it
    // selects the tele_r and tele_p records.
    const char lettera = pds::posto(r.data(), mt::MT_TIPO)[1];
    Buffer teleR = buffer();
    // Reads back the record the section writer has just stored, so its flags survive the rewrite.
    // When the read fails the update is skipped, but tele_p is still handled.
    if (fnAccessoRecordTeleR(azienda, r.data(), teleR.data(), lettera, ACCESSO_LEGGI) == 0) {
        *pds::posto(teleR.data(), pds::tele_r::TR_1399) = 'N';
        fnImpostaCodiceNR00(parametri, r.data(), teleR.data(), datiSupplementari, busta.data(),
                            dipendente);
        fnAccessoRecordTeleR(azienda, r.data(), teleR.data(), lettera, ACCESSO_SCRIVI);
    }
    Buffer teleP = buffer();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(teleP.data(), LUNGHEZZA_RECORD, LAYOUT_TELE_P) !=
        0)
        return;
    Buffer esistente = buffer();
    // `esistente` only receives the probe's result; the prepared `teleP` stays untouched by it.
    if (fnEsisteRecordTeleP(azienda, r.data(), esistente.data()) > 0) return;
    impostaFlagTeleP(teleP.data());
    fnAccessoRecordTeleP(azienda, r.data(), teleP.data(), lettera, ACCESSO_SCRIVI);
}

}  // namespace kal::filing

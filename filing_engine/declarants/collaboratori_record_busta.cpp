/*
 * Turns one collaborator payslip into "CC" worker records. It builds a blank record with key and
 * name, reads the payslip's contract, then handles the first and second contribution in turn:
 * fnStessoRecordCollaboratore may swap in the record of the previous progressive,
 * sbDatiCollaboratoreMese adds the amounts, and the result is written. One buffer serves both
 * contributions, so its progressive and base are reset between them. The section flags are kept
 * outside the function; they are cleared at the start and copied into the buffer before each of
 * these writes.
 */
#include "filing_engine/declarants/collaboratori_record_busta.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/avvisi_lavoratore.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/lavoratori_non_denunciati.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/declarants/collaboratori_busta_mese.hpp"
#include "filing_engine/declarants/collaboratori_dati_mese.hpp"
#include "filing_engine/declarants/collaboratori_secondo_record.hpp"
#include "filing_engine/declarants/contratti_collaboratore.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace dp = pds::dip;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_MTELE = 4;
constexpr int PRIMO_CONTRIBUTO = 0, SECONDO_CONTRIBUTO = 1;

// The flags of the payslip in work go into the worker record before each write.
int scriviRecord(int mteleHandle, char* record) {
    char indicatori[NUMERO_INDICATORI_SEZIONE];
    sbComponiIndicatoriSezioni(indicatori);
    sbImpostaIndicatoriSezioni(indicatori, record, nullptr, 1);
    return fnScriviRecord(mteleHandle, record, "mtele");
}

}  // namespace

int fnCompilaRecordCollaboratoreBusta(char* parametri, int mteleHandle, const char* collaboratore,
                                      const char* busta, int* sequenza) {
    sbAzzeraIndicatoriSezioni();
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    char* r = record.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_RECORD, LAYOUT_MTELE) != 0)
        return 1;
    std::memcpy(pds::posto(r, mt::MT_TIPO), "CC", 2);
    pds::setIntero(r, mt::MT_MESE, meseParametri(parametri));
    pds::setIntero(r, mt::MT_ANNO, annoParametri(parametri));
    std::memcpy(pds::posto(r, mt::MT_LAVORATORE),
                pds::posto(collaboratore, dp::DIP_CODICE_LAVORATORE), mt::MT_LAVORATORE.lunghezza);
    pds::setIntero(r, mt::MT_PROGRESSIVO, *sequenza);
    std::memcpy(pds::posto(r, mt::MT_COGNOME), pds::posto(collaboratore, dp::DIP_COGNOME),
                dp::DIP_COGNOME.lunghezza);
    std::memcpy(pds::posto(r, mt::MT_NOME), pds::posto(collaboratore, dp::DIP_NOME),
                mt::MT_NOME.lunghezza);
    // These flags are set after the reset at the top and reach the record through scriviRecord.
    std::fill_n(fnIndicatoriRecordLavoratore(), 3, 'S');
    std::vector<char> contratto(LUNGHEZZA_CONTRATTO_COLLABORATORE, '\0');
    // A contract that cannot be read ends the payslip before anything is written, with a warning
    // and an entry among the collaborators not declared.
    if (fnLeggiContrattoCollaboratore(parametri, busta, contratto.data()) != 0) {
        // Without its contract the payslip has no relationship type to declare: the collaborator
        // would be left out without a word.
        const std::string mancante = fmt::format(
            "il contratto n. {} dell'anno {} indicato nella busta manca nell'archivio dei "
            "contratti",
            pds::intero(busta, pds::sub_buste::SB_NUMERO_CONTRATTO),
            pds::intero(busta, pds::sub_buste::SB_ANNO_CONTRATTO));
        sbAvvisoBustaCollaboratore(aziendaParametri(parametri), collaboratore, busta,
                                   fmt::format("non e' stata elaborata: {}; il collaboratore non "
                                               "e' denunciato per questa busta.",
                                               mancante));
        sbRegistraCollaboratoreNonDenunciato(parametri, collaboratore, busta, mancante);
        return 1;
    }
    int secondoRecord = 0;
    for (int parte : {PRIMO_CONTRIBUTO, SECONDO_CONTRIBUTO}) {
        if (fnHaImportiCollaboratore(busta, parte) == 1) {
            if (parte == SECONDO_CONTRIBUTO) {
                // The buffer still holds the first contribution: without a new progressive the
                // write would go over that record, and without a zero base the first amount would
                // be counted twice.
                pds::setIntero(r, mt::MT_PROGRESSIVO, *sequenza);
                core::Dec().salva(pds::posto(r, mt::MT_IMPONIBILE_COLLABORATORE),
                                  mt::MT_IMPONIBILE_COLLABORATORE.lunghezza);
            }
            // The result is not needed: the buffer now holds either the new record or the earlier
            // one with its own progressive, and the merge is the same for both.
            fnStessoRecordCollaboratore(r, parametri, mteleHandle, busta, contratto.data(), parte);
            sbDatiCollaboratoreMese(parametri, collaboratore, busta, contratto.data(), r, parte);
            if (scriviRecord(mteleHandle, r) != 0) return 1;
        }
        // This step runs even when the first contribution has no amounts. If the first
        // contribution is written as record 5, the further record takes 6 and the second
        // contribution 7; without a further record the second contribution takes 6.
        if (parte == PRIMO_CONTRIBUTO) {
            // The contracts with a second relationship type get a record of their own.
            if (fnDaLuglio2023(parametri) == 1 && fnCodiceD2D5(contratto.data()) == 1) {
                ++*sequenza;
                if (fnScriviSecondoRecordCollaboratore(mteleHandle, r, contratto.data(), busta,
                                                       *sequenza) == 0) {
                    secondoRecord = *sequenza;
                    ++*sequenza;
                }
            } else {
                ++*sequenza;
            }
        }
    }
    // The next payslip is numbered after the further record too, which it would overwrite.
    *sequenza = std::max(pds::intero(r, mt::MT_PROGRESSIVO), secondoRecord);
    // With records 5 and 6 written and no second contribution, the buffer says 5 and the maximum
    // gives 6.
    return 0;
}

}  // namespace kal::filing

/*
 * Posts a relief amount as an "ACAS" item for one worker and searches tele_rv for such an item
 * already registered. Posting builds one item from the payslip, its qualification and the amount,
 * then repeats the amount under a second code when the Covid suspension test answers 1. The search
 * positions on the worker key and reads forward through that worker's "VC" items.
 */
#include "filing_engine/reliefs/decontribuzione_sud_acas.hpp"

#include <cstring>
#include <memory>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_parametri.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
constexpr int LD = LUNGHEZZA_DECIMALE_VOCE;
namespace rv = pds::tele_rv;
constexpr int LUNGHEZZA_VOCE = 512;
// The part of the worker key an item shares with its worker record: month, year, position,
// worker code and progressive (the same places in both records).
constexpr const pds::Campo* CHIAVE_COMUNE[] = {&rv::RV_MESE, &rv::RV_ANNO, &rv::RV_POSIZIONE,
                                               &rv::RV_LAVORATORE, &rv::RV_PROGRESSIVO};

bool stessaChiave(const char* voce, const char* chiaveLavoratore) {
    for (const pds::Campo* campo : CHIAVE_COMUNE)
        if (std::memcmp(pds::posto(voce, *campo), pds::posto(chiaveLavoratore, *campo),
                        campo->lunghezza) != 0)
            return false;
    return true;
}

}  // namespace

// Writes exactly four characters and no terminator, so the destination must have room for them and
// cannot be read as a C string on the strength of this call.
void sbCodiceACAS(char* codice) {
    std::memcpy(codice, "ACAS", 4);
}

void sbPostaVoceACAS(char* parametri, const char* chiaveLavoratore, const char* busta,
                     const char* nuovoConguaglio, const char* importo) {
    if (parametri == nullptr || chiaveLavoratore == nullptr || busta == nullptr ||
        importo == nullptr)
        return;
    // Must stay alive to the end of the function, because both postings below rely on the
    // payslip's integers being in the parameters.
    const DipendenteBustaParametri guardia(parametri, busta);
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    const bool conQualifica = fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) == 1;
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), parametri, chiaveLavoratore);
    // The item holds a pointer into the local `qualifica` buffer, not a copy, so everything that
    // uses the item has to happen before this function returns.
    voce->RecordQualifica = conQualifica ? qualifica.data() : nullptr;
    sbCodiceACAS(voce->Codice);
    std::memcpy(voce->Importo, importo, LD);
    sbImpostaGiorniImportoVoce(voce.get(), busta);
    // Asked after the code has been put in the item and before the posting. For any result but 0
    // the worker count stays as the initializer left it.
    if (fnRegistraCodicePostato(voce->Codice) == 0) voce->NumeroLavoratori = 1;
    fnPostaVoceDM10(voce.get());

    if (fnTestSospensioneCovidDipendente(
            FLAG_SOSPENSIONE_COVID, pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_DIPENDENTE),
            aziendaParametri(parametri),
            pds::posto(chiaveLavoratore, pds::mtele::MT_POSIZIONE)) == 1)
        fnPostaVoceCodicePosizione(parametri, chiaveLavoratore, voce->RecordQualifica, importo,
                                   pds::intero(busta, bu::BU_POSIZIONE_INPS), '+');
}

// A failed open gives -1, which is true as a boolean: callers have to compare with 1 to recognise
// a registration.
int fnDecontribuzioneSud_EsisteRegistrazione(int azienda, const char* chiaveLavoratore) {
    if (chiaveLavoratore == nullptr) return 0;
    const int fd = fnApriArchivioLavAzienda(azienda, "tele_rv", 'r', 'm');
    if (fd < 0) return -1;
    // Serves first as the search key and then as the read buffer, so the comparison in the loop is
    // made against `chiaveLavoratore`, which the reads do not overwrite.
    std::vector<char> r(LUNGHEZZA_VOCE, '\0');
    pds::setTesto(r.data(), rv::RV_TIPO, "VC");
    for (const pds::Campo* campo : CHIAVE_COMUNE)
        pds::copia(r.data(), chiaveLavoratore, *campo);
    int trovata = 0;
    // Relies on the index keeping the items of one worker key together: the first record of
    // another type or key ends the search. Items with another code are passed over, and a failed
    // read ends it with 0.
    for (int rc = isam::isamrg(fd, r.data(), 0);
         rc == 0 && pds::inizia(r.data(), rv::RV_TIPO, "VC") &&
         stessaChiave(r.data(), chiaveLavoratore);
         rc = isam::isamrn(fd, r.data(), 0))
        if (pds::inizia(r.data(), rv::RV_CODICE_V, "ACAS")) {
            trovata = 1;
            break;
        }
    isam::isamcl(fd);
    return trovata;
}

}  // namespace kal::filing

/*
 * Posts a DM10 item for a given code and amount, carrying the qualification of the worker's
 * payslip. The qualification record is read first, since the item points to it, and a failed read
 * ends the work before anything is posted. The item is then filled from the run's parameters, the
 * declaration record and the payslip, and posted. A Covid-suspended worker gets a second posting
 * of the same amount with a minus sign. The two public shortcuts only fix the code.
 */
#include "filing_engine/exemptions/codice_con_qualifica.hpp"

#include <cstring>
#include <memory>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
using campi::intero;

constexpr int LUNGHEZZA_QUALIFICA = 2048;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
// The table's dated reading: the version in force at the key's contract date and renewal.
constexpr int LETTURA_DATATA = 3;

}  // namespace

int fnPostaCodiceConQualifica(const char* parametri, const char* mtele, const char* busta,
                              const char* nuovoConguaglio, const char* codice,
                              const char* importo) {
    if (parametri == nullptr || mtele == nullptr || busta == nullptr || codice == nullptr ||
        importo == nullptr)
        return 0;
    // One buffer serves as key and as result: the key fields are written into the zeroed record,
    // and the reader receives that same record.
    std::vector<char> qualifica(LUNGHEZZA_QUALIFICA, '\0');
    const int codiceQualifica = pds::intero(busta, bu::BU_QUALIFICA);
    pds::setIntero(qualifica.data(), pds::tabqu::TQ_CODICE, codiceQualifica);
    std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_DATA), pds::posto(busta, bu::BU_DATA),
                4);
    // Without renewal data the sector and band keys stay zero from the buffer's initial fill.
    if (nuovoConguaglio != nullptr) {
        std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_SETTORE),
                    pds::posto(nuovoConguaglio, pds::abuste::AB_SETTORE), 2);
        std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_FASCIA),
                    pds::posto(nuovoConguaglio, pds::abuste::AB_FASCIA), 2);
    }
    const int letta = labor::svc4::LeggiArchivioLire_Euro(
        codiceQualifica, LETTURA_DATATA, CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
        qualifica.data(), 1);
    // The caller gets the reader's own result, so 0 can mean a missing qualification as well as a
    // null argument or a worker who is not suspended.
    if (letta <= 0) return letta;

    auto voce = std::make_unique<VoceDM10>();
    // Clears the whole item before the initialiser runs, so fields that no later step sets stay
    // zero.
    std::memset(voce.get(), 0, sizeof(VoceDM10));
    sbInizializzaVoceDM10(voce.get(), parametri, mtele);
    // The item keeps a pointer into the local buffer, not a copy, so the buffer must stay alive
    // and unchanged until the item has been posted.
    voce->RecordQualifica = qualifica.data();
    std::memcpy(voce->Codice, codice, sizeof voce->Codice);
    std::memcpy(voce->Importo, importo, sizeof voce->Importo);
    sbImpostaGiorniImportoVoce(voce.get(), busta);
    // The worker is counted only when the registration of the code answers 0; otherwise the count
    // stays zero and the item adds its amount without another head.
    if (fnRegistraCodicePostato(voce->Codice) == 0) voce->NumeroLavoratori = 1;
    fnPostaVoceDM10(voce.get());

    // The first item is already posted here, so this test decides only whether the second posting
    // follows; it never withdraws the first.
    if (fnTestSospensioneCovidDipendente(
            FLAG_SOSPENSIONE_COVID, pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_DIPENDENTE),
            aziendaParametri(parametri), pds::posto(mtele, pds::mtele::MT_POSIZIONE)) != 1)
        return 0;
    return fnPostaVoceCodicePosizione(parametri, mtele, qualifica.data(), importo,
                                      pds::intero(busta, bu::BU_POSIZIONE_INPS), '-');
}

int fnPostaM472(const char* parametri, const char* mtele, const char* busta,
                const char* nuovoConguaglio, const char* importo) {
    return fnPostaCodiceConQualifica(parametri, mtele, busta, nuovoConguaglio, "M472", importo);
}

int fnPostaM543(const char* parametri, const char* mtele, const char* busta,
                const char* nuovoConguaglio, const char* importo) {
    return fnPostaCodiceConQualifica(parametri, mtele, busta, nuovoConguaglio, "M543", importo);
}

}  // namespace kal::filing

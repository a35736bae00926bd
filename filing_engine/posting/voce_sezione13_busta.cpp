#include "filing_engine/posting/voce_sezione13_busta.hpp"

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo_nell_intervallo.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int SEZIONE_13 = 13;
constexpr int LUNGHEZZA_POSIZIONE = 2048;
constexpr int TABELLA_POSIZIONI = 'A';

// The qualifier of the item: 'X' for a position of the wage-guarantee family valid in the period.
char qualificatore(const char* parametri, const char* busta) {
    const int numero = pds::intero(busta, pds::buste::BU_POSIZIONE_INPS);
    if (numero == 0) return ' ';
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(numero, aziendaParametri(parametri), TABELLA_POSIZIONI,
                                            "/usr/pag/base/inps", posizione.data(), 0) != 1)
        return ' ';
    if (fnPeriodoDenunciaNelIntervallo(parametri, posizione.data()) != 1) return ' ';
    return pds::lettera(posizione, pds::inps::IN_CIG) == 'S' ? 'X' : ' ';
}

}  // namespace

void sbPostaVoceSezione13Busta(const char* parametri, const char* mtele, const char* recordAzienda,
                               const char* dipendente, const char* busta, const char* qualifica) {
    if (recordAzienda == nullptr || dipendente == nullptr) return;
    if (pds::lettera(dipendente, pds::dip::DIP_SEZIONE_13) != 'S') return;
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), parametri, mtele);
    voce->RecordQualifica = qualifica;
    std::memcpy(voce->Codice, pds::posto(recordAzienda, pds::ditte::DT_CODICE_SEZIONE_13), 4);
    if (std::string_view(voce->Codice, 4) == "    " || voce->Codice[0] == '\0') return;
    if (fnLeggiTabellaCodiceDM10(voce.get(), voce->RecordCodice) != 1 ||
        pds::intero(voce->RecordCodice, pds::codm10::CDM_SEZIONE) != SEZIONE_13)
        return;

    Dec importo = pds::dec(busta, pds::buste::BU_IMPORTO_SEZIONE_13);
    if (importo.zero()) {
        char autotr[LUNGHEZZA_DECIMALE] = {};
        fnTotaleCausaliAUTOTR(busta, autotr);
        importo = pds::dec(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI) +
                  Dec::carica(autotr, LUNGHEZZA_DECIMALE);
    }
    importo.salva(voce->Importo, LUNGHEZZA_DECIMALE);
    voce->Qualificatore = qualificatore(parametri, busta);
    sbImpostaGiorniImportoVoce(voce.get(), busta);
    if (fnRegistraCodicePostato(voce->Codice) == 0) voce->NumeroLavoratori = 1;
    fnPostaVoceDM10(voce.get());

    if (fnTestSospensioneCovidDipendente(
            FLAG_SOSPENSIONE_COVID, pds::intero(busta, pds::buste::BU_ANNO),
            pds::intero(busta, pds::buste::BU_MESE), pds::intero(busta, pds::buste::BU_DIPENDENTE),
            aziendaParametri(parametri), pds::posto(mtele, pds::mtele::MT_POSIZIONE)) != 1)
        return;
    const bool debito = pds::lettera(voce->RecordCodice, pds::codm10::CDM_TIPO) == 'D';
    if (debito && pds::lettera(voce->RecordCodice, pds::codm10::CDM_FLAG_IMPORTO) != 'X') return;
    fnPostaVoceCodicePosizione(parametri, mtele, qualifica, voce->Importo,
                               pds::intero(busta, pds::buste::BU_POSIZIONE_INPS),
                               debito ? '+' : '-');
}

}  // namespace kal::filing

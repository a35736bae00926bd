#include "filing_engine/employees/stessa_denuncia.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

namespace bu = pds::buste;
constexpr int LUNGHEZZA_DATI = 2048;

// The payslip with its new-adjustment data and its employee's records.
struct DatiBusta {
    std::vector<char> nuovoConguaglio = std::vector<char>(LUNGHEZZA_DATI, ' ');
    std::vector<char> dipendente = std::vector<char>(LUNGHEZZA_DATI, ' ');
    std::vector<char> supplementari = std::vector<char>(LUNGHEZZA_DATI, ' ');
};

bool leggiDipendente(int azienda, const char* busta, DatiBusta& d) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    const std::string dip = fmt::format("/usr/pag/{:04d}/dip", azienda);
    const std::string dipa = fmt::format("/usr/pag/{:04d}/dipa", azienda);
    return labor::files::fnLAVAccessoAnagraficaDipendentiExW32(dip.c_str(), d.dipendente.data(),
                                                               anno, numero, 1, 0) == 0 &&
           labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
               dipa.c_str(), d.supplementari.data(), anno, numero, 1, 0) == 0;
}

// The first key of the payslips of a year, employee, month and kind.
void chiaveBusta(std::vector<char>& r, int anno, int dipendente, int mese, char genere) {
    std::fill(r.begin(), r.end(), '\0');
    pds::setLettera(r, bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r, bu::BU_GENERE, genere);
}

bool stessoMese(const std::vector<char>& r, int anno, int dipendente, int mese) {
    return pds::lettera(r, bu::BU_TIPO) == 'B' && pds::intero(r.data(), bu::BU_ANNO) == anno &&
           pds::intero(r.data(), bu::BU_DIPENDENTE) == dipendente &&
           pds::intero(r.data(), bu::BU_MESE) == mese;
}

void copia(const std::vector<char>& r, char* busta) {
    if (busta != nullptr)
        std::memcpy(busta, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_DATI));
}

}  // namespace

int fnCercaBustaBaseMese(const char* parametri, const char* persona, char* busta) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return -1;
    }
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int dipendente = pds::intero(persona, pds::dip::DIP_NUMERO);
    const int32_t assunzione = pds::data(persona, pds::dip::DIP_DATA_ASSUNZIONE);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    chiaveBusta(r, anno, dipendente, mese, 'A');
    for (int rc = buste.leggiDaChiave(r); rc == 0 && stessoMese(r, anno, dipendente, mese);
         rc = buste.leggiSuccessivo(r)) {
        const char genere = pds::lettera(r, bu::BU_GENERE);
        if (genere != 'A' && genere != 'B') continue;
        if (fnHaPosizioneINPSBusta(r.data()) == 0 ||
            fnIsPosizioneINPSBustaDiversa(parametri, r.data()) != 0 ||
            pds::data(r.data(), bu::BU_DATA_ASSUNZIONE) == assunzione)
            continue;
        copia(r, busta);
        return 1;
    }
    return 0;
}

int fnEsisteBustaTipoN(int azienda, const char* chiave, char* busta) {
    const std::string nome = fmt::format("/usr/pag/{:04d}/buste", azienda);
    isam::ArchivioAperto buste(nome, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), nome);
        return 0;
    }
    const int anno = pds::intero(chiave, bu::BU_ANNO), mese = pds::intero(chiave, bu::BU_MESE);
    const int dipendente = pds::intero(chiave, bu::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    chiaveBusta(r, anno, dipendente, mese, 'N');
    for (int rc = buste.leggiDaChiave(r);
         rc == 0 && stessoMese(r, anno, dipendente, mese) && pds::lettera(r, bu::BU_GENERE) == 'N';
         rc = buste.leggiSuccessivo(r)) {
        if (std::memcmp(pds::posto(r.data(), bu::BU_CHIAVE_COLLEGATA), chiave,
                        bu::BU_CHIAVE_COLLEGATA.lunghezza) != 0)
            continue;
        copia(r, busta);
        return 1;
    }
    return 0;
}

int PAG_fnBustePagaStessaDenunciaUniemens(int azienda, const char* busta1,
                                          const char* nuovoConguaglio1, const char* busta2) {
    using namespace labor::files;
    if (pds::intero(busta1, bu::BU_QUALIFICA) != pds::intero(busta2, bu::BU_QUALIFICA)) return 0;
    DatiBusta d1, d2;
    if (nuovoConguaglio1 != nullptr)
        std::memcpy(d1.nuovoConguaglio.data(), nuovoConguaglio1, LUNGHEZZA_DATI);
    else if (fnLAVAccessoDatiNuovoConguaglioW32(busta1, d1.nuovoConguaglio.data(), 1, 0) != 0)
        return 0;
    if (fnLAVAccessoDatiNuovoConguaglioW32(busta2, d2.nuovoConguaglio.data(), 1, 0) != 0) return 0;
    if (!leggiDipendente(azienda, busta1, d1) || !leggiDipendente(azienda, busta2, d2)) return 0;
    if (fnCodificaTipoRapportoPT_FT(busta1, d1.dipendente.data(), azienda) !=
        fnCodificaTipoRapportoPT_FT(busta2, d2.dipendente.data(), azienda))
        return 0;
    const char ind1 = fnCodificaTipoRapportoInd_Det(azienda, pds::intero(busta1, bu::BU_ANNO),
                                                    d1.dipendente.data(), d1.supplementari.data(),
                                                    busta1, d1.nuovoConguaglio.data());
    const char ind2 = fnCodificaTipoRapportoInd_Det(azienda, pds::intero(busta2, bu::BU_ANNO),
                                                    d2.dipendente.data(), d2.supplementari.data(),
                                                    busta2, d2.nuovoConguaglio.data());
    return ind1 == ind2 ? 1 : 0;
}

}  // namespace kal::filing

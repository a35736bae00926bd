#include "filing_engine/posting/verifiche_lavoratore.hpp"

#include <cstdio>
#include <cstring>

#include <vector>
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

// Where the worker-type code lies in each record.
constexpr int LUNGHEZZA_DATI_SUPPLEMENTARI = 2048;
constexpr int LUNGHEZZA_BUSTA = 2048;
// The employee record's termination date.

// True when the bytes hold a character other than blank or zero.
bool pieno(const char* testo, int lunghezza) {
    return base::TestCampo(testo, 0, lunghezza, base::TIPO_CARATTERI) != 0;
}
bool pieno(const char* r, const pds::Campo& campo) {
    return pieno(pds::posto(r, campo), campo.lunghezza);
}

// Payslip walk: stops at the first payslip marked '1' at 218.
int visitaBustaContrassegnata(char* busta, void* dati) {
    if (pds::lettera(busta, pds::buste::BU_STATO_RAPPORTO) != '1') return 1;
    *static_cast<int*>(dati) = 1;
    return 2;
}

}  // namespace

char fnCodiceTipoQualifica(const char* nuovoConguaglio, const char* datiSupplementari,
                           const char* recordQualifica) {
    if (nuovoConguaglio != nullptr && pieno(nuovoConguaglio, pds::abuste::AB_TIPO_LAVORATORE))
        return *pds::posto(nuovoConguaglio, pds::abuste::AB_TIPO_LAVORATORE);
    if (datiSupplementari != nullptr && pieno(datiSupplementari, pds::dipa::DA_TIPO_LAVORATORE))
        return *pds::posto(datiSupplementari, pds::dipa::DA_TIPO_LAVORATORE);
    if (recordQualifica != nullptr && pieno(recordQualifica, pds::tabqu::TQ_TIPO_LAVORATORE))
        return *pds::posto(recordQualifica, pds::tabqu::TQ_TIPO_LAVORATORE);
    return ' ';
}

void sbCodiceOPredefinito(const char* predefinito, const char* codice, char* destinazione) {
    std::memcpy(destinazione, pieno(codice, 2) ? codice : predefinito, 2);
}

int fnIsBustaPartTime(const char* /*dipendente*/, const char* busta) {
    return pds::lettera(busta, pds::buste::BU_PART_TIME) == 'P' ? 1 : 0;
}

int fnIsCategoriaSpettacoloSport(const char* dipendente, const char* categoria) {
    if (pds::lettera(dipendente, pds::dip::DIP_SPETTACOLO) != 'S') return 0;
    // Without a category the employee's flag decides alone.
    if (categoria == nullptr) return 1;
    static constexpr const char* categorie[] = {"SC", "SR", "SI", "ST", "SY", "SX", "SZ"};
    for (const char* c : categorie)
        if (std::memcmp(categoria, c, 2) == 0) return 1;
    return 0;
}

int fnOffsetPosizioneINPS(char genere) {
    switch (genere) {
        case 'A':
        case 'B':
            return pds::buste::BU_POSIZIONE_INPS.offset;
        case 'C':
        case 'I':
        case 'L':
            return pds::buste::BU_NUMERO_POSIZIONE.offset;
        case 'M':
        case 'N':
            return pds::buste::BU_NUMERO_POSIZIONE_MN.offset;
        default:
            return -1;
    }
}

int fnEsisteBustaDipendenteAnno(int anno, int mese, const char* dipendente, int azienda) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    int trovata = 0;
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso, anno, mese, pds::intero(dipendente, pds::dip::DIP_NUMERO), "AB", 0, mese, ' ', 0,
        0, visitaBustaContrassegnata, &trovata);
    return trovata;
}

int fnIsOpzioneDatiSupplementariLuglioGiugno(const char* parametri, const char* datiSupplementari,
                                             int mese, int anno) {
    if (anno * 100 + mese < 2019 * 100 + 7) return 0;
    const int riferimento = mese < 7 ? anno - 1 : anno;
    if (pds::intero(datiSupplementari, pds::dipa::DA_ANNO) == riferimento)
        return *pds::posto(datiSupplementari, pds::dipa::DA_ESCLUSIONE) == 'S' ? 1 : 0;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dipa", aziendaParametri(parametri));
    std::vector<char> dati(LUNGHEZZA_DATI_SUPPLEMENTARI, 0);
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
            percorso, dati.data(), riferimento,
            pds::intero(datiSupplementari, pds::dipa::DA_NUMERO), labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    return *pds::posto(dati.data(), pds::dipa::DA_ESCLUSIONE) == 'S' ? 1 : 0;
}

int fnIsDataCessazioneAnteriorePeriodo(const char* parametri, const char* dipendente) {
    namespace bu = pds::buste;
    namespace dp = pds::dip;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    int32_t cessazione = pds::data(dipendente, dp::DIP_DATA_CESSAZIONE);
    if (cessazione == 0) {
        std::vector<char> busta(LUNGHEZZA_BUSTA, 0);
        const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
        const bool trovata = fnCercaBustaAnniPrecedenti(parametri, numero, anno, busta.data()) == 1;
        const char* b = busta.data();
        // The month's own base payslip of the relationship still running: not ended.
        const bool inCorso = trovata && pds::lettera(b, bu::BU_GENERE) == 'B' &&
                             pds::intero(b, bu::BU_ANNO) == anno &&
                             pds::intero(b, bu::BU_MESE) == mese &&
                             pds::data(b, bu::BU_DATA_ASSUNZIONE) ==
                                 pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE) &&
                             pds::data(b, bu::BU_DATA_CESSAZIONE) == 0;
        if (!inCorso &&
            fnCercaUltimaBustaRapportoCorrente(parametri, dipendente, anno, busta.data()) == 1)
            cessazione = pds::data(b, bu::BU_DATA_CESSAZIONE);
    }
    if (cessazione <= 0) return 0;
    const core::DataCivile data = core::dataDaNumero(cessazione);
    return data.anno * 12 + data.mese < anno * 12 + mese ? 1 : 0;
}

}  // namespace kal::filing

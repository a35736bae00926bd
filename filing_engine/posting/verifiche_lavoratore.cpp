#include "filing_engine/posting/verifiche_lavoratore.hpp"

#include <cstdio>
#include <cstring>

#include <memory>
#include <span>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/sezioni_dm10.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/aliquota_lorda_sgravi.hpp"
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

// Payslip walk of the fixed-term test: the refunds of the additional contribution in the
// new-adjustment data of the payslips of one relationship.
struct RimborsiAspi {
    int azienda = 0;
    int32_t dataAssunzione = 0;
    core::Dec totale;
};

int sommaRimborsoAspi(char* busta, void* dati) {
    auto* r = static_cast<RimborsiAspi*>(dati);
    if (pds::data(busta, pds::buste::BU_DATA_ASSUNZIONE) != r->dataAssunzione) return 1;
    std::vector<char> nc(LUNGHEZZA_BUSTA, 0);
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(
            busta, nc.data(), labor::files::MODO_LEGGI, r->azienda, 0) != 0)
        return 1;
    r->totale += pds::dec(nc.data(), pds::abuste::AB_NC_RIMBORSO);
    return 1;
}

// The employee in work of the person loop and his fixed-term answer.
struct AspiRun {
    int azienda = -1;
    int anno = 0;
    int dipendente = -1;
    int esito = 0;
};
AspiRun& aspiRun() {
    static AspiRun stato;
    return stato;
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

int fnIsContributoAddizionaleAspiTD(int azienda, int anno, int dipendente, int32_t dataAssunzione,
                                    int primoMese, int ultimoMese) {
    const int servizio =
        labor::files::fnLAVIsCondizioneAddizionaleAspiTDW32(azienda, anno, dipendente);
    if (servizio != 1) return servizio;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    RimborsiAspi rimborsi{azienda, dataAssunzione, core::Dec{}};
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(percorso, anno, primoMese, dipendente,
                                                         "AB", 0, ultimoMese, ' ', 0, 0,
                                                         sommaRimborsoAspi, &rimborsi);
    return rimborsi.totale.zero() ? 1 : 0;
}

void sbImpostaAspiTempoDeterminato(int azienda, int anno, int dipendente, int esito) {
    aspiRun() = AspiRun{azienda, anno, dipendente, esito};
}

int fnAspiTempoDeterminatoDipendente(int azienda, int anno, int dipendente, int32_t dataAssunzione,
                                     int ultimoMese) {
    const AspiRun& r = aspiRun();
    if (r.azienda == azienda && r.anno == anno && r.dipendente == dipendente) return r.esito;
    return fnIsContributoAddizionaleAspiTD(azienda, anno, dipendente, dataAssunzione, 1,
                                           ultimoMese);
}

void sbImpostaCategoriaTeleR(char* settimana, const char* categoria) {
    static constexpr const char* AMMESSE[] = {"PM", "M ", "M1", "PB"};
    const char* scelta = "0 ";
    for (const char* a : AMMESSE)
        if (std::memcmp(a, categoria, 2) == 0) scelta = categoria;
    std::memcpy(pds::posto(settimana, pds::tele_r::TR_TIPO_LAVORATORE_C), scelta,
                pds::tele_r::TR_TIPO_LAVORATORE_C.lunghezza);
}

int fnEsisteVoceDM10Postata(const VoceDM10* voce, int mese, int anno, const char* codice) {
    // The search works on a copy: the caller's posting record may still be posted afterwards.
    auto lavoro = std::make_unique<VoceDM10>(*voce);
    if (mese != 0) lavoro->Mese = mese;
    if (anno != 0) lavoro->Anno = anno;
    std::memcpy(lavoro->Codice, codice, sizeof lavoro->Codice);
    if (fnLeggiTabellaCodiceDM10(lavoro.get(), lavoro->RecordCodice) == 0) return 0;
    lavoro->Sezione = pds::intero(lavoro->RecordCodice, pds::codm10::CDM_SEZIONE);
    lavoro->Passo = 1;
    fnPathArchivioSezione(lavoro.get());
    if (lavoro->PathArchivio[0] == '\0') {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", 0, codice);
        return 0;
    }
    isam::ArchivioAperto archivio(lavoro->PathArchivio, 'r', 'm');
    if (!archivio) return 0;
    if (fnImpostaRecordSezione(lavoro.get()) == 0) return 0;
    const int lunghezza = archivio.lunghezzaRecord();
    if (lunghezza <= 0 || lunghezza > LUNGHEZZA_RECORD_ARCHIVIO_VOCE) return 0;
    std::vector<char> letto(lavoro->RecordArchivio,
                            lavoro->RecordArchivio + LUNGHEZZA_RECORD_ARCHIVIO_VOCE);
    const std::span<char> record(letto.data(), static_cast<std::size_t>(lunghezza));
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        const int confronto = fnConfrontaRecordSezione(lavoro.get(), letto.data(), 0);
        if (confronto == 2) return 0;
        if (confronto != 3) return 1;
    }
    return 0;
}

}  // namespace kal::filing

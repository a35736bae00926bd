#include "filing_engine/declarants/sport_spettacolo_p.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/declarants/busta_licenziamento.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "filing_engine/posting/posizione_ente_busta.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace vs = pds::tabella_spettacolo;
namespace cb = pds::cbuste;
namespace ts = pds::tele_s;
namespace dt = pds::ditte;
using core::Dec;

constexpr int LUNGHEZZA_TELE_S = 512;
constexpr int LAYOUT_TELE_S = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_CAUSALI = 32;

constexpr int ULTIMO_ANNO_CODICI_ENTE = 2014;
constexpr int VOCI = 40;

struct ClasseCodice {
    const char* classe;
    const char* codice;
    const pds::Campo* meseAzienda;  // the company's month of payment, null for the item's own dates
};

constexpr ClasseCodice CLASSI[] = {
    {"TREDI ", "TR", &dt::DT_FINE_MATURAZIONE_13},
    {"ANTTRE", "TR", &dt::DT_FINE_MATURAZIONE_13},
    {"COOP13", "TR", &dt::DT_FINE_MATURAZIONE_13},
    {"ACC13 ", "TR", &dt::DT_FINE_MATURAZIONE_13},
    {"IMP13 ", "TR", &dt::DT_FINE_MATURAZIONE_13},
    {"QUATT ", "QR", &dt::DT_FINE_MATURAZIONE_14},
    {"ANTQUA", "QR", &dt::DT_FINE_MATURAZIONE_14},
    {"COOP14", "QR", &dt::DT_FINE_MATURAZIONE_14},
    {"ACC14 ", "QR", &dt::DT_FINE_MATURAZIONE_14},
    {"IMP14 ", "QR", &dt::DT_FINE_MATURAZIONE_14},
    {"QUIND ", "GR", &dt::DT_FINE_MATURAZIONE_15},
    {"ANTQUI", "GR", &dt::DT_FINE_MATURAZIONE_15},
    {"SEDIC ", "GR", &dt::DT_FINE_MATURAZIONE_16},
    {"ANTSED", "GR", &dt::DT_FINE_MATURAZIONE_16},
    {"AUMIMP", "AI", nullptr},
    {"DIMIMP", "DI", nullptr},
};

const ClasseCodice* classeVoce(int codiceVoce) {
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(codiceVoce, 0, CODICE_TABELLA_CAUSALI,
                                            "/usr/pag/base/causa", causa.data(), 1) != 1)
        return nullptr;
    for (const ClasseCodice& c : CLASSI)
        if (pds::inizia(causa.data(), pds::causa::CA_CLASSE,
                        std::string_view(c.classe, pds::causa::CA_CLASSE.lunghezza)))
            return &c;
    return nullptr;
}

// The additional payslip whose kind at 12 pays the code: its amount is the other data's.
bool aggiuntivaDelCodice(const char* busta, std::string_view codice) {
    if (!pds::inizia(busta, bu::BU_GENERE, "A")) return false;
    const char k = *pds::posto(busta, bu::BU_SOTTOGENERE);
    return (k == 'T' && codice == "TR") || (k == 'Q' && codice == "QR") ||
           ((k == 'D' || k == 'S') && codice == "GR");
}

// Finds the worker's 'P' record of `codice` (by the code at 243, or for "IN" by `codice277` at
// 277) under his pay-data record `teleP` or prepares a new one with the next progressive; sets 243
// and 277.
bool preparaRecord(int azienda, const char* teleP, const char* codice, const char* codice277,
                   std::vector<char>& record) {
    std::fill(record.begin(), record.end(), 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record.data(), LUNGHEZZA_TELE_S,
                                                   LAYOUT_TELE_S) != 0)
        return false;
    const bool in = std::memcmp(codice, "IN", 2) == 0;
    int progressivo = 0;
    bool trovato = false;
    if (in) {
        // Several "IN" records, one per entry code at 277: the one of this code.
        trovato = fnCercaRecordTeleS(azienda, 'P', teleP, record.data(),
                                     core::caricaInt16(codice277), -1, &progressivo) == 1 &&
                  pds::inizia(record.data(), ts::TS_243, "IN");
    } else {
        trovato = fnCercaRecordTeleS(azienda, 'P', teleP, record.data(), -1,
                                     core::caricaInt16(codice), &progressivo) == 1;
    }
    if (!trovato) {
        labor::svc4::fnLAVAzzeraBufferConLimiteW32(record.data(), LUNGHEZZA_TELE_S, LAYOUT_TELE_S);
        sbChiaveRigaTeleS(record.data(), 'P', teleP, 0);
        const std::string percorso = percorsoArchivioLav(azienda, "tele_s");
        const int prossimo = fnProssimoProgressivoTele(record.data(), percorso.c_str());
        pds::setIntero(record.data(), ts::TS_PROGRESSIVO_3, prossimo > 0 ? prossimo : 1);
    }
    std::memcpy(pds::posto(record.data(), ts::TS_243), codice, ts::TS_243.lunghezza);
    std::memcpy(pds::posto(record.data(), ts::TS_277), codice277, ts::TS_277.lunghezza);
    return true;
}

void allargaPeriodo(char* r, int32_t inizio, int32_t fine) {
    const int32_t dal = pds::data(r, ts::TS_DATA_INIZIO_P), al = pds::data(r, ts::TS_DATA_FINE_P);
    if (inizio != 0 && (dal == 0 || inizio < dal)) pds::setData(r, ts::TS_DATA_INIZIO_P, inizio);
    if (fine > al) pds::setData(r, ts::TS_DATA_FINE_P, fine);
}

int scrivi(int azienda, const char* r) {
    const int esito = fnScriviRecordTeleS(azienda, r);
    if (esito == 0) MarcatoreSezioniSpettacolo = 'S';
    return esito;
}

int annoDi(int32_t giorno) {
    char data[4];
    core::salvaInt32(data, giorno);
    return base::getanno(data);
}

}  // namespace

int fnScriviRecordTeleS_P(char* tabella, char* secondaTabella, const char* chiaveLavoratore,
                          const char* teleP, const char* parametri, const char* azienda,
                          const char* dipendente, const char* busta, const char* altriDati,
                          const char* voci, int indiceEnte) {
    const int ditta = aziendaParametri(parametri);
    const char* tipoRetribuzione = pds::posto(dipendente, pds::dip::DIP_TIPO_RETRIBUZIONE);
    std::vector<char> record(LUNGHEZZA_RECORD, 0);
    char* r = record.data();
    const Dec imponibile = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);

    // Termination pay of an additional payslip once the employment has ended.
    if (pds::inizia(busta, bu::BU_GENERE, "A") && *pds::posto(busta, bu::BU_SOTTOGENERE) == 'N' &&
        !imponibile.zero()) {
        std::vector<char> licenziamento(LUNGHEZZA_RECORD, 0);
        if (fnCercaBustaLicenziamento(chiaveLavoratore, azienda, dipendente,
                                      licenziamento.data()) == 1 &&
            pds::data(licenziamento.data(), bu::BU_DATA_CESSAZIONE) != 0) {
            if (!preparaRecord(ditta, teleP, "CL", tipoRetribuzione, record)) return 0;
            pds::setDec(r, ts::TS_245, pds::dec(r, ts::TS_245) + imponibile);
            allargaPeriodo(r, pds::data(busta, bu::BU_PERIODO_INIZIO),
                           pds::data(busta, bu::BU_PERIODO_FINE));
            if (const int esito = scrivi(ditta, r); esito != 0) return esito;
        }
    }

    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int32_t assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    for (int i = 0; i < VOCI; ++i) {
        const int codiceVoce = pds::intero(voci, cb::CB_CODICE, i);
        if (codiceVoce < 1) break;
        const ClasseCodice* c = classeVoce(codiceVoce);
        if (c == nullptr) continue;
        Dec importo = aggiuntivaDelCodice(busta, c->codice) && indiceEnte >= 0
                          ? pds::dec(altriDati, pds::abuste::AB_IMPONIBILI_ENTI, indiceEnte)
                          : pds::dec(voci, cb::CB_IMPORTO, i);
        if (importo.segno() < 0) importo = -importo;
        int32_t inizio = 0, fine = 0;
        if (c->meseAzienda == nullptr) {
            inizio = pds::data(voci, cb::CB_DATA_INIZIO, i);
            fine = pds::data(voci, cb::CB_DATA_FINE, i);
        } else {
            // From the month after the last payment to the month of payment of this year.
            const int meseAzienda = pds::intero(azienda, *c->meseAzienda);
            if (meseAzienda >= 1 && meseAzienda <= 12) {
                inizio = meseAzienda == 12 ? core::numeroGiorno(annoBusta, 1, 1)
                                           : core::numeroGiorno(annoBusta - 1, meseAzienda + 1, 1);
                fine = core::numeroGiorno(annoBusta, meseAzienda,
                                          core::giorniNelMese(annoBusta, meseAzienda));
                if (assunzione > inizio) inizio = assunzione;
                if (cessazione > 0 && cessazione < fine) fine = cessazione;
            }
        }
        if (inizio == 0 || fine == 0 || importo.zero()) continue;
        if (!preparaRecord(ditta, teleP, c->codice, tipoRetribuzione, record)) return 0;
        pds::setDec(r, ts::TS_245, pds::dec(r, ts::TS_245) + importo);
        allargaPeriodo(r, inizio, fine);
        // Pay of the years up to 2014 carries the codes of the entity position.
        const int meseBusta = pds::intero(busta, bu::BU_MESE);
        const int annoRiferimento = c->meseAzienda == nullptr
                                        ? (meseBusta == 1 ? annoBusta - 1 : annoBusta)
                                        : annoDi(inizio);
        if (annoRiferimento <= ULTIMO_ANNO_CODICI_ENTE)
            fnCodiciPosizioneEnteBusta(ditta, busta, pds::posto(r, ts::TS_193),
                                       pds::posto(r, ts::TS_199));
        if (const int esito = scrivi(ditta, r); esito != 0) return esito;
        const int posto =
            fnCercaVoceSpettacolo(secondaTabella, c->codice, -1, 0, 0, ditta, chiaveLavoratore);
        if (posto < 0) continue;
        char* voce = secondaTabella + posto * LUNGHEZZA_VOCE_SPETTACOLO;
        std::memcpy(pds::posto(voce, vs::VS_CODICE), c->codice, 2);
        pds::setDec(voce, vs::VS_IMPORTO, pds::dec(voce, vs::VS_IMPORTO) + importo);
    }

    // The main table's amounts by code.
    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i) {
        const char* voce = tabella + i * LUNGHEZZA_VOCE_SPETTACOLO;
        if (fnIsVoceSpettacoloLibera(voce)) break;
        const Dec importo = pds::dec(voce, vs::VS_IMPORTO);
        if (importo.zero()) continue;
        if (!preparaRecord(ditta, teleP, "IN", pds::posto(voce, vs::VS_CODICE), record)) return 0;
        pds::setDec(r, ts::TS_245, pds::dec(r, ts::TS_245) + importo);
        allargaPeriodo(r, pds::data(voce, vs::VS_INIZIO), pds::data(voce, vs::VS_FINE));
        if (const int esito = scrivi(ditta, r); esito != 0) return esito;
    }
    return 0;
}

}  // namespace kal::filing

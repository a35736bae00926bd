#include "filing_engine/declarants/sport_spettacolo_p.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/declarants/busta_licenziamento.hpp"
#include "filing_engine/declarants/posizione_ente_busta.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
using core::Dec;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_TELE_S = 512;
constexpr int LAYOUT_TELE_S = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr int CAUSA_CLASSE = 133;

// tele_s 'P'.
constexpr int SP_CODICE = 243;
constexpr int SP_CODICE_ENTE_6 = 193;
constexpr int SP_CODICE_ENTE_3 = 199;
constexpr int ULTIMO_ANNO_CODICI_ENTE = 2014;
constexpr int SP_IMPORTO = 245;
constexpr int SP_INIZIO = 252;
constexpr int SP_FINE = 256;
constexpr int SP_TIPO_RETRIBUZIONE = 277;
// Employee, payslip, other data, item record.
constexpr int DIP_TIPO_RETRIBUZIONE = 1395;
constexpr int BU_TIPO_AGGIUNTIVA = 12;
constexpr int BU_PERIODO_FINE = 1973;
constexpr int AD_IMPORTO_ENTE = 66;
constexpr int VOCI = 40;
constexpr int VOCI_CODICI = 10;
constexpr int VOCI_IMPORTI = 970;
constexpr int VOCI_DAL = 1709;
constexpr int VOCI_AL = 1869;

struct ClasseCodice {
    const char* classe;
    const char* codice;
    int meseAzienda;  // offset of the company's month of payment, 0 for the item's own dates
};

constexpr ClasseCodice CLASSI[] = {
    {"TREDI ", "TR", 393}, {"ANTTRE", "TR", 393}, {"COOP13", "TR", 393}, {"ACC13 ", "TR", 393},
    {"IMP13 ", "TR", 393}, {"QUATT ", "QR", 389}, {"ANTQUA", "QR", 389}, {"COOP14", "QR", 389},
    {"ACC14 ", "QR", 389}, {"IMP14 ", "QR", 389}, {"QUIND ", "GR", 411}, {"ANTQUI", "GR", 411},
    {"SEDIC ", "GR", 413}, {"ANTSED", "GR", 413}, {"AUMIMP", "AI", 0},   {"DIMIMP", "DI", 0},
};

const ClasseCodice* classeVoce(int codiceVoce) {
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(codiceVoce, 0, CODICE_TABELLA_CAUSALI,
                                            "/usr/pag/base/causa", causa.data(), 1) != 1)
        return nullptr;
    for (const ClasseCodice& c : CLASSI)
        if (std::memcmp(causa.data() + CAUSA_CLASSE, c.classe, 6) == 0) return &c;
    return nullptr;
}

// The additional payslip whose kind at 12 pays the code: its amount is the other data's.
bool aggiuntivaDelCodice(const char* busta, std::string_view codice) {
    if (busta[bu::BU_GENERE.offset] != 'A') return false;
    const char k = busta[BU_TIPO_AGGIUNTIVA];
    return (k == 'T' && codice == "TR") || (k == 'Q' && codice == "QR") ||
           ((k == 'D' || k == 'S') && codice == "GR");
}

// Finds the worker's 'P' record of `codice` (by the code at 243, or for "IN" by `codice277` at
// 277) or prepares a new one with the next progressive; sets 243 and 277.
bool preparaRecord(int azienda, const char* chiave, const char* codice, const char* codice277,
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
        trovato = fnCercaRecordTeleS(azienda, 'P', chiave, record.data(),
                                     core::caricaInt16(codice277), -1, &progressivo) == 1 &&
                  std::memcmp(record.data() + SP_CODICE, "IN", 2) == 0;
    } else {
        trovato = fnCercaRecordTeleS(azienda, 'P', chiave, record.data(), -1,
                                     core::caricaInt16(codice), &progressivo) == 1;
    }
    if (!trovato) {
        labor::svc4::fnLAVAzzeraBufferConLimiteW32(record.data(), LUNGHEZZA_TELE_S, LAYOUT_TELE_S);
        record[0] = 'P';
        record[1] = chiave[1];
        std::memcpy(record.data() + 2, chiave + 2, 34);
        const std::string percorso = percorsoArchivioLav(azienda, "tele_s");
        const int prossimo = fnProssimoProgressivoTele(record.data(), percorso.c_str());
        core::salvaInt16(record.data() + 36, static_cast<int16_t>(prossimo > 0 ? prossimo : 1));
    }
    std::memcpy(record.data() + SP_CODICE, codice, 2);
    std::memcpy(record.data() + SP_TIPO_RETRIBUZIONE, codice277, 2);
    return true;
}

void allargaPeriodo(char* r, int32_t inizio, int32_t fine) {
    const int32_t dal = core::caricaInt32(r + SP_INIZIO), al = core::caricaInt32(r + SP_FINE);
    if (inizio != 0 && (dal == 0 || inizio < dal)) core::salvaInt32(r + SP_INIZIO, inizio);
    if (fine > al) core::salvaInt32(r + SP_FINE, fine);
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
                          const char* /*teleP*/, const char* parametri, const char* azienda,
                          const char* dipendente, const char* busta, const char* altriDati,
                          const char* voci, int indiceEnte) {
    const int ditta = aziendaParametri(parametri);
    const char* tipoRetribuzione = dipendente + DIP_TIPO_RETRIBUZIONE;
    std::vector<char> record(LUNGHEZZA_RECORD, 0);
    char* r = record.data();
    const Dec imponibile = campi::decimale(busta, bu::BU_IMPONIBILE_CONTRIBUTI.offset);

    // Termination pay of an additional payslip once the employment has ended.
    if (busta[bu::BU_GENERE.offset] == 'A' && busta[BU_TIPO_AGGIUNTIVA] == 'N' &&
        !imponibile.zero()) {
        std::vector<char> licenziamento(LUNGHEZZA_RECORD, 0);
        if (fnCercaBustaLicenziamento(chiaveLavoratore, azienda, dipendente,
                                      licenziamento.data()) == 1 &&
            core::caricaInt32(licenziamento.data() + bu::BU_DATA_CESSAZIONE.offset) != 0) {
            if (!preparaRecord(ditta, chiaveLavoratore, "CL", tipoRetribuzione, record)) return 0;
            (campi::decimale(r, SP_IMPORTO) + imponibile).salva(r + SP_IMPORTO, LD);
            allargaPeriodo(r, core::caricaInt32(busta + bu::BU_PERIODO_INIZIO.offset),
                           core::caricaInt32(busta + BU_PERIODO_FINE));
            if (const int esito = scrivi(ditta, r); esito != 0) return esito;
        }
    }

    const int annoBusta = campi::intero(busta, bu::BU_ANNO.offset);
    const int32_t assunzione = core::caricaInt32(busta + bu::BU_DATA_ASSUNZIONE.offset);
    const int32_t cessazione = core::caricaInt32(busta + bu::BU_DATA_CESSAZIONE.offset);
    for (int i = 0; i < VOCI; ++i) {
        const int codiceVoce = core::caricaInt16(voci + VOCI_CODICI + 2 * i);
        if (codiceVoce < 1) break;
        const ClasseCodice* c = classeVoce(codiceVoce);
        if (c == nullptr) continue;
        Dec importo = aggiuntivaDelCodice(busta, c->codice) && indiceEnte >= 0
                          ? campi::decimale(altriDati, AD_IMPORTO_ENTE + LD * indiceEnte)
                          : campi::decimale(voci, VOCI_IMPORTI + LD * i);
        if (importo.segno() < 0) importo = -importo;
        int32_t inizio = 0, fine = 0;
        if (c->meseAzienda == 0) {
            inizio = core::caricaInt32(voci + VOCI_DAL + 4 * i);
            fine = core::caricaInt32(voci + VOCI_AL + 4 * i);
        } else {
            // From the month after the last payment to the month of payment of this year.
            const int meseAzienda = campi::intero(azienda, c->meseAzienda);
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
        if (!preparaRecord(ditta, chiaveLavoratore, c->codice, tipoRetribuzione, record)) return 0;
        (campi::decimale(r, SP_IMPORTO) + importo).salva(r + SP_IMPORTO, LD);
        allargaPeriodo(r, inizio, fine);
        // Pay of the years up to 2014 carries the codes of the entity position.
        const int meseBusta = campi::intero(busta, bu::BU_MESE.offset);
        const int annoRiferimento =
            c->meseAzienda == 0 ? (meseBusta == 1 ? annoBusta - 1 : annoBusta) : annoDi(inizio);
        if (annoRiferimento <= ULTIMO_ANNO_CODICI_ENTE)
            fnCodiciPosizioneEnteBusta(ditta, busta, r + SP_CODICE_ENTE_6, r + SP_CODICE_ENTE_3);
        if (const int esito = scrivi(ditta, r); esito != 0) return esito;
        const int posto =
            fnCercaVoceSpettacolo(secondaTabella, c->codice, -1, 0, 0, ditta, chiaveLavoratore);
        if (posto < 0) continue;
        char* voce = secondaTabella + posto * LUNGHEZZA_VOCE_SPETTACOLO;
        std::memcpy(voce + TS_VOCE_CODICE, c->codice, 2);
        (Dec::carica(voce + TS_VOCE_IMPORTO, LD) + importo).salva(voce + TS_VOCE_IMPORTO, LD);
    }

    // The main table's amounts by code.
    for (int i = 0; i < NUMERO_VOCI_SPETTACOLO; ++i) {
        const char* voce = tabella + i * LUNGHEZZA_VOCE_SPETTACOLO;
        if (fnIsVoceSpettacoloLibera(voce)) break;
        const Dec importo = Dec::carica(voce + TS_VOCE_IMPORTO, LD);
        if (importo.zero()) continue;
        if (!preparaRecord(ditta, chiaveLavoratore, "IN", voce + TS_VOCE_CODICE, record)) return 0;
        (campi::decimale(r, SP_IMPORTO) + importo).salva(r + SP_IMPORTO, LD);
        allargaPeriodo(r, core::caricaInt32(voce + TS_VOCE_INIZIO),
                       core::caricaInt32(voce + TS_VOCE_FINE));
        if (const int esito = scrivi(ditta, r); esito != 0) return esito;
    }
    return 0;
}

}  // namespace kal::filing
